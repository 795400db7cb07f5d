#include "calculators/section_texts.h"
#include "calculators/slope_texts.h"

#include "calculators/errors.h"
#include "calculators/fixed_format.h"
#include "calculators/led_colours.h"
#include "calculators/wiring_texts.h"
#include "led_colour_names.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace calc {
namespace {

using namespace led_colour;

constexpr int kLm317 = 0;
constexpr int kLm7805 = 1;

const Separators kDot{U'.', U','};
const Separators kFrench{U',', U'\u00a0'};

const std::string kLead = "Puissance dissip\u00e9e\u00a0: ";

// Each door end to end: the text as typed, the separators of the locale, every text it shows.
TEST(SectionTexts, LedWorkedExample)
{
    const ResistorTexts led = ComputeLedTexts(red, "12", false, true, kFrench);
    EXPECT_EQ(led.resistor, "560,0 \u03a9");
    EXPECT_EQ(led.obtained, "18,4 mA");
    EXPECT_EQ(led.powerAdvice, kLead + "189,4 mW. Une r\u00e9sistance de 1/2 W suffit.");

    // Below the forward voltage: no resistor, so no current and no advice.
    const ResistorTexts none = ComputeLedTexts(red, "1", false, true, kDot);
    EXPECT_EQ(none.resistor, "---");
    EXPECT_EQ(none.obtained, "");
    EXPECT_EQ(none.powerAdvice, "");

    // The separator of the locale is the only one read.
    EXPECT_THROW(ComputeLedTexts(red, "12.5", false, true, kFrench), ConversionError);
}

TEST(SectionTexts, RegulatorWorkedExamples)
{
    const ResistorTexts voltage = ComputeVoltageRegulTexts(kLm317, "5", true, kDot);
    EXPECT_EQ(voltage.resistor, "750.00 \u03a9");
    EXPECT_EQ(voltage.obtained, "5.19 V");
    EXPECT_EQ(voltage.powerAdvice, kLead + "20.7 mW. Une r\u00e9sistance de 1/8 W suffit.");

    const ResistorTexts current = ComputeCurrentRegulTexts(kLm317, "1000", true, kDot);
    EXPECT_EQ(current.powerAdvice, kLead + "1.2 W. Une r\u00e9sistance de 3 W suffit.");

    // A fixed 5 V regulator needs no resistor for 5 V.
    const ResistorTexts fixed = ComputeVoltageRegulTexts(kLm7805, "5", true, kDot);
    EXPECT_EQ(fixed.resistor, "---");
    EXPECT_EQ(fixed.powerAdvice, "");

    EXPECT_THROW(ComputeCurrentRegulTexts(kLm317, "1,5", true, kDot), ConversionError);
}

TEST(SectionTexts, LedChainReadsTheSupplyText)
{
    const ResistorTexts chain = ComputeLedChainTexts(red, "12", 2, false, true, kFrench);
    EXPECT_EQ(chain.resistor, "430,0 \u03a9");
    EXPECT_EQ(chain.obtained, "20,0 mA");
    EXPECT_EQ(chain.powerAdvice, kLead + "172,0 mW. Une r\u00e9sistance de 1/2 W suffit.");
    EXPECT_THROW(ComputeLedChainTexts(red, "x", 2, false, true, kDot), ConversionError);
}

// A result too large to show names its figure by the window's caption. A rise near the least
// Number gives a vanishing grade whose "1 sur N" overflows: the grade itself is not too large.
TEST(SectionTexts, ResultTooLargeNamesItsFigure)
{
    constexpr int HO = 10;
    constexpr int T = 14;
    const std::string tooLarge = " is too large to be shown: ";
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] { ComputeScaleTexts(HO, false, "1e4932", kDot); },
         "The converted length" + tooLarge + "\"Réduit\""},
        {[] { ComputeScaleTexts(T, true, "1e4932", kDot); }, "The converted length" + tooLarge + "\"Réel\""},
        {[] { ComputeRealSpeedTexts(HO, "100", "1e-4930", kDot); },
         "The speed or time" + tooLarge + "\"Vitesse réelle\""},
        {[] { ComputeTimeForDistanceTexts(T, "1e4931", "1", kDot); },
         "The speed or time" + tooLarge + "\"Temps pour la distance\""},
        {[] { ComputeRampTexts("1e4930", "1e-10", "", kDot); }, "The grade" + tooLarge + "\"Pente\""},
        {[] { ComputeRampTexts("1e-4931", "100", "", kDot); },
         "The run for a rise of 1" + tooLarge + "\"1 sur N\""},
        {[] { ComputeRampTexts("1", "1e4932", "", kDot); },
         "The run for a rise of 1" + tooLarge + "\"1 sur N\""},
        {[] { ComputeHelixTexts(HO, "1e4931", "1e-4931", "", "", "", false, kDot); },
         "The run for a rise of 1" + tooLarge + "\"1 sur N\""},
        {[] { ComputeRampTexts("1e4932", "", "1e-5", kDot); },
         "The length" + tooLarge + "\"Longueur nécessaire\""},
        {[] { ComputeHelixTexts(HO, "1e4932", "", "", "", "", false, kDot); },
         "The length" + tooLarge + "\"Longueur par tour\""},
        {[] { ComputeHelixTexts(HO, "", "1e4932", "0.01", "", "", true, kDot); },
         "The length" + tooLarge + "\"Rayon minimal\""},
        {[] { ComputeHelixTexts(HO, "", "1e-4950", "", "", "1e4932", false, kDot); },
         "The length" + tooLarge + "\"Tours\""},
        {[] { ComputeWiringTexts(0, "1e4932", "1e10", "", "", "", kDot); },
         "The result is out of range: the value cannot be shown: \"Chute de tension\""},
        {[] { ComputeWiringTexts(0, "1e-4000", "", "1e1000", "", "", kDot); },
         "The result is out of range: the value cannot be shown: \"Court-circuit au bout\""},
        {[] { ComputeWiringTexts(15, "1e-4000", "", "1e1000", "", "", kDot); }, // AWG 10
         "The result is out of range: the value cannot be shown: \"Court-circuit au bout\""},
        {[] { ComputeWiringTexts(0, "1e4900", "1", "", "1e-100", "", kDot); },
         "The result is out of range: the value cannot be shown: \"Section pour la chute admise\""},
    };
    for (const auto& [compute, message] : cases) {
        SCOPED_TRACE(message);
        try {
            compute();
            ADD_FAILURE() << "no error";
        } catch (const ResultRangeError& error) {
            EXPECT_EQ(std::string(error.what()), message);
            // The caption alone, for a page that writes its own line.
            EXPECT_EQ('"' + error.figure() + '"', message.substr(message.rfind(": ") + 2));
        }
    }
    // An error that names no figure has an empty one, and its message as it was.
    try {
        FormatFixed(Number(1) / Number(0), 1, kDot);
        ADD_FAILURE() << "no error";
    } catch (const ResultRangeError& error) {
        EXPECT_EQ(error.figure(), "");
        EXPECT_EQ(std::string(error.what()), "The result is out of range: the value cannot be shown");
    }
}

} // namespace
} // namespace calc
