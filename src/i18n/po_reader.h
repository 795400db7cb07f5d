#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace i18n {

// What one PO file offers for look-up: translations keyed by the entry's identifier (from its
// "#: " reference line, colons read as full stops, lower-cased) and by its msgid. Only entries
// with an identifier, a non-empty translation and no msgctxt are kept (a message in a context
// answers only look-ups in that context, and the program makes none); for a repeated key the
// first wins.
struct PoTables {
    std::map<std::string, std::string, std::less<>> byIdentifier;
    std::map<std::string, std::string, std::less<>> bySource;
};

// The keys a program looks up: lower-case identifiers and built-in texts.
struct PoKeys {
    std::set<std::string, std::less<>> identifiers;
    std::set<std::string, std::less<>> sources;
};

// Tolerant reader: never throws on bad content. Lines it does not understand are skipped, the
// header's charset is ignored and every byte is kept as read (the files are UTF-8). An entry
// left untranslated borrows the first translation of its msgid, copied only into a table that
// keeps it: ReadPo(content, wanted) costs in proportion to the content.
PoTables ReadPo(std::string_view content);
// The same, keeping only the entries whose key is wanted: a file of many entries costs no
// memory beyond its reading.
PoTables ReadPo(std::string_view content, const PoKeys& wanted);

// Identifiers are ASCII; bytes of UTF-8 sequences pass through unchanged.
std::string LowerAscii(std::string_view text);

} // namespace i18n
