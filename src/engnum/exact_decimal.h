#pragma once

#include "engnum/number.h"

#include <string>

namespace engnum {

// Exact decimal digits of round(|value| * 10^decimals), halves away from zero, computed from the
// binary value itself (no printf: its rounding is to even and follows the C library). The
// result holds at least decimals + 1 digits, so the caller can place the decimal separator.
// The value must be finite.
std::string ScaledDecimalDigits(Number value, int decimals);

// Exact decimal digits of a finite, non-negative integral value (any size).
std::string IntegerDigits(Number integralValue);

} // namespace engnum
