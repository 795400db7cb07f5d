#include "calculators/scale.h"

#include "calculators/errors.h"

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
    {15, kModelToReal, "1500", "1.500"},
};

std::string Frenchified(std::string text)
{
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

TEST(ConvertScale, BothDirectionsForEveryScale)
{
    const Separators dot{U'.', U','};
    for (const auto& c : kScaleCases) {
        SCOPED_TRACE("item " + std::to_string(c.item) + " input \"" + c.input + "\"");
        EXPECT_EQ(ConvertScale(c.item, c.reduceInput, c.input, dot), c.output);
    }
}

TEST(ConvertScale, FrenchSeparatorsInAndOut)
{
    for (const Separators french : {Separators{U',', U' '}, Separators{U',', U'.'}}) {
        for (const auto& c : kScaleCases) {
            SCOPED_TRACE("item " + std::to_string(c.item) + " input \"" + c.input + "\"");
            EXPECT_EQ(ConvertScale(c.item, c.reduceInput, Frenchified(c.input), french),
                      Frenchified(c.output));
        }
    }
}

TEST(ConvertScale, BadTextRaisesTheConversionError)
{
    const Separators dot{U'.', U','};
    try {
        ConvertScale(10, kRealToModel, "1..2", dot);
        FAIL() << "no error";
    } catch (const ConversionError& error) {
        EXPECT_STREQ(error.what(), "\"1..2\" is an invalid float");
    }
    EXPECT_THROW(ConvertScale(10, kModelToReal, "2.5", Separators{U',', U' '}), ConversionError);
}

TEST(ConvertScale, ResultBeyondTheExtendedRangeThrows)
{
    const Separators dot{U'.', U','};
    // Each input reads fine; only the product or quotient overflows.
    EXPECT_THROW(ConvertScale(0, kRealToModel, "1e4930", dot), ResultRangeError);
    EXPECT_THROW(ConvertScale(14, kModelToReal, "1e4932", dot), ResultRangeError);
    EXPECT_THROW(ConvertScale(12, kModelToReal, "-1e4932", dot), ResultRangeError);
    // Large but finite results are written out in full, never with an exponent.
    // 2^70 metres, exact in extended precision, and so is its product by 1000.
    EXPECT_EQ(ConvertScale(0, kRealToModel, "1180591620717411303424", dot),
              "1180591620717411303424000.0");
}

} // namespace
} // namespace calc
