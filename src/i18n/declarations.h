#pragma once

#include "calculators/led_colours.h"
#include "i18n/string_group.h"

#include <cstddef>

namespace i18n {

// Positions in the Declarations group, in catalogue order.
namespace Decl {
enum Id : std::size_t {
    mainformtitle,
    scalestring,
    resultstring,
    realstring,
    realunitstring,
    reducestring,
    reduceunitstring,
    aboutstring,
    quitstring,
    descriptionstring,
    // The LED colours follow, one per entry of calc::kLedColours, in its order.
    ledstrings,
    count = ledstrings + calc::kLedColours.size()
};
} // namespace Decl

// The nineteen interface texts, with their built-in French texts as current texts.
StringGroup MakeDeclarations();

} // namespace i18n
