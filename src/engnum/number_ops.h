#pragma once

// What the calculators do with a Number beyond + - * / and comparisons, written once for both
// kinds of Number (long double, or the software extended type; see number.h). std::isfinite,
// std::fabs, std::ldexp and the like take no software Number, and Boost's functions no long
// double: each function here calls the right one.

#include "engnum/number.h"

#include <cmath>
#include <cstdint>
#include <string_view>

namespace engnum {

// Figures of the extended format itself. numeric_limits counts the software type's exponents
// its own way (its max_exponent10 is 4816, for one), so code that needs a range uses these.
inline constexpr int kMaxDecimalExponent = 4932;  // the largest finite value is about 1.19e4932
inline constexpr int kMinNormalExponent = -16382; // the least normal value is 2^-16382

#if defined(CORVANE_SOFT_EXTENDED) && CORVANE_SOFT_EXTENDED

inline constexpr bool kSoftwareNumber = true;

inline bool IsFinite(const Number& v) { return boost::multiprecision::isfinite(v); }
inline bool IsNan(const Number& v) { return boost::multiprecision::isnan(v); }
inline bool IsInf(const Number& v) { return boost::multiprecision::isinf(v); }
inline bool SignBit(const Number& v) { return boost::multiprecision::signbit(v); }
inline Number Abs(const Number& v) { return boost::multiprecision::abs(v); }
inline Number Trunc(const Number& v) { return boost::multiprecision::trunc(v); }
inline Number Ldexp(const Number& v, int e) { return boost::multiprecision::ldexp(v, e); }
inline Number Frexp(const Number& v, int* e) { return boost::multiprecision::frexp(v, e); }
inline Number NextAfter(const Number& from, const Number& toward)
{
    return boost::multiprecision::nextafter(from, toward);
}
// The integral part; it must fit the result type.
inline int TruncToInt(const Number& v) { return v.convert_to<int>(); }
inline std::uint64_t TruncToUint64(const Number& v) { return v.convert_to<std::uint64_t>(); }

#else

inline constexpr bool kSoftwareNumber = false;

inline bool IsFinite(Number v) { return std::isfinite(v); }
inline bool IsNan(Number v) { return std::isnan(v); }
inline bool IsInf(Number v) { return std::isinf(v); }
inline bool SignBit(Number v) { return std::signbit(v); }
inline Number Abs(Number v) { return std::fabs(v); }
inline Number Trunc(Number v) { return std::trunc(v); }
inline Number Ldexp(Number v, int e) { return std::ldexp(v, e); }
inline Number Frexp(Number v, int* e) { return std::frexp(v, e); }
inline Number NextAfter(Number from, Number toward) { return std::nextafter(from, toward); }
// The integral part; it must fit the result type.
inline int TruncToInt(Number v) { return static_cast<int>(v); }
inline std::uint64_t TruncToUint64(Number v) { return static_cast<std::uint64_t>(v); }

#endif

// π rounded to nearest in the extended format: 0xC90FDAA22168C235 x 2^-62, the value of the x87
// FLDPI instruction. Built from its bits, so both kinds of Number hold the same value.
Number Pi();

// base^(numerator / denominator) for a positive, finite base and a positive denominator, to about
// one unit in the last place, from + - * / alone, so that both kinds of Number give the same
// bits (the C library's pow differs between platforms and takes no software Number). Meant for
// powers that stay well inside the range: base^|numerator| must be finite.
Number RationalPower(Number base, int numerator, int denominator);

enum class DecimalStatus {
    ok,
    tooLarge, // the magnitude rounds above the largest finite value
    invalid,  // not of the form below
};

struct DecimalRead {
    Number value = 0;
    DecimalStatus status = DecimalStatus::ok;
};

// The nearest Number to a decimal text of the form [+-]digits[.digits][(e|E)[+-]digits], with at
// least one digit before or after the point; nothing else (no blanks, no "inf"), the point is
// always '.'. Correctly rounded, ties to even, whatever the C locale, for any count of digits
// and any exponent. A value below the least subnormal gives zero with the text's sign; one in
// the subnormal range gives the subnormal where Number has them and zero with the text's sign
// where it has not (the software type); the value is 0 when the status is not ok.
DecimalRead ReadDecimal(std::string_view text);

namespace literals {

// 0.00254_num: the nearest Number to the literal's decimal text, read by ReadDecimal, so that a
// constant is the same value whatever long double is (0.00254L would be rounded to the
// platform's long double first, and to Number after that). Throws std::invalid_argument for a
// text that ReadDecimal does not take (hexadecimal, digit separators) and std::out_of_range for a
// value beyond the format.
Number operator""_num(const char* literal);

} // namespace literals

} // namespace engnum
