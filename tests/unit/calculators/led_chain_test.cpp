/*
 * Runs the LED chain calculation from a typed supply voltage to the texts for the resistor, the
 * current and the power advice. The tests call RunChain and compare whole strings, so rounding,
 * unit prefix and separator are checked together, except where an exception is expected. Advice
 * builds the French sentence around the power and the rating. A table holds worked circuits, and a
 * sweep over kLedColours tests the point where the supply just exceeds the chain; the rest covers
 * supplies with no positive voltage, comma input and results out of range.
 */
#include "calculators/led_chain.h"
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

// The supply is a view, so it may point into a temporary such as the result of VoltsText, which
// lives until the end of the calling expression.
ResistorTexts RunChain(int colour, std::string_view supplyText, int count, bool lowConsumption,
                       bool roundToE24, const Separators& separators = kDot)
{
    return ComputeLedChainTexts(colour, supplyText, count, lowConsumption, roundToE24, separators);
}

// The wording must match the calculator's sentence to the byte, including the no-break space
// before the colon.
std::string Advice(const std::string& power, const std::string& rating)
{
    return "Puissance dissip\u00e9e\u00a0: " + power + ". Une r\u00e9sistance de " + rating + " suffit.";
}

// "8.5" for 85 tenths.
std::string VoltsText(int tenths) { return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10); }

struct ChainCase {
    int colour;
    int count;
    std::string supply;
    // Lowers the target current from 20 mA to 2 mA, which makes the exact resistance ten times
    // larger.
    bool lowConsumption;
    // Rounding goes up to the next E24 value, not to the nearest: 1030 Ω becomes 1.1 kΩ although
    // 1.0 kΩ is closer. The current therefore never exceeds the target.
    bool roundToE24;
    std::string resistor;
    std::string current;
    std::string power;
    // In each row the rating is at least twice the power, so 80.0 mW asks for 1/4 W although it is
    // below 1/8 W.
    std::string rating;
};

TEST(LedChain, ResistorCurrentAndPower)
{
    // R = (Vs - n x Vf) / I0 exactly, then the E24 value; I = (Vs - n x Vf) / R; P = I^2 R.
    const ChainCase cases[] = {
        {red, 2, "12", false, true, "430.0 Ω", "20.0 mA", "172.0 mW", "1/2 W"}, // 8.6 V over 430 Ω
        {red, 4, "12", false, true, "270.0 Ω", "19.3 mA", "100.1 mW", "1/4 W"}, // 260 Ω up to 270 Ω
        {red, 4, "12", false, false, "260.0 Ω", "20.0 mA", "104.0 mW", "1/4 W"},
        {red, 4, "12", true, true, "2.7 kΩ", "1.9 mA", "10.0 mW", "1/8 W"},  // ten times 260 Ω
        {red, 2, "24", false, true, "1.1 kΩ", "18.7 mA", "385.8 mW", "1 W"}, // 1030 Ω
        {white, 3, "12", false, true, "75.0 Ω", "20.0 mA", "30.0 mW", "1/8 W"},
        {white, 2, "12", true, true, "2.7 kΩ", "1.9 mA", "9.3 mW", "1/8 W"}, // 2500 Ω
        {white, 10, "48", false, true, "680.0 Ω", "19.1 mA", "248.5 mW", "1/2 W"},
        {white, 10, "48", true, true, "6.8 kΩ", "1.9 mA", "24.9 mW", "1/8 W"},
        {blue, 3, "12", false, true, "220.0 Ω", "19.1 mA", "80.2 mW", "1/4 W"},
        {blue, 4, "15", false, true, "240.0 Ω", "19.2 mA", "88.2 mW", "1/4 W"},
        {infraRed, 10, "20", false, true, "200.0 Ω", "20.0 mA", "80.0 mW", "1/4 W"},
        {infraRed, 2, "3.3", true, false, "50.0 Ω", "2.0 mA", "200.0 µW", "1/8 W"},
        {orange, 2, "5", true, true, "510.0 Ω", "2.0 mA", "2.0 mW", "1/8 W"}, // 1.96 mA
        {orange, 10, "24", false, true, "200.0 Ω", "20.0 mA", "80.0 mW", "1/4 W"},
        {yellow, 3, "24", false, true, "910.0 Ω", "19.5 mA", "344.3 mW", "1 W"}, // 885 Ω
        {green, 5, "12", false, true, "27.0 Ω", "18.5 mA", "9.3 mW", "1/8 W"},
        {green, 2, "4.7", false, true, "5.1 Ω", "19.6 mA", "2.0 mW", "1/8 W"},
        {violet, 2, "12", true, false, "3.2 kΩ", "2.0 mA", "12.8 mW", "1/8 W"},
        {ultraViolet, 2, "9", false, true, "150.0 Ω", "18.7 mA", "52.3 mW", "1/8 W"},
        {ultraViolet, 3, "12", true, true, "1.5 kΩ", "1.8 mA", "4.9 mW", "1/8 W"},
        // A colour index outside the list is the red LED.
        {-1, 2, "12", false, true, "430.0 Ω", "20.0 mA", "172.0 mW", "1/2 W"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " x colour " + std::to_string(c.colour) + " on \"" + c.supply +
                     "\"");
        const ResistorTexts texts = RunChain(c.colour, c.supply, c.count, c.lowConsumption, c.roundToE24);
        EXPECT_EQ(texts.resistor, c.resistor);
        // The current follows from the resistor after rounding. Four red LEDs on 12 V leave 5.2 V,
        // and 5.2 V over 270 Ω gives 19.3 mA and 100.1 mW.
        EXPECT_EQ(texts.obtained, c.current);
        EXPECT_EQ(texts.powerAdvice, Advice(c.power, c.rating));
    }
}

