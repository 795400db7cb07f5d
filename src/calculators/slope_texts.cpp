#include "calculators/caption.h"
#include "calculators/clearance.h"
#include "calculators/errors.h"
#include "calculators/fixed_format.h"
#include "calculators/numeric_entry.h"
#include "calculators/scales.h"
#include "calculators/section_texts.h"
#include "calculators/slope.h"
#include "engnum/number_ops.h"

namespace calc {

namespace {

bool Positive(Number value)
{
    return value > 0; // false for NaN too, though no field reads as one
}

std::string Centimetres(Number value, std::string_view caption, const Separators& separators)
{
    if (!engnum::IsFinite(value))
        throw ResultRangeError("The length is too large to be shown", caption);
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
    texts.neededLength =
        Positive(height) && Positive(wantedGrade)
            ? Centimetres(RunForGrade(height, wantedGrade), "Longueur nécessaire", separators)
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
    texts.turnLength = Positive(radius)
                           ? Centimetres(HelixTurnLength(radius), "Longueur par tour", separators)
                           : std::string(kNoResult);
    texts.grade = Positive(radius) && Positive(rise) ? GradeText(HelixGrade(radius, rise), separators)
                                                     : std::string(kNoResult);
    texts.minimumRadius =
        Positive(rise) && Positive(maximumGrade)
            ? Centimetres(MinimumHelixRadius(rise, maximumGrade), "Rayon minimal", separators)
            : std::string(kNoResult);
    return texts;
}

ClearanceTexts ComputeClearanceTexts(int scaleIndex, const Separators& separators)
{
    const Scale& scale = ScaleAt(scaleIndex);
    const std::optional<Clearance> heights = ClearanceFor(scale.denominatorHundredths);
    if (!heights)
        return {std::string(kNoResult)};
    return {std::string(scale.name) + "\u00a0: " + FormatFixed(heights->plainMillimetres, 0, separators) +
            " mm, " + FormatFixed(heights->catenaryMillimetres, 0, separators) + " mm sous caténaire"};
}

} // namespace calc
