#include "engnum/rational.h"

#include "engnum/decimal_text.h"

#include <cstdint>
#include <limits>

namespace engnum {
namespace {

// A number read here has its leading digit within these decimal exponents; beyond them it is
// too large, or zero for every Number (below half the least subnormal, 3.6e-4951).
constexpr long long kLeastReadExponent = -(kMaxDecimalExponent + 20);

// The least magnitude that rounds to infinity: the largest finite value (2^16384 - 2^16320)
// plus half its unit in the last place; a tie there rounds up, away from the odd significand.
const BigInteger& OverflowThreshold()
{
    static const BigInteger threshold = (BigInteger(1) << 16384) - (BigInteger(1) << 16319);
    return threshold;
}

BigInteger PowerOfTenInteger(long long exponent)
{
    return boost::multiprecision::pow(BigInteger(10), static_cast<unsigned>(exponent));
}

// The integer written by a run of decimal digits, 19 at a time (10^19 fits 64 bits) so that a
// long paste costs 19 times fewer big-integer steps.
BigInteger DigitsValue(std::string_view digits)
{
    BigInteger value = 0;
    std::uint64_t chunk = 0;
    std::uint64_t scale = 1;
    for (const char c : digits) {
        chunk = chunk * 10u + static_cast<unsigned>(c - '0');
        scale *= 10u;
        if (scale == 10'000'000'000'000'000'000u) {
            value = value * scale + chunk;
            chunk = 0;
            scale = 1;
        }
    }
    if (scale != 1)
        value = value * scale + chunk;
    return value;
}

} // namespace

RationalRead ReadDecimalRational(std::string_view text)
{
    const auto parts = MatchDecimal(text);
    if (!parts)
        return {0, DecimalStatus::invalid};

    // The significant digits, from the first non-zero one to the last.
    std::string digits;
    digits.reserve(parts->integerDigits.size() + parts->fractionDigits.size());
    digits.append(parts->integerDigits);
    digits.append(parts->fractionDigits);
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return {0, DecimalStatus::ok};
    const auto last = digits.find_last_not_of('0');

    const long long leading = LeadingDigitExponent(*parts);
    if (leading > kMaxDecimalExponent)
        return {0, DecimalStatus::tooLarge};
    if (leading < kLeastReadExponent)
        return {0, DecimalStatus::ok};

    const std::string_view significant = std::string_view(digits).substr(first, last - first + 1);
    const long long exponent = leading - static_cast<long long>(significant.size()) + 1;
    BigInteger numerator = DigitsValue(significant);
    if (parts->negative)
        numerator = -numerator;
    Rational value;
    if (exponent >= 0)
        value = Rational(numerator * PowerOfTenInteger(exponent));
    else
        value = Rational(numerator, PowerOfTenInteger(-exponent));
    if (!FitsExtendedRange(value))
        return {0, DecimalStatus::tooLarge};
    return {value, DecimalStatus::ok};
}

bool FitsExtendedRange(const Rational& value)
{
    const BigInteger magnitude = boost::multiprecision::abs(boost::multiprecision::numerator(value));
    return magnitude < OverflowThreshold() * boost::multiprecision::denominator(value);
}

Number NearestNumber(BigInteger numerator, BigInteger denominator)
{
    // Scale by 2^shift so that the integer quotient has 66 or 67 bits: 64 for the significand,
    // the half bit, and at least one more, with the remainder as the sticky part.
    const long long shift =
        66 - (static_cast<long long>(msb(numerator)) - static_cast<long long>(msb(denominator)));
    if (shift >= 0)
        numerator <<= static_cast<unsigned>(shift);
    else
        denominator <<= static_cast<unsigned>(-shift);
    BigInteger quotient;
    BigInteger remainder;
    divide_qr(numerator, denominator, quotient, remainder);

    const long long top = static_cast<long long>(msb(quotient));
    const long long binaryExponent = top - shift; // 2^binaryExponent <= value < 2^(binaryExponent+1)
    long long precision = 64;
    if (binaryExponent < kMinNormalExponent)
        precision -= kMinNormalExponent - binaryExponent; // the x87 unit's subnormal grid
    const Number infinity = std::numeric_limits<Number>::infinity();
    if (binaryExponent > 16383)
        return infinity;
    if (precision <= 0)
        return 0; // below the least subnormal

    const auto dropped = static_cast<unsigned>(top + 1 - precision);
    const bool half = bit_test(quotient, dropped - 1);
    const bool sticky = remainder != 0 || (dropped >= 2 && lsb(quotient) < dropped - 1);
    quotient >>= dropped;
    long long scale = static_cast<long long>(dropped) - shift;
    if (half && (sticky || bit_test(quotient, 0))) {
        ++quotient;
        if (static_cast<long long>(msb(quotient)) == precision) { // carried out: 2^precision
            quotient >>= 1;
            ++scale;
        }
    }
    const long long resultExponent = static_cast<long long>(msb(quotient)) + scale;
    if (resultExponent > 16383)
        return infinity;
    // The software type has no subnormals: what the x87 unit keeps as one is zero there, as for any
    // result of its arithmetic below the normal range.
    if (resultExponent < kMinNormalExponent && kSoftwareNumber)
        return 0;
    return Ldexp(Number(quotient.convert_to<std::uint64_t>()), static_cast<int>(scale));
}

Number ToNumber(const Rational& value)
{
    const BigInteger& numerator = boost::multiprecision::numerator(value);
    if (numerator == 0)
        return 0;
    const Number magnitude =
        NearestNumber(boost::multiprecision::abs(numerator), boost::multiprecision::denominator(value));
    return numerator < 0 ? -magnitude : magnitude;
}

std::string ScaledDecimalDigits(const Rational& value, int decimals)
{
    if (decimals < 0)
        decimals = 0;
    const BigInteger numerator =
        boost::multiprecision::abs(boost::multiprecision::numerator(value)) * PowerOfTenInteger(decimals);
    const BigInteger& denominator = boost::multiprecision::denominator(value);
    BigInteger quotient;
    BigInteger remainder;
    divide_qr(numerator, denominator, quotient, remainder);
    if (remainder * 2 >= denominator)
        ++quotient;
    std::string digits = quotient.str();
    const auto wanted = static_cast<std::size_t>(decimals) + 1;
    if (digits.size() < wanted)
        digits.insert(0, wanted - digits.size(), '0');
    return digits;
}

} // namespace engnum
