#include "engnum/rational.h"

#include "../number_testing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace engnum {
namespace {

using number_testing::Exact;
using number_testing::Show;

Rational Fraction(long long numerator, long long denominator) { return Rational(numerator, denominator); }

BigInteger PowerOfTwo(unsigned exponent) { return BigInteger(1) << exponent; }

// The least magnitude that rounds to infinity, 2^16384 - 2^16319, and its decimal text.
BigInteger OverflowPoint() { return PowerOfTwo(16384) - PowerOfTwo(16319); }

TEST(ReadDecimalRational, ReadsTheTypedDecimalsExactly)
{
    const struct {
        const char* text;
        Rational expected;
    } cases[] = {
        {"117.45", Fraction(11745, 100)},
        {"-.25", Fraction(-1, 4)},
        {"+2.50", Fraction(5, 2)},
        {"1e3", Rational(1000)},
        {"25e-2", Fraction(1, 4)},
        {"0.1", Fraction(1, 10)},
        {"671.35", Fraction(67135, 100)},
        {"007.500e1", Fraction(75, 1)},
        {"0", Rational(0)},
        {"-0.000e99999999999999999999", Rational(0)},
        {"1.", Rational(1)},
        // 30 significant digits: more than any Number holds.
        {"123456789012345.678901234567891",
         Rational(BigInteger("123456789012345678901234567891"), BigInteger("1000000000000000"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const RationalRead read = ReadDecimalRational(c.text);
        EXPECT_EQ(read.status, DecimalStatus::ok);
        EXPECT_EQ(read.value, c.expected);
    }
}

TEST(ReadDecimalRational, TakesTheTextsReadDecimalTakesWithTheSameStatus)
{
    const std::string overflow = OverflowPoint().str();
    const std::string justBelow = (OverflowPoint() - 1).str();
    const std::string cases[] = {
        "",
        ".",
        "1e",
        "e5",
        "1.2.3",
        "0x1A",
        "inf",
        " 1",
        "1 ",
        "+-1",
        "1,5",
        "1e5000",
        "-1.2e4932",
        "1e99999999999999999999",
        "0.001e4936",
        "1.18973149535723176502e4932",
        overflow,
        "-" + overflow,
        justBelow,
        justBelow + "e-1",
        "1e-5000",
        "4e-4951",
        "1e-4940",
        "3.3621e-4932",
        "1000e-99999999999999999999",
        "0." + std::string(5000, '0') + "1e5001",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 40));
        EXPECT_EQ(ReadDecimalRational(text).status, ReadDecimal(text).status);
    }
    EXPECT_EQ(ReadDecimalRational(overflow).status, DecimalStatus::tooLarge);
    EXPECT_EQ(ReadDecimalRational(justBelow).value, Rational(OverflowPoint() - 1));
}

TEST(ReadDecimalRational, AbsurdExponentsStayCheap)
{
    // A value below 10^-4952 is zero for every Number and reads as 0; one above 10^4932 never
    // builds its integer.
    EXPECT_EQ(ReadDecimalRational("1e-999999999").value, 0);
    EXPECT_EQ(ReadDecimalRational("1e-4953").value, 0);
    EXPECT_EQ(ReadDecimalRational("1e999999999").status, DecimalStatus::tooLarge);
    // Just above the bound the value is kept exactly.
    EXPECT_EQ(ReadDecimalRational("1e-4952").value, Rational(BigInteger(1), pow(BigInteger(10), 4952)));
}

TEST(ToNumber, RoundsToNearestTiesToEven)
{
    const BigInteger two64 = PowerOfTwo(64);
    const struct {
        Rational value;
        Number expected;
    } cases[] = {
        {Fraction(1, 10), Exact(0xcccccccccccccccd, -67)},
        {Fraction(-1, 3), -Exact(0xaaaaaaaaaaaaaaab, -65)},
        {Fraction(5, 2), Exact(5, -1)},
        // 2^64 + 1 lies halfway between 2^64 and 2^64 + 2: to the even significand, 2^64.
        {Rational(two64 + 1), Exact(1, 64)},
        // 2^64 + 3 lies halfway between 2^64 + 2 and 2^64 + 4: to 2^64 + 4.
        {Rational(two64 + 3), Exact(0x8000000000000002, 1)},
        // A hair above the half goes up.
        {Rational(two64 + 1) + Rational(BigInteger(1), two64), Exact(0x8000000000000001, 1)},
        {Rational(OverflowPoint() - 1), std::numeric_limits<Number>::max()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.str());
        EXPECT_EQ(ToNumber(c.value), c.expected) << Show(ToNumber(c.value));
    }
    EXPECT_TRUE(IsInf(ToNumber(Rational(OverflowPoint()))));
    EXPECT_TRUE(IsInf(ToNumber(-Rational(OverflowPoint()))));
    EXPECT_TRUE(SignBit(ToNumber(-Rational(OverflowPoint()))));
    EXPECT_EQ(ToNumber(Rational(0)), 0);
}

// significand x 2^-16445, a multiple of the least subnormal: that value where Number has
// subnormals, zero with the software type, whose arithmetic has none.
Number Subnormal(std::uint64_t significand)
{
    return kSoftwareNumber ? Number(0) : Exact(significand, -16445);
}

TEST(ToNumber, RoundsToNearestAtTheEndsOfTheSubnormalRange)
{
    // Exact rationals from powers of two: half the least subnormal, the least normal value, and a
    // hair (2^-20000) that lies far below every unit here.
    const Rational half(BigInteger(1), PowerOfTwo(16446));
    const Rational leastNormal(BigInteger(1), PowerOfTwo(16382));
    const Rational hair(BigInteger(1), PowerOfTwo(20000));
    const Number leastNormalNumber = Exact(1, kMinNormalExponent);
    const struct {
        Rational value;
        Number expected;
    } cases[] = {
        // Exactly half the least subnormal is a tie, to the even neighbour: zero.
        {half, 0},
        {half - hair, 0},
        {Rational(BigInteger(1), PowerOfTwo(16500)), 0},
        // Just above the half, and anywhere up to one and a half least subnormals, rounds to it.
        {half + hair, Subnormal(1)},
        {half * Rational(3, 2), Subnormal(1)},
        {half * 2, Subnormal(1)},
        {half * Rational(29, 10), Subnormal(1)},
        // One and a half is a tie between 1 and 2 units: to 2.
        {half * 3, Subnormal(2)},
        {half * 5, Subnormal(2)},
        {half * 5 + hair, Subnormal(3)},
        // Below the least normal value the grid is the subnormals' (2^-16445): half a unit below
        // rounds up to the even 2^-16382, a hair more goes to the largest subnormal.
        {leastNormal - half, leastNormalNumber},
        {leastNormal - half - hair, Subnormal(0x7fffffffffffffff)},
        {leastNormal - half * 2, Subnormal(0x7fffffffffffffff)},
        {leastNormal, leastNormalNumber},
        {leastNormal + hair, leastNormalNumber},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Show(ToNumber(c.value)) + " expected " + Show(c.expected));
        EXPECT_EQ(ToNumber(c.value), c.expected);
        EXPECT_EQ(ToNumber(-c.value), -c.expected);
        EXPECT_TRUE(SignBit(ToNumber(-c.value)));
        EXPECT_EQ(NearestNumber(numerator(c.value), denominator(c.value)), c.expected);
    }
}

TEST(ToNumber, AgreesWithTheDecimalReaderOnEveryRange)
{
    // Both round the same exact value once: the reader is the reference, subnormals included.
    const char* texts[] = {"0.1",
                           "2.37",
                           "12.3456789012345678901",
                           "1e4000",
                           "-7.25e-3000",
                           "1.18973149535723176502e4932",
                           "3.36210314311209350626e-4932",
                           "1e-4940",
                           "4e-4951",
                           "-3.3621e-4932",
                           "1e-4952"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const Number expected = ReadDecimal(text).value;
        const Number got = ToNumber(ReadDecimalRational(text).value);
        EXPECT_EQ(got, expected) << Show(got) << " vs " << Show(expected);
    }
}

TEST(FitsExtendedRange, StopsWhereRoundingGoesToInfinity)
{
    EXPECT_TRUE(FitsExtendedRange(Rational(OverflowPoint() - 1)));
    EXPECT_TRUE(FitsExtendedRange(-Rational(OverflowPoint() - 1)));
    EXPECT_FALSE(FitsExtendedRange(Rational(OverflowPoint())));
    EXPECT_FALSE(FitsExtendedRange(-Rational(OverflowPoint())));
    EXPECT_TRUE(FitsExtendedRange(Rational(BigInteger(1), PowerOfTwo(20000))));
}

TEST(ScaledDecimalDigits, RoundsExactHalvesAwayFromZero)
{
    const struct {
        Rational value;
        int decimals;
        const char* expected;
    } cases[] = {
        {Fraction(11745, 100), 1, "1175"}, // 117.45 -> 117.5
        {Fraction(3125, 100), 1, "313"},   // 31.25 -> 31.3
        {Fraction(8945, 1000), 2, "895"},  // 8.945 -> 8.95
        {Fraction(-3125, 100), 1, "313"},  // the sign is the caller's
        {Fraction(1, 8), 2, "013"},        {Fraction(1249999, 10000000), 2, "012"}, // just below the half
        {Fraction(1, 3), 3, "0333"},       {Fraction(2, 3), 1, "07"},
        {Fraction(1, 20), 1, "01"},                                   // 0.05 -> 0.1
        {Fraction(1, 2), 0, "1"},          {Fraction(5, 2), -2, "3"}, // a negative count counts as 0
        {Rational(0), 2, "000"},           {Fraction(1, 1000), 1, "00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.str());
        EXPECT_EQ(ScaledDecimalDigits(c.value, c.decimals), c.expected);
    }
    // Every digit of a value near the top of the range.
    EXPECT_EQ(ScaledDecimalDigits(Rational(OverflowPoint() - 1), 0), (OverflowPoint() - 1).str());
}

} // namespace
} // namespace engnum
