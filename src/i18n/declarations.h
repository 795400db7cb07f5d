#pragma once

#include "i18n/string_group.h"

#include <cstddef>
#include <span>
#include <string_view>

// The interface texts a translation can replace, in catalogue order: each one's identifier (after
// "declarations.") and its built-in French text. The texts of list items the window passes in
// (the LED colours) follow them. Both the Decl positions and the built-in group come from this
// one list.
#define CORVANE_DECLARATIONS(X)                                                                              \
    X(mainformtitle, "Corvane.vx")                                                                           \
    X(scalestring, "Échelle")                                                                                \
    X(resultstring, "Résultats")                                                                             \
    X(realstring, "Réel")                                                                                    \
    X(realunitstring, "m")                                                                                   \
    X(reducestring, "Réduit")                                                                                \
    X(reduceunitstring, "mm")                                                                                \
    X(aboutstring, "À propos...")                                                                            \
    X(quitstring, "Quitter")                                                                                 \
    X(descriptionstring, "Calculatrice pour le modélisme ferroviaire.")

namespace i18n {

// A translatable text of a list item, from the window's table of that list: its name after
// "declarations." and its built-in text.
struct ItemText {
    std::string_view name;
    std::string_view text;
};

// Positions in the Declarations group.
namespace Decl {
#define CORVANE_DECLARATION_ID(name, text) name,
enum Id : std::size_t {
    CORVANE_DECLARATIONS(CORVANE_DECLARATION_ID)
    // The first of the item texts, the LED colours in the order of their list.
    ledstrings
};
#undef CORVANE_DECLARATION_ID
} // namespace Decl

// The interface texts, with their built-in French texts as current texts, then the item texts.
StringGroup MakeDeclarations(std::span<const ItemText> itemTexts);

} // namespace i18n
