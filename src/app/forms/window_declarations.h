#pragma once

#include "calculators/led_colours.h"
#include "i18n/declarations.h"

#include <array>

// The LED colours' captions as translatable texts, from the colour table: the interface texts
// know no table of the calculators, the window hands them over.
inline constexpr auto kLedColourTexts = [] {
    std::array<i18n::ItemText, calc::kLedColours.size()> texts{};
    for (std::size_t item = 0; item < texts.size(); ++item)
        texts[item] = {calc::kLedColours[item].identifier, calc::kLedColours[item].caption};
    return texts;
}();

// The texts of the two windows, built-in French as current texts; the LED colours start at
// i18n::Decl::ledstrings, in the order of their list.
inline i18n::StringGroup MakeWindowDeclarations() { return i18n::MakeDeclarations(kLedColourTexts); }
