#include "calculators/slope.h"

#include "calculators/errors.h"
#include "calculators/fixed_format.h"
#include "engnum/number_ops.h"

#include <utility>

namespace calc {

namespace {

using engnum::BigInteger;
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

// π between two fractions, from Machin's formula π = 16 atan(1/5) - 4 atan(1/239) summed in
// integers scaled by 2^bits. Each floor division is off by less than one unit, so each term of a
// series by less than two; the bounds widen by that for every term and the tail.
std::pair<Rational, Rational> PiBounds(unsigned bits)
{
    const BigInteger one = BigInteger(1) << bits;
    unsigned long long terms = 0;
    const auto arctanOfInverse = [&](unsigned x) {
        BigInteger power = one / x; // 1 / x^(2k+1)
        BigInteger sum = power;
        for (unsigned k = 1; power != 0; ++k) {
            power /= x * x;
            const BigInteger term = power / (2 * k + 1);
            sum += k % 2 == 1 ? -term : term;
            ++terms;
        }
        return sum;
    };
    const BigInteger pi = 16 * arctanOfInverse(5) - 4 * arctanOfInverse(239);
    const BigInteger error = 16 * 2 * (terms + 4);
    return {Rational(pi - error, one), Rational(pi + error, one)};
}

// Bits of π enough to place a value of this size to well below a unit.
unsigned StartingBits(const Rational& value)
{
    const auto bitsOf = [](const BigInteger& integer) {
        return integer == 0 ? 0LL : static_cast<long long>(msb(abs(integer)));
    };
    const long long size = bitsOf(numerator(value)) - bitsOf(denominator(value));
    return static_cast<unsigned>(96 + (size > 0 ? size : 0));
}

// The least integer at or above a / π + b, a > 0. The value is no fraction, so once the bounds of π
// put it between two integers the upper one is the answer.
BigInteger CeilingOverPi(const Rational& a, const Rational& b)
{
    for (unsigned bits = StartingBits(a);; bits *= 2) {
        const auto [low, high] = PiBounds(bits);
        const BigInteger below = Floor(a / high + b);
        if (below == Floor(a / low + b))
            return below + 1;
    }
}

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

int ComparePi(const Rational& value)
{
    for (unsigned bits = StartingBits(value);; bits *= 2) {
        const auto [low, high] = PiBounds(bits);
        if (value < low)
            return 1;
        if (value > high)
            return -1;
    }
}

Rational MinimumHelixRadius(const Rational& risePerTurnMillimetres, const Rational& maximumGradePercent,
                            bool withCurveDrag, int decimals)
{
    // R = rise x 10 / (2π max) + drag / max, counted in steps of 10^-decimals.
    BigInteger steps = 1;
    for (int i = 0; i < decimals; ++i)
        steps *= 10;
    const Rational a =
        risePerTurnMillimetres * kPercentPerMillimetreOverCentimetre / 2 / maximumGradePercent * steps;
    const Rational b =
        withCurveDrag ? kCurveDragPercentCentimetres / maximumGradePercent * steps : Rational(0);
    return Rational(CeilingOverPi(a, b), steps);
}

bool HelixCurveGradeAboveMaximum(const Rational& radiusCentimetres, const Rational& risePerTurnMillimetres,
                                 const Rational& maximumGradePercent)
{
    // rise x 10 / (2πR) + drag / R > max  <=>  rise x 5 / π > R max - drag.
    const Rational room = radiusCentimetres * maximumGradePercent - kCurveDragPercentCentimetres;
    if (room <= 0)
        return true; // the drag alone reaches the maximum
    return ComparePi(risePerTurnMillimetres * kPercentPerMillimetreOverCentimetre / 2 / room) < 0;
}

Rational HelixTurns(const Rational& heightMillimetres, const Rational& risePerTurnMillimetres)
{
    return heightMillimetres / risePerTurnMillimetres;
}

BigInteger WholeHelixTurns(const Rational& heightMillimetres, const Rational& risePerTurnMillimetres)
{
    return Ceiling(HelixTurns(heightMillimetres, risePerTurnMillimetres));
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
