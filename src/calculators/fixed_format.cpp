#include "calculators/fixed_format.h"

#include "calculators/errors.h"
#include "engnum/exact_decimal.h"
#include "engnum/number_ops.h"

namespace calc {

// The steps below round halves away from zero on the binary value, with a relative raise of the
// fraction so that a product left a hair below a halfway point (6.25 computed as 6.2499...)
// still counts as that point. Each step is kept as is: the shown digits depend on its order.
std::string FormatFixed(Number value, int decimals, const Separators& separators)
{
    using engnum::Abs;
    using engnum::Trunc;

    if (!engnum::IsFinite(value))
        throw ResultRangeError("The result is out of range: the value cannot be shown");
    if (decimals < 0)
        decimals = 0;

    const Number magnitude = Abs(value);
    Number integerPart = Trunc(magnitude);
    Number fraction = magnitude - integerPart;

    fraction = fraction + fraction * engnum::Ldexp(Number{1}, -63);

    Number power = 1;
    for (int i = 0; i < decimals; ++i)
        power = power * 10;
    const Number half = engnum::Ldexp(Number{1}, -1) / power; // 0.5 / power
    if (fraction >= half)
        fraction = fraction + half;

    // A carry only happens while the fraction is non-zero, i.e. below 2^63, where + 1 is exact.
    if (fraction >= 1) {
        integerPart = integerPart + 1;
        fraction = fraction - Trunc(fraction);
    }

    std::string text;
    if (value < 0)
        text += '-';
    text += engnum::IntegerDigits(integerPart);
    if (decimals > 0) {
        text += separators.decimalText();
        for (int i = 0; i < decimals; ++i) {
            fraction = fraction * 10;
            const Number digit = Trunc(fraction);
            fraction = fraction - digit;
            text += static_cast<char>('0' + engnum::TruncToInt(digit));
        }
    }
    return text;
}

std::string FormatFixed(const engnum::Rational& value, int decimals, const Separators& separators)
{
    if (!engnum::FitsExtendedRange(value))
        throw ResultRangeError("The result is out of range: the value cannot be shown");
    if (decimals < 0)
        decimals = 0;
    const std::string digits = engnum::ScaledDecimalDigits(value, decimals);
    const std::size_t integerDigits = digits.size() - static_cast<std::size_t>(decimals);

    std::string text;
    if (value < 0)
        text += '-';
    text.append(digits, 0, integerDigits);
    if (decimals > 0) {
        text += separators.decimalText();
        text.append(digits, integerDigits);
    }
    return text;
}

engnum::BigInteger Floor(const engnum::Rational& value)
{
    const engnum::BigInteger& numerator = boost::multiprecision::numerator(value);
    const engnum::BigInteger& denominator = boost::multiprecision::denominator(value);
    engnum::BigInteger quotient;
    engnum::BigInteger remainder;
    divide_qr(numerator, denominator, quotient, remainder); // truncates towards zero
    if (remainder < 0)
        --quotient;
    return quotient;
}

engnum::BigInteger Ceiling(const engnum::Rational& value) { return -Floor(-value); }

std::string FormatFixed(const engnum::Rational& value, int decimals, const Separators& separators,
                        Rounding rounding)
{
    if (decimals < 0)
        decimals = 0;
    engnum::BigInteger power = 1;
    for (int i = 0; i < decimals; ++i)
        power *= 10;
    const engnum::Rational scaled = value * power;
    const engnum::BigInteger steps = rounding == Rounding::up ? Ceiling(scaled) : Floor(scaled);
    // On the grid, the half-away rounding below has nothing left to round.
    return FormatFixed(engnum::Rational(steps, power), decimals, separators);
}

} // namespace calc
