#include "calculators/wiring_texts.h"

#include "calculators/caption.h"
#include "calculators/errors.h"
#include "calculators/fixed_format.h"
#include "calculators/numeric_entry.h"
#include "calculators/wire_sections.h"
#include "calculators/wiring.h"
#include "engnum/number_ops.h"
#include "engnum/rational.h"

#include <array>

namespace calc {

namespace {

using engnum::BigInteger;
using engnum::Rational;

constexpr std::string_view kTooLarge = "The result is out of range: the value cannot be shown";

// Which fields hold a positive value, as every result needs of the fields it reads.
struct Given {
    bool length;
    bool current;
    bool voltage;
    bool allowedDrop;
    bool cutOff;
};

// The five fields in one arithmetic.
template <typename Value>
struct Fields {
    Value length;
    Value current;
    Value voltage;
    Value allowedDrop;
    Value cutOff;
};

std::string Figure(const Rational& value, int decimals, std::string_view caption,
                   const Separators& separators)
{
    if (!engnum::FitsExtendedRange(value))
        throw ResultRangeError(kTooLarge, caption);
    return FormatFixed(value, decimals, separators);
}

std::string Figure(const Number& value, int decimals, std::string_view caption, const Separators& separators)
{
    if (!engnum::IsFinite(value))
        throw ResultRangeError(kTooLarge, caption);
    return FormatFixed(value, decimals, separators);
}

// A greatest value, rounded down so that what is built within it still holds.
std::string GreatestFigure(const Rational& value, int decimals, std::string_view caption,
                           const Separators& separators)
{
    if (!engnum::FitsExtendedRange(value))
        throw ResultRangeError(kTooLarge, caption);
    return FormatFixed(value, decimals, separators, Rounding::down);
}

// The exact value of a finite Number.
Rational ExactValue(const Number& value)
{
    if (value == 0)
        return 0;
    int exponent = 0;
    const Number fraction = engnum::Frexp(engnum::Abs(value), &exponent);
    const Rational magnitude(BigInteger(engnum::TruncToUint64(engnum::Ldexp(fraction, 64))));
    const int shift = exponent - 64;
    const Rational scaled =
        shift >= 0 ? magnitude * (BigInteger(1) << shift) : magnitude / (BigInteger(1) << -shift);
    return value < 0 ? -scaled : scaled;
}

// An AWG row's figure is an extended value within a few units in its last place (2^-63 each) of
// the exact one; taken 2^-56 below it before rounding down, it is never above the exact figure.
std::string GreatestFigure(const Number& value, int decimals, std::string_view caption,
                           const Separators& separators)
{
    if (!engnum::IsFinite(value))
        throw ResultRangeError(kTooLarge, caption);
    const Rational exact = ExactValue(value);
    return GreatestFigure(exact - exact / (BigInteger(1) << 56), decimals, caption, separators);
}

// The figures of the chosen row in the arithmetic of its area: exact for a metric row, extended
// for an AWG row.
template <typename Value>
void ShowRowFigures(const Given& given, const Fields<Value>& fields, const Value& area,
                    const Separators& separators, WiringTexts& texts)
{
    if (given.length) {
        const Value resistance = LoopResistance(fields.length, area);
        texts.loopResistance = Figure(resistance, 3, "Résistance de la boucle", separators) + " Ω";
        if (given.current) {
            const Value drop = fields.current * resistance;
            texts.voltageDrop = Figure(drop, 2, "Chute de tension", separators) + " V";
            if (given.voltage)
                texts.voltageDrop +=
                    " (" + Figure(drop / fields.voltage * Value(100), 1, "Chute de tension", separators) +
                    " %)";
        }
        if (given.voltage)
            texts.shortCircuit = GreatestFigure(ShortCircuitCurrent(fields.voltage, fields.length, area), 1,
                                                "Court-circuit au bout", separators) +
                                 " A";
    }
    if (given.allowedDrop && given.current)
        texts.lengthForDrop = GreatestFigure(LengthForDrop(fields.allowedDrop, fields.current, area), 1,
                                             "Longueur pour la chute admise", separators) +
                              " m";
}

Rational MetricArea(const WireSection& section) { return Rational(section.size, 100); }

// Whether a row's area reaches the needed one. An AWG area is the extended value nearest to an
// irrational number, so it is compared with the nearest extended value of the need.
bool Reaches(const WireSection& section, const Rational& needed)
{
    if (section.standard == WireStandard::awg)
        return AwgArea(section) >= engnum::ToNumber(needed);
    return MetricArea(section) >= needed;
}

bool Smaller(const WireSection& section, const WireSection& other)
{
    return section.standard == WireStandard::awg ? AwgArea(section) < AwgArea(other)
                                                 : MetricArea(section) < MetricArea(other);
}

// The caption of the smallest row of a kind that reaches the needed area, or "au-delà de" the
// largest row of that kind. The list order is not relied on.
std::string SmallestReaching(WireStandard standard, const Rational& needed)
{
    const WireSection* smallest = nullptr;
    const WireSection* largest = nullptr;
    for (const WireSection& section : kWireSections) {
        if (section.standard != standard)
            continue;
        if (!largest || Smaller(*largest, section))
            largest = &section;
        if (Reaches(section, needed) && (!smallest || Smaller(section, *smallest)))
            smallest = &section;
    }
    return smallest ? std::string(smallest->caption) : "au-delà de " + std::string(largest->caption);
}

} // namespace

WiringTexts ComputeWiringTexts(int sectionIndex, std::string_view lengthText, std::string_view currentText,
                               std::string_view voltageText, std::string_view allowedDropText,
                               std::string_view cutOffCurrentText, const Separators& separators)
{
    // Every field is read before anything is shown: a bad text stops the whole page.
    const Fields<Rational> exact{
        ReadFieldRational(lengthText, separators), ReadFieldRational(currentText, separators),
        ReadFieldRational(voltageText, separators), ReadFieldRational(allowedDropText, separators),
        ReadFieldRational(cutOffCurrentText, separators)};
    const Given given{exact.length > 0, exact.current > 0, exact.voltage > 0, exact.allowedDrop > 0,
                      exact.cutOff > 0};
    WiringTexts texts;
    texts.loopResistance = texts.voltageDrop = texts.lengthForDrop = texts.sectionForDrop =
        texts.shortCircuit = std::string(kNoResult);

    const WireSection& section = WireSectionAt(sectionIndex);
    if (section.standard == WireStandard::awg) {
        // The typed values as the nearest extended ones, for figures that involve π.
        const Fields<Number> extended{engnum::ToNumber(exact.length), engnum::ToNumber(exact.current),
                                      engnum::ToNumber(exact.voltage), engnum::ToNumber(exact.allowedDrop),
                                      engnum::ToNumber(exact.cutOff)};
        ShowRowFigures(given, extended, AwgArea(section), separators, texts);
    } else {
        ShowRowFigures(given, exact, MetricArea(section), separators, texts);
    }

    // The section the drop needs has no π in it, whatever the row chosen; a least value, rounded up.
    if (given.length && given.current && given.allowedDrop) {
        const Rational needed = SectionForDrop(exact.length, exact.current, exact.allowedDrop);
        if (!engnum::FitsExtendedRange(needed))
            throw ResultRangeError(kTooLarge, "Section pour la chute admise");
        texts.sectionForDrop = FormatFixed(needed, 2, separators, Rounding::up) + " mm² (" +
                               SmallestReaching(WireStandard::metric, needed) + ", " +
                               SmallestReaching(WireStandard::awg, needed) + ")";
    }

    // Each check compares the chosen row with the area it needs, as the section's list does.
    std::array<Check, 2> checks{
        Check{CheckOutcome::NotMade, "chute de tension non vérifiée"},
        Check{CheckOutcome::NotMade, "coupure au court-circuit non vérifiée"},
    };
    if (given.length && given.current && given.allowedDrop)
        checks[0] = Reaches(section, SectionForDrop(exact.length, exact.current, exact.allowedDrop))
                        ? Check{CheckOutcome::Passes, "chute de tension conforme"}
                        : Check{CheckOutcome::Fails, "chute de tension au-dessus de la chute admise"};
    if (given.length && given.voltage && given.cutOff)
        checks[1] = Reaches(section, SectionForCutOff(exact.length, exact.cutOff, exact.voltage))
                        ? Check{CheckOutcome::Passes, "coupure au court-circuit conforme"}
                        : Check{CheckOutcome::Fails, "court-circuit au bout sous le courant de coupure"};
    const Verdict verdict = JoinChecks(checks);
    texts.advice = verdict.text;
    texts.adviceState = verdict.state;
    return texts;
}

} // namespace calc
