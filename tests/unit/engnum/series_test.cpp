#include "engnum/series.h"

#include "../number_testing.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

using engnum::RoundToSeries;
using namespace number_testing;

// IEC 60063 E24 in hundredths, and 1000 for the next decade: the reference the results are
// checked against.
constexpr std::array<int, 25> e24{100, 110, 120, 130, 150, 160, 180, 200, 220, 240, 270, 300, 330,
                                  360, 390, 430, 470, 510, 560, 620, 680, 750, 820, 910, 1000};

// The smallest E24 entry (in hundredths) that is not below a three-digit key.
int SeriesEntryFor(int key)
{
    for (const int entry : e24)
        if (entry >= key)
            return entry;
    return 1000;
}

// The nearest extended value of hundredths * 10^(exponent - 2), from the correctly rounded reader
// (checked against the C library's in number_ops_test).
Number SeriesValue(int hundredths, int exponent)
{
    const std::string text = std::to_string(hundredths) + "e" + std::to_string(exponent - 2);
    return engnum::ReadDecimal(text).value;
}

// Results of 10 and up are exact (an integer entry times an exact power of ten, or times the
// reciprocal of 10 which lands exactly); below 10 the entry is multiplied by the rounded 1/100,
// which may leave the result one unit in the last place from the nearest decimal.
::testing::AssertionResult IsSeriesValue(Number actual, Number expected)
{
    const bool oneUlpAllowed = engnum::Abs(expected) < 10;
    if (actual == expected ||
        (oneUlpAllowed && (actual == engnum::NextAfter(expected, Number{0}) ||
                           actual == engnum::NextAfter(expected, std::numeric_limits<Number>::infinity()))))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Show(actual) << ", expected " << Show(expected);
}

// Within a few units in the last place: beyond 10^27 the power of ten itself is rounded.
::testing::AssertionResult IsCloseTo(Number actual, Number expected)
{
    if (engnum::Abs(actual - expected) <= 4 * std::numeric_limits<Number>::epsilon() * expected)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Show(actual) << ", expected " << Show(expected);
}

struct Case {
    Number input;
    Number expected;
};

