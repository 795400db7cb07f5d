#include "calculators/slope.h"

#include "calculators/errors.h"
#include "calculators/fixed_format.h"
#include "engnum/number_ops.h"

namespace calc {

namespace {

using engnum::Rational;
using engnum::ToNumber;

// Millimetres of rise against centimetres of run: a grade g = rise / (run x 10) is
// rise x 10 / run in percent and rise x 100 / run per mille.
const Rational kPercentPerMillimetreOverCentimetre = 10;
const Rational kPerMillePerMillimetreOverCentimetre = 100;
const Rational kCentimetresPerMetre = 100;
// 32 / R(in) percent with R in cm: 32 x 2.54.
const Rational kCurveDragPercentCentimetres = Rational(8128, 100);

Number TwoPi()
{
    return 2 * engnum::Pi(); // exact: a power of two
}

// value x 2π: the value rounded once, then one product. A value beyond the range gives a figure
// beyond it too, and a vanishing one a figure far below what is shown.
Number TimesTwoPi(const Rational& value) { return ToNumber(value) * TwoPi(); }

// value / 2π: value / 8 over π / 4, the same quotient (both scalings are exact), so that a value up
// to 8 times the largest Number still gives its figure.
Number OverTwoPi(const Rational& value) { return ToNumber(value / 8) / (engnum::Pi() / 4); }

void CheckShown(const Number& value, std::string_view problem, std::string_view figure)
{
    if (!engnum::IsFinite(value))
        throw ResultRangeError(problem, figure);
}

void CheckShown(const Rational& value, std::string_view problem, std::string_view figure)
{
    if (!engnum::FitsExtendedRange(value))
        throw ResultRangeError(problem, figure);
}

template <class Value>
std::string Figure(const Value& value, int decimals, const Separators& separators)
{
    CheckShown(value, "The grade is too large to be shown", "Pente");
    return FormatFixed(value, decimals, separators);
}

// N of "1 sur N" overflows for a grade too small, not too large (a rise near the least Number).
template <class Value>
std::string OneIn(const Value& value, const Separators& separators)
{
    CheckShown(value, "The run for a rise of 1 is too large to be shown", "1 sur N");
    return FormatFixed(value, 1, separators);
}

template <class Value>
std::string GradeTextOf(const GradeFigures<Value>& grade, const Separators& separators)
{
    return Figure(grade.percent, 2, separators) + " % (" + Figure(grade.perMille, 1, separators) +
           " ‰, 1 sur " + OneIn(grade.oneIn, separators) + ")";
}

} // namespace

GradeFigures<Rational> RampGrade(const Rational& riseMillimetres, const Rational& runCentimetres)
{
    return {riseMillimetres * kPercentPerMillimetreOverCentimetre / runCentimetres,
            riseMillimetres * kPerMillePerMillimetreOverCentimetre / runCentimetres,
            runCentimetres * kPercentPerMillimetreOverCentimetre / riseMillimetres};
}

Rational RunForGrade(const Rational& riseMillimetres, const Rational& gradePercent)
{
    // rise / (grade / 100) / 10 cm
    return riseMillimetres * kPercentPerMillimetreOverCentimetre / gradePercent;
}

Number HelixTurnLength(const Rational& radiusCentimetres) { return TimesTwoPi(radiusCentimetres); }

GradeFigures<Number> HelixGrade(const Rational& radiusCentimetres, const Rational& risePerTurnMillimetres)
{
    return {OverTwoPi(risePerTurnMillimetres * kPercentPerMillimetreOverCentimetre / radiusCentimetres),
            OverTwoPi(risePerTurnMillimetres * kPerMillePerMillimetreOverCentimetre / radiusCentimetres),
            TimesTwoPi(radiusCentimetres * kPercentPerMillimetreOverCentimetre / risePerTurnMillimetres)};
}

Number HelixCurveGrade(const Rational& radiusCentimetres, const Rational& risePerTurnMillimetres)
{
    return HelixGrade(radiusCentimetres, risePerTurnMillimetres).percent +
           ToNumber(kCurveDragPercentCentimetres / radiusCentimetres);
}

Number MinimumHelixRadius(const Rational& risePerTurnMillimetres, const Rational& maximumGradePercent)
{
    // rise / (2π x grade / 100) / 10 cm
    return OverTwoPi(risePerTurnMillimetres * kPercentPerMillimetreOverCentimetre / maximumGradePercent);
}

bool HelixGradeAboveMaximum(const Rational& radiusCentimetres, const Rational& risePerTurnMillimetres,
                            const Rational& maximumGradePercent)
{
    // rise x 10 / (2πr) > maximum, with every factor but π on one side.
    return ToNumber(risePerTurnMillimetres * kPercentPerMillimetreOverCentimetre /
                    (radiusCentimetres * maximumGradePercent)) > TwoPi();
}

Rational HelixTurns(const Rational& heightMillimetres, const Rational& risePerTurnMillimetres)
{
    return heightMillimetres / risePerTurnMillimetres;
}

Number HelixTotalLength(const Rational& heightMillimetres, const Rational& risePerTurnMillimetres,
                        const Rational& radiusCentimetres)
{
    return TimesTwoPi(HelixTurns(heightMillimetres, risePerTurnMillimetres) * radiusCentimetres /
                      kCentimetresPerMetre);
}

std::string GradeText(const GradeFigures<Rational>& grade, const Separators& separators)
{
    return GradeTextOf(grade, separators);
}

std::string GradeText(const GradeFigures<Number>& grade, const Separators& separators)
{
    return GradeTextOf(grade, separators);
}

} // namespace calc
