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

HelixTexts ComputeHelixTexts(int scaleIndex, std::string_view radiusText, std::string_view risePerTurnText,
                             std::string_view maximumGradeText, std::string_view thicknessText,
                             std::string_view heightToClimbText, const Separators& separators)
{
    const Number radius = ReadFieldNumber(radiusText, separators);
    const Number rise = ReadFieldNumber(risePerTurnText, separators);
    const Number maximumGrade = ReadFieldNumber(maximumGradeText, separators);
    const Number thickness = ReadFieldNumber(thicknessText, separators);
    const Number heightToClimb = ReadFieldNumber(heightToClimbText, separators);
    const auto figure = [&](Number value, int decimals, const char* unit) {
        if (!engnum::IsFinite(value))
            throw ResultRangeError("The figure is too large to be shown");
        return FormatFixed(value, decimals, separators) + unit;
    };
    const std::string none(kNoResult);

    HelixTexts texts;
    texts.turnLength = Positive(radius) ? Centimetres(HelixTurnLength(radius), separators) : none;
    std::string failures;
    const auto fail = [&](const std::string& failure) {
        failures += (failures.empty() ? "" : " ; ") + failure;
    };
    bool checked = false;
    if (Positive(radius) && Positive(rise)) {
        const Grade grade = HelixGrade(radius, rise);
        texts.grade = GradeText(grade, separators);
        // The curve's drag as the usual rule gives it: 32 / R percent for R in inches.
        texts.curveGrade = figure(grade.percent + 8128 / (radius * 100), 2, " %");
        if (Positive(maximumGrade)) {
            checked = true;
            if (grade.percent > maximumGrade)
                fail("Pente au-dessus du maximum");
        }
    } else {
        texts.grade = texts.curveGrade = none;
    }
    texts.radiusForMaximum = Positive(rise) && Positive(maximumGrade)
                                 ? Centimetres(MinimumHelixRadius(rise, maximumGrade), separators)
                                 : none;
    const Scale& scale = ScaleAt(scaleIndex);
    const std::optional<Clearance> heights = ClearanceFor(scale.denominatorHundredths);
    if (Positive(rise) && Positive(thickness)) {
        const Number free = rise - thickness;
        texts.freeHeight = figure(free, 1, " mm");
        if (heights) {
            texts.freeHeight += " (" + std::string(scale.name) +
                                "\u00a0: " + FormatFixed(Number(heights->plainMillimetres), 0, separators) +
                                " mm, " + FormatFixed(Number(heights->catenaryMillimetres), 0, separators) +
                                " mm sous caténaire)";
            checked = true;
            if (free < heights->plainMillimetres)
                fail("Hauteur libre insuffisante\u00a0: il manque " +
                     figure(heights->plainMillimetres - free, 1, " mm"));
        }
    } else {
        texts.freeHeight = none;
    }
    if (Positive(rise) && Positive(heightToClimb)) {
        const Number turns = heightToClimb / rise;
        texts.turns = figure(turns, 1, "");
        texts.totalLength = Positive(radius) ? figure(turns * HelixTurnLength(radius) / 100, 2, " m") : none;
    } else {
        texts.turns = texts.totalLength = none;
    }
    texts.advice = !checked ? none : failures.empty() ? std::string("Conforme") : failures;
    return texts;
}

ClearanceTexts ComputeClearanceTexts(int scaleIndex, const Separators& separators)
{
    const Scale& scale = ScaleAt(scaleIndex);
    const std::optional<Clearance> heights = ClearanceFor(scale.denominatorHundredths);
    if (!heights)
        return {std::string(kNoResult)};
    return {std::string(scale.name) +
            "\u00a0: " + FormatFixed(Number(heights->plainMillimetres), 0, separators) + " mm, " +
            FormatFixed(Number(heights->catenaryMillimetres), 0, separators) + " mm sous caténaire"};
}

} // namespace calc
