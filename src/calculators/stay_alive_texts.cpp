/*
 * Turns the fields of the stay-alive page into result texts and an advice. ComputeStayAliveTexts
 * reads the fields as exact fractions, derives the bank's capacity and the charge and reserve
 * voltages, then fills a result if the inputs it needs are there. Values stay fractions until the
 * helpers cut them to decimals, with or without an SI prefix. The exception is the charge time,
 * which needs a logarithm: it is computed as a Number and brought back to a fraction for the same
 * formatting.
 */
#include "calculators/stay_alive_texts.h"

#include "calculators/caption.h"
#include "calculators/errors.h"
#include "calculators/numeric_entry.h"
#include "calculators/stay_alive.h"
#include "calculators/stay_alive_lists.h"
#include "engnum/number_ops.h"
#include "engnum/rational.h"
#include "engnum/vxstrings.h"

#include <array>

namespace calc {

namespace {

using engnum::BigInteger;
using engnum::Rational;

constexpr std::string_view kTooLarge = "The result is too large to be shown";

Rational PowerOfTen(int exponent)
{
    // An integer power cannot hold a fraction, so the size of the exponent is raised and the
    // result inverted when the exponent is negative: -6 gives 1/1000000.
    const BigInteger power = boost::multiprecision::pow(BigInteger(10), exponent < 0 ? -exponent : exponent);
    return exponent < 0 ? Rational(BigInteger(1), power) : Rational(power);
}

// The exact value of a finite Number: its significand over a power of two.
Rational ExactValue(const Number& value)
{
    // Zero has no leading bit to scale, so it is answered apart.
    if (value == 0)
        return 0;
    int exponent = 0;
    const Number fraction = engnum::Frexp(engnum::Abs(value), &exponent);
    // The fraction lies in [0.5, 1), so times 2^64 it fits 64 unsigned bits, and a significand of
    // up to 64 bits loses nothing. For 6 = 0.75 × 2^3 the integer is 0.75 × 2^64 and the exponent
    // becomes 3 - 64 = -61, which gives 6 back.
    Rational exact{BigInteger(engnum::TruncToUint64(engnum::Ldexp(fraction, 64)))};
    exponent -= 64;
    const BigInteger scale = BigInteger(1) << (exponent < 0 ? -exponent : exponent);
    exact = exponent < 0 ? exact / scale : exact * scale;
    return engnum::SignBit(value) ? -exact : exact;
}

// Fixed decimals from the exact digits, halves away from zero.
std::string Decimals(const Rational& value, int decimals, const Separators& separators)
{
    const std::string digits = engnum::ScaledDecimalDigits(value, decimals);
    // The digits carry no separator: 12.6 with 2 decimals is "1260", split after 2 digits. There
    // must be at least as many digits as decimals, or this unsigned subtraction wraps.
    const std::size_t integerDigits = digits.size() - static_cast<std::size_t>(decimals);
    std::string text = value < 0 ? "-" : "";
    text.append(digits, 0, integerDigits);
    if (decimals > 0) {
        text += separators.decimalText();
        text.append(digits, integerDigits);
    }
    return text;
}

// A non-negative figure with the SI prefix that brings its mantissa into [1, 1000) once rounded:
// 0.99996 F is "1.0 F", not "1000.0 mF". Below the least prefix the mantissa falls under 1,
// above the greatest it grows past 1000.
std::string WithPrefix(const Rational& value, int decimals, std::string_view unit, std::string_view caption,
                       const Separators& separators)
{
    if (!engnum::FitsExtendedRange(value))
        throw ResultRangeError(kTooLarge, caption);
    constexpr int kLeast = -8; // yocto, 10^-24
    constexpr int kGreatest = 8;
    int row = kLeast;
    // Rows are powers of 1000, tried from the greatest down; the first one not above the value
    // wins. 0.0047 stops at row -1 and gives 4.7. Zero and values under the least prefix match
    // none and keep kLeast.
    for (int candidate = kGreatest; candidate > kLeast; --candidate) {
        if (value >= PowerOfTen(3 * candidate)) {
            row = candidate;
            break;
        }
    }
    std::string mantissa = Decimals(value / PowerOfTen(3 * row), decimals, separators);
    const std::size_t integerDigits =
        mantissa.size() - (decimals > 0 ? separators.decimalText().size() + decimals : 0);
    // Rounding can carry into a fourth digit: 0.99996 starts at row -1 as 999.96, becomes
    // "1000.0", and moves to row 0 as "1.0". The digit count holds only without a minus sign,
    // hence the non-negative input.
    if (integerDigits > 3 && row < kGreatest) {
        ++row;
        mantissa = Decimals(value / PowerOfTen(3 * row), decimals, separators);
    }
    // Rows -8 to 8 become indexes 0 to 16, so the table must run from the least prefix to the
    // greatest. Its patterns must contain "%s", because replace throws when find returns npos.
    std::string text(engnum::vxstrings::all[static_cast<std::size_t>(row - kLeast)]);
    text.replace(text.find("%s"), 2, mantissa);
    return text + std::string(unit);
}

std::string Fixed(const Rational& value, int decimals, std::string_view unit, std::string_view caption,
                  const Separators& separators)
{
    if (!engnum::FitsExtendedRange(value))
        throw ResultRangeError(kTooLarge, caption);
    return Decimals(value, decimals, separators) + std::string(unit);
}

// The rating as typed, read as a number: its exact decimals, no trailing zero ("2.70" is "2.7").
std::string AsTyped(const Rational& value, const Separators& separators)
{
    // A typed decimal's denominator is 2^a 5^b; its bit count is at least max(a, b) decimals.
    const int decimals = static_cast<int>(boost::multiprecision::msb(denominator(value))) + 1;
    // 2.7 is 27/10; the top bit of 10 is bit 3, so 4 decimals give "2.7000", trimmed to "2.7".
    std::string text = Decimals(value, decimals, separators);
    const std::size_t point =
        text.size() - static_cast<std::size_t>(decimals) - separators.decimalText().size();
    std::size_t end = text.find_last_not_of('0');
    // The search stops at the separator at the latest, so zeros of the integer part survive:
    // "50.0" becomes "50".
    if (end < point + separators.decimalText().size())
        end = point - 1; // no decimal left: drop the separator too
    text.resize(end + 1);
    return text;
}

std::string NoResult() { return std::string(kNoResult); }

} // namespace

StayAliveTexts ComputeStayAliveTexts(const StayAliveFields& fields, const Separators& separators)
{
    // Every field is read before anything is shown: a bad text stops the whole page.
    const Rational track = ReadFieldRational(fields.trackVoltage, separators);
    const Rational consumption = ReadFieldRational(fields.consumption, separators);
    const Rational minimum = ReadFieldRational(fields.minimumVoltage, separators);
    const Rational typedCapacity = ReadFieldRational(fields.capacity, separators);
    const Rational rating = ReadFieldRational(fields.rating, separators);
    const Rational resistor = ReadFieldRational(fields.chargeResistor, separators);

    const int elements = ElementCountAt(fields.elementCountIndex).count;
    // Equal capacitors in series share the capacity of one: four cells of 1 F make a bank of 0.25
    // F.
    const Rational capacity =
        typedCapacity * PowerOfTen(CapacityUnitAt(fields.capacityUnitIndex).powerOfTen) / elements;
    const Rational current = consumption / 1000;
    // A 16 V track charges the bank to 14.6 V and leaves a reserve of 13.9 V.
    const Rational chargeVoltage = ChargeVoltage(track);
    const Rational reserveVoltage = ReserveVoltage(chargeVoltage);

    // A track at or below the bridge's drop charges nothing: the figures of the charge have no
    // value, but the reserve is known to be none.
    const bool charges = track > 0 && chargeVoltage > 0;
    const bool capacityGiven = capacity > 0;

    StayAliveTexts texts{NoResult(), NoResult(), NoResult(), NoResult(), NoResult(), NoResult(), {}};
    if (charges)
        texts.chargeVoltage = Fixed(chargeVoltage, 2, " V", "Tension de charge", separators);
    if (capacityGiven)
        texts.totalCapacity = WithPrefix(capacity, 1, "F", "Capacité totale", separators);

    // Asks for a track voltage, not for charges: a 1 V track gives a reserve of -1.1 V, which is
    // reported as no autonomy and a failed check instead of "---".
    const bool reserveKnown = track > 0 && minimum > 0;
    const bool reserveAboveMinimum = reserveVoltage > minimum;
    if (reserveKnown && current > 0 && capacityGiven) {
        // A reserve equal to the minimum also counts as none. Past this test both times are
        // positive, as WithPrefix requires.
        if (!reserveAboveMinimum) {
            texts.autonomy = "aucune";
        } else {
            // With 0.25 F, 13.9 V down to 7 V and 0.25 A, constant current gives 6.9 s and
            // constant power 5.2 s, since the current rises as the voltage falls.
            texts.autonomy = WithPrefix(ConstantCurrentTime(capacity, reserveVoltage, minimum, current), 1,
                                        "s", "Autonomie", separators) +
                             " (" +
                             WithPrefix(ConstantPowerTime(capacity, reserveVoltage, minimum, current), 1, "s",
                                        "Autonomie", separators) +
                             " à puissance constante)";
        }
    }

    if (charges && resistor > 0) {
        // The current peaks at the start, when an empty bank leaves the whole charge voltage
        // across the resistor: 14.6 V over 100 Ω is 146 mA.
        texts.charge = WithPrefix(chargeVoltage / resistor, 1, "A", "Charge", separators) + " au plus";
        if (capacityGiven) {
            const Number time = TimeTo99Percent(resistor, capacity);
            // Must precede ExactValue, which takes finite values only.
            if (!engnum::IsFinite(time))
                throw ResultRangeError(kTooLarge, "Charge");
            texts.charge += ", 99 % en " + WithPrefix(ExactValue(time), 1, "s", "Charge", separators);
        }
        texts.peakPower =
            WithPrefix(chargeVoltage * chargeVoltage / resistor, 1, "W", "Puissance de crête", separators);
    }

    if (charges) {
        texts.elementVoltage = Fixed(chargeVoltage / elements, 2, " V", "Tension par élément", separators);
        if (rating > 0)
            texts.elementVoltage += " (" + AsTyped(rating, separators) + " V nominale)";
    }

    // Missing inputs are tested first, because the comparisons have a value even without them.
    // Exactly 90 % passes: 10.8 V over four cells is 2.7 V each, the limit for a 3 V rating.
    const std::array<Check, 2> checks{{
        !reserveKnown ? Check{CheckOutcome::NotMade, "réserve non vérifiée"}
        : reserveAboveMinimum
            ? Check{CheckOutcome::Passes, "réserve conforme"}
            : Check{CheckOutcome::Fails, "tension minimale au-dessus de la tension de la réserve"},
        !(charges && rating > 0) ? Check{CheckOutcome::NotMade, "tension des éléments non vérifiée"}
        : !ElementsAboveLimit(chargeVoltage, elements, rating)
            ? Check{CheckOutcome::Passes, "tension des éléments conforme"}
            : Check{CheckOutcome::Fails, "tension des éléments au-dessus de 90 % de leur tension nominale"},
    }};
    texts.advice = JoinChecks(checks);
    return texts;
}

} // namespace calc
