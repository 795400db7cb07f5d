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

// The slope tab. A result whose input fields are empty, zero or negative is "---"; a bad text in
// any field of a frame throws for the whole frame.

struct RampTexts {
    std::string grade;        // "2.00 % (20.0 ‰, 1 sur 50.0)"
    std::string neededLength; // the run for the wanted grade, "200.0 cm"
};
// Rise in mm, run in cm, wanted grade in percent.
RampTexts ComputeRampTexts(std::string_view heightText, std::string_view lengthText,
                           std::string_view wantedGradeText, const Separators& separators);

struct HelixTexts {
    std::string turnLength;    // one turn of the centre line, "333.3 cm"
    std::string grade;         // as RampTexts::grade
    std::string minimumRadius; // for the rise per turn at the maximum grade, "53.1 cm"
};
// Centre-line radius in cm, rise per turn in mm, maximum grade in percent.
HelixTexts ComputeHelixTexts(std::string_view radiusText, std::string_view risePerTurnText,
                             std::string_view maximumGradeText, const Separators& separators);

struct ClearanceTexts {
    std::string clearance; // "HO : 59 mm, 65 mm sous caténaire", or "---" for a scale NEM 102 leaves out
};
// The least clear height above the rail top for an item of the scale list. It reads no field, so
// it never throws; the window updates it when the scale changes.
ClearanceTexts ComputeClearanceTexts(int scaleIndex, const Separators& separators);

} // namespace calc
