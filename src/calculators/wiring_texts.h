#pragma once

#include "calculators/separators.h"

#include <string>
#include <string_view>

namespace calc {

// The door of the "Câblage" tool: the voltage a track bus and its feeders lose, and the section
// they need. As the other doors (section_texts.h, slope_texts.h): texts in, texts out; ConversionError for a
// field that does not read as a number, ResultRangeError for a result too large to show. A result
// is "---" while a field it needs is empty, zero or negative; a bad text in any field throws for
// the whole page.
struct WiringTexts {
    std::string loopResistance; // out and back over the length, "0.230 Ω"
    std::string voltageDrop;    // "1.15 V (7.7 %)" of the voltage, or "1.15 V" without one
    std::string lengthForDrop;  // the longest run within the admitted drop, "4.4 m"
    // The section the admitted drop needs, then the smallest metric and AWG rows of the list that
    // reach it, "aucune" for a kind with none: "3.45 mm² (4 mm², AWG 10)".
    std::string sectionForDrop;
};
// sectionIndex is the item of the section list; length (one way) in m, current in A, voltage at
// the booster in V, admitted drop in V.
WiringTexts ComputeWiringTexts(int sectionIndex, std::string_view lengthText, std::string_view currentText,
                               std::string_view voltageText, std::string_view allowedDropText,
                               const Separators& separators);

} // namespace calc
