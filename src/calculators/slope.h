#pragma once

#include "calculators/separators.h"
#include "engnum/number.h"
#include "engnum/rational.h"

#include <string>

namespace calc {

// Grades of a climbing track: a rise in millimetres over a run in centimetres, as a layout is
// measured. A figure without π is the exact fraction of the typed decimals, so that a value on a
// display half (1 mm over 16 cm is 0.625 %) rounds away from zero. A figure with π rounds the
// exact fraction of everything else once, then meets 2π in one step: no step before it can
// overflow or vanish while the figure shown fits. The inputs must be positive; the callers show
// "---" otherwise.

// The grade as the three figures a hobbyist meets: percent, per mille, and the run for one unit
// of rise ("1 in N").
template <class Value>
struct GradeFigures {
    Value percent;
    Value perMille;
    Value oneIn;
};

// A straight ramp: rise (mm) over run (cm), exactly.
GradeFigures<engnum::Rational> RampGrade(const engnum::Rational& riseMillimetres,
                                         const engnum::Rational& runCentimetres);
// The run (cm) a rise (mm) needs at a grade in percent, exactly.
engnum::Rational RunForGrade(const engnum::Rational& riseMillimetres, const engnum::Rational& gradePercent);

// One turn of a helix of this centre-line radius (cm): 2πr, in cm.
Number HelixTurnLength(const engnum::Rational& radiusCentimetres);
// The grade of a helix: the rise per turn (mm) over the length of a turn.
GradeFigures<Number> HelixGrade(const engnum::Rational& radiusCentimetres,
                                const engnum::Rational& risePerTurnMillimetres);
// The grade plus the drag of the curve by the model rule of 32 / R(in) percent, 81.28 / R(cm).
Number HelixCurveGrade(const engnum::Rational& radiusCentimetres,
                       const engnum::Rational& risePerTurnMillimetres);
// The least radius (cm), in steps of 10^-decimals cm and rounded up to them, at which a rise per
// turn (mm) keeps within a maximum grade (percent): with the curve's drag R >= (5h/π + 81.28) / max,
// without it 5h / (π max). Exact whatever the inputs: π is bounded by fractions, closer until the
// step is certain, so that the radius typed back always passes.
engnum::Rational MinimumHelixRadius(const engnum::Rational& risePerTurnMillimetres,
                                    const engnum::Rational& maximumGradePercent, bool withCurveDrag,
                                    int decimals);
// Whether the grade in the curve (the grade plus the drag) is above the maximum, on exact values.
bool HelixCurveGradeAboveMaximum(const engnum::Rational& radiusCentimetres,
                                 const engnum::Rational& risePerTurnMillimetres,
                                 const engnum::Rational& maximumGradePercent);
// The sign of π - value, exact for any fraction (π is no fraction, so never 0).
int ComparePi(const engnum::Rational& value);
// The turns between two levels: height to climb over rise per turn, exactly.
engnum::Rational HelixTurns(const engnum::Rational& heightMillimetres,
                            const engnum::Rational& risePerTurnMillimetres);
// The least whole number of turns that climbs the height without a steeper rise per turn.
engnum::BigInteger WholeHelixTurns(const engnum::Rational& heightMillimetres,
                                   const engnum::Rational& risePerTurnMillimetres);
// The track those turns take, in metres.
Number HelixTotalLength(const engnum::Rational& heightMillimetres,
                        const engnum::Rational& risePerTurnMillimetres,
                        const engnum::Rational& radiusCentimetres);

// "2.00 % (20.0 ‰, 1 sur 50.0)": percent with 2 decimals, per mille and N with 1. Throws
// ResultRangeError when a figure is beyond the extended range.
std::string GradeText(const GradeFigures<engnum::Rational>& grade, const Separators& separators);
std::string GradeText(const GradeFigures<Number>& grade, const Separators& separators);

} // namespace calc
