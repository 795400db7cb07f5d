#pragma once

#include "calculators/separators.h"

#include <optional>

namespace calc {

inline constexpr char32_t kBackspace = 8;

// What a numeric field does with one typed character: "," and "." become the decimal separator;
// backspace, digits, "." and the separator go through; anything else is discarded (nullopt).
std::optional<char32_t> ApplyKeyRule(char32_t typed, const Separators& separators);

} // namespace calc
