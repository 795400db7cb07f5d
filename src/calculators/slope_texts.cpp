#include "calculators/caption.h"
#include "calculators/clearance.h"
#include "calculators/errors.h"
#include "calculators/fixed_format.h"
#include "calculators/numeric_entry.h"
#include "calculators/section_texts.h"
#include "calculators/slope.h"
#include "engnum/number_ops.h"

#include <array>

namespace calc {

namespace {

// STAND-IN until the scale table arrives: the scale list's short names and denominators in
// hundredths, in list order; outside the list, the 1/1 item.
struct ScaleRow {
    std::string_view name;
    int denominatorHundredths;
};
const ScaleRow& ScaleAt(int itemIndex)
{
    static constexpr std::array<ScaleRow, 15> kRows{{
        {"Aucune", 100}, {"F", 2032}, {"II", 2250}, {"G", 2400}, {"I", 3200}, {"O", 4350}, {"O", 4500},
        {"O", 4800}, {"S", 6400}, {"OO", 7620}, {"HO", 8700}, {"TT", 12000}, {"N", 16000}, {"Z", 22000},
        {"T", 44000},
    }};
    const bool inList = itemIndex >= 0 && itemIndex < static_cast<int>(kRows.size());
    return kRows[static_cast<std::size_t>(inList ? itemIndex : 0)];
}

bool Positive(Number value)
{
    return value > 0; // false for NaN too, though no field reads as one
}

std::string Centimetres(Number value, const Separators& separators)
{
    if (!engnum::IsFinite(value))
        throw ResultRangeError("The length is too large to be shown");
    return FormatFixed(value, 1, separators) + " cm";
}

} // namespace

RampTexts ComputeRampTexts(std::string_view heightText, std::string_view lengthText,
                           std::string_view wantedGradeText, const Separators& separators)
{
    const Number height = ReadFieldNumber(heightText, separators);
    const Number length = ReadFieldNumber(lengthText, separators);
    const Number wantedGrade = ReadFieldNumber(wantedGradeText, separators);

    RampTexts texts;
    texts.grade = Positive(height) && Positive(length) ? GradeText(RampGrade(height, length), separators)
                                                       : std::string(kNoResult);
    texts.neededLength = Positive(height) && Positive(wantedGrade)
                             ? Centimetres(RunForGrade(height, wantedGrade), separators)
                             : std::string(kNoResult);
    return texts;
}

HelixTexts ComputeHelixTexts(std::string_view radiusText, std::string_view risePerTurnText,
                             std::string_view maximumGradeText, const Separators& separators)
{
    const Number radius = ReadFieldNumber(radiusText, separators);
    const Number rise = ReadFieldNumber(risePerTurnText, separators);
    const Number maximumGrade = ReadFieldNumber(maximumGradeText, separators);

    HelixTexts texts;
    texts.turnLength = Positive(radius) ? Centimetres(HelixTurnLength(radius), separators) : std::string(kNoResult);
    texts.grade = Positive(radius) && Positive(rise) ? GradeText(HelixGrade(radius, rise), separators)
                                                     : std::string(kNoResult);
    texts.minimumRadius = Positive(rise) && Positive(maximumGrade)
                              ? Centimetres(MinimumHelixRadius(rise, maximumGrade), separators)
                              : std::string(kNoResult);
    return texts;
}

ClearanceTexts ComputeClearanceTexts(int scaleIndex, const Separators& separators)
{
    const ScaleRow& scale = ScaleAt(scaleIndex);
    const std::optional<Clearance> heights = ClearanceFor(scale.denominatorHundredths);
    if (!heights)
        return {std::string(kNoResult)};
    return {std::string(scale.name) + "\u00a0: " + FormatFixed(heights->plainMillimetres, 0, separators)
            + " mm, " + FormatFixed(heights->catenaryMillimetres, 0, separators) + " mm sous caténaire"};
}

} // namespace calc
