/*
 * Checks the power advice that goes with the computed resistors: the dissipated power, then the
 * resistor rating that suffices for it. The LED and regulator tests go through the sections' entry
 * points with typed texts, so reading, rounding to the series, power and wording are all covered
 * by one string comparison. The last two tests call the rating choice and the text builder
 * directly, for boundaries and extremes that typed values would hardly reach.
 */
#include "calculators/power.h"
#include "calculators/section_texts.h"

#include "calculators/led_colours.h"
#include "led_colour_names.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace led_colour;

using calc::PowerAdviceText;

// The space before the colon is a no-break one (U+00A0); an ordinary space here would fail every
// comparison of advice texts.
const std::string kLead = "Puissance dissip\u00e9e\u00a0: ";

// Covers only the wording used when a rating suffices; texts for powers beyond the last rating are
// built from kLead directly.
std::string Advice(const std::string& power, const std::string& rating)
{
    return kLead + power + ". Une r\u00e9sistance de " + rating + " suffit.";
}

const calc::Separators kDot{U'.', U','};

struct LedCase {
    int colour;
    const char* supply;
    bool lowConsumption;
    bool e24;
    const char* power;
    const char* rating;
};

// The power is the square of the resistor's voltage over the resistance actually used: red at 12 V
// leaves 10.3 V, and 10.3² / 560 gives 189.4 mW. Doubled, that is 378.8 mW, past 1/4 W, hence 1/2
// W.
TEST(PowerTest, LedResistorOfTheWorkedExamples)
{
    const LedCase cases[] = {
        {red, "12", false, true, "189.4 mW", "1/2 W"},                                    // 560 ohm, 18.4 mA
        {red, "12", false, false, "206.0 mW", "1/2 W"},                                   // 515 ohm, 20 mA
        {red, "12", true, true, "18.9 mW", "1/8 W"},                                      // 5.6 kohm
        {calc::LedColourIndex("whiteledstring"), "12", false, true, "168.0 mW", "1/2 W"}, // 430 ohm
        {calc::LedColourIndex("greenledstring"), "4", false, true, "31.8 mW", "1/8 W"},   // 91 ohm
        {calc::LedColourIndex("bluledstring"), "5", false, true, "48.0 mW", "1/8 W"},     // 120 ohm
        {calc::LedColourIndex("uvledstring"), "20", true, true, "31.4 mW", "1/8 W"},      // 9.1 kohm
        {red, "20", false, true, "334.9 mW", "1 W"}, // 1 kohm: too much for a 1/4 W part
    };
    for (const LedCase& c : cases) {
        EXPECT_EQ(calc::ComputeLedTexts(c.colour, c.supply, c.lowConsumption, c.e24, kDot).powerAdvice,
                  Advice(c.power, c.rating))
            << "colour " << c.colour << " supply " << c.supply;
    }
}

TEST(PowerTest, RegulatorResistorsOfTheWorkedExamples)
{
    struct VoltageCase {
        int regulator;
        const char* wanted;
        bool e24;
        const char* power;
    };
    const VoltageCase voltageCases[] = {
        {0, "5", true, "20.7 mW"},  // LM317, 750 ohm below the 240 ohm resistor
        {1, "9", true, "20.5 mW"},  // LM7805 lifted by 820 ohm
        {6, "13", false, "5.1 mW"}, // LM7812 lifted by 196.08 ohm
    };
    for (const VoltageCase& c : voltageCases) {
        EXPECT_EQ(calc::ComputeVoltageRegulTexts(c.regulator, c.wanted, c.e24, kDot).powerAdvice,
                  Advice(c.power, "1/8 W"))
            << "regulator " << c.regulator;
    }

    // Here the rating varies, so each row carries its own: 578.7 mW doubled is about 1.16 W, which
    // passes 1 W and takes 2 W.
    struct CurrentCase {
        int regulator;
        const char* milliamperes;
        bool e24;
        const char* power;
        const char* rating;
    };
    const CurrentCase currentCases[] = {
        {0, "1000", true, "1.2 W", "3 W"},
        {0, "500", true, "578.7 mW", "2 W"},
        {1, "100", true, "446.4 mW", "1 W"}, // 5 V across 56 ohm; the 5 mA quiescent current bypasses it
        {0, "10", false, "12.4 mW", "1/8 W"},
    };
    for (const CurrentCase& c : currentCases) {
        EXPECT_EQ(calc::ComputeCurrentRegulTexts(c.regulator, c.milliamperes, c.e24, kDot).powerAdvice,
                  Advice(c.power, c.rating))
            << "regulator " << c.regulator << " current " << c.milliamperes;
    }
}

TEST(PowerTest, RatingBoundaries)
{
    // Exactly twice a rating's worth of headroom still takes that rating; a hair more does not.
    const struct {
        Number dissipation;
        // Position in the ascending list of ratings, 0 being 1/8 W; empty when even the largest is
        // too small, which starts just above 2.5 W.
        std::optional<std::size_t> rating;
    } cases[] = {
        {0.0001L, 0},
        {0.0625L, 0},
        {std::nextafter(0.0625L, 1.0L), 1},
        {0.125L, 1},
        {0.25L, 2},
        {std::nextafter(0.25L, 1.0L), 3},
        {0.5L, 3},
        {1.0L, 4},
        {1.5L, 5},
        {2.5L, 6},
        {std::nextafter(2.5L, 3.0L), std::nullopt},
        {100.0L, std::nullopt},
    };
    // The value is printed as a double, so a boundary and its nextafter neighbour look alike in a
    // failure message.
    for (const auto& c : cases)
        EXPECT_EQ(calc::AdviseRating(c.dissipation), c.rating) << static_cast<double>(c.dissipation);
}

TEST(PowerTest, AdviceTexts)
{
    EXPECT_EQ(PowerAdviceText(0.0595L, calc::Separators(U',', U' ')), Advice("59,5 mW", "1/8 W"));
    EXPECT_EQ(PowerAdviceText(12.3L, calc::Separators()),
              kLead + "12.3 W. \u00c0 cette puissance, un montage lin\u00e9aire n'est pas raisonnable.");
    // An infinite power has no digits to show, so words take the place of the number and the
    // advice still ends as for 12.3 W.
    EXPECT_EQ(
        PowerAdviceText(INFINITY, calc::Separators()),
        kLead + "trop grande pour \u00eatre affich\u00e9e. \u00c0 cette puissance, un montage lin\u00e9aire "
                "n'est pas raisonnable.");
}

} // namespace
