#pragma once

#include "calculators/separators.h"
#include "engnum/number.h"

#include <string>

namespace calc {

// Grades of a climbing track: a rise in millimetres over a run in centimetres, as a layout is
// measured. Each result is one division of products of the inputs, so that a value that falls
// exactly on a display half (1 mm over 16 cm is 0.625 %) is not moved off it by an earlier
// rounding. The inputs must be positive; the callers show "---" otherwise.

// The grade as the three figures a hobbyist meets: percent, per mille, and the run for one unit
// of rise ("1 in N").
struct Grade {
    Number percent;
    Number perMille;
    Number oneIn;
};

// A straight ramp: rise (mm) over run (cm).
Grade RampGrade(Number riseMillimetres, Number runCentimetres);
// The run (cm) a rise (mm) needs at a grade in percent.
Number RunForGrade(Number riseMillimetres, Number gradePercent);

// One turn of a helix of this centre-line radius (cm): 2πr, in cm.
Number HelixTurnLength(Number radiusCentimetres);
// The grade of a helix: the rise per turn (mm) over the length of a turn.
Grade HelixGrade(Number radiusCentimetres, Number risePerTurnMillimetres);
// The least radius (cm) that keeps a rise per turn (mm) within a grade in percent.
Number MinimumHelixRadius(Number risePerTurnMillimetres, Number maximumGradePercent);

// "2.00 % (20.0 ‰, 1 sur 50.0)": percent with 2 decimals, per mille and N with 1. Throws
// ResultRangeError when a figure is not finite.
std::string GradeText(const Grade& grade, const Separators& separators);

} // namespace calc
