/*
 * Tests the calculator behind ComputeStayAliveTexts, which turns typed fields and two list indices
 * into display texts and an advice with a verdict. A table of cases drives the main test: captions
 * become list indices, the fields go through the calculator once with the dot and once with French
 * separators, and the returned texts are compared with the expected ones. The other tests cover
 * the two lists, the 99 % charge time against a 50-digit logarithm, figures too large or too small
 * to show, and texts that don't parse. Indices passed as bare numbers rely on the list order that
 * EveryRowOfTheLists checks.
 */
#include "calculators/errors.h"
#include "calculators/stay_alive.h"
#include "calculators/stay_alive_lists.h"
#include "calculators/stay_alive_texts.h"
#include "engnum/number_ops.h"

#include "separators_testing.h"
#include <boost/multiprecision/cpp_dec_float.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace calc {
namespace {

using namespace separators_testing;

// Rows of the table fill this aggregate by position, so a field added or moved here shifts the
// meaning of the existing rows. Inputs stay as text so that a row can hold what a user may type,
// such as an empty field, "-" or "025.500".
struct StayAliveCase {
    // Inputs, '.' as the point: track V, mA, minimum V, capacity, unit, elements, rating V, Ω.
    std::string track;
    std::string consumption;
    std::string minimum;
    std::string capacity;
    // Unit and elements are given by caption and looked up in the lists, so the rows survive a
    // reordering of either list. The views point at string literals, which last as long as the
    // program.
    std::string_view unit;
    std::string_view elements;
    std::string rating;
    std::string resistor;
    // Expected texts.
    std::string chargeVoltage;
    // The capacity is divided by the number of elements: 1 F with 6 elements gives 166.7 mF.
    std::string totalCapacity;
    // Time at constant current, then at constant power in parentheses. For 2200 µF from 14 V:
    // 0.0022 × (11.9 - 7) / 0.15 = 71.9 ms, and 0.0022 × (11.9² - 7²) / (2 × 11.9 × 0.15) = 57.1
    // ms. "aucune" means the fields are there but the reserve is not above the minimum; "---"
    // means a field is lacking.
    std::string autonomy;
    // The current needs the track and the resistor; the 99 % time also needs a capacity, so
    // without one the text stops after "au plus".
    std::string charge;
    std::string peakPower;
    // The rating follows in parentheses when it is positive; with none, or a negative one, the
    // voltage stands alone.
    std::string elementVoltage;
    std::string advice;
    // Fails if either check fails, Conforms if both pass, Unverified if one passes and the other
    // lacks its fields, NoCheck if neither can be made. The reserve check needs just the track and
    // the minimum: a consumption of 0 leaves the autonomy at "---" yet the verdict is still
    // Conforms.
    VerdictState state;
};

// Gives the caption's position in the list, which is the form in which the calculator takes a
// selection.
int UnitItem(std::string_view caption)
{
    const auto row = std::find_if(kCapacityUnits.begin(), kCapacityUnits.end(),
                                  [&](const CapacityUnit& unit) { return unit.caption == caption; });
    // EXPECT rather than ASSERT, because ASSERT's bare return doesn't compile in a function that
    // returns a value. An unknown caption therefore records a failure and still returns the list's
    // size, an index past the end.
    EXPECT_NE(row, kCapacityUnits.end()) << caption;
    return static_cast<int>(row - kCapacityUnits.begin());
}

// Same lookup for the element counts: caption "6" gives index 5, not 6.
int ElementsItem(std::string_view caption)
{
    const auto row = std::find_if(kElementCounts.begin(), kElementCounts.end(),
                                  [&](const ElementCount& count) { return count.caption == caption; });
    EXPECT_NE(row, kElementCounts.end()) << caption;
    return static_cast<int>(row - kElementCounts.begin());
}

// Shown when a result lacks a field it needs. The table copies this string and the next during
// static initialisation, so both must stay defined above it in the same source file, where
// initialisation follows the order of definition.
const std::string kNone = "---";
const std::string kBoth = "Conforme";

// Expected texts from the exact fractions (Vc = U - 7/5, Vd = Vc - 7/10, C = capacity / n,
// C (Vd - Vmin) / I, C (Vd² - Vmin²) / 2 Vd I, Vc / R, Vc² / R, Vc / n) and R C ln 100 to 40 digits.
const StayAliveCase kCases[] = {
    // The worked examples: 539/7500 s, 0.0022 × 92.61 / 3.57 s, 1.0131 s, 1.5876 W; 49/9 s, 147/34 s,
    // 76.753 s; 98/15 s, 5.188 s, 92.103 s.
    {"14", "150", "7", "2200", "µF", "1", "25", "100", "12.60 V", "2.2 mF",
     "71.9 ms (57.1 ms à puissance constante)", "126.0 mA au plus, 99 % en 1.0 s", "1.6 W",
     "12.60 V (25 V nominale)", kBoth, VerdictState::Conforms},
    {"14", "150", "7", "1", "F", "6", "2.7", "100", "12.60 V", "166.7 mF",
     "5.4 s (4.3 s à puissance constante)", "126.0 mA au plus, 99 % en 76.8 s", "1.6 W",
     "2.10 V (2.7 V nominale)", kBoth, VerdictState::Conforms},
    {"14", "150", "7", "1", "F", "5", "2.7", "100", "12.60 V", "200.0 mF",
     "6.5 s (5.2 s à puissance constante)", "126.0 mA au plus, 99 % en 92.1 s", "1.6 W",
     "2.52 V (2.7 V nominale)",
     "Réserve conforme ; tension des éléments au-dessus de 90 % de leur tension nominale",
     VerdictState::Fails},
    {"14", "150", "12", "2200", "µF", "1", "25", "100", "12.60 V", "2.2 mF", "aucune",
     "126.0 mA au plus, 99 % en 1.0 s", "1.6 W", "12.60 V (25 V nominale)",
     "Tension minimale au-dessus de la tension de la réserve ; tension des éléments conforme",
     VerdictState::Fails},
    // Halves, each way: Vc = 12.605 V, 0.00125 s at constant current (and 0.0012499... at constant
    // power), 10/80 = 125 mA, 100/80 = 1.25 W, 10.05/2 = 5.025 V.
    {"14.005", "", "", "", "µF", "1", "", "", "12.61 V", kNone, kNone, kNone, kNone, "12.61 V", kNone,
     VerdictState::NoCheck},
    {"14.00499", "", "", "", "µF", "1", "", "", "12.60 V", kNone, kNone, kNone, kNone, "12.60 V", kNone,
     VerdictState::NoCheck},
    {"14", "1000", "11.89875", "1", "F", "1", "", "", "12.60 V", "1.0 F",
     "1.3 ms (1.2 ms à puissance constante)", kNone, kNone, "12.60 V",
     "Réserve conforme ; tension des éléments non vérifiée", VerdictState::Unverified},
    {"11.4", "", "", "2200", "µF", "8", "1.25", "80", "10.00 V", "275.0 µF", kNone,
     "125.0 mA au plus, 99 % en 101.3 ms", "1.3 W", "1.25 V (1.25 V nominale)",
     "Réserve non vérifiée ; tension des éléments au-dessus de 90 % de leur tension nominale",
     VerdictState::Fails},
    {"11.45", "", "", "", "µF", "2", "5.58334", "", "10.05 V", kNone, kNone, kNone, kNone,
     "5.03 V (5.58334 V nominale)", "Réserve non vérifiée ; tension des éléments conforme",
     VerdictState::Unverified},
    // The capacity's prefix follows the rounded figure: 999.96 µF is 1.0 mF, 999.94 µF stays.
    {"", "", "", "999.96", "µF", "1", "", "", kNone, "1.0 mF", kNone, kNone, kNone, kNone, kNone,
     VerdictState::NoCheck},
    {"", "", "", "999.94", "µF", "1", "", "", kNone, "999.9 µF", kNone, kNone, kNone, kNone, kNone,
     VerdictState::NoCheck},
    {"", "", "", "2.25", "µF", "1", "", "", kNone, "2.3 µF", kNone, kNone, kNone, kNone, kNone,
     VerdictState::NoCheck},
    {"", "", "", "2.2499", "µF", "1", "", "", kNone, "2.2 µF", kNone, kNone, kNone, kNone, kNone,
     VerdictState::NoCheck},
    // The elements' limit is 90 % of the rating exactly: 12.6 / 5 = 2.52 = 0.9 × 2.8 passes.
    {"14", "", "", "", "µF", "5", "2.8", "", "12.60 V", kNone, kNone, kNone, kNone, "2.52 V (2.8 V nominale)",
     "Réserve non vérifiée ; tension des éléments conforme", VerdictState::Unverified},
    {"14", "", "", "", "µF", "5", "2.7999", "", "12.60 V", kNone, kNone, kNone, kNone,
     "2.52 V (2.7999 V nominale)",
     "Réserve non vérifiée ; tension des éléments au-dessus de 90 % de leur tension nominale",
     VerdictState::Fails},
    // The rating as a number, without its trailing zeros.
    {"14", "", "", "", "µF", "1", "025.500", "", "12.60 V", kNone, kNone, kNone, kNone,
     "12.60 V (25.5 V nominale)", "Réserve non vérifiée ; tension des éléments conforme",
     VerdictState::Unverified},
    // A reserve at the minimum exactly is none; a hair above it is a tenth of a millisecond.
    {"14", "150", "11.9", "2200", "µF", "1", "", "", "12.60 V", "2.2 mF", "aucune", kNone, kNone, "12.60 V",
     "Tension minimale au-dessus de la tension de la réserve ; tension des éléments non vérifiée",
     VerdictState::Fails},
    {"14", "150", "11.8999", "2200", "µF", "1", "", "", "12.60 V", "2.2 mF",
     "1.5 µs (1.5 µs à puissance constante)", kNone, kNone, "12.60 V",
     "Réserve conforme ; tension des éléments non vérifiée", VerdictState::Unverified},
    // A track at or below the bridge's drop charges nothing: no charge figures, no reserve.
    {"1.4", "150", "7", "2200", "µF", "1", "25", "100", kNone, "2.2 mF", "aucune", kNone, kNone, kNone,
     "Tension minimale au-dessus de la tension de la réserve ; tension des éléments non vérifiée",
     VerdictState::Fails},
    {"1.41", "150", "7", "2200", "µF", "1", "25", "100", "0.01 V", "2.2 mF", "aucune",
     "100.0 µA au plus, 99 % en 1.0 s", "1.0 µW", "0.01 V (25 V nominale)",
     "Tension minimale au-dessus de la tension de la réserve ; tension des éléments conforme",
     VerdictState::Fails},
    // Each result needs its own fields; empty, zero and negative alike.
    {"", "150", "7", "2200", "µF", "1", "25", "100", kNone, "2.2 mF", kNone, kNone, kNone, kNone, kNone,
     VerdictState::NoCheck},
    {"14", "0", "7", "2200", "µF", "1", "25", "100", "12.60 V", "2.2 mF", kNone,
     "126.0 mA au plus, 99 % en 1.0 s", "1.6 W", "12.60 V (25 V nominale)", kBoth, VerdictState::Conforms},
    {"14", "150", "-7", "2200", "µF", "1", "-25", "100", "12.60 V", "2.2 mF", kNone,
     "126.0 mA au plus, 99 % en 1.0 s", "1.6 W", "12.60 V", kNone, VerdictState::NoCheck},
    {"14", "150", "7", "-", "µF", "1", "25", "0", "12.60 V", kNone, kNone, kNone, kNone,
     "12.60 V (25 V nominale)", kBoth, VerdictState::Conforms},
    {"14", "150", "7", "", "F", "3", "25", "100", "12.60 V", kNone, kNone, "126.0 mA au plus", "1.6 W",
     "4.20 V (25 V nominale)", kBoth, VerdictState::Conforms},
    {"-14", "-150", "-7", "-2200", "µF", "1", "", "-100", kNone, kNone, kNone, kNone, kNone, kNone, kNone,
     VerdictState::NoCheck},
};

// Runs the rows twice, with the same expected texts converted along with the inputs, so a
// separator lost on the way in or out shows up as a difference between the two passes.
TEST(StayAliveTexts, FiguresAndAdvice)
{
    for (const StayAliveCase& c : kCases) {
        // A failed expectation reports the same source line whichever row is running, so the trace
        // spells out the row's inputs.
        SCOPED_TRACE(c.track + " V, " + c.consumption + " mA, " + c.minimum + " V, " + c.capacity + " " +
                     std::string(c.unit) + " × " + std::string(c.elements) + ", " + c.rating + " V, " +
                     c.resistor + " Ω");
        for (const bool french : {false, true}) {
            // Applied to inputs and expected texts alike. The list captions bypass it, since they
            // are looked up as they stand.
            const auto in = [&](const std::string& text) { return french ? Frenchified(text) : text; };
            const std::string track = in(c.track), consumption = in(c.consumption), minimum = in(c.minimum),
                              capacity = in(c.capacity), rating = in(c.rating), resistor = in(c.resistor);
            // The two indices sit between the capacity and the rating, in the same order as the
            // inputs of the table.
            const StayAliveTexts texts =
                ComputeStayAliveTexts({track, consumption, minimum, capacity, UnitItem(c.unit),
                                       ElementsItem(c.elements), rating, resistor},
                                      french ? kFrench : kDot);
            // EXPECT lets the remaining texts of the row be compared after a mismatch, so one run
            // shows how far a change reaches.
            EXPECT_EQ(texts.chargeVoltage, in(c.chargeVoltage));
            EXPECT_EQ(texts.totalCapacity, in(c.totalCapacity));
            EXPECT_EQ(texts.autonomy, in(c.autonomy));
            EXPECT_EQ(texts.charge, in(c.charge));
            EXPECT_EQ(texts.peakPower, in(c.peakPower));
            EXPECT_EQ(texts.elementVoltage, in(c.elementVoltage));
            EXPECT_EQ(texts.advice.text, in(c.advice));
            EXPECT_EQ(texts.advice.state, c.state);
        }
    }
}

// Ties each list index to its caption and its effect on the figures, which the table can't do
// since it finds rows by caption.
TEST(StayAliveTexts, EveryRowOfTheLists)
{
    // 1 F of each count at 14 V: C = 1/n F, Vc / n; then 2200 of each unit.
    const std::string capacities[] = {"1.0 F",    "500.0 mF", "333.3 mF", "250.0 mF",
                                      "200.0 mF", "166.7 mF", "142.9 mF", "125.0 mF"};
    // With eight elements 12.6 / 8 = 1.575 is an exact half and rounds up to 1.58.
    const std::string voltages[] = {"12.60 V", "6.30 V", "4.20 V", "3.15 V",
                                    "2.52 V",  "2.10 V", "1.80 V", "1.58 V"};
    // Must stop the test on a mismatch: the loop is bounded by the list but also indexes the two
    // local arrays, and a longer list would read past their ends.
    ASSERT_EQ(std::size(capacities), kElementCounts.size());
    for (std::size_t item = 0; item < kElementCounts.size(); ++item) {
        SCOPED_TRACE(std::string(kElementCounts[item].caption));
        EXPECT_EQ(kElementCounts[item].caption, std::to_string(item + 1));
        EXPECT_EQ(kElementCounts[item].count, static_cast<int>(item) + 1);
        // Track and capacity are enough for the two figures compared, so the other texts are left
        // empty.
        const StayAliveTexts texts =
            ComputeStayAliveTexts({"14", "", "", "1", UnitItem("F"), static_cast<int>(item), "", ""}, kDot);
        EXPECT_EQ(texts.totalCapacity, capacities[item]);
        EXPECT_EQ(texts.elementVoltage, voltages[item]);
    }
    // Fixes the order of the units: index 0 is µF (2200 µF = 2.2 mF) and index 1 is F (2200 F =
    // 2.2 kF). The range tests below pass these indices directly.
    const std::string perUnit[] = {"2.2 mF", "2.2 kF"};
    ASSERT_EQ(std::size(perUnit), kCapacityUnits.size());
    for (std::size_t item = 0; item < kCapacityUnits.size(); ++item)
        EXPECT_EQ(ComputeStayAliveTexts({"", "", "", "2200", static_cast<int>(item), 0, "", ""}, kDot)
                      .totalCapacity,
                  perUnit[item]);
    // The lists open on µF and one element, also taken for no selection or an index past the end.
    EXPECT_EQ(kCapacityUnits[static_cast<std::size_t>(kDefaultCapacityUnit)].caption, "µF");
    EXPECT_EQ(kElementCounts[static_cast<std::size_t>(kDefaultElementCount)].caption, "1");
    // Index 8 is the first past the eight counts. Falling back to one element gives 12.60 V, where
    // clamping to the last row would give 1.58 V.
    const StayAliveTexts outside = ComputeStayAliveTexts({"14", "", "", "2200", -1, 8, "", ""}, kDot);
    EXPECT_EQ(outside.totalCapacity, "2.2 mF");
    EXPECT_EQ(outside.elementVoltage, "12.60 V");
}

using Oracle = boost::multiprecision::cpp_dec_float_50;

// The relative error is taken in 50-digit arithmetic, so the reference adds practically nothing to
// it.
TEST(StayAlive, TimeTo99PercentAgainstAFiftyDigitLogarithm)
{
    // R C ln 100 to a few units in the last place, against ln 100 computed by Boost to 50 digits.
    const Oracle log100 = boost::multiprecision::log(Oracle(100));
    // Pairs of ohms and microfarads, with R C from 1 µs to 47 s. The first, 100 Ω and 2200 µF,
    // gives 0.22 s × 4.605 = 1.013 s, as in the table.
    const std::pair<int, int> rcs[] = {{100, 2200}, {1, 1}, {47, 1000000}, {1000000, 3}, {220, 470}};
    for (const auto& [resistance, microfarads] : rcs) {
        // The capacity goes in as a fraction in farads, 2200/1000000, so no decimal rounding of
        // the input enters the measured error.
        const Number time =
            TimeTo99Percent(engnum::Rational(resistance), engnum::Rational(microfarads, 1000000));
        // The operands become Oracle before the division; in int, 220 × 470 / 1000000 would be 0.
        const Oracle expected = Oracle(resistance) * Oracle(microfarads) / 1000000 * log100;
        const Oracle error =
            boost::multiprecision::abs(Oracle(static_cast<long double>(time)) - expected) / expected;
        // The bound is just under two steps of an 80-bit long double (2^-63, about 1.08e-19).
        // Where long double is a 53-bit double, the cast above can by itself round by about
        // 1.1e-16, far beyond it.
        EXPECT_LT(error, Oracle("2e-19")) << resistance << " Ω, " << microfarads << " µF";
    }
}

TEST(StayAliveTexts, FiguresBeyondTheRangeNameTheirCaption)
{
    // The declared std::string return type copies what() while the exception is alive; a deduced
    // const char* would dangle. Exceptions of other types pass through and fail the test.
    const auto message = [](const StayAliveFields& fields) -> std::string {
        try {
            ComputeStayAliveTexts(fields, kDot);
        } catch (const ResultRangeError& error) {
            return error.what();
        }
        return "no error";
    };
    // 1e4932 passes and 1.26e4932 below does not, which fits the largest 80-bit long double, about
    // 1.19e4932.
    EXPECT_EQ(message({"1e4932", "", "", "", 0, 0, "", ""}), "no error");
    EXPECT_EQ(message({"", "", "", "1e4931", 1, 0, "", ""}), "no error");
    // The capacity itself fits, but 1e4931 × 4.9 / 0.15 is about 3.3e4932.
    EXPECT_EQ(message({"14", "150", "7", "1e4931", 1, 0, "", ""}),
              "The result is too large to be shown: \"Autonomie\"");
    // Here the 99 % time overflows, 1e3 × 1e4931 × 4.6, while the current is a mere 12.6 mA.
    EXPECT_EQ(message({"14", "", "", "1e4931", 1, 0, "", "1e3"}),
              "The result is too large to be shown: \"Charge\"");
    // Now the current overflows: 12.6 / 1e-4931 = 1.26e4932.
    EXPECT_EQ(message({"14", "", "", "", 1, 0, "", "1e-4931"}),
              "The result is too large to be shown: \"Charge\"");
    // Both the current, 1e4941, and the peak power are out of range; the charge is the one
    // reported.
    EXPECT_EQ(message({"1e4931", "", "", "", 1, 0, "", "1e-10"}),
              "The result is too large to be shown: \"Charge\"");
    // A current of 1e2470 fits, but its product with the voltage, 1e4940, does not, so the error
    // names the power.
    EXPECT_EQ(message({"1e2470", "", "", "", 1, 0, "", "1"}),
              "The result is too large to be shown: \"Puissance de crête\"");
    // Far below the range a figure is zero, never "nan"; below 10^-4952 a text reads as nothing.
    const StayAliveTexts tiny =
        ComputeStayAliveTexts({"14", "150", "7", "1e-4900", 0, 0, "25", "1e-30"}, kDot);
    // 1e-4900 µF is 1e-4906 F, still far below a tenth of the smallest prefix, yocto (1e-24).
    EXPECT_EQ(tiny.totalCapacity, "0.0 yF");
    EXPECT_EQ(tiny.autonomy, "0.0 ys (0.0 ys à puissance constante)");
    // 12.6 / 1e-30 = 1.26e31 A. Yotta (1e24) is the largest prefix used, so the number in front
    // grows instead: 12600000.0.
    EXPECT_EQ(tiny.charge, "12600000.0 YA au plus, 99 % en 0.0 ys");
    EXPECT_EQ(ComputeStayAliveTexts({"14", "150", "7", "1e-4950", 1, 0, "25", "100"}, kDot).totalCapacity,
              "0.0 yF");
    // A capacity that reads as zero counts as a lacking field, so the text is "---" and no error
    // is raised.
    EXPECT_EQ(ComputeStayAliveTexts({"14", "150", "7", "1e-4960", 1, 0, "25", "100"}, kDot).totalCapacity,
              "---");
    // The largest values that read still give texts.
    const StayAliveTexts large = ComputeStayAliveTexts({"1e4931", "", "", "", 0, 7, "1e4931", ""}, kDot);
    // (10^4931 - 1.4) / 8 ends in an exact half, .825.
    EXPECT_EQ(large.elementVoltage,
              "124" + std::string(4928, '9') + ".83 V (1" + std::string(4931, '0') + " V nominale)");
}

// One unreadable field raises an error for the whole call, even if other figures could be computed
// without it.
TEST(StayAliveTexts, ABadTextInAnyFieldStopsThePage)
{
    // Order of the text fields: track, consumption, minimum, capacity, rating, resistor. The count
    // must stay equal to the size of the array filled below, or the copy would overrun it.
    const std::string valid[] = {"14", "150", "7", "2200", "25", "100"};
    for (std::size_t bad = 0; bad < std::size(valid); ++bad) {
        // Filled afresh on each pass, so that a single field is bad and the error can come from
        // that one alone.
        std::string texts[6];
        std::copy(std::begin(valid), std::end(valid), texts);
        texts[bad] = "1..2";
        SCOPED_TRACE(bad);
        EXPECT_THROW(
            ComputeStayAliveTexts({texts[0], texts[1], texts[2], texts[3], 0, 0, texts[4], texts[5]}, kDot),
            ConversionError);
    }
    // A dot or a group mark where the locale has the comma and the thin space.
    EXPECT_THROW(ComputeStayAliveTexts({"14.5", "", "", "", 0, 0, "", ""}, kFrench), ConversionError);
    EXPECT_THROW(ComputeStayAliveTexts({"", "", "", "2\u202F200", 0, 0, "", ""}, kFrench), ConversionError);
    // A plain try block instead of EXPECT_THROW, because the message has to be read from the
    // caught error.
    try {
        ComputeStayAliveTexts({"", "", "", "", 0, 0, "x", ""}, kDot);
        // Reached if nothing was thrown; without it the test would pass silently.
        FAIL() << "no error";
    } catch (const ConversionError& error) {
        // The message quotes the text as typed, so the user can find the field.
        EXPECT_EQ(error.message(), "\"x\" is an invalid float");
    }
}

} // namespace
} // namespace calc
