#include "calculators/numeric_entry.h"

#include "calculators/errors.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <system_error>

#if defined(__GLIBC__)
#include <locale.h>
#include <stdlib.h>
#endif

namespace calc {

namespace {

constexpr std::size_t kReadLimit = 32;

bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The first kReadLimit bytes, moved back to the start of a character that would be split.
std::string_view CutToReadLimit(std::string_view text)
{
    if (text.size() <= kReadLimit)
        return text;
    std::size_t cut = kReadLimit;
    // A UTF-8 character has at most three continuation bytes; beyond that the text is not UTF-8
    // and the plain byte cut is as good as any.
    for (int back = 0; back < 3 && cut > 0 && IsContinuationByte(text[cut]); ++back)
        --cut;
    if (IsContinuationByte(text[cut]))
        cut = kReadLimit;
    return text.substr(0, cut);
}

bool IsBlankOrControl(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsBlankOrControl(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlankOrControl(s.back()))
        s.remove_suffix(1);
    return s;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view TakeDigits(std::string_view& s)
{
    std::size_t n = 0;
    while (n < s.size() && IsDigit(s[n]))
        ++n;
    auto digits = s.substr(0, n);
    s.remove_prefix(n);
    return digits;
}

// The parts of a text of the form [+-]digits[.digits][(E|e)[+-]digits].
struct DecimalText {
    std::string_view integerDigits;
    std::string_view fractionDigits;
    bool negativeExponent = false;
    std::string_view exponentDigits;
};

std::optional<DecimalText> MatchDecimal(std::string_view s)
{
    DecimalText parts;
    if (!s.empty() && (s.front() == '+' || s.front() == '-'))
        s.remove_prefix(1);
    parts.integerDigits = TakeDigits(s);
    if (!s.empty() && s.front() == '.') {
        s.remove_prefix(1);
        parts.fractionDigits = TakeDigits(s);
    }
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

// Decimal exponent of the leading significant digit; only its sign is needed to tell an overflow
// from an underflow, so the exponent is saturated rather than parsed exactly.
long long LeadingDigitExponent(const DecimalText& parts)
{
    constexpr long long kSaturation = 1'000'000;
    long long exponent = 0;
    for (char c : parts.exponentDigits)
        exponent = std::min(exponent * 10 + (c - '0'), kSaturation);
    if (parts.negativeExponent)
        exponent = -exponent;

    const auto firstInteger = parts.integerDigits.find_first_not_of('0');
    if (firstInteger != std::string_view::npos)
        return exponent + static_cast<long long>(parts.integerDigits.size() - firstInteger) - 1;
    const auto firstFraction = parts.fractionDigits.find_first_not_of('0');
    if (firstFraction != std::string_view::npos)
        return exponent - static_cast<long long>(firstFraction) - 1;
    return 0;
}

// The nearest extended value of a text whose value lies below the normal range. libstdc++'s
// from_chars reports every subnormal result as out of range, so glibc's strtold is asked
// directly, in the "C" locale so that the point is the decimal mark whatever the program's locale.
Number ReadBelowNormalRange(std::string_view number)
{
#if defined(__GLIBC__)
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    if (cLocale != locale_t{}) {
        const std::string terminated(number);
        return strtold_l(terminated.c_str(), nullptr, cLocale);
    }
#endif
    return number.front() == '-' ? -0.0L : 0.0L;
}

std::string Quoted(std::string_view text)
{
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    quoted += text;
    quoted += '"';
    return quoted;
}

[[noreturn]] void ThrowInvalid(std::string_view cut)
{
    throw ConversionError(Quoted(cut) + " is an invalid float");
}

} // namespace

Number ReadFieldNumber(std::string_view text, const Separators& separators)
{
    const std::string_view cut = CutToReadLimit(text);
    if (cut.empty() || cut == "-")
        return 0.0L;

    const std::string decimal = ToUtf8(separators.decimal);
    if (separators.thousands != separators.decimal
        && cut.find(ToUtf8(separators.thousands)) != std::string_view::npos)
        ThrowInvalid(cut);
    if (separators.decimal != U'.' && cut.find('.') != std::string_view::npos)
        ThrowInvalid(cut);

    std::string working;
    if (const auto at = cut.find(decimal); at != std::string_view::npos) {
        working.append(cut.substr(0, at));
        working += '.';
        working.append(cut.substr(at + decimal.size()));
    } else {
        working.assign(cut);
    }

    std::string_view number = Trim(working);
    const auto parts = MatchDecimal(number);
    if (!parts)
        ThrowInvalid(cut);

    // from_chars reads in the "C" locale whatever the program's locale is, rounds correctly,
    // and takes a "-" but not a "+".
    if (number.front() == '+')
        number.remove_prefix(1);
    Number value = 0.0L;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                              std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        if (LeadingDigitExponent(*parts) > 0)
            throw ConversionError(Quoted(cut) + " is too large to be read as a number");
        return ReadBelowNormalRange(number);
    }
    if (error != std::errc() || end != number.data() + number.size())
        ThrowInvalid(cut);
    return value;
}

} // namespace calc
