#include "calculators/errors.h"
#include "calculators/wire_sections.h"
#include "calculators/wiring.h"
#include "calculators/wiring_texts.h"
#include "engnum/number_ops.h"

#include "../number_testing.h"

#include "separators_testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

namespace calc {
namespace {

using namespace number_testing;

using namespace separators_testing;

struct WiringCase {
    std::string_view section; // caption of the list row
    std::string length;       // m
    std::string current;      // A
    std::string voltage;      // V
    std::string allowedDrop;  // V
    std::string cutOff;       // A
    // loop resistance, voltage drop, length for the drop, section for the drop, short circuit, advice
    std::array<std::string, 6> shown;
    VerdictState state;
};

// Expected texts from the exact fractions of the inputs for the metric rows (R = L / 29A,
// ΔV = I R, percent = 100 ΔV / U, length = ΔVa × 29A / I rounded down, section = L I / 29 ΔVa
// rounded up, short = U / R rounded down), and from π and 92^(k/39) to 80 digits for the AWG rows;
// other figures round halves away from zero. The drop check fails when the row is smaller than
// the section the drop needs, the cut-off check when it is smaller than L Ic / 29 U.
const WiringCase kCases[] = {
    // The worked examples: 20/87 Ω, 100/87 V, 4.35 m down to 4.3, 100/29 mm² up to 3.45, 15 / (20/87) = 65.25
    // A down to 65.2.
    {"1,5 mm²",
     "10",
     "5",
     "15",
     "0.5",
     "5",
     {"0.230 Ω", "1.15 V (7.7 %)", "4.3 m", "3.45 mm² (4 mm², AWG 10)", "65.2 A",
      "Chute de tension au-dessus de la chute admise ; coupure au court-circuit conforme"},
     VerdictState::Fails},
    {"4 mm²",
     "10",
     "5",
     "15",
     "0.5",
     "5",
     {"0.086 Ω", "0.43 V (2.9 %)", "11.6 m", "3.45 mm² (4 mm², AWG 10)", "174.0 A", "Conforme"},
     VerdictState::Conforms},
    {"0,14 mm²",
     "30",
     "1",
     "12",
     "1",
     "3",
     {"7.389 Ω", "7.39 V (61.6 %)", "4.0 m", "1.04 mm² (1,5 mm², AWG 16)", "1.6 A",
      "Chute de tension au-dessus de la chute admise ; court-circuit au bout sous le courant de coupure"},
     VerdictState::Fails},
    // Past the largest row of each kind: 4.14 mm², then 6.21.
    {"1,5 mm²",
     "12",
     "5",
     "15",
     "0.5",
     "5",
     {"0.276 Ω", "1.38 V (9.2 %)", "4.3 m", "4.14 mm² (au-delà de 4 mm², AWG 10)", "54.3 A",
      "Chute de tension au-dessus de la chute admise ; coupure au court-circuit conforme"},
     VerdictState::Fails},
    {"0,34 mm²",
     "30",
     "6",
     "18",
     "1",
     "3",
     {"3.043 Ω", "18.26 V (101.4 %)", "1.6 m", "6.21 mm² (au-delà de 4 mm², au-delà de AWG 10)", "5.9 A",
      "Chute de tension au-dessus de la chute admise ; coupure au court-circuit conforme"},
     VerdictState::Fails},
    {"1 mm²",
     "10",
     "13",
     "15",
     "1",
     "",
     {"0.345 Ω", "4.48 V (29.9 %)", "2.2 m", "4.49 mm² (au-delà de 4 mm², AWG 10)", "43.5 A",
      "Chute de tension au-dessus de la chute admise ; coupure au court-circuit non vérifiée"},
     VerdictState::Fails},
    {"2,5 mm²",
     "10",
     "5",
     "15",
     "0.5",
     "5",
     {"0.138 Ω", "0.69 V (4.6 %)", "7.2 m", "3.45 mm² (4 mm², AWG 10)", "108.7 A",
      "Chute de tension au-dessus de la chute admise ; coupure au court-circuit conforme"},
     VerdictState::Fails},
    // Exact halves of other figures go away from zero: 0.0125 Ω, 0.125 V, 31.25 %; the sections 0.3125 and
    // 0.125 mm² go up as limits.
    {"0,5 mm²",
     "0.18125",
     "10",
     "0.4",
     "0.2",
     "",
     {"0.013 Ω", "0.13 V (31.3 %)", "0.2 m", "0.32 mm² (0,34 mm², AWG 22)", "32.0 A",
      "Chute de tension conforme ; coupure au court-circuit non vérifiée"},
     VerdictState::Unverified},
    {"0,14 mm²",
     "0.725",
     "1",
     "12",
     "0.2",
     "",
     {"0.179 Ω", "0.18 V (1.5 %)", "0.8 m", "0.13 mm² (0,14 mm², AWG 22)", "67.2 A",
      "Chute de tension conforme ; coupure au court-circuit non vérifiée"},
     VerdictState::Unverified},
    // Limits on and beside their grid: 1.50 mm² is reached by that row and stays, a hair more needs the next
    // and shows 1.51; 8.7 m stays, 145.0 m stays; a short of exactly 87.0 A stays and passes a cut-off of 87
    // A; a hair above the cut-off, or a hair less voltage, fails.
    {"1,5 mm²",
     "8.7",
     "5",
     "",
     "1",
     "87",
     {"0.200 Ω", "1.00 V", "8.7 m", "1.50 mm² (1,5 mm², AWG 14)", "---",
      "Chute de tension conforme ; coupure au court-circuit non vérifiée"},
     VerdictState::Unverified},
    {"1,5 mm²",
     "8.7001",
     "5",
     "0",
     "1",
     "87",
     {"0.200 Ω", "1.00 V", "8.7 m", "1.51 mm² (2,5 mm², AWG 14)", "---",
      "Chute de tension au-dessus de la chute admise ; coupure au court-circuit non vérifiée"},
     VerdictState::Fails},
    {"1,5 mm²",
     "8.7",
     "5",
     "15.0001",
     "1",
     "87.0001",
     {"0.200 Ω", "1.00 V (6.7 %)", "8.7 m", "1.50 mm² (1,5 mm², AWG 14)", "75.0 A",
      "Chute de tension conforme ; court-circuit au bout sous le courant de coupure"},
     VerdictState::Fails},
    {"1,5 mm²",
     "7.5",
     "5",
     "15",
     "0.5",
     "87",
     {"0.172 Ω", "0.86 V (5.7 %)", "4.3 m", "2.59 mm² (4 mm², AWG 12)", "87.0 A",
      "Chute de tension au-dessus de la chute admise ; coupure au court-circuit conforme"},
     VerdictState::Fails},
    {"1,5 mm²",
     "7.5",
     "5",
     "14.9999",
     "0.5",
     "87",
     {"0.172 Ω", "0.86 V (5.7 %)", "4.3 m", "2.59 mm² (4 mm², AWG 12)", "86.9 A",
      "Chute de tension au-dessus de la chute admise ; court-circuit au bout sous le courant de coupure"},
     VerdictState::Fails},
    {"4 mm²",
     "29",
     "1",
     "-5",
     "1.25",
     "3",
     {"0.250 Ω", "0.25 V", "145.0 m", "0.80 mm² (1 mm², AWG 18)", "---",
      "Chute de tension conforme ; coupure au court-circuit non vérifiée"},
     VerdictState::Unverified},
    {"4 mm²",
     "29",
     "1",
     "16",
     "1",
     "64",
     {"0.250 Ω", "0.25 V (1.6 %)", "116.0 m", "1.00 mm² (1 mm², AWG 16)", "64.0 A", "Conforme"},
     VerdictState::Conforms},
    {"4 mm²",
     "29",
     "1",
     "16",
     "0.25",
     "64.0001",
     {"0.250 Ω", "0.25 V (1.6 %)", "29.0 m", "4.00 mm² (4 mm², AWG 10)", "64.0 A",
      "Chute de tension conforme ; court-circuit au bout sous le courant de coupure"},
     VerdictState::Fails},
    // Each result and check needs only its own fields.
    {"1 mm²", "", "5", "15", "0.5", "5", {"---", "---", "2.9 m", "---", "---", "---"}, VerdictState::NoCheck},
    {"1 mm²",
     "10",
     "",
     "15",
     "0.5",
     "5",
     {"0.345 Ω", "---", "---", "---", "43.5 A",
      "Chute de tension non vérifiée ; coupure au court-circuit conforme"},
     VerdictState::Unverified},
    {"1 mm²",
     "10",
     "5",
     "",
     "0.5",
     "5",
     {"0.345 Ω", "1.72 V", "2.9 m", "3.45 mm² (4 mm², AWG 10)", "---",
      "Chute de tension au-dessus de la chute admise ; coupure au court-circuit non vérifiée"},
     VerdictState::Fails},
    {"1 mm²",
     "10",
     "5",
     "15",
     "",
     "5",
     {"0.345 Ω", "1.72 V (11.5 %)", "---", "---", "43.5 A",
      "Chute de tension non vérifiée ; coupure au court-circuit conforme"},
     VerdictState::Unverified},
    {"1 mm²",
     "10",
     "5",
     "15",
     "0.5",
     "",
     {"0.345 Ω", "1.72 V (11.5 %)", "2.9 m", "3.45 mm² (4 mm², AWG 10)", "43.5 A",
      "Chute de tension au-dessus de la chute admise ; coupure au court-circuit non vérifiée"},
     VerdictState::Fails},
    {"1 mm²",
     "-10",
     "5",
     "15",
     "-0.5",
     "-5",
     {"---", "---", "---", "---", "---", "---"},
     VerdictState::NoCheck},
    {"1 mm²", "0", "-", "15", "0", "0", {"---", "---", "---", "---", "---", "---"}, VerdictState::NoCheck},
    // AWG rows: their areas involve π.
    {"AWG 22",
     "10",
     "5",
     "15",
     "0.5",
     "5",
     {"1.059 Ω", "5.30 V (35.3 %)", "0.9 m", "3.45 mm² (4 mm², AWG 10)", "14.1 A",
      "Chute de tension au-dessus de la chute admise ; coupure au court-circuit conforme"},
     VerdictState::Fails},
    {"AWG 14",
     "10",
     "5",
     "15",
     "0.5",
     "5",
     {"0.166 Ω", "0.83 V (5.5 %)", "6.0 m", "3.45 mm² (4 mm², AWG 10)", "90.5 A",
      "Chute de tension au-dessus de la chute admise ; coupure au court-circuit conforme"},
     VerdictState::Fails},
    {"AWG 16",
     "2.5",
     "3",
     "12",
     "0.3",
     "40",
     {"0.066 Ω", "0.20 V (1.6 %)", "3.7 m", "0.87 mm² (1 mm², AWG 16)", "182.1 A", "Conforme"},
     VerdictState::Conforms},
    {"AWG 10",
     "10",
     "5",
     "",
     "0.5",
     "5",
     {"0.066 Ω", "0.33 V", "15.2 m", "3.45 mm² (4 mm², AWG 10)", "---",
      "Chute de tension conforme ; coupure au court-circuit non vérifiée"},
     VerdictState::Unverified},
    {"AWG 16",
     "10",
     "1",
     "12",
     "0.3",
     "5",
     {"0.263 Ω", "0.26 V (2.2 %)", "11.3 m", "1.15 mm² (1,5 mm², AWG 16)", "45.5 A", "Conforme"},
     VerdictState::Conforms},
};

int ItemOf(std::string_view caption)
{
    const auto row = std::find_if(kWireSections.begin(), kWireSections.end(),
                                  [&](const WireSection& section) { return section.caption == caption; });
    EXPECT_NE(row, kWireSections.end()) << caption;
    return static_cast<int>(row - kWireSections.begin());
}

std::array<std::string, 6> Shown(const WiringTexts& texts)
{
    return {texts.loopResistance, texts.voltageDrop,  texts.lengthForDrop,
            texts.sectionForDrop, texts.shortCircuit, texts.advice};
}

TEST(WiringTexts, FiguresLimitsAndAdvice)
{
    for (const WiringCase& c : kCases) {
        SCOPED_TRACE(std::string(c.section) + ", " + c.length + " m, " + c.current + " A, " + c.voltage +
                     " V, " + c.allowedDrop + " V, " + c.cutOff + " A");
        const int item = ItemOf(c.section);
        const WiringTexts dot =
            ComputeWiringTexts(item, c.length, c.current, c.voltage, c.allowedDrop, c.cutOff, kDot);
        EXPECT_EQ(Shown(dot), c.shown);
        EXPECT_EQ(dot.adviceState, c.state);
        std::array<std::string, 6> french = c.shown;
        for (std::string& text : french)
            text = Frenchified(text);
        const WiringTexts frenchTexts =
            ComputeWiringTexts(item, Frenchified(c.length), Frenchified(c.current), Frenchified(c.voltage),
                               Frenchified(c.allowedDrop), Frenchified(c.cutOff), kFrench);
        EXPECT_EQ(Shown(frenchTexts), french);
        EXPECT_EQ(frenchTexts.adviceState, c.state);
    }
}

TEST(WiringTexts, EveryRowOfTheList)
{
    // 10 m, 5 A, 15 V, 0.5 V admitted, 5 A cut-off: the resistance, drop, length (down) and short
    // circuit (down) each row gives; only the two rows that reach 3.45 mm² pass the drop.
    struct Row {
        std::string_view caption;
        std::string loopResistance;
        std::string voltageDrop;
        std::string lengthForDrop;
        std::string shortCircuit;
    };
    const Row rows[] = {
        {"0,14 mm²", "2.463 Ω", "12.32 V (82.1 %)", "0.4 m", "6.0 A"},
        {"0,25 mm²", "1.379 Ω", "6.90 V (46.0 %)", "0.7 m", "10.8 A"},
        {"0,34 mm²", "1.014 Ω", "5.07 V (33.8 %)", "0.9 m", "14.7 A"},
        {"0,5 mm²", "0.690 Ω", "3.45 V (23.0 %)", "1.4 m", "21.7 A"},
        {"0,75 mm²", "0.460 Ω", "2.30 V (15.3 %)", "2.1 m", "32.6 A"},
        {"1 mm²", "0.345 Ω", "1.72 V (11.5 %)", "2.9 m", "43.5 A"},
        {"1,5 mm²", "0.230 Ω", "1.15 V (7.7 %)", "4.3 m", "65.2 A"},
        {"2,5 mm²", "0.138 Ω", "0.69 V (4.6 %)", "7.2 m", "108.7 A"},
        {"4 mm²", "0.086 Ω", "0.43 V (2.9 %)", "11.6 m", "174.0 A"},
        {"AWG 22", "1.059 Ω", "5.30 V (35.3 %)", "0.9 m", "14.1 A"},
        {"AWG 20", "0.666 Ω", "3.33 V (22.2 %)", "1.5 m", "22.5 A"},
        {"AWG 18", "0.419 Ω", "2.09 V (14.0 %)", "2.3 m", "35.8 A"},
        {"AWG 16", "0.263 Ω", "1.32 V (8.8 %)", "3.7 m", "56.9 A"},
        {"AWG 14", "0.166 Ω", "0.83 V (5.5 %)", "6.0 m", "90.5 A"},
        {"AWG 12", "0.104 Ω", "0.52 V (3.5 %)", "9.5 m", "143.9 A"},
        {"AWG 10", "0.066 Ω", "0.33 V (2.2 %)", "15.2 m", "228.8 A"},
    };
    ASSERT_EQ(std::size(rows), kWireSections.size());
    for (std::size_t item = 0; item < kWireSections.size(); ++item) {
        SCOPED_TRACE(std::string(kWireSections[item].caption));
        EXPECT_EQ(rows[item].caption, kWireSections[item].caption);
        const WiringTexts texts =
            ComputeWiringTexts(static_cast<int>(item), "10", "5", "15", "0.5", "5", kDot);
        EXPECT_EQ(texts.loopResistance, rows[item].loopResistance);
        EXPECT_EQ(texts.voltageDrop, rows[item].voltageDrop);
        EXPECT_EQ(texts.lengthForDrop, rows[item].lengthForDrop);
        EXPECT_EQ(texts.shortCircuit, rows[item].shortCircuit);
        const bool reaches = rows[item].caption == "4 mm²" || rows[item].caption == "AWG 10";
        EXPECT_EQ(texts.advice, reaches ? "Conforme"
                                        : "Chute de tension au-dessus de la chute admise ; coupure au "
                                          "court-circuit conforme");
        // The needed section does not depend on the row chosen.
        EXPECT_EQ(texts.sectionForDrop, "3.45 mm² (4 mm², AWG 10)");
    }
    // No selection, or an index past the list, computes with 1.5 mm².
    EXPECT_EQ(ComputeWiringTexts(-1, "10", "5", "15", "0.5", "", kDot).loopResistance, "0.230 Ω");
    EXPECT_EQ(
        ComputeWiringTexts(static_cast<int>(kWireSections.size()), "10", "5", "", "", "", kDot).voltageDrop,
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
    EXPECT_EQ(ComputeWiringTexts(oneMillimetre, "29e30", "", "", "", "", kDot).loopResistance,
              "1000000000000000000000000000000.000 Ω");
    // Beyond the extended range a figure goes to the error box, for an exact row or an AWG one:
    // the drop, the length for the drop, the section.
    EXPECT_THROW(ComputeWiringTexts(oneMillimetre, "1e4932", "1e10", "", "", "", kDot), ResultRangeError);
    EXPECT_THROW(ComputeWiringTexts(ItemOf("AWG 22"), "1e4932", "1e10", "", "", "", kDot), ResultRangeError);
    EXPECT_THROW(ComputeWiringTexts(oneMillimetre, "", "1e-4000", "", "1e1000", "", kDot), ResultRangeError);
    EXPECT_THROW(ComputeWiringTexts(ItemOf("AWG 10"), "", "1e-4000", "", "1e1000", "", kDot),
                 ResultRangeError);
    EXPECT_THROW(ComputeWiringTexts(oneMillimetre, "1e4900", "1e100", "", "1e-10", "", kDot),
                 ResultRangeError);
}

TEST(WiringTexts, ABadTextInAnyFieldStopsThePage)
{
    // Even a field whose results would all be "---" without it.
    EXPECT_THROW(ComputeWiringTexts(0, "1..0", "5", "15", "0.5", "5", kDot), ConversionError);
    EXPECT_THROW(ComputeWiringTexts(0, "", "x", "", "", "", kDot), ConversionError);
    EXPECT_THROW(ComputeWiringTexts(0, "10", "5", "1e", "0.5", "5", kDot), ConversionError);
    EXPECT_THROW(ComputeWiringTexts(0, "10", "5", "15", "0.5", "", kFrench), ConversionError);
    EXPECT_THROW(ComputeWiringTexts(0, "", "", "", "", "1..0", kDot), ConversionError);
    try {
        ComputeWiringTexts(9, "10", "5", "15", "9..5", "", kDot);
        FAIL() << "no error";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.message(), "\"9..5\" is an invalid float");
    }
}

} // namespace
} // namespace calc
