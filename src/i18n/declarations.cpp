#include "i18n/declarations.h"

#include <array>
#include <string>
#include <string_view>

namespace i18n {

namespace {

struct Builtin {
    std::string_view identifier;
    std::string_view text;
};

// Indexed by Decl::Id, up to the LED colours.
constexpr std::array<Builtin, Decl::ledstrings> kBuiltins{{
    {"declarations.mainformtitle", "Corvane.vx"},
    {"declarations.scalestring", "Échelle"},
    {"declarations.resultstring", "Résultats"},
    {"declarations.realstring", "Réel"},
    {"declarations.realunitstring", "m"},
    {"declarations.reducestring", "Réduit"},
    {"declarations.reduceunitstring", "mm"},
    {"declarations.aboutstring", "À propos..."},
    {"declarations.quitstring", "Quitter"},
    {"declarations.descriptionstring", "Calculatrice pour le modélisme ferroviaire."},
}};

} // namespace

StringGroup MakeDeclarations()
{
    std::vector<StringGroup::Entry> entries;
    entries.reserve(kBuiltins.size());
    for (const Builtin& b : kBuiltins)
        entries.push_back({std::string(b.identifier), std::string(b.text), std::string(b.text)});
    for (const calc::LedColour& colour : calc::kLedColours) {
        const std::string caption(colour.caption);
        entries.push_back({"declarations." + std::string(colour.identifier), caption, caption});
    }
    return StringGroup("declarations", std::move(entries));
}

} // namespace i18n
