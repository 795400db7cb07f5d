#pragma once

#include "engnum/number.h"

#include <string>

namespace engnum {

// Exact decimal digits of round(|value| * 10^decimals), halves away from zero, computed from the
// binary value itself (no printf: its rounding is to even and follows the C library). The
// result holds at least decimals + 1 digits, so the caller can place the decimal separator.
// The value must be finite. A negative count of decimals counts as 0; a non-finite value gives
// the empty text rather than undefined behaviour.
std::string ScaledDecimalDigits(Number value, int decimals);

// Exact decimal digits of a finite, non-negative integral value (any size).
// A fractional part is rounded half away from zero and the sign ignored, as above.
std::string IntegerDigits(Number integralValue);

// 10^e as the nearest extended value: exact for 0 <= e <= 27 (5^27 still fits the 64-bit
// significand), correctly rounded above that, and 1 divided by 10^-e for negative e.
Number PowerOfTen(int e);

} // namespace engnum
