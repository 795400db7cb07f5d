#include "calculators/led.h"

#include "calculators/caption.h"
#include "calculators/errors.h"
#include "engnum/number_ops.h"
#include "engnum/series.h"

#include <array>

namespace calc {

namespace {

using namespace engnum::literals;

// Forward voltages in the order of the colour list: infra-red, red, orange, yellow, green, blue,
// violet, ultra-violet, white.
const std::array<Number, 9> kForwardVoltages{
    1.6_num, 1.7_num, 2.0_num, 2.1_num, 2.3_num, 2.6_num, 2.8_num, 3.1_num, 3.5_num};

// Red, also taken when no colour is selected.
const Number kFallbackForwardVoltage = 1.7_num;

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
    if (colorIndex < 0 || colorIndex >= static_cast<int>(kForwardVoltages.size()))
        return kFallbackForwardVoltage;
    return kForwardVoltages[static_cast<std::size_t>(colorIndex)];
}

LedResult ComputeLed(int colorIndex, Number supplyVoltage, bool lowConsumption, bool roundToE24)
{
    return ComputeLedResistor(supplyVoltage - LedForwardVoltage(colorIndex), lowConsumption, roundToE24);
}

LedResult ComputeLedResistor(Number voltage, bool lowConsumption, bool roundToE24)
{
    // With no voltage left for it there is no resistor, and U / R would divide by zero.
    if (!(voltage > 0))
        return {};

    const Number nominalCurrent = lowConsumption ? kLowConsumptionCurrent : kNormalCurrent;
    Number resistor = voltage / nominalCurrent;
    RequireFinite(resistor);
    if (roundToE24) {
        resistor = engnum::RoundToSeries(24, resistor);
        RequireFinite(resistor);
    }
    const Number current = voltage / resistor;
    RequireFinite(current);
    return {resistor, current};
}

LedCaptions FormatLed(const LedResult& result, std::string_view decimalSeparator)
{
    if (!result.resistor)
        return {std::string(kNoResult), std::string()};
    return {UnitCaption("%sΩ", "0.0", *result.resistor, decimalSeparator),
            UnitCaption("%sA", "0.0", result.current, decimalSeparator)};
}

} // namespace calc
