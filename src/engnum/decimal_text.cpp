/*
 * Splits a decimal text into its sign and runs of digits without computing its value, and works
 * out magnitudes from those pieces. MatchDecimal eats its own copy of the view from the front, and
 * the parts it returns still point into the caller's text, which must outlive them.
 * LeadingDigitExponent adds the digit position to the result of SaturatedExponent.
 */
#include "engnum/decimal_text.h"

#include <algorithm>

namespace engnum {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TakeDigits(std::string_view& s)
{
    std::size_t n = 0;
    while (n < s.size() && IsDigit(s[n]))
        ++n;
    const std::string_view digits = s.substr(0, n);
    s.remove_prefix(n);
    return digits;
}

} // namespace

std::optional<DecimalText> MatchDecimal(std::string_view s)
{
    DecimalText parts;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        parts.negative = s.front() == '-';
        s.remove_prefix(1);
    }
    parts.integerDigits = TakeDigits(s);
    if (!s.empty() && s.front() == '.') {
        s.remove_prefix(1);
        parts.fractionDigits = TakeDigits(s);
    }
    // This turns down "." and "+.e5", while "5." and ".5" pass.
    if (parts.integerDigits.empty() && parts.fractionDigits.empty())
        return std::nullopt;
    if (!s.empty() && (s.front() == 'e' || s.front() == 'E')) {
        s.remove_prefix(1);
        if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
            parts.negativeExponent = s.front() == '-';
            s.remove_prefix(1);
        }
        parts.exponentDigits = TakeDigits(s);
        if (parts.exponentDigits.empty())
            return std::nullopt;
    }
    if (!s.empty())
        return std::nullopt;
    return parts;
}

long long SaturatedExponent(const DecimalText& parts)
{
    constexpr long long kSaturation = 1'000'000'000'000'000;
    long long exponent = 0;
    // Clamping at each step keeps the next product near 10^16, so no length of exponent overflows.
    for (const char c : parts.exponentDigits)
        exponent = std::min(exponent * 10 + (c - '0'), kSaturation);
    return parts.negativeExponent ? -exponent : exponent;
}

long long LeadingDigitExponent(const DecimalText& parts)
{
    const long long exponent = SaturatedExponent(parts);
    const auto firstInteger = parts.integerDigits.find_first_not_of('0');
    // 00120e3 has firstInteger 2 of 5 digits: 3 + 3 - 1 = 5, as in 1.2e5.
    if (firstInteger != std::string_view::npos)
        return exponent + static_cast<long long>(parts.integerDigits.size() - firstInteger) - 1;
    const auto firstFraction = parts.fractionDigits.find_first_not_of('0');
    // 0.0012 has firstFraction 2, which gives 0 - 2 - 1 = -3.
    if (firstFraction != std::string_view::npos)
        return exponent - static_cast<long long>(firstFraction) - 1;
    return 0;
}

} // namespace engnum
