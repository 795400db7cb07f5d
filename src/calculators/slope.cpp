#include "calculators/slope.h"

#include "calculators/errors.h"
#include "calculators/fixed_format.h"
#include "engnum/number_ops.h"

namespace calc {

namespace {

// Millimetres of rise against centimetres of run: a grade g = rise / (run x 10) is
// rise x 10 / run in percent and rise x 100 / run per mille.
const Number kMillimetresPerCentimetre = 10;
const Number kPercent = 100;
const Number kPerMille = 1000;

Grade GradeOf(Number riseMillimetres, Number runCentimetres)
{
    return {riseMillimetres * (kPercent / kMillimetresPerCentimetre) / runCentimetres,
            riseMillimetres * (kPerMille / kMillimetresPerCentimetre) / runCentimetres,
            runCentimetres * kMillimetresPerCentimetre / riseMillimetres};
}

Number TwoPi()
{
    return 2 * engnum::Pi(); // exact: a power of two
}

std::string Figure(Number value, int decimals, const Separators& separators)
{
    if (!engnum::IsFinite(value))
        throw ResultRangeError("The grade is too large to be shown", "Pente");
    return FormatFixed(value, decimals, separators);
}

// N of "1 sur N" overflows for a grade too small, not too large (a rise near the least Number).
std::string OneIn(Number value, const Separators& separators)
{
    if (!engnum::IsFinite(value))
        throw ResultRangeError("The run for a rise of 1 is too large to be shown", "1 sur N");
    return FormatFixed(value, 1, separators);
}

} // namespace

Grade RampGrade(Number riseMillimetres, Number runCentimetres)
{
    return GradeOf(riseMillimetres, runCentimetres);
}

Number RunForGrade(Number riseMillimetres, Number gradePercent)
{
    // rise / (grade / 100) / 10 cm
    return riseMillimetres * (kPercent / kMillimetresPerCentimetre) / gradePercent;
}

Number HelixTurnLength(Number radiusCentimetres) { return TwoPi() * radiusCentimetres; }

Grade HelixGrade(Number radiusCentimetres, Number risePerTurnMillimetres)
{
    return GradeOf(risePerTurnMillimetres, HelixTurnLength(radiusCentimetres));
}

Number MinimumHelixRadius(Number risePerTurnMillimetres, Number maximumGradePercent)
{
    // rise / (2π x grade / 100) / 10 cm
    return risePerTurnMillimetres * (kPercent / kMillimetresPerCentimetre) / (TwoPi() * maximumGradePercent);
}

std::string GradeText(const Grade& grade, const Separators& separators)
{
    return Figure(grade.percent, 2, separators) + " % (" + Figure(grade.perMille, 1, separators) +
           " ‰, 1 sur " + OneIn(grade.oneIn, separators) + ")";
}

} // namespace calc