TEST(LedChain, NoResistorOnceTheChainTakesTheWholeSupply)
{
    // For every colour of the list and every count the supply typed as n x Vf is no longer above
    // the chain, though n x Vf in binary may differ from the reading of those digits; 0.1 V more
    // gives 5 Ω. Whatever voltage the list gives a colour, this must hold for it.
    for (int colour = 0; colour < static_cast<int>(kLedColours.size()); ++colour) {
        for (int count = 2; count <= 10; ++count) {
            // Whole tenths of a volt keep the expected limit exact: two red LEDs at 17 tenths give
            // 34, typed as "3.4".
            const int chainTenths = count * kLedColours[static_cast<std::size_t>(colour)].forwardTenths;
            for (bool lowConsumption : {false, true}) {
                for (bool roundToE24 : {false, true}) {
                    SCOPED_TRACE(std::to_string(count) + " x colour " + std::to_string(colour));
                    // The supply equals the chain, then falls 0.1 V short of it, then is "0.0".
                    for (int below : {0, 1, chainTenths}) {
                        const ResistorTexts none = RunChain(colour, VoltsText(chainTenths - below), count,
                                                            lowConsumption, roundToE24);
                        EXPECT_EQ(none.resistor, "---") << VoltsText(chainTenths - below);
                        EXPECT_EQ(none.obtained, "");
                        EXPECT_EQ(none.powerAdvice, "");
                    }
                    const ResistorTexts above =
                        RunChain(colour, VoltsText(chainTenths + 1), count, lowConsumption, roundToE24);
                    // The 0.1 V left over gives 5 Ω at 20 mA, raised to 5.1 Ω and so 19.6 mA.
                    if (!lowConsumption) {
                        EXPECT_EQ(above.resistor, roundToE24 ? "5.1 Ω" : "5.0 Ω");
                        EXPECT_EQ(above.obtained, roundToE24 ? "19.6 mA" : "20.0 mA");
                    } else {
                        // At 2 mA the same 0.1 V needs 50 Ω. Raising it to 51 Ω gives 1.96 mA,
                        // which also shows as "2.0 mA", so both settings share one expected
                        // current.
                        EXPECT_EQ(above.resistor, roundToE24 ? "51.0 Ω" : "50.0 Ω");
                        EXPECT_EQ(above.obtained, "2.0 mA");
                    }
                }
            }
        }
    }
}

TEST(LedChain, EmptyOrNegativeSupply)
{
    // Text without any digit must give the same placeholder as a supply of zero, and must not
    // throw.
    for (const std::string supply : {"", "-", "0", "-12"}) {
        const ResistorTexts texts = RunChain(LedColourIndex("redledstring"), supply, 2, false, true);
        EXPECT_EQ(texts.resistor, "---") << supply;
        EXPECT_EQ(texts.obtained, "");
        EXPECT_EQ(texts.powerAdvice, "");
    }
}

TEST(LedChain, FrenchSeparator)
{
    const Separators french{U',', U' '};
    // The comma has to be understood in the input and written in all three texts. The chain leaves
    // 1.3 V, and 1.3 V over 68 Ω gives 19.1 mA and 24.9 mW.
    const ResistorTexts texts = RunChain(LedColourIndex("redledstring"), "4,7", 2, false, true, french);
    EXPECT_EQ(texts.resistor, "68,0 Ω"); // 65 Ω
    EXPECT_EQ(texts.obtained, "19,1 mA");
    EXPECT_EQ(texts.powerAdvice, Advice("24,9 mW", "1/8 W"));
}

TEST(LedChain, NonFiniteResultsThrow)
{
    // The supply itself still fits a Number, but dividing it by 0.02 A gives 5e4933 Ω, above the
    // maximum of about 1.19e4932.
    EXPECT_THROW(RunChain(LedColourIndex("redledstring"), "1e4932", 2, false, false), ResultRangeError);
    // Here the exact resistance, 1.18e4932 Ω, still fits. Only the step up to the E24 value
    // 1.2e4932 goes out of range, so the check must come after that rounding.
    EXPECT_THROW(RunChain(LedColourIndex("whiteledstring"), "2.36e4930", 10, false, true), ResultRangeError);
}

} // namespace
} // namespace calc
