/*
 * Computes the series resistor of an LED and the current it gives, then turns both into captions.
 * ComputeLed subtracts the colour's forward voltage from the supply and leaves the rest to
 * ComputeLedResistor, whose empty result FormatLed shows as dashes.
 */
#include "calculators/led.h"

#include "calculators/caption.h"
#include "calculators/errors.h"
#include "calculators/led_colours.h"
#include "engnum/number_ops.h"
#include "engnum/series.h"

#include <array>

namespace calc {

namespace {

using namespace engnum::literals;

const Number kNormalCurrent = 0.02_num;
const Number kLowConsumptionCurrent = 0.002_num;

void RequireFinite(Number value)
{
    if (!engnum::IsFinite(value))
        throw ResultRangeError("The supply voltage is too large: the result has no finite value");
}

} // namespace

Number LedForwardVoltage(int colorIndex)
{
    if (colorIndex < 0 || colorIndex >= static_cast<int>(kLedColours.size()))
        colorIndex = kFallbackLedColour;
    // The nearest Number to the decimal voltage, as "1.7" typed in a field reads.
    return static_cast<Number>(kLedColours[static_cast<std::size_t>(colorIndex)].forwardTenths) / 10;
}

LedResult ComputeLed(int colorIndex, Number supplyVoltage, bool lowConsumption, bool roundToE24)
{
    return ComputeLedResistor(supplyVoltage - LedForwardVoltage(colorIndex), lowConsumption, roundToE24);
}

// The negated test also sends a NaN voltage to the empty result.
LedResult ComputeLedResistor(Number voltage, bool lowConsumption, bool roundToE24)
{
    // With no voltage left for it there is no resistor, and U / R would divide by zero.
    if (!(voltage > 0))
        return {};

    const Number nominalCurrent = lowConsumption ? kLowConsumptionCurrent : kNormalCurrent;
    Number resistor = voltage / nominalCurrent;
    // Dividing by 0.002 multiplies by 500, so a finite voltage can still overflow here.
    RequireFinite(resistor);
    if (roundToE24) {
        resistor = engnum::RoundToSeries(24, resistor);
        RequireFinite(resistor);
    }
    // Uses the rounded resistor: red on 12 V leaves 10.3 V, 515 ohms at 20 mA; E24 makes it 560,
    // hence 18.4 mA.
    const Number current = voltage / resistor;
    RequireFinite(current);
    return {resistor, current};
}

LedCaptions FormatLed(const LedResult& result, const Separators& separators)
{
    // Must come before the dereference below, as the optional is empty when no voltage was left.
    if (!result.resistor)
        return {std::string(kNoResult), std::string()};
    return {UnitCaption("%sΩ", "0.0", *result.resistor, separators),
            UnitCaption("%sA", "0.0", result.current, separators)};
}

} // namespace calc
