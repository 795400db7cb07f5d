#include "calculators/led.h"
#include "calculators/section_texts.h"

#include "calculators/errors.h"
#include "calculators/led_colours.h"
#include "calculators/numeric_entry.h"
#include "led_colour_names.h"

#include <gtest/gtest.h>

#include <string>

namespace calc {
namespace {

using namespace led_colour;

const Separators kDot{U'.', U','};

// The LED section's entry point, with the point as the decimal separator unless a case says otherwise.
ResistorTexts RunLed(int colour, std::string_view supplyText, bool lowConsumption, bool roundToE24,
                     const Separators& separators = kDot)
{
    return ComputeLedTexts(colour, supplyText, lowConsumption, roundToE24, separators);
}

struct LedCase {
    int colour;
    std::string supply;
    bool lowConsumption;
    bool roundToE24;
    std::string resistor;
    std::string current;
};

TEST(LedChange, WorkedExamples)
{
    const LedCase cases[] = {
        {red, "12", false, true, "560.0 Ω", "18.4 mA"},
        {red, "12", false, false, "515.0 Ω", "20.0 mA"},
        {red, "12", true, true, "5.6 kΩ", "1.8 mA"},
        {white, "12", false, true, "430.0 Ω", "19.8 mA"},
        {green, "4", false, true, "91.0 Ω", "18.7 mA"},
        {blue, "5", false, true, "120.0 Ω", "20.0 mA"},
        {ultraViolet, "20", true, true, "9.1 kΩ", "1.9 mA"},
        // Rounding off: the nominal current whatever the resistor.
        {white, "12", false, false, "425.0 Ω", "20.0 mA"},
        {infraRed, "12", true, false, "5.2 kΩ", "2.0 mA"},
        {infraRed, "9.6", false, false, "400.0 Ω", "20.0 mA"},
        {orange, "3", false, true, "51.0 Ω", "19.6 mA"},
        {yellow, "2.2", false, true, "5.1 Ω", "19.6 mA"},
        {violet, "2.9", true, true, "51.0 Ω", "2.0 mA"},
        // 915 Ω computed: the next series value starts a new decade.
        {red, "20", false, true, "1.0 kΩ", "18.3 mA"},
        // The supply text is read whole, however long: 33 zeros and "12", digits past the 32nd byte.
        {red, "00000000000000000000000000000000012", false, true, "560.0 Ω", "18.4 mA"},
        {red, "12.000000000000000000000000000009999", false, true, "560.0 Ω", "18.4 mA"},
        // A colour index outside the list is the red LED.
        {-1, "12", false, true, "560.0 Ω", "18.4 mA"},
        {static_cast<int>(kLedColours.size()), "12", false, false, "515.0 Ω", "20.0 mA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("colour " + std::to_string(c.colour) + " supply \"" + c.supply + "\"");
        const ResistorTexts captions = RunLed(c.colour, c.supply, c.lowConsumption, c.roundToE24);
        EXPECT_EQ(captions.resistor, c.resistor);
        EXPECT_EQ(captions.obtained, c.current);
    }
}

TEST(LedChange, FrenchSeparators)
{
    const Separators french{U',', U' '};
    const ResistorTexts start = RunLed(red, "12", false, true, french);
    EXPECT_EQ(start.resistor, "560,0 Ω");
    EXPECT_EQ(start.obtained, "18,4 mA");
    const ResistorTexts typed = RunLed(LedColourIndex("greenledstring"), "4,5", false, false, french);
    EXPECT_EQ(typed.resistor, "110,0 Ω");
    EXPECT_EQ(typed.obtained, "20,0 mA");
    EXPECT_THROW(RunLed(red, "4.5", false, true, french), ConversionError);
}

TEST(LedChange, NoResistorWhenTheSupplyDoesNotExceedTheForwardVoltage)
{
    // Empty field (0 V), "1" on the way to "12", exactly Vf, below Vf, a negative paste.
    const std::pair<int, std::string> cases[] = {
        {red, ""},
        {red, "-"},
        {red, "1"},
        {red, "1.7"},
        {LedColourIndex("irledstring"), "1.6"},
        {white, "3.4"},
        {white, "3.5"},
        {LedColourIndex("bluledstring"), "0"},
        {LedColourIndex("greenledstring"), "-12"},
        {LedColourIndex("uvledstring"), "1e-5000"},
    };
    for (const auto& [colour, supply] : cases) {
        for (bool lowConsumption : {false, true}) {
            for (bool roundToE24 : {false, true}) {
                SCOPED_TRACE("colour " + std::to_string(colour) + " supply \"" + supply + "\"");
                const ResistorTexts captions = RunLed(colour, supply, lowConsumption, roundToE24);
                EXPECT_EQ(captions.resistor, "---");
                EXPECT_EQ(captions.obtained, "");
            }
        }
    }
}

TEST(LedChange, JustAboveTheForwardVoltageGivesAResistor)
{
    // 0.5 Ω computed: below 1 the series gives 1 Ω.
    const ResistorTexts rounded = RunLed(red, "1.71", false, true);
    EXPECT_EQ(rounded.resistor, "1.0 Ω");
    EXPECT_EQ(rounded.obtained, "10.0 mA");
    const ResistorTexts unrounded = RunLed(red, "1.71", false, false);
    EXPECT_EQ(unrounded.resistor, "500.0 mΩ");
    EXPECT_EQ(unrounded.obtained, "20.0 mA");
}

TEST(LedChange, NonFiniteResultsThrowBeforeFormatting)
{
    // U / I0 overflows.
    EXPECT_THROW(RunLed(red, "1e4932", false, false), ResultRangeError);
    EXPECT_THROW(RunLed(red, "1e4931", true, true), ResultRangeError);
    // U / I0 is finite (1.18e4932) but rounds up past the largest extended value.
    EXPECT_THROW(RunLed(red, "2.36e4930", false, true), ResultRangeError);
    // Without rounding the same supply gives a finite resistor, written out in digits.
    const ResistorTexts unrounded = RunLed(red, "2.36e4930", false, false);
    EXPECT_EQ(unrounded.resistor.substr(0, 3), "118");
    EXPECT_EQ(unrounded.obtained, "20.0 mA");
}

} // namespace
} // namespace calc
