#pragma once

#include "calculators/wire_sections.h"
#include "engnum/number.h"

namespace calc {

// Copper at 20 °C conducts 58 MS/m, 58 m per Ω·mm²: the International Annealed Copper Standard
// (IEC 60028), so ρ = 1/58 Ω·mm²/m. The current flows out and back: a loop of twice the length,
// hence the 29 = 58 / 2 in the formulas.
inline constexpr int kCopperMetresPerOhmSquareMillimetre = 58;

// The area in mm² of an American Wire Gauge: diameter 0.127 mm × 92^((36 − n) / 39), area πd²/4
// (ASTM B258), computed rather than copied from a rounded table.
Number AwgAreaSquareMillimetres(int gauge);

// The area in mm² of an AWG row of the section list (whose figures then involve π).
Number AwgArea(const WireSection& section);

// The figures of a bus of a given section, for any arithmetic whose + - * / and comparisons
// the value type has: the exact one for a metric row, extended precision for an AWG row. Each
// is one product over one quotient of the inputs, with no step that can overflow when the
// figure itself fits (the factors beside 29 stay below 200 mm²).
template <typename Value>
Value LoopResistance(const Value& lengthMetres, const Value& areaSquareMillimetres)
{
    return lengthMetres / (areaSquareMillimetres * Value(kCopperMetresPerOhmSquareMillimetre / 2));
}

template <typename Value>
Value LengthForDrop(const Value& allowedDropVolts, const Value& currentAmperes,
                    const Value& areaSquareMillimetres)
{
    return allowedDropVolts / currentAmperes *
           (areaSquareMillimetres * Value(kCopperMetresPerOhmSquareMillimetre / 2));
}

// The current a short at the far end draws: the voltage over the loop's resistance.
template <typename Value>
Value ShortCircuitCurrent(const Value& voltageVolts, const Value& lengthMetres,
                          const Value& areaSquareMillimetres)
{
    return voltageVolts / lengthMetres *
           (areaSquareMillimetres * Value(kCopperMetresPerOhmSquareMillimetre / 2));
}

template <typename Value>
Value SectionForDrop(const Value& lengthMetres, const Value& currentAmperes, const Value& allowedDropVolts)
{
    return lengthMetres * currentAmperes /
           (allowedDropVolts * Value(kCopperMetresPerOhmSquareMillimetre / 2));
}

// The least area that keeps a short at the far end at or above the cut-off current.
template <typename Value>
Value SectionForCutOff(const Value& lengthMetres, const Value& cutOffAmperes, const Value& voltageVolts)
{
    return SectionForDrop(lengthMetres, cutOffAmperes, voltageVolts);
}

} // namespace calc
