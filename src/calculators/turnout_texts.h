#pragma once

#include "calculators/separators.h"

#include <string>
#include <string_view>

namespace calc {

// The door of the "Aiguillage" tool: a turnout's angle, NMRA frog number and European 1:n from
// any one of them. As the other doors (wiring_texts.h): texts in, texts out; ConversionError for a
// text that does not read as a number, ResultRangeError naming a figure too large to show. All
// three are "---" for a value that is empty, zero or negative, or that gives an angle of 90° or
// more.
struct TurnoutTexts {
    std::string angle;      // "9.5273° (9° 31′ 38″)"
    std::string frogNumber; // "# 6.00"
    std::string tangent;    // "1:5.96"
};
// givenIndex is the item of kTurnoutGivens, which says what valueText holds.
TurnoutTexts ComputeTurnoutTexts(int givenIndex, std::string_view valueText, const Separators& separators);

} // namespace calc
