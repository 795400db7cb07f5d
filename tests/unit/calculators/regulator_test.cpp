/*
 * Checks the texts the two regulator sections produce: the resistor to fit and the voltage or
 * current then obtained. Tables of typed values go through RunVoltage or RunCurrent, and
 * ExpectCases compares both texts of every row exactly, units and decimals included. Further tests
 * cover French separators, entries that need no resistor, results too large to show, and the
 * agreement between the regulator list and the voltages in its captions. Cases share no state, so
 * they can be reordered or extended freely.
 */
#include "calculators/regulator.h"
#include "calculators/section_texts.h"

#include "calculators/errors.h"
#include "calculators/numeric_entry.h"

#include <gtest/gtest.h>

#include <string>

namespace calc {
namespace {

// The values are row indexes into kRegulatorRows, so their order must match that table. A row
// inserted in one place but not the other would make cases run against the wrong regulator.
enum Item { LM317, LM7805, LM7806, LM7808, LM7809, LM7810, LM7812, LM7815, LM7818, LM7824 };

const Separators kDot{U'.', U','};

// The entry points of the two sections, with the point as the decimal separator unless a case
// says otherwise.
ResistorTexts RunVoltage(int item, std::string_view text, bool roundToE24,
                         const Separators& separators = kDot)
{
    return ComputeVoltageRegulTexts(item, text, roundToE24, separators);
}

ResistorTexts RunCurrent(int item, std::string_view text, bool roundToE24,
                         const Separators& separators = kDot)
{
    return ComputeCurrentRegulTexts(item, text, roundToE24, separators);
}

// One table row for either section; the section function passed to ExpectCases decides what the
// figures mean.
struct RegulCase {
    int item;
    // Text as typed: volts for the voltage section, milliamperes for the current section.
    std::string wanted;
    bool roundToE24;
    std::string resistor;
    // What the resistor shown really gives, so with E24 rounding it usually differs from the
    // wanted value.
    std::string obtained;
};

// A function pointer carries no default arguments, so the separators are part of its signature and
// kDot is passed explicitly below.
void ExpectCases(const std::vector<RegulCase>& cases,
                 ResistorTexts (*run)(int, std::string_view, bool, const Separators&))
{
    for (const auto& c : cases) {
        SCOPED_TRACE("item " + std::to_string(c.item) + " wanted \"" + c.wanted + "\" E24 " +
                     std::to_string(c.roundToE24));
        const ResistorTexts captions = run(c.item, c.wanted, c.roundToE24, kDot);
        EXPECT_EQ(captions.resistor, c.resistor);
        EXPECT_EQ(captions.obtained, c.obtained);
    }
}

TEST(RegulChange, VoltageSectionWorkedExamples)
{
    ExpectCases(
        {
            {LM317, "5", true, "750.00 Ω", "5.19 V"},
            {LM317, "5", false, "720.00 Ω", "5.04 V"},
            {LM317, "12", true, "2.20 kΩ", "12.82 V"},
            {LM317, "3.3", true, "430.00 Ω", "3.51 V"},
            {LM317, "1.26", true, "2.00 Ω", "1.26 V"},
            {LM7805, "6", true, "200.00 Ω", "6.00 V"},
            {LM7805, "9", true, "820.00 Ω", "9.10 V"},
            {LM7805, "9", false, "800.00 Ω", "9.00 V"},
            {LM7812, "13", true, "200.00 Ω", "13.02 V"},
            {LM7812, "13", false, "196.08 Ω", "13.00 V"},
            // Rounding off: a 78xx gives back the wanted voltage.
            {LM7824, "30", false, "1.15 kΩ", "30.00 V"},
            {LM7809, "9.5", false, "100.00 Ω", "9.50 V"},
            // An index outside the list is the LM317 with its own formula.
            {-1, "5", true, "750.00 Ω", "5.19 V"},
            {static_cast<int>(kRegulatorRows.size()), "5", false, "720.00 Ω", "5.04 V"},
            {1000, "12", true, "2.20 kΩ", "12.82 V"},
        },
        RunVoltage);
}

// The resistor carries the wanted current less the pin current. For 100 mA on the LM7805 that is 5
// V / 95 mA = 52.6 Ω, raised to 56 Ω; the current obtained is 5 V / 56 Ω + 5 mA = 94.3 mA.
TEST(RegulChange, CurrentSectionWorkedExamples)
{
    ExpectCases(
        {
            {LM317, "10", true, "130.0 Ω", "9.7 mA"},
            {LM317, "10", false, "125.6 Ω", "10.0 mA"},
            {LM317, "100", true, "13.0 Ω", "96.2 mA"},
            {LM317, "500", true, "2.7 Ω", "463.0 mA"},
            {LM317, "1000", true, "1.3 Ω", "961.6 mA"},
            {LM7805, "100", true, "56.0 Ω", "94.3 mA"},
            {LM7805, "20", true, "360.0 Ω", "18.9 mA"},
            {LM7812, "100", true, "130.0 Ω", "97.4 mA"},
            // Rounding off gives back the wanted current on every regulator.
            {LM7824, "250", false, "98.0 Ω", "250.0 mA"},
            {LM7815, "7", false, "8.3 kΩ", "7.0 mA"},
            // Just above the LM317's 50 µA pin current: a large but finite resistor.
            {LM317, "0.06", false, "125.0 kΩ", "60.0 µA"},
            {static_cast<int>(kRegulatorRows.size()), "10", true, "130.0 Ω", "9.7 mA"},
        },
        RunCurrent);
}

TEST(RegulChange, FrenchSeparators)
{
    const Separators french{U',', U'.'};
    const ResistorTexts voltage = RunVoltage(LM317, "3,3", true, french);
    EXPECT_EQ(voltage.resistor, "430,00 Ω");
    EXPECT_EQ(voltage.obtained, "3,51 V");
    const ResistorTexts current = RunCurrent(LM317, "10", false, french);
    EXPECT_EQ(current.resistor, "125,6 Ω");
    EXPECT_EQ(current.obtained, "10,0 mA");
    // The point is the second mark of this set, yet it is refused in typed text, even where it
    // would group thousands as in 1.000 below.
    EXPECT_THROW(RunVoltage(LM317, "3.3", true, french), ConversionError);
    EXPECT_THROW(RunCurrent(LM317, "1.000", true, french), ConversionError);
}

// The wanted voltage must be strictly above the nominal one. Equality counts as no resistor, and
// empty text or a lone minus behaves like 0.
TEST(RegulChange, NoVoltageResistorUnlessAboveTheNominalVoltage)
{
    const std::pair<int, std::string> cases[] = {
        {LM7805, "5"},    {LM317, "1.25"}, {LM317, ""},    {LM317, "-"},   {LM317, "0"},
        {LM7824, "23.9"}, {LM7812, "-15"}, {LM7810, "10"}, {LM317, "1.2"},
    };
    for (const auto& [item, text] : cases) {
        // Rounding must not turn a missing resistor into an E24 value, so both settings expect the
        // same dashes.
        for (bool roundToE24 : {false, true}) {
            SCOPED_TRACE("item " + std::to_string(item) + " wanted \"" + text + "\"");
            const ResistorTexts captions = RunVoltage(item, text, roundToE24);
            EXPECT_EQ(captions.resistor, "---");
            EXPECT_EQ(captions.obtained, "");
        }
    }
}

// The same 5 V entry needs a resistor on the LM317 but none on the LM7805. On the LM7806, 9 V
// leaves 3 V for 5 mA, hence 600 Ω.
TEST(RegulChange, SwitchingRegulatorRecomputesWithTheNewRow)
{
    EXPECT_EQ(RunVoltage(LM317, "5", true).resistor, "750.00 Ω");
    EXPECT_EQ(RunVoltage(LM7805, "5", true).resistor, "---");
    EXPECT_EQ(RunVoltage(LM7806, "9", false).resistor, "600.00 Ω");
}

// At exactly the pin current nothing is left for the resistor to carry, and the division would be
// by zero: 5.1 mA on the LM7810 is such a case. An entry as tiny as 1e-5000 gives dashes too, not
// an error.
TEST(RegulChange, NoCurrentResistorUpToThePinCurrent)
{
    // Zero, empty, negative, and every entry up to each regulator's own pin current.
    const std::pair<int, std::string> cases[] = {
        {LM317, ""},     {LM317, "-"},  {LM317, "0"},     {LM317, "-10"},     {LM317, "0.05"},
        {LM317, "0.01"}, {LM7805, "5"}, {LM7805, "4.9"},  {LM7805, "3"},      {LM7810, "5.1"},
        {LM7824, "5.2"}, {LM7818, "5"}, {LM7812, "-100"}, {LM317, "1e-5000"},
    };
    for (const auto& [item, text] : cases) {
        for (bool roundToE24 : {false, true}) {
            SCOPED_TRACE("item " + std::to_string(item) + " wanted \"" + text + "\"");
            const ResistorTexts captions = RunCurrent(item, text, roundToE24);
            EXPECT_EQ(captions.resistor, "---");
            EXPECT_EQ(captions.obtained, "");
        }
    }
}

// These entries can be read; it is the resistor that overflows. On the LM7805, 1e4930 V over 5 mA
// is about 2e4932 Ω, beyond the extended maximum of roughly 1.19e4932.
TEST(RegulChange, NonFiniteVoltageResultsThrow)
{
    EXPECT_THROW(RunVoltage(LM317, "1e4932", false), ResultRangeError);
    EXPECT_THROW(RunVoltage(LM7805, "1e4930", true), ResultRangeError);
    // A huge current is no problem: its resistor only gets smaller.
    const ResistorTexts current = RunCurrent(LM7805, "1e4932", true);
    // The exact resistor is almost zero, yet rounding stops at 1.0 Ω. The current is then 5 V / 1
    // Ω + 5 mA = 5.005 A, shown as 5.0 A.
    EXPECT_EQ(current.resistor, "1.0 Ω");
    EXPECT_EQ(current.obtained, "5.0 A");
}

TEST(RegulChange, EachFixedRegulatorHoldsTheVoltageInItsName)
{
    // An LM78xx holds xx volts across its resistor-free output: no resistor for xx V, and for one
    // volt more the resistor that the pin current (5, 5.1 or 5.2 mA) lifts by exactly 1 V.
    const struct {
        int item;
        int volts;
        std::string resistor;
    } cases[] = {
        {LM7805, 5, "200.00 Ω"},  {LM7806, 6, "200.00 Ω"},  {LM7808, 8, "200.00 Ω"},
        {LM7809, 9, "200.00 Ω"},  {LM7810, 10, "196.08 Ω"}, {LM7812, 12, "196.08 Ω"},
        {LM7815, 15, "192.31 Ω"}, {LM7818, 18, "192.31 Ω"}, {LM7824, 24, "192.31 Ω"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("item " + std::to_string(c.item));
        // Ties the enum order to the table: the caption found at this index must spell the
        // voltage, with a padding zero below 10.
        EXPECT_EQ(std::string(kRegulatorRows[static_cast<std::size_t>(c.item)].caption),
                  (c.volts < 10 ? "LM780" : "LM78") + std::to_string(c.volts));
        EXPECT_EQ(RunVoltage(c.item, std::to_string(c.volts), false).resistor, "---");
        const ResistorTexts above = RunVoltage(c.item, std::to_string(c.volts + 1), false);
        EXPECT_EQ(above.resistor, c.resistor);
        EXPECT_EQ(above.obtained, std::to_string(c.volts + 1) + ".00 V");
    }
}

} // namespace
} // namespace calc
