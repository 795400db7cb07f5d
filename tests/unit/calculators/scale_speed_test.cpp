#include "calculators/section_texts.h"

#include "calculators/errors.h"
#include "calculators/scales.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace calc {
namespace {

const Separators kDot{U'.', U','};
const Separators kFrench{U',', U' '};

enum Scale {
    None = 0,
    F = 1,
    II = 2,
    G = 3,
    I = 4,
    O_FR = 5,
    O_G = 6,
    O_US = 7,
    S = 8,
    OO = 9,
    HO = 10,
    TT = 11,
    N = 12,
    Z = 13,
    T = 14
};

struct SpeedCase {
    int scale;
    std::string distance; // cm on the layout
    std::string other;    // the time (s) or the wanted real speed (km/h)
    std::string shown;
};

// Exact values: real cm = distance x denominator; km/h = real cm x 36 / (s x 1000).
const SpeedCase kRealSpeeds[] = {
    {HO, "100", "10", "31.3 km/h"}, // 8700 cm in 10 s: 8.7 m/s, 31.32 km/h
    {HO, "100", "10.0", "31.3 km/h"},
    {HO, "87.5", "4.25", "64.5 km/h"}, // 64.482...
    // Exact halves go away from zero: 6525 cm in 2 s is 117.45 km/h (the extended steps gave 117.4).
    {HO, "75", "2", "117.5 km/h"},
    {None, "125", "3.6", "1.3 km/h"},   // 1.25
    {N, "1.25", "0.4", "18.0 km/h"},    // 18 exactly
    {OO, "62.5", "11.43", "15.0 km/h"}, // 15.0 exactly: 4762.5 cm x 0.036 / 11.43
    {N, "100", "10", "57.6 km/h"},
    {Z, "50", "7.5", "52.8 km/h"},
    {G, "200", "12.5", "13.8 km/h"}, // 13.824
    {None, "100", "1", "3.6 km/h"},
    {F, "100", "10", "7.3 km/h"}, // 7.3152
    {II, "100", "10", "8.1 km/h"},
    {I, "12.5", "1", "14.4 km/h"},
    {O_FR, "100", "10", "15.7 km/h"}, // 15.66
    {O_G, "33", "3.3", "16.2 km/h"},
    {O_US, "100", "8", "21.6 km/h"},
    {S, "100", "8", "28.8 km/h"},
    {OO, "100", "5", "54.9 km/h"}, // 54.864
    {TT, "100", "10", "43.2 km/h"},
    {T, "1000", "3", "5280.0 km/h"}, // no grouping, however many digits
    // No scale selected, or an index past the list: 1/1.
    {-1, "100", "1", "3.6 km/h"},
    {static_cast<int>(kScales.size()), "100", "1", "3.6 km/h"},
};

// Exact values: s = real cm x 36 / (km/h x 1000).
const SpeedCase kTimesForDistance[] = {
    {HO, "100", "80", "3.9 s"},                                 // 3.915
    {N, "100", "80", "7.2 s"},      {OO, "100", "60", "4.6 s"}, // 4.572
    {TT, "100", "160", "2.7 s"},    {Z, "50", "40", "9.9 s"},
    {None, "100", "3.6", "1.0 s"},  {F, "100", "120", "0.6 s"}, // 0.6096
    {HO, "250", "160", "4.9 s"},                                // 4.89375
    {T, "10", "300", "0.5 s"},                                  // 0.528
    {None, "125", "3.6", "1.3 s"},                              // 1.25
    {F, "125", "1.2192", "75.0 s"},                             // 2540 x 0.036 / 1.2192 = 74.99..: exactly 75
};

std::string Frenchified(std::string text)
{
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

TEST(ScaleSpeed, RealSpeedAndTimeForEachScale)
{
    for (const auto& c : kRealSpeeds) {
        SCOPED_TRACE("scale " + std::to_string(c.scale) + ": " + c.distance + " cm in " + c.other + " s");
        EXPECT_EQ(ComputeRealSpeedTexts(c.scale, c.distance, c.other, kDot).result, c.shown);
    }
    for (const auto& c : kTimesForDistance) {
        SCOPED_TRACE("scale " + std::to_string(c.scale) + ": " + c.distance + " cm at " + c.other + " km/h");
        EXPECT_EQ(ComputeTimeForDistanceTexts(c.scale, c.distance, c.other, kDot).result, c.shown);
    }
}

TEST(ScaleSpeed, FrenchSeparatorInAndOut)
{
    for (const auto& c : kRealSpeeds)
        EXPECT_EQ(
            ComputeRealSpeedTexts(c.scale, Frenchified(c.distance), Frenchified(c.other), kFrench).result,
            Frenchified(c.shown));
    for (const auto& c : kTimesForDistance)
        EXPECT_EQ(ComputeTimeForDistanceTexts(c.scale, Frenchified(c.distance), Frenchified(c.other), kFrench)
                      .result,
                  Frenchified(c.shown));
    // A pasted point is no number under the French separator.
    EXPECT_THROW(ComputeRealSpeedTexts(HO, "100", "10.5", kFrench).result, ConversionError);
    EXPECT_THROW(ComputeTimeForDistanceTexts(HO, "87.5", "80", kFrench).result, ConversionError);
}

TEST(ScaleSpeed, NoResultWithoutAPositiveDistanceAndDivisor)
{
    // Empty fields and a lone "-" read as 0; negatives can only be pasted.
    const std::pair<std::string, std::string> cases[] = {
        {"", "10"},   {"-", "10"},  {"0", "10"},   {"0.0", "10"}, {"-100", "10"}, {"100", ""},
        {"100", "-"}, {"100", "0"}, {"100", "-5"}, {"", ""},      {"-1", "-1"},
    };
    for (const auto& [distance, other] : cases) {
        SCOPED_TRACE("\"" + distance + "\", \"" + other + "\"");
        EXPECT_EQ(ComputeRealSpeedTexts(HO, distance, other, kDot).result, "---");
        EXPECT_EQ(ComputeTimeForDistanceTexts(HO, distance, other, kDot).result, "---");
    }
    // The smallest positive inputs still give a result.
    EXPECT_EQ(ComputeRealSpeedTexts(HO, "1e-4000", "1", kDot).result, "0.0 km/h");
    EXPECT_EQ(ComputeTimeForDistanceTexts(None, "0.1", "0.01", kDot).result, "0.4 s"); // 0.36
}

TEST(ScaleSpeed, EachResultReadsOnlyItsOwnFields)
{
    // A bad wanted speed does not stop the real speed, nor a bad time the time for the distance.
    EXPECT_EQ(ComputeRealSpeedTexts(HO, "100", "10", kDot).result, "31.3 km/h");
    EXPECT_THROW(ComputeTimeForDistanceTexts(HO, "100", "8..0", kDot).result, ConversionError);
    EXPECT_EQ(ComputeTimeForDistanceTexts(HO, "100", "80", kDot).result, "3.9 s");
    EXPECT_THROW(ComputeRealSpeedTexts(HO, "100", "1,0", kDot).result, ConversionError);
    // A bad distance stops both, even with the other field empty.
    EXPECT_THROW(ComputeRealSpeedTexts(HO, "1.0.0", "", kDot).result, ConversionError);
    EXPECT_THROW(ComputeTimeForDistanceTexts(HO, "abc", "", kDot).result, ConversionError);
}

TEST(ScaleSpeed, ReadErrorsQuoteTheText)
{
    try {
        ComputeRealSpeedTexts(HO, "100", "1..2", kDot).result;
        FAIL() << "no error";
    } catch (const ConversionError& error) {
        EXPECT_STREQ(error.what(), "\"1..2\" is an invalid float");
    }
}

TEST(ScaleSpeed, HugeQuantitiesWithAnOrdinaryQuotient)
{
    // Distance and divisor near the top of the range: the product with the scale or with 1000
    // would overflow on the way, the quotient does not.
    struct Case {
        int scale;
        const char* distance;
        const char* other;
        const char* speed; // RealSpeedText
        const char* time;  // TimeForDistanceText
    };
    const Case cases[] = {
        {HO, "1e4932", "1e4932", "3.1 km/h", "3.1 s"},   // 87 cm/s real
        {T, "1e4930", "1e4930", "15.8 km/h", "15.8 s"},  // 440 cm/s
        {None, "1e4932", "1e4931", "0.4 km/h", "0.4 s"}, // 10 cm/s
        {HO, "1e4931", "1e4932", "0.3 km/h", "0.3 s"},
        {HO, "1e-4930", "1e4932", "0.0 km/h", "0.0 s"}, // below the last decimal
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.distance) + " / " + c.other);
        EXPECT_EQ(ComputeRealSpeedTexts(c.scale, c.distance, c.other, kDot).result, c.speed);
        EXPECT_EQ(ComputeTimeForDistanceTexts(c.scale, c.distance, c.other, kDot).result, c.time);
    }
    EXPECT_EQ(ComputeRealSpeedTexts(HO, "1e4932", "1e4932", kFrench).result, "3,1 km/h");

