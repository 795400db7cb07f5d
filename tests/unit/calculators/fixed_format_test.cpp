/*
 * Checks the fixed-decimal text that FormatFixed gives for a Number and for an exact Rational.
 * Most cases pair a value and a count of decimals with the whole expected string, so digits, sign
 * and separator are compared at once; the longer tables run through ExpectAll or a loop of their
 * own. The closing test has no expected strings: it formats random values, reads each text back
 * with ReadFieldNumber and bounds the error. Infinities, NaN and rationals too large for a Number
 * must throw ResultRangeError.
 */
#include "calculators/fixed_format.h"

#include "calculators/errors.h"
#include "calculators/numeric_entry.h"

#include "../number_testing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace calc {
namespace {

using engnum::Ldexp;
using engnum::NextAfter;
using namespace number_testing;

struct FixedCase {
    Number value;
    int decimals;
    std::string expected;
};

// The first character is the one written before the decimals. The second, for grouping, appears in
// no expected text: 1500 gives "1500,0" with kComma.
const Separators kDot{U'.', U','};
const Separators kComma{U',', U' '};

void ExpectAll(const std::vector<FixedCase>& cases, const Separators& separators)
{
    for (const auto& c : cases) {
        // Every row fails at the same source line, so the trace tells which one it was.
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(FormatFixed(c.value, c.decimals, separators), c.expected);
    }
}

TEST(FormatFixed, RoundsHalvesAwayFromZero)
{
    // 31.25 is exact in binary, so its tie is real and moves away from zero on both sides. 0.0005
    // has no exact binary form, yet must still count as a tie and give "0.001". 15.625 is no tie
    // at one decimal: it lies only a quarter of a tenth above 15.6.
    ExpectAll(
        {
            {11.494252873563218_num, 1, "11.5"},
            {0.0_num, 1, "0.0"},
            {1500.0_num, 1, "1500.0"},
            {8.6999999999999993_num, 3, "8.700"},
            {-31.25_num, 1, "-31.3"},
            {6.25_num, 1, "6.3"},
            {31.25_num, 1, "31.3"},
            {15.625_num, 1, "15.6"},
            {12.5_num, 1, "12.5"},
            {11494.252873563218_num, 1, "11494.3"},
            {0.0005_num, 3, "0.001"},
            {0.0004_num, 3, "0.000"},
            {2.5_num, 0, "3"},
            {0.75_num, 3, "0.750"},
            {-0.5_num, 1, "-0.5"},
        },
        kDot);
}

TEST(FormatFixed, WritesTheLocaleSeparator)
{
    ExpectAll(
        {
            {11.494252873563218_num, 1, "11,5"},
            {0.0_num, 1, "0,0"},
            {1500.0_num, 1, "1500,0"},
            {8.6999999999999993_num, 3, "8,700"},
            {-31.25_num, 1, "-31,3"},
        },
        kComma);
    // This separator takes two bytes in UTF-8, so it cannot be appended as a single char.
    EXPECT_EQ(FormatFixed(2.5_num, 1, Separators(U'\u066b', U'\u066c')), "2\u066b5");
}

TEST(FormatFixed, CarriesIntoTheIntegerPart)
{
    // 9.96 rounds to ten tenths, which must turn into one more unit and a zero decimal, here with
    // an extra digit in front.
    ExpectAll(
        {
            {9.96_num, 1, "10.0"},
            {0.9999_num, 3, "1.000"},
            {-99.97_num, 1, "-100.0"},
            {999.9996_num, 3, "1000.000"},
            {NextAfter(1.0_num, 0.0_num), 3, "1.000"},
        },
        kDot);
}

TEST(FormatFixed, RaiseOfTheFractionIsRelativeToTheFraction)
{
    // A fraction one unit in its last place below a halfway point reaches it...
    EXPECT_EQ(FormatFixed(NextAfter(0.25_num, 0.0_num), 1, kDot), "0.3");
    // ...but not when the unit is the last place of a larger integer part.
    EXPECT_EQ(FormatFixed(NextAfter(98.75_num, 0.0_num), 1, kDot), "98.7");
    // With a 64-bit significand the step below 98.75 is 2^-57, or 128 steps of the fraction 0.75
    // taken alone. That is too far for the raise, so only the exact tie reaches "98.8".
    EXPECT_EQ(FormatFixed(98.75_num, 1, kDot), "98.8");
    // Well below a halfway point stays below.
    EXPECT_EQ(FormatFixed(0.2499_num, 1, kDot), "0.2");
}

TEST(FormatFixed, IntegerPartInPlainDigitsWhateverTheMagnitude)
{
    EXPECT_EQ(FormatFixed(Ldexp(1, 120), 1, kDot), "1329227995784915872903807060280344576.0");
    EXPECT_EQ(FormatFixed(-Ldexp(1, 70), 3, kComma), "-1180591620717411303424,000");
    // 1e19 lies between 2^63 and 2^64: too large for a signed 64-bit integer but not for an
    // unsigned one.
    EXPECT_EQ(FormatFixed(1e19_num, 1, kDot), "10000000000000000000.0");

    const std::string largest = FormatFixed(std::numeric_limits<Number>::max(), 1, kDot);
    // The maximum is about 1.19e4932, hence 4933 integer digits, plus two characters for ".0".
    EXPECT_EQ(largest.size(), 4933u + 2u);
    EXPECT_EQ(largest.substr(0, 21), "118973149535723176502");
    EXPECT_EQ(largest.substr(largest.size() - 2), ".0");
    EXPECT_EQ(largest.find_first_not_of("0123456789."), std::string::npos);
}

TEST(FormatFixed, SignOfValuesThatRoundToZero)
{
    // The sign follows the value, not the digits: a small negative value keeps its "-".
    EXPECT_EQ(FormatFixed(-0.04_num, 1, kDot), "-0.0");
    // Negative zero is not below zero, so it gets no "-"; testing the sign bit instead would fail
    // here.
    EXPECT_EQ(FormatFixed(-0.0_num, 1, kDot), "0.0");
    EXPECT_EQ(FormatFixed(LeastPositive(), 3, kDot), "0.000");
    // min() is the smallest positive normal value, so its negation is tiny, not hugely negative.
    EXPECT_EQ(FormatFixed(-std::numeric_limits<Number>::min(), 3, kDot), "-0.000");
}

TEST(FormatFixed, NonFiniteValuesThrow)
{
    for (Number value : {std::numeric_limits<Number>::infinity(), -std::numeric_limits<Number>::infinity(),
                         std::numeric_limits<Number>::quiet_NaN()}) {
        EXPECT_THROW(FormatFixed(value, 1, kDot), ResultRangeError);
    }
}

TEST(FormatFixedRational, RoundsTheExactValueOnce)
{
    using engnum::Rational;
    // 8945/1000 is an exact tie at two decimals, which a binary Number could not hold. The row
    // with -1 decimals gives the text of zero decimals: 5/2 becomes "3", with no separator.
    const struct {
        Rational value;
        int decimals;
        Separators separators;
        std::string expected;
    } cases[] = {
        {Rational(11745, 100), 1, kComma, "117,5"},
        {Rational(3125, 100), 1, kComma, "31,3"},
        {Rational(8945, 1000), 2, kDot, "8.95"},
        {Rational(-3125, 100), 1, kDot, "-31.3"},
        {Rational(-1, 25), 1, kDot, "-0.0"}, // the sign follows the value, as for a Number
        {Rational(0), 2, kDot, "0.00"},
        {Rational(2, 3), 0, kDot, "1"},
        {Rational(1, 3), 3, kComma, "0,333"},
        {Rational(5, 2), -1, kDot, "3"},
        {Rational(1, 58), 6, kDot, "0.017241"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(FormatFixed(c.value, c.decimals, c.separators), c.expected);
    }
}

TEST(FormatFixedRational, ThrowsWhereTheExtendedValueWouldBeInfinite)
{
    using engnum::BigInteger;
    // The largest Number is 2^16384 - 2^16320, so this is the midpoint between it and 2^16384.
    // Rounding ties to even takes the midpoint up, out of range, while one less still rounds down
    // to the maximum.
    const BigInteger overflow = (BigInteger(1) << 16384) - (BigInteger(1) << 16319);
    // The expected digits are those of the exact integer, not of the Number nearest to it.
    EXPECT_EQ(FormatFixed(engnum::Rational(overflow - 1), 0, kDot), (overflow - 1).str());
    EXPECT_THROW(FormatFixed(engnum::Rational(overflow), 1, kDot), ResultRangeError);
    EXPECT_THROW(FormatFixed(-engnum::Rational(overflow), 1, kDot), ResultRangeError);
}

// What the scale converter writes into a field reads back within half a unit of its last
// decimal, so converting in the other direction starts from the value shown.
TEST(FormatFixed, ReadsBackWithinHalfAUnitOfTheLastDecimal)
{
    const Separators separatorSets[] = {{U'.', U','}, {U',', U' '}, {U',', U'.'}};
    // The fixed seed repeats the engine's sequence, but the distributions are left to the standard
    // library, so another one may draw other values.
    std::mt19937_64 random(20240601);
    std::uniform_real_distribution<double> exponent(-7.0, 19.0);
    std::uniform_real_distribution<double> unit(0.0, 1.0);

    for (const auto& separators : separatorSets) {
        for (int decimals : {1, 3}) {
            Number halfUnit = 0.5_num;
            for (int i = 0; i < decimals; ++i)
                halfUnit /= 10;
            for (int i = 0; i < 4000; ++i) {
                // A double power of ten times 1 + a millionth part: any spread of values will do.
                Number value =
                    Number(std::pow(10.0, exponent(random))) * (1 + Number(unit(random)) * 1e-6_num);
                if (unit(random) < 0.5)
                    value = -value;
                const std::string text = FormatFixed(value, decimals, separators);
                ASSERT_LE(text.size(), 32u) << text;
                const Number back = ReadFieldNumber(text, separators);
                // Allowance for the raise of the fraction and for reading the text back.
                const Number allowance = halfUnit * (1 + 1e-15_num) + engnum::Abs(value) * 1e-18_num;
                // The half unit is 0.05 for one decimal and 0.0005 for three. The relative part
                // takes over for large values: at 1e18 it is 1, where neighbouring Numbers are
                // already 0.0625 apart.
                ASSERT_LE(engnum::Abs(back - value), allowance)
                    << "value " << static_cast<double>(value) << " shown as " << text;
            }
        }
    }
}

} // namespace
} // namespace calc
