#include "calculators/slope_texts.h"
#include "calculators/caption.h"
#include "calculators/clearance.h"
#include "calculators/errors.h"
#include "calculators/fixed_format.h"
#include "calculators/numeric_entry.h"
#include "calculators/scales.h"
#include "calculators/slope.h"
#include "engnum/number_ops.h"
#include "engnum/rational.h"

#include <optional>
#include <vector>

namespace calc {

namespace {

using engnum::Rational;

bool Positive(const Rational& value) { return value > 0; }

// A length with its unit: exact figures check their range as the Number they stand for would.
std::string Length(const Number& value, int decimals, std::string_view unit, std::string_view caption,
                   const Separators& separators)
{
    if (!engnum::IsFinite(value))
        throw ResultRangeError("The length is too large to be shown", caption);
    return FormatFixed(value, decimals, separators) + std::string(unit);
}

std::string Length(const Rational& value, int decimals, std::string_view unit, std::string_view caption,
                   const Separators& separators)
{
    if (!engnum::FitsExtendedRange(value))
        throw ResultRangeError("The length is too large to be shown", caption);
    return FormatFixed(value, decimals, separators) + std::string(unit);
}

// "HO : 59 mm, 65 mm sous caténaire", a no-break space before the colon as in the program's other
// French texts.
std::string NemHeights(const Scale& scale, const Clearance& heights, const Separators& separators)
{
    return std::string(scale.name) +
           "\u00a0: " + FormatFixed(Number(heights.plainMillimetres), 0, separators) + " mm, " +
           FormatFixed(Number(heights.catenaryMillimetres), 0, separators) + " mm sous caténaire";
}

std::string NoResult() { return std::string(kNoResult); }

} // namespace

RampTexts ComputeRampTexts(std::string_view heightText, std::string_view lengthText,
                           std::string_view wantedGradeText, const Separators& separators)
{
    const Rational height = ReadFieldRational(heightText, separators);
    const Rational length = ReadFieldRational(lengthText, separators);
    const Rational wantedGrade = ReadFieldRational(wantedGradeText, separators);

    RampTexts texts;
    texts.grade =
        Positive(height) && Positive(length) ? GradeText(RampGrade(height, length), separators) : NoResult();
    texts.neededLength =
        Positive(height) && Positive(wantedGrade)
            ? Length(RunForGrade(height, wantedGrade), 1, " cm", "Longueur nécessaire", separators)
            : NoResult();
    return texts;
}

HelixTexts ComputeHelixTexts(int scaleIndex, std::string_view radiusText, std::string_view risePerTurnText,
                             std::string_view maximumGradeText, std::string_view thicknessText,
                             std::string_view heightToClimbText, const Separators& separators)
{
    const Rational radius = ReadFieldRational(radiusText, separators);
    const Rational rise = ReadFieldRational(risePerTurnText, separators);
    const Rational maximumGrade = ReadFieldRational(maximumGradeText, separators);
    const Rational thickness = ReadFieldRational(thicknessText, separators);
    const Rational heightToClimb = ReadFieldRational(heightToClimbText, separators);
    const Scale& scale = ScaleAt(scaleIndex);
    const std::optional<Clearance> nem = ClearanceFor(scale.denominatorHundredths);

    HelixTexts texts;
    texts.turnLength = Positive(radius)
                           ? Length(HelixTurnLength(radius), 1, " cm", "Longueur par tour", separators)
                           : NoResult();
    const bool helixKnown = Positive(radius) && Positive(rise);
    texts.grade = helixKnown ? GradeText(HelixGrade(radius, rise), separators) : NoResult();
    if (helixKnown) {
        const Number curveGrade = HelixCurveGrade(radius, rise);
        if (!engnum::IsFinite(curveGrade))
            throw ResultRangeError("The grade is too large to be shown", "Pente en courbe");
        texts.curveGrade = FormatFixed(curveGrade, 2, separators) + " %";
    } else {
        texts.curveGrade = NoResult();
    }
    texts.radiusForMaximum = Positive(rise) && Positive(maximumGrade)
                                 ? Length(MinimumHelixRadius(rise, maximumGrade), 1, " cm",
                                          "Rayon pour la pente maximale", separators)
                                 : NoResult();

    const bool freeHeightKnown = Positive(rise) && Positive(thickness);
    const Rational freeHeight = rise - thickness;
    if (freeHeightKnown) {
        texts.freeHeight = Length(freeHeight, 1, " mm", "Hauteur libre", separators);
        if (nem)
            texts.freeHeight += " (" + NemHeights(scale, *nem, separators) + ")";
    } else {
        texts.freeHeight = NoResult();
    }

    const bool turnsKnown = Positive(heightToClimb) && Positive(rise);
    texts.turns =
        turnsKnown ? Length(HelixTurns(heightToClimb, rise), 1, "", "Tours", separators) : NoResult();
    texts.totalLength = turnsKnown && Positive(radius) ? Length(HelixTotalLength(heightToClimb, rise, radius),
                                                                2, " m", "Longueur totale", separators)
                                                       : NoResult();

    // Each check needs its own inputs; the advice names every check that fails.
    bool checked = false;
    std::vector<std::string> failures;
    if (helixKnown && Positive(maximumGrade)) {
        checked = true;
        if (HelixGradeAboveMaximum(radius, rise, maximumGrade))
            failures.emplace_back("Pente au-dessus du maximum");
    }
    if (freeHeightKnown && nem) {
        checked = true;
        const Rational missing = Rational(nem->plainMillimetres) - freeHeight;
        if (missing > 0)
            failures.push_back("Hauteur libre insuffisante\u00a0: il manque " +
                               Length(missing, 1, " mm", "Avis", separators));
    }
    if (!checked) {
        texts.advice = NoResult();
    } else if (failures.empty()) {
        texts.advice = "Conforme";
    } else {
        texts.advice = failures.front();
        for (std::size_t i = 1; i < failures.size(); ++i)
            texts.advice += " ; " + failures[i];
    }
    return texts;
}

ClearanceTexts ComputeClearanceTexts(int scaleIndex, const Separators& separators)
{
    const Scale& scale = ScaleAt(scaleIndex);
    const std::optional<Clearance> heights = ClearanceFor(scale.denominatorHundredths);
    if (!heights)
        return {NoResult()};
    return {NemHeights(scale, *heights, separators)};
}

} // namespace calc
