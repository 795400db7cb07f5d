#pragma once

#include "engnum/number.h"

#include <string>
#include <string_view>

namespace engnum {

// Scales the value to the SI prefix that brings its magnitude into [1, 1000), writes the
// mantissa with the picture ("0.0", "0.00": minimum integer digits, decimals) rounded half away
// from zero, and returns it inside the prefix text ("2.54 m", "560.0 "). Zero gives "".
// decimalSeparator is the UTF-8 text of the locale's decimal mark. Never longer than 255 bytes
// (cut on a character boundary). A mantissa shown as zero carries no "-"; infinities and NaN
// give "INF ", "-INF " and "NAN ".
std::string FormatWithPrefix(std::string_view picture, Number value, std::string_view decimalSeparator = ".");

} // namespace engnum
