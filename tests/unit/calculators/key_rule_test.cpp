#include "calculators/key_rule.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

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
        {U'\u200e', dot, std::nullopt},
        {U'\u202e', french, std::nullopt},
        {U'\u2069', dot, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("typed U+" + std::to_string(static_cast<unsigned>(c.typed)));
        EXPECT_EQ(ApplyKeyRule(c.typed, c.separators), c.expected);
    }
}

TEST(DropMarks, DropsTabsAndDirectionMarksOnly)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"12.5", "12.5"},
        {"\t1\t2\t", "12"},
        {"\u200e1.5\u200f", "1.5"},
        {"\u202a1\u202b2\u202c3\u202d4\u202e5", "12345"},
        {"\u20661\u20672\u20683\u2069", "123"},
        // The neighbours of the marks stay: zero-width space and joiners, the line and paragraph
        // separators, the narrow no-break space (a French thousands mark), the word joiner.
        {"1\u200b\u200c\u200d2", "1\u200b\u200c\u200d2"},
        {"1\u2028\u20292", "1\u2028\u20292"},
        {"1\u202f000\u2060\u2065\u206a", "1\u202f000\u2060\u2065\u206a"},
        // Other bytes are kept as they are, malformed UTF-8 and a mark cut short included.
        {"1\xe2\x80", "1\xe2\x80"},
        {"\xe2\x80\x8e\xe2\x80\xff", "\xe2\x80\xff"},
        {std::string("1\0\u202e2", 6), std::string("1\0"
                                                   "2",
                                                   3)},
        {"\r7\n", "\r7\n"},
    };
    for (const auto& [text, kept] : cases) {
        SCOPED_TRACE("text: \"" + text + "\"");
        EXPECT_EQ(DropMarks(text), kept);
    }
    // The table and the character test agree on every code point of the marks' blocks.
    for (char32_t c = 0x2000; c < 0x2070; ++c) {
        const std::string utf8{'\xe2', static_cast<char>(0x80 + ((c >> 6) & 0x3f)),
                               static_cast<char>(0x80 + (c & 0x3f))};
        EXPECT_EQ(DropMarks(utf8).empty(), IsDroppedMark(c)) << std::hex << static_cast<unsigned>(c);
    }
}

} // namespace
} // namespace calc
