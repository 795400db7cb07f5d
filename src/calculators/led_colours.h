#pragma once

#include "calculators/list_table.h"

#include <array>
#include <string_view>

namespace calc {

// One LED colour of the list: the identifier of its text in the translation files, its built-in
// French caption, and its forward voltage in tenths of a volt, which the caption also shows.
struct LedColour {
    std::string_view identifier;
    std::string_view caption;
    int forwardTenths;
};

// In the order of the colour list of the LED tab.
inline constexpr auto kLedColours = std::to_array<LedColour>({
    {"irledstring", "Infra-rouge (1.6V)", 16},
    {"redledstring", "Rouge (1.7V)", 17},
    {"orangeledstring", "Orange (2.0V)", 20},
    {"yellowledstring", "Jaune (2.1V)", 21},
    {"greenledstring", "Verte (2.3V)", 23},
    {"bluledstring", "Bleue (2.6V)", 26}, // "blu" is the identifier translators already use
    {"violetledstring", "Violet (2.8V)", 28},
    {"uvledstring", "Ultra-violet (3.1V)", 31},
    {"whiteledstring", "Blanc (3.5V)", 35},
});

// The position in the list of the colour whose text has this identifier; a wrong identifier does
// not compile.
consteval int LedColourIndex(std::string_view identifier)
{
    return ListIndex(kLedColours, &LedColour::identifier, identifier);
}

// Red, also taken when no colour is selected.
inline constexpr int kFallbackLedColour = LedColourIndex("redledstring");

} // namespace calc
