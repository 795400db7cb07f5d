/*
 * Expands the header's one text list into group entries, then appends the caller's item texts, so
 * entry positions match the Decl ids.
 */
#include "i18n/declarations.h"

#include <string>

namespace i18n {

StringGroup MakeDeclarations(std::span<const ItemText> itemTexts)
{
    std::vector<StringGroup::Entry> entries;
    // Decl ids count from 0, so ledstrings equals the number of fixed texts.
    entries.reserve(Decl::ledstrings + itemTexts.size());
    const auto add = [&entries](const std::string& name, const std::string& text) {
        entries.push_back({"declarations." + name, text, text});
    };
#define CORVANE_DECLARATION_ENTRY(name, text) add(#name, text);
    CORVANE_DECLARATIONS(CORVANE_DECLARATION_ENTRY)
#undef CORVANE_DECLARATION_ENTRY
    for (const ItemText& item : itemTexts)
        add(std::string(item.name), std::string(item.text));
    return StringGroup("declarations", std::move(entries));
}

} // namespace i18n