TEST(RoundToSeries, WorkedExamples)
{
    const Case cases[] = {
        {515, 560},   {495, 510},      {470, 470},   {471, 510},   {65, 68}, {4.705_num, 4.7_num},
        {1234, 1300}, {9.996_num, 10}, {1000, 1000}, {0.5_num, 1}, {0, 0},   {-5, 0},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(IsSeriesValue(RoundToSeries(24, c.input), c.expected)) << "input " << c.input;
}

TEST(RoundToSeries, EdgeCases)
{
    const Case cases[] = {
        // series values give themselves back, in every decade
        {1, 1},
        {10, 10},
        {100, 100},
        {1000, 1000},
        {2.2_num, 2.2_num},
        {22, 22},
        {220, 220},
        {22000, 22000},
        {68, 68},
        {4700, 4700},
        // one key above a series value goes to the next
        {471, 510},
        {12.1_num, 13},
        // the top of a decade goes to the next decade
        {9.996_num, 10},
        {995, 1000},
        {99.9_num, 100},
        {9999, 10000},
        // below 1 everything gives 1, however small
        {0.5_num, 1},
        {0.68_num, 1},
        {0.0333_num, 1},
        {0.99999_num, 1},
        {1e-300_num, 1},
        {LeastPositive(), 1},
        // not above 0 gives 0
        {0, 0},
        {-0.0_num, 0},
        {-5, 0},
        {-1e-30_num, 0},
        {-1e30_num, 0},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(IsSeriesValue(RoundToSeries(24, c.input), c.expected)) << "input " << c.input;
}

TEST(RoundToSeries, EverySeriesValueGivesItselfInEveryDecade)
{
    // The repeated division by ten leaves many of these one key short; the table must still
    // return the value itself.
    for (int exponent = 0; exponent <= 20; ++exponent) {
        for (const int entry : e24) {
            const Number value = SeriesValue(entry, exponent);
            EXPECT_TRUE(IsSeriesValue(RoundToSeries(24, value), value)) << entry << "e" << exponent - 2;
        }
    }
}

TEST(RoundToSeries, ExactThreeDigitInputsGiveTheirOwnOrTheLowerKeysValue)
{
    // The nearest extended value of K * 10^m may be a hair below or above it, and the divisions
    // may cut it to K - 1: either series value is acceptable, nothing else.
    for (int exponent = 0; exponent <= 12; exponent += 3) {
        for (int key = 100; key <= 999; ++key) {
            const Number value = SeriesValue(key, exponent);
            const Number result = RoundToSeries(24, value);
            const Number own = SeriesValue(SeriesEntryFor(key), exponent);
            const Number lower = SeriesValue(SeriesEntryFor(key - 1), exponent);
            EXPECT_TRUE(IsSeriesValue(result, own) || IsSeriesValue(result, lower))
                << key << "e" << exponent - 2 << " gave " << result;
        }
    }
}

TEST(RoundToSeries, SeriesNumberIsNotConsulted)
{
    const Number inputs[] = {515, 4.705_num, 0.5_num, 1234, 0, -5, 12.1_num, 9.996_num};
    for (const int series : {6, 12, 48, 96, 192, 0, -1}) {
        for (const Number& input : inputs)
            EXPECT_EQ(RoundToSeries(series, input), RoundToSeries(24, input))
                << "series " << series << ", input " << input;
    }
}

TEST(RoundToSeries, RandomValuesRoundUpFromTheirFirstThreeDigits)
{
    SKIP_UNLESS_LONG_DOUBLE_IS_EXTENDED();
    std::mt19937_64 random(20240611);
    std::uniform_int_distribution<int> binaryExponent(-20, 140); // about 10^-6 to 10^42
    for (int i = 0; i < 20000; ++i) {
        const Number value = engnum::Ldexp(Number(random() | 1u), binaryExponent(random) - 64);
        const Number result = RoundToSeries(24, value);
        if (value < 1) {
            EXPECT_EQ(result, 1) << "value " << value;
            continue;
        }
        // glibc prints the exact binary value; 41 significant digits round only at the 41st,
        // so the first three are the truncated ones unless everything after them is 9s.
        char text[80];
        std::snprintf(text, sizeof text, "%.40Le", static_cast<long double>(value));
        const std::string digits = std::string(1, text[0]) + std::string(text + 2, 40);
        const int decimalExponent = std::atoi(std::strchr(text, 'e') + 1);
        if (digits.find_first_not_of('9', 3) == std::string::npos)
            continue;
        const int key = std::stoi(digits.substr(0, 3));
        const Number own = SeriesValue(SeriesEntryFor(key), decimalExponent);
        // Only when the digits after the third are (nearly) all zeros may the divisions have
        // cut the key to one below.
        const bool nearlyExact = digits.find_first_not_of('0', 3) >= 20;
        const Number lower = SeriesValue(SeriesEntryFor(key - 1), decimalExponent);
        EXPECT_TRUE(IsCloseTo(result, own) || (nearlyExact && IsCloseTo(result, lower)))
            << "value " << text << " gave " << result;
    }
}

TEST(RoundToSeries, LargeValuesKeepTheirDecade)
{
    const Case cases[] = {
        {4.65e30_num, 4.7e30_num},    {1e40_num, 1e40_num},         {9.2e100_num, 1e101_num},
        {1.5e4000_num, 1.5e4000_num}, {1.0e4932_num, 1.0e4932_num},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(IsCloseTo(RoundToSeries(24, c.input), c.expected)) << "input " << c.input;
}

TEST(RoundToSeries, NonFiniteAndExtremeInputsReturn)
{
    const Number infinity = std::numeric_limits<Number>::infinity();
    EXPECT_EQ(RoundToSeries(24, infinity), infinity);
    EXPECT_EQ(RoundToSeries(24, -infinity), 0);
    EXPECT_EQ(RoundToSeries(24, std::numeric_limits<Number>::quiet_NaN()), 0);
    EXPECT_EQ(RoundToSeries(24, -std::numeric_limits<Number>::quiet_NaN()), 0);
    // The largest value's next series value (1.2e4932) is beyond the format.
    EXPECT_EQ(RoundToSeries(24, std::numeric_limits<Number>::max()), infinity);
}

} // namespace
