#pragma once

#include "calculators/separators.h"
#include "engnum/number.h"

#include <string_view>

namespace calc {

// The number a numeric field's text stands for. Only the first 32 bytes are looked at (never
// splitting a UTF-8 character); empty or "-" is 0. Throws ConversionError with the message
// "\"<cut text>\" is an invalid float" when the text is not a number, and a ConversionError with
// its own message when the value lies outside the extended range.
Number ReadFieldNumber(std::string_view text, const Separators& separators);

} // namespace calc
