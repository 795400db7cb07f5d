#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace i18n {

// A group of localisable texts. Each has a lower-case identifier ("declarations.quitstring"),
// a built-in text and a current text; readers always take the current text.
class StringGroup {
public:
    struct Entry {
        std::string identifier;
        std::string defaultText;
        std::string currentText;
    };

    StringGroup(std::string name, std::vector<Entry> entries);

    const std::string& name() const { return m_name; }
    std::span<const Entry> entries() const { return m_entries; }
    std::size_t size() const { return m_entries.size(); }

    const std::string& current(std::size_t index) const { return m_entries.at(index).currentText; }
    void setCurrent(std::size_t index, std::string text)
    {
        m_entries.at(index).currentText = std::move(text);
    }

private:
    std::string m_name;
    std::vector<Entry> m_entries;
};

} // namespace i18n
