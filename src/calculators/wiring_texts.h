#pragma once

#include "calculators/separators.h"
#include "calculators/verdict.h"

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
    std::string lengthForDrop;  // the longest run within the admitted drop, rounded down: "4.3 m"
    // The section the admitted drop needs, rounded up, then the smallest metric and AWG rows of the
    // list that reach it, "au-delà de" the largest row of a kind with none:
    // "3.45 mm² (4 mm², AWG 10)", "4.14 mm² (au-delà de 4 mm², AWG 10)".
    std::string sectionForDrop;
    // The current a short at the far end draws, the voltage over the loop's resistance, rounded
    // down (rails, joiners and the booster lower it further): "65.2 A".
    std::string shortCircuit;
    // The drop check then the cut-off check, joined as JoinChecks does:
    // "Chute de tension au-dessus de la chute admise ; coupure au court-circuit conforme".
    std::string advice;
    VerdictState adviceState = VerdictState::NoCheck; // how the window colours the advice
};
// sectionIndex is the item of the section list; length (one way, from the command station or
// booster to the farthest feeder) in m, current in A, voltage at the booster in V, admitted drop in
// V, the current at which the booster cuts off in A.
WiringTexts ComputeWiringTexts(int sectionIndex, std::string_view lengthText, std::string_view currentText,
                               std::string_view voltageText, std::string_view allowedDropText,
                               std::string_view cutOffCurrentText, const Separators& separators);

} // namespace calc
