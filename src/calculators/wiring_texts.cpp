#include "calculators/wiring_texts.h"

#include "calculators/caption.h"
#include "calculators/fixed_format.h"
#include "calculators/numeric_entry.h"
#include "calculators/wire_sections.h"
#include "calculators/wiring.h"
#include "engnum/number_ops.h"

#include <optional>

namespace calc {

namespace {

const Number kPercent = 100;

// The four fields as one arithmetic reads them; a value is empty unless positive, as every
// result needs its fields above zero.
template <typename Value>
struct Fields {
    std::optional<Value> length;
    std::optional<Value> current;
    std::optional<Value> voltage;
    std::optional<Value> allowedDrop;
};

std::optional<Number> Positive(Number value)
{
    return value > 0 ? std::optional<Number>(value) : std::nullopt;
}

std::string Shown(const Number& value, int decimals, const Separators& separators)
{
    return FormatFixed(value, decimals, separators);
}

// The figures of the chosen row, in the arithmetic of its area.
template <typename Value>
void ShowRowFigures(const Fields<Value>& fields, const Value& area, const Separators& separators,
                    WiringTexts& texts)
{
    if (fields.length) {
        const Value resistance = LoopResistance(*fields.length, area);
        texts.loopResistance = Shown(resistance, 3, separators) + " Ω";
        if (fields.current) {
            const Value drop = *fields.current * resistance;
            texts.voltageDrop = Shown(drop, 2, separators) + " V";
            if (fields.voltage)
                texts.voltageDrop += " (" + Shown(drop / *fields.voltage * Value(kPercent), 1, separators) + " %)";
        }
    }
    if (fields.allowedDrop && fields.current)
        texts.lengthForDrop =
            Shown(LengthForDrop(*fields.allowedDrop, *fields.current, area), 1, separators) + " m";
}

// The smallest row of a kind whose area reaches the needed one, or "aucune".
template <typename Reaches>
std::string SmallestReaching(WireStandard standard, Reaches&& reaches)
{
    const WireSection* smallest = nullptr;
    std::optional<Number> smallestArea;
    for (const WireSection& section : kWireSections) {
        if (section.standard != standard)
            continue;
        const std::optional<Number> area = reaches(section);
        if (area && (!smallestArea || *area < *smallestArea)) {
            smallest = &section;
            smallestArea = area;
        }
    }
    return smallest ? std::string(smallest->caption) : std::string("aucune");
}

} // namespace

WiringTexts ComputeWiringTexts(int sectionIndex, std::string_view lengthText, std::string_view currentText,
                               std::string_view voltageText, std::string_view allowedDropText,
                               const Separators& separators)
{
    const Fields<Number> fields{Positive(ReadFieldNumber(lengthText, separators)),
                                Positive(ReadFieldNumber(currentText, separators)),
                                Positive(ReadFieldNumber(voltageText, separators)),
                                Positive(ReadFieldNumber(allowedDropText, separators))};
    WiringTexts texts{std::string(kNoResult), std::string(kNoResult), std::string(kNoResult),
                      std::string(kNoResult)};

    const WireSection& section = WireSectionAt(sectionIndex);
    if (section.standard == WireStandard::awg)
        ShowRowFigures(fields, AwgArea(section), separators, texts);
    else
        ShowRowFigures(fields, Number(section.size) / 100, separators, texts);

    if (fields.length && fields.current && fields.allowedDrop) {
        const Number needed = SectionForDrop(*fields.length, *fields.current, *fields.allowedDrop);
        const auto reaching = [&](const WireSection& row) -> std::optional<Number> {
            const Number area = row.standard == WireStandard::awg ? AwgArea(row) : Number(row.size) / 100;
            return area >= needed ? std::optional<Number>(area) : std::nullopt;
        };
        texts.sectionForDrop = Shown(needed, 2, separators) + " mm² (" +
                               SmallestReaching(WireStandard::metric, reaching) + ", " +
                               SmallestReaching(WireStandard::awg, reaching) + ")";
    }
    return texts;
}

} // namespace calc
