#include "calculators/led_colours.h"

#include "calculators/led.h"
#include "calculators/numeric_entry.h"

#include <gtest/gtest.h>

#include <string>

namespace calc {
namespace {

// The voltage a colour's caption shows is the one its computation uses: the "(x.yV)" at the end of
// the caption, read as a field reads it, gives the forward voltage of that item of the list.
TEST(LedColours, CaptionShowsTheForwardVoltageComputed)
{
    for (std::size_t item = 0; item < kLedColours.size(); ++item) {
        const LedColour& colour = kLedColours[item];
        SCOPED_TRACE(std::string(colour.caption));
        const std::string caption(colour.caption);
        const std::size_t open = caption.rfind(" (");
        ASSERT_NE(open, std::string::npos);
        ASSERT_TRUE(caption.ends_with("V)"));
        const std::string volts = caption.substr(open + 2, caption.size() - open - 4);
        EXPECT_EQ(volts, std::to_string(colour.forwardTenths / 10) + "." +
                             std::to_string(colour.forwardTenths % 10));
        EXPECT_EQ(LedForwardVoltage(static_cast<int>(item)), ReadFieldNumber(volts, Separators{U'.', U','}));
    }
}

TEST(LedColours, NoSelectionIsTheRedLed)
{
    EXPECT_EQ(std::string(kLedColours[kFallbackLedColour].identifier), "redledstring");
    EXPECT_EQ(LedForwardVoltage(-1), LedForwardVoltage(kFallbackLedColour));
    EXPECT_EQ(LedForwardVoltage(static_cast<int>(kLedColours.size())), LedForwardVoltage(kFallbackLedColour));
}

} // namespace
} // namespace calc
