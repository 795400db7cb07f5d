#include "calculators/rail.h"
#include "calculators/section_texts.h"

#include "calculators/numeric_entry.h"
#include "calculators/rail_codes.h"

#include "../number_testing.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace calc {
namespace {

const Separators kDot{U'.', U','};

TEST(ComputeRailTexts, EveryCode)
{
    const std::pair<int, std::string> cases[] = {
        {0, "3.63 mm"},
        {1, "3.15 mm"},
        {2, "2.54 mm"},
        {3, "2.11 mm"},
        {4, "2.03 mm"},
        // 1.905 mm: the product lies just above the halfway point.
        {5, "1.91 mm"},
        {6, "1.78 mm"},
        {7, "1.40 mm"},
        {8, "1.27 mm"},
        {9, "1.02 mm"},
        // No item selected, or past the list: the height of code 100.
        {-1, "2.54 mm"},
        {static_cast<int>(kRailCodes.size()), "2.54 mm"},
    };
    for (const auto& [item, caption] : cases) {
        SCOPED_TRACE("item " + std::to_string(item));
        EXPECT_EQ(ComputeRailTexts(item, kDot).height, caption);
    }
}

TEST(ComputeRailTexts, LocaleSeparator)
{
    const Separators french{U',', U'\u00a0'};
    EXPECT_EQ(ComputeRailTexts(2, french).height, "2,54 mm");
    EXPECT_EQ(ComputeRailTexts(7, french).height, "1,40 mm");
}

TEST(RailCodes, CaptionIsTheCode)
{
    for (const RailCode& row : kRailCodes)
        EXPECT_EQ(std::string(row.caption), std::to_string(row.code));
}

TEST(RailHeight, IsTheCodeInThousandthsOfAnInch)
{
    // The codes of the list, in its order. Code N is N thousandths of an inch, N x 25.4 µm: the
    // height read from that exact decimal is the reference, and the computed height may differ
    // from it only by the rounding of one product of two extended values.
    const int codes[] = {143, 124, 100, 83, 80, 75, 70, 55, 50, 40};
    for (int item = 0; item < static_cast<int>(std::size(codes)); ++item) {
        const Number exact = ReadFieldNumber(std::to_string(codes[item] * 254) + "e-7", kDot);
        const Number allowance = 2 * std::numeric_limits<Number>::epsilon() * exact;
        EXPECT_LE(engnum::Abs(RailHeight(item) - exact), allowance)
            << "code " << codes[item] << ": " << number_testing::Show(RailHeight(item)) << " m";
    }
}

} // namespace
} // namespace calc
