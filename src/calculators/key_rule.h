#pragma once

#include "calculators/separators.h"

#include <optional>
#include <string>
#include <string_view>

namespace calc {

inline constexpr char32_t kBackspace = 8;

// What a numeric field does with one typed character: "," and "." become the decimal separator;
// backspace, digits, "." and the separator go through; anything else is discarded (nullopt).
std::optional<char32_t> ApplyKeyRule(char32_t typed, const Separators& separators);

// Characters a field drops however they arrive, as the key rule drops them when typed: the tab
// and the invisible marks that steer the direction of text (U+200E, U+200F, U+202A to U+202E,
// U+2066 to U+2069). A paste from a spreadsheet or a right-to-left page brings them along; kept,
// they would make a number unreadable, or show it reversed, with nothing on screen to say why.
constexpr bool IsDroppedMark(char32_t character)
{
    return character == U'\t' || character == U'\u200e' || character == U'\u200f' ||
           (character >= U'\u202a' && character <= U'\u202e') ||
           (character >= U'\u2066' && character <= U'\u2069');
}

// The UTF-8 text without its dropped marks; every other byte stays, malformed UTF-8 included.
std::string DropMarks(std::string_view text);

} // namespace calc
