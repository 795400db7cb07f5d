#include "calculators/led.h"

#include "calculators/caption.h"
#include "calculators/errors.h"
#include "engnum/series.h"

#include <array>
#include <cmath>

namespace calc {

namespace {

// Forward voltages in the order of the colour list: infra-red, red, orange, yellow, green, blue,
// violet, ultra-violet, white.
constexpr std::array<Number, 9> kForwardVoltages{
    1.6L, 1.7L, 2.0L, 2.1L, 2.3L, 2.6L, 2.8L, 3.1L, 3.5L};

// Red, also taken when no colour is selected.
constexpr Number kFallbackForwardVoltage = 1.7L;

constexpr Number kNormalCurrent = 0.02L;
constexpr Number kLowConsumptionCurrent = 0.002L;

void RequireFinite(Number value)
{
    if (!std::isfinite(value))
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
    const Number voltage = supplyVoltage - LedForwardVoltage(colorIndex);
    // With no voltage left for it there is no resistor, and U / R would divide by zero.
    if (!(voltage > 0.0L))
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
