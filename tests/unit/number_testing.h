#pragma once

// What the library tests need to work with either kind of Number (see src/engnum/number.h).

#include "engnum/number_ops.h"

#include <cstdint>
#include <cstdio>
#include <iomanip>
#include <limits>
#include <sstream>
#include <string>

namespace number_testing {

using namespace engnum::literals;

// Where long double is the x87 extended format, the C library (printf's exact expansions,
// strtold's correctly rounded reading) is a reference independent of the code under test, and a
// Number converts to and from long double exactly in the normal range.
inline constexpr bool kLongDoubleIsExtended =
    std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::max_exponent == 16384;

#define SKIP_UNLESS_LONG_DOUBLE_IS_EXTENDED()                                                                \
    do {                                                                                                     \
        if (!::number_testing::kLongDoubleIsExtended) {                                                      \
            GTEST_SKIP() << "the C library's long double is not the extended format here";                   \
        }                                                                                                    \
    } while (false)

// The value written with 21 significant digits, for failure messages.
inline std::string Show(const Number& value)
{
    std::ostringstream out;
    out << std::setprecision(21) << value;
    return out.str();
}

// significand * 2^exponent, exact: a reference value that depends on no reader.
inline Number Exact(std::uint64_t significand, int exponent)
{
    return engnum::Ldexp(Number(significand), exponent);
}

// The least positive value: the least subnormal where Number has subnormals, the least normal
// value with the software type.
inline Number LeastPositive()
{
    return std::numeric_limits<Number>::has_denorm == std::denorm_present
               ? std::numeric_limits<Number>::denorm_min()
               : std::numeric_limits<Number>::min();
}

// printf of the value as a long double; only where kLongDoubleIsExtended.
inline std::string Printed(const char* format, const Number& value, int digits)
{
    const auto extended = static_cast<long double>(value);
    const int size = std::snprintf(nullptr, 0, format, digits, extended);
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, digits, extended);
    text.pop_back();
    return text;
}

} // namespace number_testing
