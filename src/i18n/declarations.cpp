#include "i18n/declarations.h"

#include <string>

namespace i18n {

StringGroup MakeDeclarations()
{
    std::vector<StringGroup::Entry> entries;
    entries.reserve(Decl::count);
    const auto add = [&entries](const std::string& name, const std::string& text) {
        entries.push_back({"declarations." + name, text, text});
    };
#define CORVANE_DECLARATION_ENTRY(name, text) add(#name, text);
    CORVANE_DECLARATIONS(CORVANE_DECLARATION_ENTRY)
#undef CORVANE_DECLARATION_ENTRY
    for (const calc::LedColour& colour : calc::kLedColours)
        add(std::string(colour.identifier), std::string(colour.caption));
    return StringGroup("declarations", std::move(entries));
}

} // namespace i18n