    // 8.7e4932 real cm overflow, the speed of 3.1e4931 km/h over them does not: all its 4932
    // digits are shown.
    for (const std::string& shown : {ComputeRealSpeedTexts(HO, "1e4931", "1", kDot).result,
                                     ComputeTimeForDistanceTexts(T, "1e4930", "1", kDot).result}) {
        SCOPED_TRACE(shown.substr(0, 12));
        const std::size_t point = shown.find('.');
        ASSERT_NE(point, std::string::npos);
        EXPECT_EQ(point, 4932u);
        EXPECT_EQ(shown.find_first_not_of("0123456789"), point);
    }
}

TEST(ScaleSpeed, ResultsBeyondTheExtendedRangeThrow)
{
    // 313200 / 1e-4927 overflows; so do 1e4932 cm at HO in 1 s, and a time over a vanishing speed.
    EXPECT_THROW(ComputeRealSpeedTexts(HO, "100", "1e-4930", kDot).result, ResultRangeError);
    EXPECT_THROW(ComputeRealSpeedTexts(HO, "1e4932", "1", kDot).result, ResultRangeError);
    EXPECT_THROW(ComputeTimeForDistanceTexts(T, "1e4931", "1", kDot).result, ResultRangeError);
    EXPECT_THROW(ComputeRealSpeedTexts(HO, "1e5000", "1", kDot).result, ConversionError);
    // Huge over tiny overflows whichever step comes first.
    EXPECT_THROW(ComputeRealSpeedTexts(None, "1e4932", "1e-10", kDot).result, ResultRangeError);
}

} // namespace
} // namespace calc
