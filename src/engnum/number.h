#pragma once

#include <limits>

// Every value the calculators read, compute and show is an x87 extended number: 64-bit
// significand, 15-bit exponent, every operation rounded to nearest, ties to even. The results
// they display depend on that significand to the last digit.
//
// Where long double is that format (x86 with GCC, Clang or MinGW) it is used directly. Elsewhere
// (MSVC, 64-bit ARM, Apple silicon), or when CORVANE_SOFT_EXTENDED is set to 1, Number is the same
// format in software: Boost.Multiprecision's binary floating point with a 64-bit significand and
// the same exponent range, expression templates off so that each operation rounds on its own.
// The build defines CORVANE_SOFT_EXTENDED (see cmake/CorvaneNumber.cmake).
//
// One difference remains: the software type has no subnormals. A result below the normal range
// (2^-16382, about 3.36e-4932) becomes zero with its sign, where the hardware keeps a subnormal.
// Only a pasted exponent can take the calculators' values there.
//
// Write code for both: no long double literals as values of Number (use 1.43_num from
// engnum/number_ops.h, or integers), no std:: maths called on a Number (use the functions of
// number_ops.h), no constexpr Number.

#if defined(CORVANE_SOFT_EXTENDED) && CORVANE_SOFT_EXTENDED

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <boost/version.hpp>

#include <cstdint>

// Boost 1.74 cuts instead of rounding a subtrahend below half a unit in the last place, so
// 64.27142857142857... - 3.3e-18 comes out one unit low; 1.81 rounds it like the hardware.
static_assert(BOOST_VERSION >= 108100, "the software Number needs Boost 1.81 or later");

using Number = boost::multiprecision::number<
    boost::multiprecision::backends::cpp_bin_float<64, boost::multiprecision::backends::digit_base_2, void,
                                                   std::int16_t, -16382, 16383>,
    boost::multiprecision::et_off>;

static_assert(std::numeric_limits<Number>::digits == 64 && std::numeric_limits<Number>::radix == 2,
              "the software Number must have the 64-bit significand of the extended format");

#else

using Number = long double;

static_assert(std::numeric_limits<Number>::digits == 64 && std::numeric_limits<Number>::radix == 2 &&
                  std::numeric_limits<Number>::max_exponent == 16384 &&
                  std::numeric_limits<Number>::min_exponent == -16381,
              "Number must be the 80-bit extended format (64-bit significand); "
              "this compiler's long double is not: configure with -DCORVANE_SOFT_EXTENDED=ON");

#endif
