#include "calculators/key_rule.h"

#include <gtest/gtest.h>

#include <string>

namespace calc {
namespace {

struct KeyCase {
    char32_t typed;
    Separators separators;
    std::optional<char32_t> expected;
};

TEST(ApplyKeyRule, LetsThroughOnlyWhatMakesAnUnsignedDecimal)
{
    const Separators dot{U'.', U','};
    const Separators french{U',', U' '};
    const Separators arabic{U'\u066b', U'\u066c'};
    const KeyCase cases[] = {
        {kBackspace, dot, kBackspace},
        {U'0', dot, U'0'},
        {U'5', french, U'5'},
        {U'9', dot, U'9'},
        {U'.', dot, U'.'},
        {U',', dot, U'.'},
        {U'.', french, U','},
        {U',', french, U','},
        {U'.', arabic, U'\u066b'},
        {U',', arabic, U'\u066b'},
        // The separator typed as itself (a keyboard that has it) goes through.
        {U'\u066b', arabic, U'\u066b'},
        {U'\u066b', dot, std::nullopt},
        {U'a', dot, std::nullopt},
        {U'e', dot, std::nullopt},
        {U'E', dot, std::nullopt},
        {U'+', dot, std::nullopt},
        {U'-', french, std::nullopt},
        {U' ', french, std::nullopt},
        {U'\r', dot, std::nullopt},
        {U'\t', dot, std::nullopt},
        {U'\x7f', dot, std::nullopt},
        {U'/', dot, std::nullopt},
        {U':', dot, std::nullopt},
        {U'\u00b5', dot, std::nullopt},
        {U'\u0665', dot, std::nullopt}, // an Arabic-Indic digit is not one of "0" to "9"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("typed U+" + std::to_string(static_cast<unsigned>(c.typed)));
        EXPECT_EQ(ApplyKeyRule(c.typed, c.separators), c.expected);
    }
}

} // namespace
} // namespace calc
