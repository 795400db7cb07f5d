#include "calculators/key_rule.h"

namespace calc {

std::optional<char32_t> ApplyKeyRule(char32_t typed, const Separators& separators)
{
    if (typed == U',' || typed == U'.')
        typed = separators.decimal();

    const bool accepted = typed == kBackspace || typed == U'.' || (typed >= U'0' && typed <= U'9') ||
                          typed == separators.decimal();
    if (!accepted)
        return std::nullopt;
    return typed;
}

namespace {

// The byte length of a dropped mark at the start of text, 0 when none is there. All of them
// are the tab or three-byte sequences E2 80 xx and E2 81 xx.
std::size_t DroppedMarkLength(std::string_view text)
{
    if (text.front() == '\t')
        return 1;
    if (text.size() < 3 || text[0] != '\xe2')
        return 0;
    const auto second = static_cast<unsigned char>(text[1]);
    const auto third = static_cast<unsigned char>(text[2]);
    if (second != 0x80 && second != 0x81)
        return 0;
    if (third < 0x80 || third > 0xbf)
        return 0;
    const char32_t character = 0x2000 + ((second & 0x3f) << 6) + (third & 0x3f);
    return IsDroppedMark(character) ? 3 : 0;
}

} // namespace

std::string DropMarks(std::string_view text)
{
    std::string kept;
    kept.reserve(text.size());
    while (!text.empty()) {
        if (const std::size_t length = DroppedMarkLength(text)) {
            text.remove_prefix(length);
            continue;
        }
        kept += text.front();
        text.remove_prefix(1);
    }
    return kept;
}

} // namespace calc
