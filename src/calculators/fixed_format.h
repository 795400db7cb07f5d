#pragma once

#include "calculators/separators.h"
#include "engnum/number.h"
#include "engnum/rational.h"

#include <string>
#include <string_view>

namespace calc {

// Fixed-point text with exactly `decimals` decimals, halves away from zero (see the .cpp for the
// exact steps), no grouping, no exponent, whatever the magnitude: the integer part of the
// largest extended value is written in all its 4933 digits. A negative value keeps its "-" even
// when it rounds to zero ("-0.0"); 0 decimals give no separator. A value that is not finite
// throws ResultRangeError: no infinity or NaN ever becomes a field's text.
std::string FormatFixed(Number value, int decimals, const Separators& separators);

// The same text for an exact value, rounded once, halves away from zero: 117.45 with 1 decimal
// is "117.5". A value whose extended rounding would be infinite throws ResultRangeError, as the
// Number it stands for would.
std::string FormatFixed(const engnum::Rational& value, int decimals, const Separators& separators);

// Which way a limit rounds at the decimals shown: a least value up (towards +infinity), so that
// what is built from it still holds, a greatest value down (towards -infinity).
enum class Rounding { up, down };

// The exact value rounded once in that direction: 100/29 with 2 decimals up is "3.45", 4.35 with
// 1 decimal down is "4.3"; a value already on the grid stays as it is. The sign is the rounded
// value's. Throws ResultRangeError as above.
std::string FormatFixed(const engnum::Rational& value, int decimals, const Separators& separators,
                        Rounding rounding);

// The integer nearest below (down) or above (up) an exact value.
engnum::BigInteger Floor(const engnum::Rational& value);
engnum::BigInteger Ceiling(const engnum::Rational& value);

} // namespace calc
