#pragma once

#include <string>

namespace calc {

// The locale's number marks, as the window reads them. One character each.
struct Separators {
    char32_t decimal = U'.';
    char32_t thousands = U',';
};

// UTF-8 text of one character.
std::string ToUtf8(char32_t c);

} // namespace calc
