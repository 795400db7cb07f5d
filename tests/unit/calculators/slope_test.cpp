#include "calculators/clearance.h"
#include "calculators/errors.h"
#include "calculators/scales.h"
#include "calculators/section_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace calc {
namespace {

const Separators kDot{U'.', U','};
const Separators kFrench{U',', U'\u202F'};

std::string Frenchified(std::string text)
{
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

struct RampCase {
    std::string height;      // mm
    std::string length;      // cm
    std::string wantedGrade; // %
    std::string grade;
    std::string neededLength;
};

// Expected texts from the exact fractions of the decimal inputs: percent = h x 10 / L,
// per mille = h x 100 / L, N = L x 10 / h, needed length = h x 10 / wanted grade.
const RampCase kRamps[] = {
    // The worked examples.
    {"40", "200", "2", "2.00 % (20.0 ‰, 1 sur 50.0)", "200.0 cm"},
    {"35", "95.2", "", "3.68 % (36.8 ‰, 1 sur 27.2)", "---"}, // 3.676...
    // Exact halves: 0.625 %, 6.25 ‰ and 1.25 cm go away from zero.
    {"1", "16", "8", "0.63 % (6.3 ‰, 1 sur 160.0)", "1.3 cm"},
    {"50", "250", "2.5", "2.00 % (20.0 ‰, 1 sur 50.0)", "200.0 cm"},
    {"12.5", "333", "1.5", "0.38 % (3.8 ‰, 1 sur 266.4)", "83.3 cm"}, // 0.3754 %, 83.33 cm
    {"1", "1000", "0.1", "0.01 % (0.1 ‰, 1 sur 10000.0)", "100.0 cm"},
    {"2.5", "1", "0.03", "25.00 % (250.0 ‰, 1 sur 4.0)", "833.3 cm"},
    // Each result needs only its own fields.
    {"", "200", "2", "---", "---"},
    {"40", "", "2", "---", "200.0 cm"},
    {"40", "0", "", "---", "---"},
    {"-40", "200", "2", "---", "---"},
    {"40", "-200", "-2", "---", "---"},
    {"-", "200", "0.0", "---", "---"},
};

struct HelixCase {
    std::string radius;       // cm
    std::string risePerTurn;  // mm
    std::string maximumGrade; // %
    std::string turnLength;
    std::string grade;
    std::string minimumRadius;
};

// Expected texts from the exact inputs and π to 80 digits: turn = 2πr, percent = h x 10 / 2πr,
// per mille = h x 100 / 2πr, N = 2πr x 10 / h, minimum radius = h x 10 / (2π x grade). None lies
// within 0.009 of a display half, far beyond what π's last bit moves.
const HelixCase kHelices[] = {
    // The worked examples.
    {"53.05", "100", "3", "333.3 cm", "3.00 % (30.0 ‰, 1 sur 33.3)", "53.1 cm"}, // 3.0001 %, 53.05 cm
    {"60.96", "101.6", "", "383.0 cm", "2.65 % (26.5 ‰, 1 sur 37.7)", "---"},    // 24 in, 4 in
    {"45", "80", "2.5", "282.7 cm", "2.83 % (28.3 ‰, 1 sur 35.3)", "50.9 cm"},
    {"30", "120", "4", "188.5 cm", "6.37 % (63.7 ‰, 1 sur 15.7)", "47.7 cm"},
    {"0.5", "1", "100", "3.1 cm", "3.18 % (31.8 ‰, 1 sur 31.4)", "0.0 cm"},
    {"", "100", "3", "---", "---", "53.1 cm"},
    {"53.05", "", "3", "333.3 cm", "---", "---"},
    {"53.05", "100", "0", "333.3 cm", "3.00 % (30.0 ‰, 1 sur 33.3)", "---"},
    {"-53.05", "-100", "-3", "---", "---", "---"},
    {"0", "100", "-", "---", "---", "---"},
};

TEST(RampTexts, GradeAndNeededLength)
{
    for (const auto& c : kRamps) {
        SCOPED_TRACE(c.height + " mm, " + c.length + " cm, " + c.wantedGrade + " %");
        const RampTexts dot = ComputeRampTexts(c.height, c.length, c.wantedGrade, kDot);
        EXPECT_EQ(dot.grade, c.grade);
        EXPECT_EQ(dot.neededLength, c.neededLength);
        const RampTexts french = ComputeRampTexts(Frenchified(c.height), Frenchified(c.length),
                                                  Frenchified(c.wantedGrade), kFrench);
        EXPECT_EQ(french.grade, Frenchified(c.grade));
        EXPECT_EQ(french.neededLength, Frenchified(c.neededLength));
    }
}

TEST(HelixTexts, TurnLengthGradeAndMinimumRadius)
{
    for (const auto& c : kHelices) {
        SCOPED_TRACE(c.radius + " cm, " + c.risePerTurn + " mm, " + c.maximumGrade + " %");
        const HelixTexts dot = ComputeHelixTexts(kDefaultScale, c.radius, c.risePerTurn,
                                                 c.maximumGrade, "", "", kDot);
        EXPECT_EQ(dot.turnLength, c.turnLength);
        EXPECT_EQ(dot.grade, c.grade);
        EXPECT_EQ(dot.radiusForMaximum, c.minimumRadius);
        const HelixTexts french = ComputeHelixTexts(kDefaultScale, Frenchified(c.radius), Frenchified(c.risePerTurn),
                                                    Frenchified(c.maximumGrade), "", "", kFrench);
        EXPECT_EQ(french.turnLength, Frenchified(c.turnLength));
        EXPECT_EQ(french.grade, Frenchified(c.grade));
        EXPECT_EQ(french.radiusForMaximum, Frenchified(c.minimumRadius));
    }
}

TEST(SlopeTexts, ABadTextInAnyFieldStopsItsFrame)
{
    // Even a field whose results would be "---" without it.
    EXPECT_THROW(ComputeRampTexts("4..0", "200", "2", kDot), ConversionError);
    EXPECT_THROW(ComputeRampTexts("40", "", "2,5", kDot), ConversionError);
    EXPECT_THROW(ComputeRampTexts("", "1x", "", kDot), ConversionError);
    EXPECT_THROW(ComputeHelixTexts(kDefaultScale, "53.05", "100", "3.0.", "", "", kDot), ConversionError);
    EXPECT_THROW(ComputeHelixTexts(kDefaultScale, "", "1e", "", "", "", kDot), ConversionError);
    EXPECT_THROW(ComputeHelixTexts(kDefaultScale, "53.05", "", "", "", "", kFrench), ConversionError);
    try {
        ComputeRampTexts("40", "9..5", "", kDot);
        FAIL() << "no error";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.message(), "\"9..5\" is an invalid float");
    }
}

TEST(SlopeTexts, ResultsBeyondTheExtendedRangeThrow)
{
    EXPECT_THROW(ComputeRampTexts("1e4930", "1e-10", "", kDot), ResultRangeError);  // the grade
    EXPECT_THROW(ComputeRampTexts("1", "1e4932", "", kDot), ResultRangeError);      // 1 in N
    EXPECT_THROW(ComputeRampTexts("1e4932", "", "1e-5", kDot), ResultRangeError);   // the run
    EXPECT_THROW(ComputeHelixTexts(kDefaultScale, "1e4932", "", "", "", "", kDot), ResultRangeError);      // 2πr
    EXPECT_THROW(ComputeHelixTexts(kDefaultScale, "", "1e4932", "0.01", "", "", kDot), ResultRangeError);  // the radius
    // Within the range, a vanishing grade still shows.
    EXPECT_EQ(ComputeRampTexts("1e-10", "1", "", kDot).grade, "0.00 % (0.0 ‰, 1 sur 100000000000.0)");
}

TEST(ClearanceTexts, NemHeightsForTheScalesTheStandardLists)
{
    // Items of the scale list, named as on a layout.
    const std::pair<int, std::string> cases[] = {
        {10, "HO\u00a0: 59 mm, 65 mm sous caténaire"},
        {13, "Z\u00a0: 24 mm, 27 mm sous caténaire"},
        {12, "N\u00a0: 33 mm, 37 mm sous caténaire"},
        {11, "TT\u00a0: 43 mm, 48 mm sous caténaire"},
        {8, "S\u00a0: 78 mm, 87 mm sous caténaire"},
        {6, "O\u00a0: 109 mm, 120 mm sous caténaire"}, // 1/45
        {4, "I\u00a0: 150 mm, 165 mm sous caténaire"},
        {2, "II\u00a0: 214 mm, 235 mm sous caténaire"},
        // Ratios the standard does not define: none, F, G, O 1/43.5 and 1/48, OO, T; no
        // selection or an index past the list stands for none.
        {0, "---"}, {1, "---"}, {3, "---"}, {5, "---"}, {7, "---"}, {9, "---"}, {14, "---"},
        {-1, "---"}, {15, "---"},
    };
    for (const auto& [scale, shown] : cases) {
        SCOPED_TRACE("scale item " + std::to_string(scale));
        EXPECT_EQ(ComputeClearanceTexts(scale, kDot).clearance, shown);
        EXPECT_EQ(ComputeClearanceTexts(scale, kFrench).clearance, shown);
    }
}

TEST(ClearanceTexts, TableHasOneRowPerRatioAndRoomForTheWire)
{
    for (std::size_t row = 0; row < kClearances.size(); ++row) {
        EXPECT_GT(kClearances[row].catenaryMillimetres, kClearances[row].plainMillimetres);
        for (std::size_t other = row + 1; other < kClearances.size(); ++other)
            EXPECT_NE(kClearances[row].denominatorHundredths, kClearances[other].denominatorHundredths);
    }
}

} // namespace
} // namespace calc
