#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace calc {

// One character as UTF-8, held in place. A character that is no Unicode scalar value becomes the
// replacement character, so that any mark the platform hands over gives valid UTF-8.
class Utf8Character {
public:
    constexpr explicit Utf8Character(char32_t c)
    {
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = 0xFFFD;
        if (c < 0x80) {
            put(c);
        } else if (c < 0x800) {
            put(0xC0 | (c >> 6));
            put(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            put(0xE0 | (c >> 12));
            put(0x80 | ((c >> 6) & 0x3F));
            put(0x80 | (c & 0x3F));
        } else {
            put(0xF0 | (c >> 18));
            put(0x80 | ((c >> 12) & 0x3F));
            put(0x80 | ((c >> 6) & 0x3F));
            put(0x80 | (c & 0x3F));
        }
    }
    constexpr std::string_view text() const { return {m_bytes.data(), m_size}; }

private:
    constexpr void put(char32_t byte) { m_bytes[m_size++] = static_cast<char>(byte); }

    std::array<char, 4> m_bytes{};
    std::size_t m_size = 0;
};

// The locale's number marks, one character each, as the window takes them from the locale. Each
// is also kept as UTF-8, converted once here, for reading fields and writing results.
class Separators {
public:
    constexpr Separators() : Separators(U'.', U',') {}
    constexpr Separators(char32_t decimal, char32_t thousands)
        : m_decimal(decimal), m_thousands(thousands), m_decimalText(decimal), m_thousandsText(thousands)
    {}

    constexpr char32_t decimal() const { return m_decimal; }
    constexpr char32_t thousands() const { return m_thousands; }
    constexpr std::string_view decimalText() const { return m_decimalText.text(); }
    constexpr std::string_view thousandsText() const { return m_thousandsText.text(); }

private:
    char32_t m_decimal;
    char32_t m_thousands;
    Utf8Character m_decimalText;
    Utf8Character m_thousandsText;
};

} // namespace calc
