#include "calculators/errors.h"
#include "calculators/wire_sections.h"
#include "calculators/wiring.h"
#include "calculators/wiring_texts.h"
#include "engnum/number_ops.h"

#include "../number_testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace calc {
namespace {

using namespace number_testing;

const Separators kDot{U'.', U','};
const Separators kFrench{U',', U'\u202F'};

std::string Frenchified(std::string text)
{
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

struct WiringCase {
    std::string_view section; // caption of the list row
    std::string length;       // m
    std::string current;      // A
    std::string voltage;      // V
    std::string allowedDrop;  // V
    std::string loopResistance;
    std::string voltageDrop;
    std::string lengthForDrop;
    std::string sectionForDrop;
};

// Expected texts from the exact fractions of the inputs for the metric rows (R = L / 29A,
// ΔV = I R, percent = 100 ΔV / U, length = ΔVa × 29A / I, section = L I / 29 ΔVa), and from π and
// 92^(k/39) to 60 digits for the AWG rows; halves go away from zero.
const WiringCase kCases[] = {
    // The worked examples: 20/87 Ω, 100/87 V, 4.35 m, 100/29 mm²; then 20/145 Ω, 7.25 m.
    {"1,5 mm²", "10", "5", "15", "0.5", "0.230 Ω", "1.15 V (7.7 %)", "4.4 m", "3.45 mm² (4 mm², AWG 10)"},
    {"2,5 mm²", "10", "5", "15", "0.5", "0.138 Ω", "0.69 V (4.6 %)", "7.3 m", "3.45 mm² (4 mm², AWG 10)"},
    // Exact halves: 0.0125 Ω, 0.125 V, 31.25 %; a section of exactly 0.125 mm².
    {"0,5 mm²", "0.18125", "10", "0.4", "0.2", "0.013 Ω", "0.13 V (31.3 %)", "0.3 m",
     "0.31 mm² (0,34 mm², AWG 22)"},
    {"0,14 mm²", "0.725", "1", "12", "0.2", "0.179 Ω", "0.18 V (1.5 %)", "0.8 m",
     "0.13 mm² (0,14 mm², AWG 22)"},
    // A section of exactly 1.5 mm² is reached by that row; a hair more needs the next. Without a
    // voltage (empty, zero or negative) the drop is in volts alone.
    {"1,5 mm²", "8.7", "5", "", "1", "0.200 Ω", "1.00 V", "8.7 m", "1.50 mm² (1,5 mm², AWG 14)"},
    {"1,5 mm²", "8.7001", "5", "0", "1", "0.200 Ω", "1.00 V", "8.7 m", "1.50 mm² (2,5 mm², AWG 14)"},
    {"4 mm²", "29", "1", "-5", "1.25", "0.250 Ω", "0.25 V", "145.0 m", "0.80 mm² (1 mm², AWG 18)"},
    {"4 mm²", "29", "1", "16", "1", "0.250 Ω", "0.25 V (1.6 %)", "116.0 m", "1.00 mm² (1 mm², AWG 16)"},
    // Past the largest metric row, then past both kinds; a drop above the voltage still shows.
    {"1 mm²", "10", "13", "15", "1", "0.345 Ω", "4.48 V (29.9 %)", "2.2 m", "4.48 mm² (aucune, AWG 10)"},
    {"0,34 mm²", "30", "6", "18", "1", "3.043 Ω", "18.26 V (101.4 %)", "1.6 m", "6.21 mm² (aucune, aucune)"},
    // Each result needs only its own fields.
    {"1 mm²", "", "5", "15", "0.5", "---", "---", "2.9 m", "---"},
    {"1 mm²", "10", "", "15", "0.5", "0.345 Ω", "---", "---", "---"},
    {"1 mm²", "10", "5", "15", "", "0.345 Ω", "1.72 V (11.5 %)", "---", "---"},
    {"1 mm²", "-10", "5", "15", "-0.5", "---", "---", "---", "---"},
    {"1 mm²", "0", "-", "15", "0", "---", "---", "---", "---"},
    // AWG rows: their areas involve π.
    {"AWG 22", "10", "5", "15", "0.5", "1.059 Ω", "5.30 V (35.3 %)", "0.9 m", "3.45 mm² (4 mm², AWG 10)"},
    {"AWG 14", "10", "5", "15", "0.5", "0.166 Ω", "0.83 V (5.5 %)", "6.0 m", "3.45 mm² (4 mm², AWG 10)"},
    {"AWG 16", "2.5", "3", "12", "0.3", "0.066 Ω", "0.20 V (1.6 %)", "3.8 m", "0.86 mm² (1 mm², AWG 16)"},
    {"AWG 10", "10", "5", "", "0.5", "0.066 Ω", "0.33 V", "15.3 m", "3.45 mm² (4 mm², AWG 10)"},
};

int ItemOf(std::string_view caption)
{
    const auto row = std::find_if(kWireSections.begin(), kWireSections.end(),
                                  [&](const WireSection& section) { return section.caption == caption; });
    EXPECT_NE(row, kWireSections.end()) << caption;
    return static_cast<int>(row - kWireSections.begin());
}

TEST(WiringTexts, ResistanceDropLengthAndSection)
{
    for (const WiringCase& c : kCases) {
        SCOPED_TRACE(std::string(c.section) + ", " + c.length + " m, " + c.current + " A, " + c.voltage +
                     " V, " + c.allowedDrop + " V");
        const int item = ItemOf(c.section);
        const WiringTexts dot = ComputeWiringTexts(item, c.length, c.current, c.voltage, c.allowedDrop, kDot);
        EXPECT_EQ(dot.loopResistance, c.loopResistance);
        EXPECT_EQ(dot.voltageDrop, c.voltageDrop);
        EXPECT_EQ(dot.lengthForDrop, c.lengthForDrop);
        EXPECT_EQ(dot.sectionForDrop, c.sectionForDrop);
        const WiringTexts french =
            ComputeWiringTexts(item, Frenchified(c.length), Frenchified(c.current), Frenchified(c.voltage),
                               Frenchified(c.allowedDrop), kFrench);
        EXPECT_EQ(french.loopResistance, Frenchified(c.loopResistance));
        EXPECT_EQ(french.voltageDrop, Frenchified(c.voltageDrop));
        EXPECT_EQ(french.lengthForDrop, Frenchified(c.lengthForDrop));
        EXPECT_EQ(french.sectionForDrop, Frenchified(c.sectionForDrop));
    }
}

TEST(WiringTexts, EveryRowOfTheList)
{
    // 10 m, 5 A, 15 V, 0.5 V admitted: the resistance, drop and length each row gives.
    struct Row {
        std::string_view caption;
        std::string loopResistance;
        std::string voltageDrop;
        std::string lengthForDrop;
    };
    const Row rows[] = {
        {"0,14 mm²", "2.463 Ω", "12.32 V (82.1 %)", "0.4 m"},
        {"0,25 mm²", "1.379 Ω", "6.90 V (46.0 %)", "0.7 m"},
        {"0,34 mm²", "1.014 Ω", "5.07 V (33.8 %)", "1.0 m"},
        {"0,5 mm²", "0.690 Ω", "3.45 V (23.0 %)", "1.5 m"},
        {"0,75 mm²", "0.460 Ω", "2.30 V (15.3 %)", "2.2 m"},
        {"1 mm²", "0.345 Ω", "1.72 V (11.5 %)", "2.9 m"},
        {"1,5 mm²", "0.230 Ω", "1.15 V (7.7 %)", "4.4 m"},
        {"2,5 mm²", "0.138 Ω", "0.69 V (4.6 %)", "7.3 m"},
        {"4 mm²", "0.086 Ω", "0.43 V (2.9 %)", "11.6 m"},
        {"AWG 22", "1.059 Ω", "5.30 V (35.3 %)", "0.9 m"},
        {"AWG 20", "0.666 Ω", "3.33 V (22.2 %)", "1.5 m"},
        {"AWG 18", "0.419 Ω", "2.09 V (14.0 %)", "2.4 m"},
        {"AWG 16", "0.263 Ω", "1.32 V (8.8 %)", "3.8 m"},
        {"AWG 14", "0.166 Ω", "0.83 V (5.5 %)", "6.0 m"},
        {"AWG 12", "0.104 Ω", "0.52 V (3.5 %)", "9.6 m"},
        {"AWG 10", "0.066 Ω", "0.33 V (2.2 %)", "15.3 m"},
    };
    ASSERT_EQ(std::size(rows), kWireSections.size());
    for (std::size_t item = 0; item < kWireSections.size(); ++item) {
        SCOPED_TRACE(std::string(kWireSections[item].caption));
        EXPECT_EQ(rows[item].caption, kWireSections[item].caption);
        const WiringTexts texts = ComputeWiringTexts(static_cast<int>(item), "10", "5", "15", "0.5", kDot);
        EXPECT_EQ(texts.loopResistance, rows[item].loopResistance);
        EXPECT_EQ(texts.voltageDrop, rows[item].voltageDrop);
        EXPECT_EQ(texts.lengthForDrop, rows[item].lengthForDrop);
        // The needed section does not depend on the row chosen.
        EXPECT_EQ(texts.sectionForDrop, "3.45 mm² (4 mm², AWG 10)");
    }
    // No selection, or an index past the list, computes with 1.5 mm².
    EXPECT_EQ(ComputeWiringTexts(-1, "10", "5", "15", "0.5", kDot).loopResistance, "0.230 Ω");
    EXPECT_EQ(ComputeWiringTexts(static_cast<int>(kWireSections.size()), "10", "5", "", "", kDot).voltageDrop,
              "1.15 V");
}

TEST(WireSections, CaptionsSayTheSizeAndEachKindGrows)
{
    Number lastMetric = 0;
    Number lastAwg = 0;
    for (const WireSection& section : kWireSections) {
        SCOPED_TRACE(std::string(section.caption));
        if (section.standard == WireStandard::metric) {
            // "0,14 mm²" for 14 hundredths, "4 mm²" for 400.
            std::string area = std::to_string(section.size / 100);
            if (section.size % 100 != 0) {
                area += ',' + std::to_string(section.size % 100 / 10);
                if (section.size % 10 != 0)
                    area += std::to_string(section.size % 10);
            }
            EXPECT_EQ(section.caption, area + " mm²");
            EXPECT_GT(Number(section.size), lastMetric);
            lastMetric = section.size;
        } else {
            EXPECT_EQ(section.caption, "AWG " + std::to_string(section.size));
            EXPECT_GT(AwgArea(section), lastAwg);
            lastAwg = AwgArea(section);
        }
    }
    EXPECT_EQ(kWireSections[static_cast<std::size_t>(kDefaultWireSection)].caption, "1,5 mm²");
}

TEST(AwgArea, MatchesTheGaugeFormulaToTheLastDigits)
{
    // π/4 × (0.127 × 92^((36 − n)/39))² to 30 digits, from a 60-digit computation.
    const std::pair<int, const char*> areas[] = {
        {22, "0.325533941245466832588408386339"}, {20, "0.517619241928038434458426567308"},
        {18, "0.82304683373131431060120770984"},  {16, "1.30869572775526288772986297914"},
        {14, "2.08090771709837751709494024959"},  {12, "3.30877287611147507075172293698"},
        {10, "5.26115495451037504871866273498"},  {36, "0.0126676869774374437857909937822"},
    };
    for (const auto& [gauge, reference] : areas) {
        const Number expected = engnum::ReadDecimal(reference).value;
        const Number area = AwgAreaSquareMillimetres(gauge);
        // A few units in the last place: π, 0.127², the power and two products each round once.
        EXPECT_LE(engnum::Abs(area - expected), expected * engnum::Ldexp(Number{1}, -61))
            << "AWG " << gauge << ": " << Show(area) << ", not " << reference;
    }
}

TEST(WiringTexts, FiguresAreExactUpToTheRangeAndRefusedBeyondIt)
{
    const int oneMillimetre = ItemOf("1 mm²");
    // 29e30 m of 1 mm² is 10^30 Ω, an integer no extended value holds: shown whole and exact.
    EXPECT_EQ(ComputeWiringTexts(oneMillimetre, "29e30", "", "", "", kDot).loopResistance,
              "1000000000000000000000000000000.000 Ω");
    // Beyond the extended range a figure goes to the error box, for an exact row or an AWG one:
    // the drop, the length for the drop, the section.
    EXPECT_THROW(ComputeWiringTexts(oneMillimetre, "1e4932", "1e10", "", "", kDot), ResultRangeError);
    EXPECT_THROW(ComputeWiringTexts(ItemOf("AWG 22"), "1e4932", "1e10", "", "", kDot), ResultRangeError);
    EXPECT_THROW(ComputeWiringTexts(oneMillimetre, "", "1e-4000", "", "1e1000", kDot), ResultRangeError);
    EXPECT_THROW(ComputeWiringTexts(ItemOf("AWG 10"), "", "1e-4000", "", "1e1000", kDot), ResultRangeError);
    EXPECT_THROW(ComputeWiringTexts(oneMillimetre, "1e4900", "1e100", "", "1e-10", kDot), ResultRangeError);
}

TEST(WiringTexts, ABadTextInAnyFieldStopsThePage)
{
    // Even a field whose results would all be "---" without it.
    EXPECT_THROW(ComputeWiringTexts(0, "1..0", "5", "15", "0.5", kDot), ConversionError);
    EXPECT_THROW(ComputeWiringTexts(0, "", "x", "", "", kDot), ConversionError);
    EXPECT_THROW(ComputeWiringTexts(0, "10", "5", "1e", "0.5", kDot), ConversionError);
    EXPECT_THROW(ComputeWiringTexts(0, "10", "5", "15", "0.5", kFrench), ConversionError);
    try {
        ComputeWiringTexts(9, "10", "5", "15", "9..5", kDot);
        FAIL() << "no error";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.message(), "\"9..5\" is an invalid float");
    }
}

} // namespace
} // namespace calc
