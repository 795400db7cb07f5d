#include "calculators/section_texts.h"

#include "calculators/errors.h"
#include "calculators/led_colours.h"
#include "led_colour_names.h"

#include <gtest/gtest.h>

#include <string>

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

} // namespace
} // namespace calc
