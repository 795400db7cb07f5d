#pragma once

#include "calculators/separators.h"
#include "engnum/number.h"
#include "engnum/rational.h"

#include <string_view>

namespace calc {

// The number a numeric field's text stands for, read whole, whatever its length, without the
// marks the field drops (tabs and direction marks, see IsDroppedMark); empty or "-" is 0.
// Throws ConversionError with the message "\"<cut text>\" is an invalid float" when the text is
// not a number, and a ConversionError with the message
// "\"<cut text>\" is too large to be read as a number" when its magnitude lies above
// the extended range. A value below the range reads as the nearest extended value (a subnormal,
// or zero with the text's sign; with the software Number, which has no subnormals, zero with the
// text's sign where long double would give a subnormal). The conversion is correctly rounded
// and ignores the C locale. The cut text in a message is the first 32 bytes of the text without
// its dropped marks, as the field shows it, never splitting a UTF-8 character.
Number ReadFieldNumber(std::string_view text, const Separators& separators);

// The exact value of the same text, for figures computed without π: ReadFieldNumber's rules and
// its errors for the same texts (empty or "-" is 0, the same ConversionError messages). A value
// below 10^-4952, which ReadFieldNumber reads as zero, is 0 here too.
engnum::Rational ReadFieldRational(std::string_view text, const Separators& separators);

} // namespace calc
