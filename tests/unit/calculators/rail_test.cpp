#include "calculators/rail.h"

#include "../number_testing.h"

#include <gtest/gtest.h>

#include <string>

namespace calc {
namespace {

TEST(RailHeightCaption, EveryCode)
{
    const std::pair<int, std::string> cases[] = {
        {0, "3.63 mm"}, {1, "3.15 mm"}, {2, "2.54 mm"}, {3, "2.11 mm"}, {4, "2.03 mm"},
        // 1.905 mm: the product lies just above the halfway point.
        {5, "1.91 mm"}, {6, "1.78 mm"}, {7, "1.40 mm"}, {8, "1.27 mm"}, {9, "1.02 mm"},
        // No item selected, or past the list: the height of code 100.
        {-1, "2.54 mm"}, {10, "2.54 mm"},
    };
    for (const auto& [item, caption] : cases) {
        SCOPED_TRACE("item " + std::to_string(item));
        EXPECT_EQ(RailHeightCaption(item, Separators()), caption);
    }
}

TEST(RailHeightCaption, LocaleSeparator)
{
    EXPECT_EQ(RailHeightCaption(2, Separators(U',', U' ')), "2,54 mm");
    EXPECT_EQ(RailHeightCaption(7, Separators(U',', U' ')), "1,40 mm");
}

TEST(RailHeight, IsTheCodeInThousandthsOfAnInch)
{
    // Code 100 is one tenth of an inch, taken as an extended constant: the nearest values of
    // 0.00254, 1.43 and 0.4, written out in binary so that no decimal reader is the reference.
    using number_testing::Exact;
    const Number code100 = Exact(0xa67620ee8d10f51b, -72);
    EXPECT_EQ(RailHeight(2), code100);
    EXPECT_EQ(RailHeight(0), Exact(0xb70a3d70a3d70a3d, -63) * code100);
    EXPECT_EQ(RailHeight(9), Exact(0xcccccccccccccccd, -65) * code100);
}

} // namespace
} // namespace calc
