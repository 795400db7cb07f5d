#pragma once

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
    irledstring,
    redledstring,
    orangeledstring,
    yellowledstring,
    greenledstring,
    bluledstring,
    violetledstring,
    uvledstring,
    whiteledstring,
    count
};
} // namespace Decl

// The nineteen interface texts, with their built-in French texts as current texts.
StringGroup MakeDeclarations();

} // namespace i18n
