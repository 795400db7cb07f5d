#include "calculators/clearance.h"
#include "calculators/errors.h"
#include "calculators/section_texts.h"
#include "calculators/slope_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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
    // Halves the extended steps used to miss: 31.25 cm, 8.945 % (89.45 ‰), 1 in 671.35.
    {"15", "", "4.8", "---", "31.3 cm"},
    {"35.78", "40", "", "8.95 % (89.5 ‰, 1 sur 11.2)", "---"},
    {"10", "671.35", "", "0.15 % (1.5 ‰, 1 sur 671.4)", "---"},
    {"0.0625", "1", "0.025", "0.63 % (6.3 ‰, 1 sur 160.0)", "25.0 cm"},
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
    int scale;                        // item of the scale list
    std::string radius;               // cm
    std::string risePerTurn;          // mm
    std::string maximumGrade;         // %
    std::string thickness;            // mm
    std::string height;               // mm to climb
    std::array<std::string, 8> shown; // the eight texts of HelixTexts, in their order
};

constexpr int kHO = 10, kOO = 9, kNone = 0, kN = 12, kZ = 13, kII = 2;

// Expected texts from the exact fractions of the inputs and π to 110 digits: turn = 2πr,
// percent = h x 10 / 2πr, per mille = h x 100 / 2πr, N = 2πr x 10 / h, curve = percent + 81.28 / r,
// least radius = h x 10 / (2π x grade), free height = h - thickness, turns = height / h,
// total = turns x 2πr / 100 m; "Pente au-dessus du maximum" when percent > maximum, "il manque"
// the NEM height without wire less the free height. No figure with π lies within 0.0001 of a
// display half, far beyond what π's last bit moves; the figures without π hit halves on purpose.
const HelixCase kHelices[] = {
    {kHO,
     "45",
     "90",
     "3",
     "15",
     "300",
     {"282.7 cm", "3.18 % (31.8 ‰, 1 sur 31.4)", "4.99 %", "47.7 cm",
      "75.0 mm (HO\u00a0: 59 mm, 65 mm sous caténaire)", "3.3", "9.42 m", "Pente au-dessus du maximum"}},
    {kHO,
     "45",
     "60",
     "3",
     "15",
     "300",
     {"282.7 cm", "2.12 % (21.2 ‰, 1 sur 47.1)", "3.93 %", "31.8 cm",
      "45.0 mm (HO\u00a0: 59 mm, 65 mm sous caténaire)", "5.0", "14.14 m",
      "Hauteur libre insuffisante\u00a0: il manque 14.0 mm"}},
    {kHO,
     "45",
     "60",
     "2",
     "15",
     "300",
     {"282.7 cm", "2.12 % (21.2 ‰, 1 sur 47.1)", "3.93 %", "47.7 cm",
      "45.0 mm (HO\u00a0: 59 mm, 65 mm sous caténaire)", "5.0", "14.14 m",
      "Pente au-dessus du maximum ; Hauteur libre insuffisante\u00a0: il manque 14.0 mm"}},
    {kHO,
     "60",
     "90",
     "3",
     "16",
     "250",
     {"377.0 cm", "2.39 % (23.9 ‰, 1 sur 41.9)", "3.74 %", "47.7 cm",
      "74.0 mm (HO\u00a0: 59 mm, 65 mm sous caténaire)", "2.8", "10.47 m", "Conforme"}},
    {kOO,
     "45",
     "90",
     "3",
     "15",
     "300",
     {"282.7 cm", "3.18 % (31.8 ‰, 1 sur 31.4)", "4.99 %", "47.7 cm", "75.0 mm", "3.3", "9.42 m",
      "Pente au-dessus du maximum"}},
    {kNone,
     "45",
     "90",
     "3",
     "15",
     "300",
     {"282.7 cm", "3.18 % (31.8 ‰, 1 sur 31.4)", "4.99 %", "47.7 cm", "75.0 mm", "3.3", "9.42 m",
      "Pente au-dessus du maximum"}},
    {kN,
     "25",
     "50",
     "2.5",
     "9",
     "120.5",
     {"157.1 cm", "3.18 % (31.8 ‰, 1 sur 31.4)", "6.43 %", "31.8 cm",
      "41.0 mm (N\u00a0: 33 mm, 37 mm sous caténaire)", "2.4", "3.79 m", "Pente au-dessus du maximum"}},
    {kZ,
     "15",
     "35",
     "4",
     "8",
     "100",
     {"94.2 cm", "3.71 % (37.1 ‰, 1 sur 26.9)", "9.13 %", "13.9 cm",
      "27.0 mm (Z\u00a0: 24 mm, 27 mm sous caténaire)", "2.9", "2.69 m", "Conforme"}},
    {kII,
     "120",
     "300",
     "3",
     "40",
     "600",
     {"754.0 cm", "3.98 % (39.8 ‰, 1 sur 25.1)", "4.66 %", "159.2 cm",
      "260.0 mm (II\u00a0: 214 mm, 235 mm sous caténaire)", "2.0", "15.08 m", "Pente au-dessus du maximum"}},
    {kHO,
     "45",
     "90",
     "3",
     "15",
     "",
     {"282.7 cm", "3.18 % (31.8 ‰, 1 sur 31.4)", "4.99 %", "47.7 cm",
      "75.0 mm (HO\u00a0: 59 mm, 65 mm sous caténaire)", "---", "---", "Pente au-dessus du maximum"}},
    {kHO,
     "",
     "90",
     "3",
     "15",
     "300",
     {"---", "---", "---", "47.7 cm", "75.0 mm (HO\u00a0: 59 mm, 65 mm sous caténaire)", "3.3", "---",
      "Conforme"}},
    {kHO, "45", "", "3", "15", "300", {"282.7 cm", "---", "---", "---", "---", "---", "---", "---"}},
    {kHO,
     "45",
     "90",
     "",
     "15",
     "300",
     {"282.7 cm", "3.18 % (31.8 ‰, 1 sur 31.4)", "4.99 %", "---",
      "75.0 mm (HO\u00a0: 59 mm, 65 mm sous caténaire)", "3.3", "9.42 m", "Conforme"}},
    {kHO,
     "45",
     "90",
     "3",
     "",
     "300",
     {"282.7 cm", "3.18 % (31.8 ‰, 1 sur 31.4)", "4.99 %", "47.7 cm", "---", "3.3", "9.42 m",
      "Pente au-dessus du maximum"}},
    {kHO,
     "45",
     "90",
     "3",
     "0",
     "-300",
     {"282.7 cm", "3.18 % (31.8 ‰, 1 sur 31.4)", "4.99 %", "47.7 cm", "---", "---", "---",
      "Pente au-dessus du maximum"}},
    {kOO, "", "90", "", "15", "300", {"---", "---", "---", "---", "75.0 mm", "3.3", "---", "---"}},
    {kHO, "-45", "-90", "-3", "-15", "-300", {"---", "---", "---", "---", "---", "---", "---", "---"}},
    {kHO,
     "45",
     "74",
     "3",
     "15",
     "300",
     {"282.7 cm", "2.62 % (26.2 ‰, 1 sur 38.2)", "4.42 %", "39.3 cm",
      "59.0 mm (HO\u00a0: 59 mm, 65 mm sous caténaire)", "4.1", "11.46 m", "Conforme"}},
    {kHO,
     "45",
     "73.9",
     "3",
     "15",
     "300",
     {"282.7 cm", "2.61 % (26.1 ‰, 1 sur 38.3)", "4.42 %", "39.2 cm",
      "58.9 mm (HO\u00a0: 59 mm, 65 mm sous caténaire)", "4.1", "11.48 m",
      "Hauteur libre insuffisante\u00a0: il manque 0.1 mm"}},
    {kHO,
     "53.05",
     "100",
     "3",
     "",
     "",
     {"333.3 cm", "3.00 % (30.0 ‰, 1 sur 33.3)", "4.53 %", "53.1 cm", "---", "---", "---",
      "Pente au-dessus du maximum"}},
    {kHO,
     "60.96",
     "101.6",
     "",
     "",
     "",
     {"383.0 cm", "2.65 % (26.5 ‰, 1 sur 37.7)", "3.99 %", "---", "---", "---", "---", "---"}},
    {kHO,
     "45",
     "80",
     "2.5",
     "",
     "",
     {"282.7 cm", "2.83 % (28.3 ‰, 1 sur 35.3)", "4.64 %", "50.9 cm", "---", "---", "---",
      "Pente au-dessus du maximum"}},
    {kHO,
     "30",
     "120",
     "4",
     "",
     "",
     {"188.5 cm", "6.37 % (63.7 ‰, 1 sur 15.7)", "9.08 %", "47.7 cm", "---", "---", "---",
      "Pente au-dessus du maximum"}},
    {kHO,
     "0.5",
     "1",
     "100",
     "",
     "",
     {"3.1 cm", "3.18 % (31.8 ‰, 1 sur 31.4)", "165.74 %", "0.0 cm", "---", "---", "---", "Conforme"}},
    {kHO, "", "100", "3", "", "", {"---", "---", "---", "53.1 cm", "---", "---", "---", "---"}},
    {kHO, "53.05", "", "3", "", "", {"333.3 cm", "---", "---", "---", "---", "---", "---", "---"}},
    {kHO,
     "53.05",
     "100",
     "0",
     "",
     "",
     {"333.3 cm", "3.00 % (30.0 ‰, 1 sur 33.3)", "4.53 %", "---", "---", "---", "---", "---"}},
    {kHO, "-53.05", "-100", "-3", "", "", {"---", "---", "---", "---", "---", "---", "---", "---"}},
    {kHO, "0", "100", "-", "", "", {"---", "---", "---", "---", "---", "---", "---", "---"}},
    {kHO,
     "45",
     "73.95",
     "3",
     "15",
     "300",
     {"282.7 cm", "2.62 % (26.2 ‰, 1 sur 38.2)", "4.42 %", "39.2 cm",
      "59.0 mm (HO\u00a0: 59 mm, 65 mm sous caténaire)", "4.1", "11.47 m",
      "Hauteur libre insuffisante\u00a0: il manque 0.1 mm"}},
    {kHO,
     "45",
     "80",
     "3",
     "15.05",
     "300",
     {"282.7 cm", "2.83 % (28.3 ‰, 1 sur 35.3)", "4.64 %", "42.4 cm",
      "65.0 mm (HO\u00a0: 59 mm, 65 mm sous caténaire)", "3.8", "10.60 m", "Conforme"}},
    {kHO,
     "45",
     "90.05",
     "3",
     "15",
     "112.5",
     {"282.7 cm", "3.18 % (31.8 ‰, 1 sur 31.4)", "4.99 %", "47.8 cm",
      "75.1 mm (HO\u00a0: 59 mm, 65 mm sous caténaire)", "1.2", "3.53 m", "Pente au-dessus du maximum"}},
    {kHO,
     "45",
     "10",
     "3",
     "15",
     "300",
     {"282.7 cm", "0.35 % (3.5 ‰, 1 sur 282.7)", "2.16 %", "5.3 cm",
      "-5.0 mm (HO\u00a0: 59 mm, 65 mm sous caténaire)", "30.0", "84.82 m",
      "Hauteur libre insuffisante\u00a0: il manque 64.0 mm"}},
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

std::array<std::string, 8> Shown(const HelixTexts& texts)
{
    return {texts.turnLength, texts.grade, texts.curveGrade,  texts.radiusForMaximum,
            texts.freeHeight, texts.turns, texts.totalLength, texts.advice};
}

TEST(HelixTexts, FiguresAndAdvice)
{
    for (const auto& c : kHelices) {
        SCOPED_TRACE("scale " + std::to_string(c.scale) + ": " + c.radius + " cm, " + c.risePerTurn +
                     " mm, " + c.maximumGrade + " %, " + c.thickness + " mm, " + c.height + " mm");
        EXPECT_EQ(Shown(ComputeHelixTexts(c.scale, c.radius, c.risePerTurn, c.maximumGrade, c.thickness,
                                          c.height, kDot)),
                  c.shown);
        std::array<std::string, 8> french = c.shown;
        for (std::string& text : french)
            text = Frenchified(text);
        EXPECT_EQ(Shown(ComputeHelixTexts(c.scale, Frenchified(c.radius), Frenchified(c.risePerTurn),
                                          Frenchified(c.maximumGrade), Frenchified(c.thickness),
                                          Frenchified(c.height), kFrench)),
                  french);
    }
}

TEST(HelixTexts, FreeHeightFollowsTheScaleList)
{
    // Every ratio NEM 102 lists gives its heights; the others, no selection and an index past the
    // list give the free height alone, and its check is not made.
    const struct {
        int scale;
        std::string freeHeight;
        std::string advice;
    } cases[] = {
        {kHO, "75.0 mm (HO\u00a0: 59 mm, 65 mm sous caténaire)", "Conforme"},
        {kII, "75.0 mm (II\u00a0: 214 mm, 235 mm sous caténaire)",
         "Hauteur libre insuffisante\u00a0: il manque 139.0 mm"},
        {6, "75.0 mm (O\u00a0: 109 mm, 120 mm sous caténaire)", // O 1/45
         "Hauteur libre insuffisante\u00a0: il manque 34.0 mm"},
        {5, "75.0 mm", "---"},  // O 1/43.5
        {14, "75.0 mm", "---"}, // T 1/440
        {-1, "75.0 mm", "---"},
        {15, "75.0 mm", "---"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("scale item " + std::to_string(c.scale));
        const HelixTexts texts = ComputeHelixTexts(c.scale, "", "90", "", "15", "", kDot);
        EXPECT_EQ(texts.freeHeight, c.freeHeight);
        EXPECT_EQ(texts.advice, c.advice);
    }
}

TEST(SlopeTexts, ABadTextInAnyFieldStopsItsFrame)
{
    // Even a field whose results would be "---" without it.
    EXPECT_THROW(ComputeRampTexts("4..0", "200", "2", kDot), ConversionError);
    EXPECT_THROW(ComputeRampTexts("40", "", "2,5", kDot), ConversionError);
    EXPECT_THROW(ComputeRampTexts("", "1x", "", kDot), ConversionError);
    const std::array<std::string, 5> good{"45", "90", "3", "15", "300"};
    for (std::size_t field = 0; field < good.size(); ++field) {
        for (const std::string bad : {"3.0.", "1e", "1,5", "1e5000"}) {
            std::array<std::string, 5> texts = good;
            texts[field] = bad;
            SCOPED_TRACE("field " + std::to_string(field) + ": " + bad);
            EXPECT_THROW(ComputeHelixTexts(kHO, texts[0], texts[1], texts[2], texts[3], texts[4], kDot),
                         ConversionError);
        }
    }
    EXPECT_THROW(ComputeHelixTexts(kHO, "", "", "", "1.5", "", kFrench), ConversionError);
    try {
        ComputeRampTexts("40", "9..5", "", kDot);
        FAIL() << "no error";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.message(), "\"9..5\" is an invalid float");
    }
}

TEST(SlopeTexts, ResultsBeyondTheExtendedRangeThrow)
{
    EXPECT_THROW(ComputeRampTexts("1e4930", "1e-10", "", kDot), ResultRangeError); // the grade
    EXPECT_THROW(ComputeRampTexts("1", "1e4932", "", kDot), ResultRangeError);     // 1 in N
    EXPECT_THROW(ComputeRampTexts("1e4932", "", "1e-5", kDot), ResultRangeError);  // the run
    const struct {
        const char* fields[5];
    } helices[] = {
        {{"1e4932", "", "", "", ""}},        // 2πr
        {{"", "1e4932", "0.01", "", ""}},    // the least radius
        {{"1e-4950", "1e4931", "", "", ""}}, // the grade
        {{"", "1e-4950", "", "", "1e4932"}}, // the turns
        {{"100", "1", "", "", "1e4932"}},    // the total length, 6.3e4932 m
    };
    for (const auto& h : helices) {
        SCOPED_TRACE(std::string(h.fields[0]) + " " + h.fields[1] + " " + h.fields[2] + " " + h.fields[3] +
                     " " + h.fields[4]);
        const auto compute = [&] {
            return ComputeHelixTexts(kHO, h.fields[0], h.fields[1], h.fields[2], h.fields[3], h.fields[4],
                                     kDot);
        };
        EXPECT_THROW(compute(), ResultRangeError);
    }
    // Within the range, a vanishing grade still shows.
    EXPECT_EQ(ComputeRampTexts("1e-10", "1", "", kDot).grade, "0.00 % (0.0 ‰, 1 sur 100000000000.0)");
}

// Pasted extremes whose figures fit: no step on the way may overflow or vanish. The extended
// steps used to give "0.0 cm" for the least radius of 1e4931 mm at 2e4931 % (exactly 5 / 2π,
// 0.7958 cm) and "too large" for the ramp below.
TEST(SlopeTexts, ExtremeInputsWithOrdinaryFigures)
{
    EXPECT_EQ(ComputeHelixTexts(kHO, "", "1e4931", "2e4931", "", "", kDot).radiusForMaximum, "0.8 cm");
    EXPECT_EQ(ComputeRampTexts("1e4932", "1e4931", "1e4932", kDot).grade, "100.00 % (1000.0 ‰, 1 sur 1.0)");
    EXPECT_EQ(ComputeRampTexts("1e4932", "1e4931", "1e4932", kDot).neededLength, "10.0 cm");
    EXPECT_EQ(ComputeRampTexts("1e-4950", "1e-4951", "", kFrench).grade, "100,00 % (1000,0 ‰, 1 sur 1,0)");

    // 1e4932 mm over a turn of 2π x 1e4931 cm: 100 / 2π percent, and 100 / 2π cm at 1e4931 %.
    const HelixTexts huge = ComputeHelixTexts(kHO, "1e4931", "1e4932", "1e4931", "1e4931", "1e4932", kDot);
    EXPECT_EQ(huge.grade, "15.92 % (159.2 ‰, 1 sur 6.3)");
    EXPECT_EQ(huge.curveGrade, "15.92 %");
    EXPECT_EQ(huge.radiusForMaximum, "15.9 cm");
    EXPECT_EQ(huge.turns, "1.0");
    EXPECT_EQ(huge.advice, "Conforme");
    // 2π x 1e4931 cm and 9e4931 mm: every digit shown.
    EXPECT_EQ(huge.turnLength.substr(0, 12), "628318530717");
    EXPECT_EQ(huge.turnLength.find('.'), 4932u);
    EXPECT_EQ(huge.freeHeight.substr(0, 4932 + 5), "9" + std::string(4931, '0') + ".0 mm");
    EXPECT_EQ(huge.totalLength.find('.'), 4930u); // 6.28e4929 m

    // The least values the reader keeps still meet in ordinary figures.
    const HelixTexts tiny = ComputeHelixTexts(kN, "", "2e-4952", "1e-4952", "1e-4952", "3e-4952", kDot);
    EXPECT_EQ(tiny.radiusForMaximum, "3.2 cm"); // 20 / 2π
    EXPECT_EQ(tiny.turns, "1.5");
    EXPECT_EQ(tiny.freeHeight, "0.0 mm (N\u00a0: 33 mm, 37 mm sous caténaire)");
    EXPECT_EQ(tiny.advice, "Hauteur libre insuffisante\u00a0: il manque 33.0 mm");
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
        {0, "---"},
        {1, "---"},
        {3, "---"},
        {5, "---"},
        {7, "---"},
        {9, "---"},
        {14, "---"},
        {-1, "---"},
        {15, "---"},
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
