#pragma once

#include "engnum/number.h"

#include <string>
#include <string_view>

namespace calc {

// Fixed-point text with exactly `decimals` decimals, halves away from zero (see the .cpp for the
// exact steps), no grouping, no exponent, whatever the magnitude. The value must be finite.
std::string FormatFixed(Number value, int decimals, std::string_view decimalSeparator);

} // namespace calc
