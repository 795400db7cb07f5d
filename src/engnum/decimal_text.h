#pragma once

#include <optional>
#include <string_view>

namespace engnum {

// The parts of a text of the form [+-]digits[.digits][(E|e)[+-]digits], with at least one digit
// before or after the point: the one grammar every reader of a decimal text takes.
struct DecimalText {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    bool negativeExponent = false;
    std::string_view exponentDigits;
};

// The parts of the whole text, or nothing when it is not of that form (no blanks, the point is '.').
std::optional<DecimalText> MatchDecimal(std::string_view text);

// The written exponent, saturated at ±10^15: beyond that the value is zero or too large anyway,
// since no text held in memory has enough digits to bring it back into range.
long long SaturatedExponent(const DecimalText& parts);

// Decimal exponent of the leading significant digit; 0 for a zero.
long long LeadingDigitExponent(const DecimalText& parts);

} // namespace engnum
