#include "engnum/number_ops.h"

#include "engnum/decimal_text.h"
#include "engnum/rational.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#if defined(CORVANE_SOFT_EXTENDED) && CORVANE_SOFT_EXTENDED
#include <boost/multiprecision/cpp_int.hpp>
#else
#include <charconv>
#include <system_error>
#if defined(__MINGW32__)
#include <cerrno>
#include <clocale>
#include <cstdlib>
#endif
#if defined(__GLIBC__)
#include <locale.h>
#include <stdlib.h>
#endif
#endif

namespace engnum {
namespace {

// Not called by the MinGW reader, which gets signed zeros from strtold.
[[maybe_unused]] Number SignedZero(bool negative)
{
    const Number zero = 0;
    return negative ? -zero : zero;
}

#if defined(CORVANE_SOFT_EXTENDED) && CORVANE_SOFT_EXTENDED

using boost::multiprecision::cpp_int;

// The exact value digits * 10^exponent as the quotient of two big integers, rounded once to the
// 64-bit significand (fewer bits where the x87 unit would give a subnormal), ties to even.
DecimalRead ReadExactly(const DecimalText& parts)
{
    cpp_int numerator = 0;
    long long digitCount = 0; // significant digits, from the first non-zero one
    // Digits go in 19 at a time (10^19 fits 64 bits): a long paste costs 19 times fewer
    // big-integer steps.
    constexpr std::uint64_t kChunkScale[] = {1u,
                                             10u,
                                             100u,
                                             1000u,
                                             10000u,
                                             100000u,
                                             1000000u,
                                             10000000u,
                                             100000000u,
                                             1000000000u,
                                             10000000000u,
                                             100000000000u,
                                             1000000000000u,
                                             10000000000000u,
                                             100000000000000u,
                                             1000000000000000u,
                                             10000000000000000u,
                                             100000000000000000u,
                                             1000000000000000000u,
                                             10000000000000000000u};
    std::uint64_t chunk = 0;
    int chunkDigits = 0;
    const auto flush = [&] {
        numerator *= kChunkScale[chunkDigits];
        numerator += chunk;
        chunk = 0;
        chunkDigits = 0;
    };
    for (const std::string_view digits : {parts.integerDigits, parts.fractionDigits}) {
        for (const char c : digits) {
            if (digitCount == 0 && c == '0')
                continue;
            chunk = chunk * 10u + static_cast<unsigned>(c - '0');
            ++digitCount;
            if (++chunkDigits == 19)
                flush();
        }
    }
    flush();
    if (numerator == 0)
        return {SignedZero(parts.negative), DecimalStatus::ok};

    const long long leading = LeadingDigitExponent(parts);
    // 10^4933 is beyond the largest value (1.19e4932) whatever the digits.
    if (leading > kMaxDecimalExponent)
        return {0, DecimalStatus::tooLarge};
    // Below 10^-4952 the value is under half the least subnormal (3.6e-4951): zero for both kinds.
    if (leading < -(kMaxDecimalExponent + 20))
        return {SignedZero(parts.negative), DecimalStatus::ok};

    // value = numerator / denominator exactly; the exponents are now within a few thousand of the
    // count of digits.
    const long long exponent = leading - digitCount + 1;
    cpp_int denominator = 1;
    if (exponent >= 0)
        numerator *= boost::multiprecision::pow(cpp_int(10), static_cast<unsigned>(exponent));
    else
        denominator = boost::multiprecision::pow(cpp_int(10), static_cast<unsigned>(-exponent));

    const Number magnitude = NearestNumber(BigInteger(numerator), BigInteger(denominator));
    if (!IsFinite(magnitude))
        return {0, DecimalStatus::tooLarge};
    if (magnitude == 0)
        return {SignedZero(parts.negative), DecimalStatus::ok};
    return {parts.negative ? -magnitude : magnitude, DecimalStatus::ok};
}

#else

#if defined(__MINGW32__)

// MinGW's libstdc++ has no uselocale, so its from_chars reads a long double through a double:
// 0.1 would lose eleven bits. MinGW's strtold reads all 64 bits but takes the C locale's decimal
// mark, so the point is swapped for that mark first.
DecimalRead ReadWithTheLibrary(std::string_view number, const DecimalText& parts)
{
    std::string text(number);
    const std::string_view mark = std::localeconv()->decimal_point;
    if (const auto point = text.find('.'); point != std::string::npos && mark != ".")
        text.replace(point, 1, mark);
    errno = 0;
    char* end = nullptr;
    const Number value = std::strtold(text.c_str(), &end);
    if (end != text.c_str() + text.size())
        return {0, DecimalStatus::invalid};
    if (errno == ERANGE && LeadingDigitExponent(parts) > 0)
        return {0, DecimalStatus::tooLarge};
    return {value, DecimalStatus::ok}; // below the normal range: the nearest subnormal or zero
}

#else

// The nearest extended value of a text whose value lies below the normal range. libstdc++'s
// from_chars reports every subnormal result as out of range, so glibc's strtold is asked
// directly, in the "C" locale so that the point is the decimal mark whatever the program's locale.
Number ReadBelowNormalRange(std::string_view number, bool negative)
{
#if defined(__GLIBC__)
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    if (cLocale != locale_t{}) {
        const std::string terminated(number);
        return strtold_l(terminated.c_str(), nullptr, cLocale);
    }
#endif
    (void)number;
    return SignedZero(negative);
}

// from_chars reads in the "C" locale whatever the program's locale is, rounds correctly, and
// takes a "-" but not a "+".
DecimalRead ReadWithTheLibrary(std::string_view number, const DecimalText& parts)
{
    if (number.front() == '+')
        number.remove_prefix(1);
    Number value = 0;
    const auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        if (LeadingDigitExponent(parts) > 0)
            return {0, DecimalStatus::tooLarge};
        return {ReadBelowNormalRange(number, parts.negative), DecimalStatus::ok};
    }
    if (error != std::errc() || end != number.data() + number.size())
        return {0, DecimalStatus::invalid};
    return {value, DecimalStatus::ok};
}

#endif // __MINGW32__

#endif

} // namespace

