#pragma once

#include "calculators/separators.h"

#include <string>
#include <string_view>

namespace calc {

// One door per section of the window: the controls' texts and settings in, the texts to show out.
// Each throws ConversionError for a text that does not read as a number and ResultRangeError for a
// value without a finite result, before anything could be shown. Nothing here needs the Number
// type, so the window that calls them does not either.

// One conversion of the scale tab: reads inputText (metres when reduceInput is false, millimetres
// when true) and returns the text of the other field (millimetres with 1 decimal, or metres with 3).
std::string ConvertScale(int itemIndex, bool reduceInput, std::string_view inputText,
                         const Separators& separators);

struct LedSection {
    std::string resistor;    // "560.0 Ω" or "---"
    std::string current;     // "18.4 mA" or ""
    std::string powerAdvice; // the resistor's dissipation and rating, or "" without a resistor
};
LedSection LedTexts(int colour, std::string_view supplyText, bool lowConsumption, bool roundToE24,
                    const Separators& separators);

struct LedChainTexts {
    std::string resistor;    // "1.2 kΩ", or "---" when the chain takes the whole supply
    std::string current;     // "6.8 mA", or "" with "---"
    std::string powerAdvice; // the resistor's dissipation and rating, or "" with "---"
};
// The LED chain frame: `count` LEDs of the selected colour on the same supply text.
LedChainTexts LedChainTextsFor(int colour, std::string_view supplyText, int count,
                               bool lowConsumption, bool roundToE24, const Separators& separators);

struct RegulSection {
    std::string resistor;    // "750.00 Ω" or "---"
    std::string obtained;    // "5.19 V", "9.40 mA" or ""
    std::string powerAdvice; // as LedSection
};
// The two sections of the regulator tab, for an item of the regulator list.
RegulSection VoltageRegulTexts(int regulator, std::string_view voltageText, bool roundToE24,
                               const Separators& separators);
RegulSection CurrentRegulTexts(int regulator, std::string_view milliampereText, bool roundToE24,
                               const Separators& separators);

// Caption of the rail height for an item of the rail-code list, e.g. "2.54 mm".
std::string RailHeightTexts(int code, const Separators& separators);

} // namespace calc
