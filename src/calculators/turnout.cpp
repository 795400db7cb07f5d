#include "calculators/turnout.h"

#include "engnum/number_ops.h"

namespace calc {

using engnum::Rational;
using namespace engnum::literals;

namespace {

// sin x and cos x for 0 <= x <= π/4 by their series, nested so that the small terms are added
// first: x²/((2k)(2k+1)) at most 0.62/506 past k = 11, far below the last place.
constexpr int kSeriesTerms = 12;

Number Sine(const Number& x)
{
    const Number square = x * x;
    Number sum = 1;
    for (int k = kSeriesTerms; k >= 1; --k)
        sum = Number(1) - square / Number((2 * k) * (2 * k + 1)) * sum;
    return x * sum;
}

Number Cosine(const Number& x)
{
    const Number square = x * x;
    Number sum = 1;
    for (int k = kSeriesTerms; k >= 1; --k)
        sum = Number(1) - square / Number((2 * k - 1) * (2 * k)) * sum;
    return sum;
}

Number Radians(const Rational& degrees) { return engnum::ToNumber(degrees) / DegreesPerRadian(); }

} // namespace

Number SquareRoot(Number value)
{
    if (value == 0)
        return 0;
    int exponent = 0;
    Number fraction = engnum::Frexp(value, &exponent); // in [0.5, 1)
    if (exponent % 2 != 0) {
        fraction = fraction / 2;
        ++exponent;
    }
    // fraction in [0.25, 1): Newton's steps from the chord, whose error is below 1/4, square the
    // error each time; six of them reach the last place.
    Number root = Number(1) / 2 + fraction / 2;
    for (int step = 0; step < 6; ++step)
        root = (root + fraction / root) / 2;
    return engnum::Ldexp(root, exponent / 2);
}

Number ArcTangent(Number value)
{
    if (value > 1)
        return engnum::Pi() / 2 - ArcTangent(Number(1) / value);
    // Three halvings of the angle, atan v = 2 atan(v / (1 + √(1 + v²))), bring v below
    // tan(π/32) < 0.0985, where eleven terms of the series reach the last place.
    for (int halving = 0; halving < 3; ++halving)
        value = value / (Number(1) + SquareRoot(Number(1) + value * value));
    const Number square = value * value;
    Number sum = 0;
    for (int k = 11; k >= 0; --k) {
        const Number term = Number(1) / Number(2 * k + 1);
        sum = (k % 2 == 0 ? term : -term) + square * sum;
    }
    return value * sum * 8;
}

Number DegreesPerRadian()
{
    // 180 / π to 50 digits.
    return 57.295779513082320876798154814105170332405472466564_num;
}

Number CotangentOfDegrees(const Rational& degrees)
{
    // Below a billionth of a degree cot x = 1/x - x/3 - ... is 1/x to far below the last place;
    // 1/x is taken from the exact value, which stays in range where x itself would not.
    if (degrees < Rational(1, 1'000'000'000))
        return engnum::ToNumber(1 / degrees) * DegreesPerRadian();
    // Each series works on at most π/4: cos over sin below 45°, sin over cos of the complement
    // above, so that no figure is left from a difference of nearly equal values.
    if (degrees <= 45) {
        const Number x = Radians(degrees);
        return Cosine(x) / Sine(x);
    }
    const Number complement = Radians(90 - degrees);
    return Sine(complement) / Cosine(complement);
}

Number AngleOfFrogNumber(const Rational& frogNumber)
{
    return 2 * ArcTangent(engnum::ToNumber(1 / (2 * frogNumber))) * DegreesPerRadian();
}

Number AngleOfTangent(const Rational& n)
{
    // atan(1/n), or π/2 - atan(n) below 1, so that a tiny n never becomes an infinite 1/n.
    if (n >= 1)
        return ArcTangent(engnum::ToNumber(1 / n)) * DegreesPerRadian();
    return (engnum::Pi() / 2 - ArcTangent(engnum::ToNumber(n))) * DegreesPerRadian();
}

Rational TangentOfFrogNumber(const Rational& frogNumber)
{
    return (4 * frogNumber * frogNumber - 1) / (4 * frogNumber);
}

Number FrogNumberOfTangent(const Rational& n)
{
    // Above 1, n (1 + √(1 + 1/n²)) / 2: no n² to overflow for the largest n.
    if (n >= 1) {
        const Number inverse = engnum::ToNumber(1 / n);
        return engnum::ToNumber(n) * ((Number(1) + SquareRoot(Number(1) + inverse * inverse)) / 2);
    }
    const Number value = engnum::ToNumber(n);
    return (value + SquareRoot(value * value + 1)) / 2;
}

Number TangentOfAngle(const Rational& degrees) { return CotangentOfDegrees(degrees); }

Number FrogNumberOfAngle(const Rational& degrees) { return CotangentOfDegrees(degrees / 2) / 2; }

} // namespace calc
