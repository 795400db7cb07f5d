#include "calculators/wiring_texts.h"

#include "calculators/caption.h"
#include "calculators/fixed_format.h"
#include "calculators/numeric_entry.h"
#include "calculators/wire_sections.h"
#include "calculators/wiring.h"
#include "engnum/rational.h"

namespace calc {

namespace {

using engnum::Rational;

// Which fields hold a positive value, as every result needs of the fields it reads.
struct Given {
    bool length;
    bool current;
    bool voltage;
    bool allowedDrop;
};

// The four fields in one arithmetic.
template <typename Value>
struct Fields {
    Value length;
    Value current;
    Value voltage;
    Value allowedDrop;
};

// The figures of the chosen row in the arithmetic of its area: exact for a metric row, extended
// for an AWG row. FormatFixed throws ResultRangeError for a figure beyond the extended range.
template <typename Value>
void ShowRowFigures(const Given& given, const Fields<Value>& fields, const Value& area,
                    const Separators& separators, WiringTexts& texts)
{
    if (given.length) {
        const Value resistance = LoopResistance(fields.length, area);
        texts.loopResistance = FormatFixed(resistance, 3, separators) + " Ω";
        if (given.current) {
            const Value drop = fields.current * resistance;
            texts.voltageDrop = FormatFixed(drop, 2, separators) + " V";
            if (given.voltage)
                texts.voltageDrop +=
                    " (" + FormatFixed(drop / fields.voltage * Value(100), 1, separators) + " %)";
        }
    }
    if (given.allowedDrop && given.current)
        texts.lengthForDrop =
            FormatFixed(LengthForDrop(fields.allowedDrop, fields.current, area), 1, separators) + " m";
}

Rational MetricArea(const WireSection& section) { return Rational(section.size, 100); }

// Whether a row's area reaches the needed one. An AWG area is the extended value nearest to an
// irrational number, so it is compared with the nearest extended value of the need.
bool Reaches(const WireSection& section, const Rational& needed, Number neededExtended)
{
    if (section.standard == WireStandard::awg)
        return AwgArea(section) >= neededExtended;
    return MetricArea(section) >= needed;
}

// The caption of the smallest row of a kind that reaches the needed area, or "aucune".
std::string SmallestReaching(WireStandard standard, const Rational& needed)
{
    const Number neededExtended = engnum::ToNumber(needed);
    const WireSection* smallest = nullptr;
    for (const WireSection& section : kWireSections) {
        if (section.standard != standard || !Reaches(section, needed, neededExtended))
            continue;
        // Each kind's rows are checked for growing areas, but the list order is not relied on.
        const bool smaller =
            !smallest || (standard == WireStandard::awg ? AwgArea(section) < AwgArea(*smallest)
                                                        : MetricArea(section) < MetricArea(*smallest));
        if (smaller)
            smallest = &section;
    }
    return smallest ? std::string(smallest->caption) : std::string("aucune");
}

} // namespace

WiringTexts ComputeWiringTexts(int sectionIndex, std::string_view lengthText, std::string_view currentText,
                               std::string_view voltageText, std::string_view allowedDropText,
                               const Separators& separators)
{
    // Every field is read before anything is shown: a bad text stops the whole page.
    const Fields<Rational> exact{
        ReadFieldRational(lengthText, separators), ReadFieldRational(currentText, separators),
        ReadFieldRational(voltageText, separators), ReadFieldRational(allowedDropText, separators)};
    const Given given{exact.length > 0, exact.current > 0, exact.voltage > 0, exact.allowedDrop > 0};
    WiringTexts texts{std::string(kNoResult), std::string(kNoResult), std::string(kNoResult),
                      std::string(kNoResult)};

    const WireSection& section = WireSectionAt(sectionIndex);
    if (section.standard == WireStandard::awg) {
        // The typed values as the nearest extended ones, for figures that involve π.
        const Fields<Number> extended{engnum::ToNumber(exact.length), engnum::ToNumber(exact.current),
                                      engnum::ToNumber(exact.voltage), engnum::ToNumber(exact.allowedDrop)};
        ShowRowFigures(given, extended, AwgArea(section), separators, texts);
    } else {
        ShowRowFigures(given, exact, MetricArea(section), separators, texts);
    }

    // The section the drop needs has no π in it, whatever the row chosen.
    if (given.length && given.current && given.allowedDrop) {
        const Rational needed = SectionForDrop(exact.length, exact.current, exact.allowedDrop);
        texts.sectionForDrop = FormatFixed(needed, 2, separators) + " mm² (" +
                               SmallestReaching(WireStandard::metric, needed) + ", " +
                               SmallestReaching(WireStandard::awg, needed) + ")";
    }
    return texts;
}

} // namespace calc
