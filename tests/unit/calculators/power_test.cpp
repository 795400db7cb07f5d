#include "calculators/power.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using calc::PowerAdviceText;

const std::string kLead = "Puissance dissip\u00e9e\u00a0: ";

std::string Advice(const std::string& power, const std::string& rating)
{
    return kLead + power + ". Une r\u00e9sistance de " + rating + " suffit.";
}

struct LedCase {
    int colour;
    Number supply;
    bool lowConsumption;
    bool e24;
    const char* advice_power;
    const char* rating;
};

TEST(PowerTest, LedResistorOfTheWorkedExamples)
{
    const LedCase cases[] = {
        {1, 12.0L, false, true, "189.4 mW", "1/2 W"},  // 560 ohm, 18.4 mA
        {1, 12.0L, false, false, "206.0 mW", "1/2 W"}, // 515 ohm, 20 mA
        {1, 12.0L, true, true, "18.9 mW", "1/8 W"},    // 5.6 kohm
        {8, 12.0L, false, true, "168.0 mW", "1/2 W"},  // 430 ohm
        {4, 4.0L, false, true, "31.8 mW", "1/8 W"},    // 91 ohm
        {5, 5.0L, false, true, "48.0 mW", "1/8 W"},    // 120 ohm
        {7, 20.0L, true, true, "31.4 mW", "1/8 W"},    // 9.1 kohm
        {1, 20.0L, false, true, "334.9 mW", "1 W"},    // 1 kohm: too much for a 1/4 W part
    };
    for (const LedCase& c : cases) {
        const calc::LedResult result = calc::ComputeLed(c.colour, c.supply, c.lowConsumption, c.e24);
        ASSERT_TRUE(result.resistor);
        EXPECT_EQ(PowerAdviceText(calc::LedResistorDissipation(result), calc::Separators()), Advice(c.advice_power, c.rating))
            << "colour " << c.colour << " supply " << static_cast<double>(c.supply);
    }
}

TEST(PowerTest, RegulatorResistorsOfTheWorkedExamples)
{
    struct VoltageCase {
        int regulator;
        Number wanted;
        bool e24;
        const char* power;
    };
    const VoltageCase voltageCases[] = {
        {0, 5.0L, true, "20.7 mW"},   // LM317, 750 ohm below the 240 ohm resistor
        {1, 9.0L, true, "20.5 mW"},   // LM7805 lifted by 820 ohm
        {6, 13.0L, false, "5.1 mW"},  // LM7812 lifted by 196.08 ohm
    };
    for (const VoltageCase& c : voltageCases) {
        const calc::TRegulator regulator = calc::SelectRegulator(c.regulator);
        const calc::RegulResult result = calc::ComputeVoltageRegulation(c.regulator, regulator, c.wanted, c.e24);
        ASSERT_TRUE(result.resistor);
        EXPECT_EQ(PowerAdviceText(calc::VoltageRegulResistorDissipation(regulator, result), calc::Separators()),
                  Advice(c.power, "1/8 W"))
            << "regulator " << c.regulator;
    }

    struct CurrentCase {
        int regulator;
        Number milliamperes;
        bool e24;
        const char* power;
        const char* rating;
    };
    const CurrentCase currentCases[] = {
        {0, 1000.0L, true, "1.2 W", "3 W"},
        {0, 500.0L, true, "578.7 mW", "2 W"},
        {1, 100.0L, true, "446.4 mW", "1 W"}, // 5 V across 56 ohm; the 5 mA quiescent current bypasses it
        {0, 10.0L, false, "12.4 mW", "1/8 W"},
    };
    for (const CurrentCase& c : currentCases) {
        const calc::TRegulator regulator = calc::SelectRegulator(c.regulator);
        const calc::RegulResult result = calc::ComputeCurrentRegulation(regulator, c.milliamperes, c.e24);
        ASSERT_TRUE(result.resistor);
        EXPECT_EQ(PowerAdviceText(calc::CurrentRegulResistorDissipation(regulator, result), calc::Separators()),
                  Advice(c.power, c.rating))
            << "regulator " << c.regulator << " current " << static_cast<double>(c.milliamperes);
    }
}

TEST(PowerTest, RatingBoundaries)
{
    // Exactly twice a rating's worth of headroom still takes that rating; a hair more does not.
    const struct {
        Number dissipation;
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
    for (const auto& c : cases)
        EXPECT_EQ(calc::AdviseRating(c.dissipation), c.rating) << static_cast<double>(c.dissipation);
}

TEST(PowerTest, AdviceTexts)
{
    EXPECT_EQ(PowerAdviceText(0.0595L, calc::Separators(U',', U' ')), Advice("59,5 mW", "1/8 W"));
    EXPECT_EQ(PowerAdviceText(12.3L, calc::Separators()),
              kLead + "12.3 W. \u00c0 cette puissance, un montage lin\u00e9aire n'est pas raisonnable.");
    EXPECT_EQ(PowerAdviceText(INFINITY, calc::Separators()),
              kLead + "trop grande pour \u00eatre affich\u00e9e. \u00c0 cette puissance, un montage lin\u00e9aire "
                      "n'est pas raisonnable.");
}

} // namespace
