#pragma once

#include "engnum/number.h"
#include "engnum/number_ops.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <string>
#include <string_view>

namespace engnum {

// Exact figures: a fraction of two big integers, always in lowest terms, for the results that
// involve no π, so that a value typed as 117.45 stays 117.45 and its half rounds away from zero.
// Expression templates are off so that `auto` never holds an unevaluated expression.
using BigInteger =
    boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;
using Rational =
    boost::multiprecision::number<boost::multiprecision::cpp_rational_backend, boost::multiprecision::et_off>;

struct RationalRead {
    Rational value = 0;
    DecimalStatus status = DecimalStatus::ok;
};

// The exact value of a decimal text, taking the same texts as ReadDecimal with the same status
// for each: invalid for the same texts, tooLarge exactly when the magnitude rounds above the
// largest extended value. A non-zero value below 10^-4952, which every Number reads as zero,
// reads as 0 (a rational has no signed zero): the integers never grow past the text's own digits
// and about 16,500 bits, whatever exponent is pasted. The value is 0 when the status is not ok.
RationalRead ReadDecimalRational(std::string_view text);

// Whether rounding the value to the extended format gives a finite number: its magnitude lies
// below 2^16384 - 2^16319, the point where round to nearest goes to infinity.
bool FitsExtendedRange(const Rational& value);

// The nearest Number to numerator / denominator, both positive, ties to even: infinity beyond the
// range; below the normal range the x87 subnormal, or zero with the software Number.
Number NearestNumber(BigInteger numerator, BigInteger denominator);

// The nearest Number, ties to even: infinity with the value's sign beyond the range; below the
// normal range the x87 subnormal, or zero with the software Number, as its arithmetic gives.
Number ToNumber(const Rational& value);

// Exact decimal digits of round(|value| x 10^decimals), halves away from zero, with at least
// decimals + 1 digits so the caller can place the separator. A negative count counts as 0.
std::string ScaledDecimalDigits(const Rational& value, int decimals);

} // namespace engnum