DecimalRead ReadDecimal(std::string_view text)
{
    const auto parts = MatchDecimal(text);
    if (!parts)
        return {0, DecimalStatus::invalid};
#if defined(CORVANE_SOFT_EXTENDED) && CORVANE_SOFT_EXTENDED
    return ReadExactly(*parts);
#else
    return ReadWithTheLibrary(text, *parts);
#endif
}

Number Pi()
{
    // The bits after these 64 begin 0xC4C6..., above half a unit: the last bit is rounded up.
    return Ldexp(Number(UINT64_C(0xC90FDAA22168C235)), -62);
}

namespace {

// base^exponent by squaring.
Number IntegerPower(Number base, unsigned exponent)
{
    Number result = 1;
    for (; exponent != 0; exponent >>= 1) {
        if (exponent & 1u)
            result *= base;
        if (exponent > 1)
            base *= base;
    }
    return result;
}

} // namespace

Number RationalPower(Number base, int numerator, int denominator)
{
    if (numerator < 0)
        return 1 / RationalPower(base, -numerator, denominator);
    // The root x of x^q = c by Newton's method from above, where it decreases step by step: the
    // step x + (c / x^(q-1) - x) / q adds a correction whose rounding is divided by q.
    const Number power = IntegerPower(base, static_cast<unsigned>(numerator));
    const auto q = static_cast<unsigned>(denominator);
    if (q == 1 || power == 0)
        return power;
    int exponent = 0;
    Frexp(power, &exponent); // power < 2^exponent, so its root is below 2^ceil(exponent / q)
    const int qInt = static_cast<int>(q);
    const int rootExponent = exponent >= 0 ? (exponent + qInt - 1) / qInt : -(-exponent / qInt);
    Number root = Ldexp(Number{1}, rootExponent);
    for (int step = 0; step < 10000; ++step) {
        const Number next = root + (power / IntegerPower(root, q - 1) - root) / q;
        if (!(next < root))
            break; // rounding has the last word: the value no longer falls
        root = next;
    }
    return root;
}

namespace literals {

Number operator""_num(const char* literal)
{
    const DecimalRead read = ReadDecimal(literal);
    if (read.status == DecimalStatus::invalid)
        throw std::invalid_argument(std::string("not a decimal number literal: ") + literal);
    if (read.status == DecimalStatus::tooLarge)
        throw std::out_of_range(std::string("beyond the extended range: ") + literal);
    return read.value;
}

} // namespace literals

} // namespace engnum
