#include "calculators/scale.h"
#include "calculators/section_texts.h"

#include "calculators/errors.h"
#include "calculators/numeric_entry.h"
#include "calculators/scales.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace calc {
namespace {

constexpr bool kRealToModel = false;
constexpr bool kModelToReal = true;

struct ScaleCase {
    int item;
    bool reduceInput;
    std::string input;
    std::string output;
};

const ScaleCase kScaleCases[] = {
    {10, kRealToModel, "1", "11.5"},
    {10, kRealToModel, "10", "114.9"},
    {10, kRealToModel, "1000", "11494.3"},
    {10, kModelToReal, "100", "8.700"},
    {12, kRealToModel, "1", "6.3"},
    {12, kRealToModel, "2", "12.5"},
    {12, kModelToReal, "62.5", "10.000"},
    {4, kRealToModel, "1", "31.3"},
    {8, kRealToModel, "1", "15.6"},
    {13, kRealToModel, "1", "4.5"},
    {13, kModelToReal, "10", "2.200"},
    {3, kRealToModel, "1", "41.7"},
    // (1/24 * 2.37) * 1000 lands one unit in the last place below 98.75.
    {3, kRealToModel, "2.37", "98.7"},
    {7, kRealToModel, "2.4", "50.0"},
    {5, kRealToModel, "1", "23.0"},
    {1, kRealToModel, "1", "49.2"},
    {1, kModelToReal, "20", "0.406"},
    {9, kModelToReal, "1", "0.076"},
    {11, kModelToReal, "25", "3.000"},
    {14, kRealToModel, "3", "6.8"},
    {0, kRealToModel, "1.5", "1500.0"},
    {0, kModelToReal, "1500", "1.500"},
    {0, kModelToReal, "0.5", "0.001"},
    {2, kRealToModel, "1", "44.4"},
    {6, kRealToModel, "1", "22.2"},
    // Empty fields and a lone minus read as 0.
    {10, kRealToModel, "", "0.0"},
    {10, kRealToModel, "-", "0.0"},
    {10, kModelToReal, "", "0.000"},
    {10, kModelToReal, "-", "0.000"},
    // No item selected, or an index past the list: the factor 1.
    {-1, kRealToModel, "1.5", "1500.0"},
    {static_cast<int>(kScales.size()), kModelToReal, "1500", "1.500"},
};

std::string Frenchified(std::string text)
{
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

TEST(ComputeScaleTexts, BothDirectionsForEveryScale)
{
    const Separators dot{U'.', U','};
    for (const auto& c : kScaleCases) {
        SCOPED_TRACE("item " + std::to_string(c.item) + " input \"" + c.input + "\"");
        EXPECT_EQ(ComputeScaleTexts(c.item, c.reduceInput, c.input, dot).converted, c.output);
    }
}

TEST(ComputeScaleTexts, FrenchSeparatorsInAndOut)
{
    for (const Separators french : {Separators{U',', U' '}, Separators{U',', U'.'}}) {
        for (const auto& c : kScaleCases) {
            SCOPED_TRACE("item " + std::to_string(c.item) + " input \"" + c.input + "\"");
            EXPECT_EQ(ComputeScaleTexts(c.item, c.reduceInput, Frenchified(c.input), french).converted,
                      Frenchified(c.output));
        }
    }
}

TEST(ComputeScaleTexts, BadTextRaisesTheConversionError)
{
    const Separators dot{U'.', U','};
    try {
        ComputeScaleTexts(10, kRealToModel, "1..2", dot).converted;
        FAIL() << "no error";
    } catch (const ConversionError& error) {
        EXPECT_STREQ(error.what(), "\"1..2\" is an invalid float");
    }
    EXPECT_THROW(ComputeScaleTexts(10, kModelToReal, "2.5", Separators{U',', U' '}).converted,
                 ConversionError);
}

TEST(ComputeScaleTexts, ResultBeyondTheExtendedRangeThrows)
{
    const Separators dot{U'.', U','};
    // Each input reads fine; only the product or quotient overflows.
    EXPECT_THROW(ComputeScaleTexts(0, kRealToModel, "1e4930", dot).converted, ResultRangeError);
    EXPECT_THROW(ComputeScaleTexts(14, kModelToReal, "1e4932", dot).converted, ResultRangeError);
    EXPECT_THROW(ComputeScaleTexts(12, kModelToReal, "-1e4932", dot).converted, ResultRangeError);
    // Large but finite results are written out in full, never with an exponent.
    // 2^70 metres, exact in extended precision, and so is its product by 1000.
    EXPECT_EQ(ComputeScaleTexts(0, kRealToModel, "1180591620717411303424", dot).converted,
              "1180591620717411303424000.0");
}

// The ratio a scale's caption shows is the one its conversion uses: the "1/d" at the end of the
// caption, read as a field reads it, gives the factor of that item of the list.
TEST(Scales, CaptionShowsTheRatioComputed)
{
    const Separators dot{U'.', U','};
    for (std::size_t item = 0; item < kScales.size(); ++item) {
        const Scale& scale = kScales[item];
        SCOPED_TRACE(std::string(scale.caption));
        const std::string caption(scale.caption);
        const std::size_t open = caption.rfind("(1/");
        ASSERT_NE(open, std::string::npos);
        ASSERT_TRUE(caption.ends_with(")"));
        EXPECT_TRUE(caption.find(scale.name) < open);
        const std::string denominator = caption.substr(open + 3, caption.size() - open - 4);
        EXPECT_EQ(ScaleFactor(static_cast<int>(item)), Number{1} / ReadFieldNumber(denominator, dot));
    }
    // No selection, or past the list: 1/1.
    EXPECT_EQ(ScaleFactor(-1), Number{1});
    EXPECT_EQ(ScaleFactor(static_cast<int>(kScales.size())), Number{1});
}

} // namespace
} // namespace calc
