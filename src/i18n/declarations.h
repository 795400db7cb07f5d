#pragma once

#include "calculators/led_colours.h"
#include "i18n/string_group.h"

#include <cstddef>

// The interface texts a translation can replace, in catalogue order: each one's identifier (after
// "declarations.") and its built-in French text. The LED colours follow them, from
// calc::kLedColours. Both the Decl positions and the built-in group come from this one list.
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

// Positions in the Declarations group.
namespace Decl {
#define CORVANE_DECLARATION_ID(name, text) name,
enum Id : std::size_t {
    CORVANE_DECLARATIONS(CORVANE_DECLARATION_ID)
    // One per entry of calc::kLedColours, in its order.
    ledstrings,
    count = ledstrings + calc::kLedColours.size()
};
#undef CORVANE_DECLARATION_ID
} // namespace Decl

// The interface texts, with their built-in French texts as current texts.
StringGroup MakeDeclarations();

} // namespace i18n
