/*
 * Moves a name and its entries into a new group.
 */
#include "i18n/string_group.h"

#include <utility>

namespace i18n {

StringGroup::StringGroup(std::string name, std::vector<Entry> entries)
    : m_name(std::move(name)), m_entries(std::move(entries))
{}

} // namespace i18n
