#include "engnum/rational.h"

#include "engnum/decimal_text.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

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

// The integer written by a run of decimal digits. Read 19 at a time (10^19 fits 64 bits), then
// joined pairwise, each level by the square of the last level's power of ten: the big products
// are few and balanced, where Boost's Karatsuba multiplication pays, so a paste of a million
// digits costs far less than the square of its length.
BigInteger DigitsValue(std::string_view digits)
{
    constexpr std::size_t kChunkDigits = 19;
    std::vector<BigInteger> parts; // least significant first
    parts.reserve(digits.size() / kChunkDigits + 1);
    for (std::size_t end = digits.size(); end > 0;) {
        const std::size_t begin = end > kChunkDigits ? end - kChunkDigits : 0;
        std::uint64_t chunk = 0;
        for (std::size_t i = begin; i < end; ++i)
            chunk = chunk * 10u + static_cast<unsigned>(digits[i] - '0');
        parts.emplace_back(chunk);
        end = begin;
    }
    if (parts.empty())
        return 0;
    BigInteger power = BigInteger(10'000'000'000'000'000'000u); // 10^19, then 10^38, 10^76...
    while (parts.size() > 1) {
        const std::size_t joined = (parts.size() + 1) / 2;
        for (std::size_t i = 0; i < joined; ++i) {
            if (2 * i + 1 < parts.size())
                parts[i] = parts[2 * i + 1] * power + parts[2 * i];
            else
                parts[i] = std::move(parts[2 * i]);
        }
        parts.resize(joined);
        if (parts.size() > 1)
            power *= power;
    }
    return std::move(parts.front());
}

// significant / 10^places in lowest terms, without a gcd of two big integers: the digits end
// with a non-zero one, so the only factors the two share are 2s (an even last digit) or 5s (a
// last digit 5), found by shifting or by dividing by 5^27 at a time.
Rational DecimalFraction(BigInteger significant, unsigned long long places, char lastDigit)
{
    unsigned long long twos = places;
    unsigned long long fives = places;
    if (lastDigit % 2 == 0) {
        const auto shared = std::min<unsigned long long>(lsb(significant), places);
        significant >>= static_cast<unsigned>(shared);
        twos -= shared;
    } else if (lastDigit == '5') {
        constexpr std::uint64_t kFivePower27 = 7'450'580'596'923'828'125u; // 5^27
        BigInteger quotient;
        BigInteger remainder;
        for (std::uint64_t divisor = kFivePower27, count = 27; fives > 0;) {
            if (count > fives) {
                count = fives;
                divisor = 1;
                for (std::uint64_t i = 0; i < count; ++i)
                    divisor *= 5u;
            }
            divide_qr(significant, BigInteger(divisor), quotient, remainder);
            if (remainder != 0) {
                if (count == 1)
                    break;
                count = 1; // fewer than `count` fives left: one at a time from here
                divisor = 5;
                continue;
            }
            significant.swap(quotient);
            fives -= count;
        }
    }
    BigInteger denominator = boost::multiprecision::pow(BigInteger(5), static_cast<unsigned>(fives));
    denominator <<= static_cast<unsigned>(twos);
    // Both are in lowest terms already: set them as they are, so no gcd runs over them.
    Rational value;
    value.backend().num() = std::move(significant.backend());
    value.backend().denom() = std::move(denominator.backend());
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
    Rational value;
    if (exponent >= 0)
        value = Rational(numerator * PowerOfTenInteger(exponent));
    else
        value = DecimalFraction(std::move(numerator), static_cast<unsigned long long>(-exponent),
                                significant.back());
    if (parts->negative)
        value = -value;
    if (!FitsExtendedRange(value))
        return {0, DecimalStatus::tooLarge};
    return {value, DecimalStatus::ok};
}

bool FitsExtendedRange(const Rational& value)
{
    const BigInteger magnitude = boost::multiprecision::abs(boost::multiprecision::numerator(value));
    if (magnitude == 0)
        return true;
    const BigInteger& denominator = boost::multiprecision::denominator(value);
    // Far from the threshold the bit lengths decide, without a product of two big integers.
    const long long magnitudeBits =
        static_cast<long long>(msb(magnitude)) - static_cast<long long>(msb(denominator));
    if (magnitudeBits < 16382)
        return true;
    if (magnitudeBits > 16384)
        return false;
    return magnitude < OverflowThreshold() * denominator;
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
    // Below half the least subnormal the nearest is zero. From the half up to the least subnormal
    // (precision 0) the rounding below still applies: the half bit is the top one, and only an
    // exact half, a tie, goes to the even zero.
    if (precision < 0)
        return 0;

    const auto dropped = static_cast<unsigned>(top + 1 - precision);
    const bool half = bit_test(quotient, dropped - 1);
    const bool sticky = remainder != 0 || (dropped >= 2 && lsb(quotient) < dropped - 1);
    quotient >>= dropped;
    long long scale = static_cast<long long>(dropped) - shift;
    if (half && (sticky || bit_test(quotient, 0))) {
        ++quotient;
        if (msb(quotient) == 64) { // carried out of the 64-bit significand
            quotient >>= 1;
            ++scale;
        }
    }
    if (quotient == 0)
        return 0; // the tie at half the least subnormal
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
