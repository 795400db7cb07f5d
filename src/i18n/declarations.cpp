#include "i18n/declarations.h"

#include <array>
#include <string_view>

namespace i18n {

namespace {

struct Builtin {
    std::string_view identifier;
    std::string_view text;
};

// Indexed by Decl::Id.
constexpr std::array<Builtin, Decl::count> kBuiltins{{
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
    {"declarations.irledstring", "Infra-rouge (1.6V)"},
    {"declarations.redledstring", "Rouge (1.7V)"},
    {"declarations.orangeledstring", "Orange (2.0V)"},
    {"declarations.yellowledstring", "Jaune (2.1V)"},
    {"declarations.greenledstring", "Verte (2.3V)"},
    {"declarations.bluledstring", "Bleue (2.6V)"}, // "blu" is the identifier translators already use
    {"declarations.violetledstring", "Violet (2.8V)"},
    {"declarations.uvledstring", "Ultra-violet (3.1V)"},
    {"declarations.whiteledstring", "Blanc (3.5V)"},
}};

} // namespace

StringGroup MakeDeclarations()
{
    std::vector<StringGroup::Entry> entries;
    entries.reserve(kBuiltins.size());
    for (const Builtin& b : kBuiltins)
        entries.push_back({std::string(b.identifier), std::string(b.text), std::string(b.text)});
    return StringGroup("declarations", std::move(entries));
}

} // namespace i18n
