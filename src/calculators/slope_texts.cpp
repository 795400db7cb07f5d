/*
 * Turns the typed fields of the ramp and helix pages, and the chosen scale, into result texts.
 * ComputeRampTexts and ComputeHelixTexts first read their fields into exact fractions, so a text
 * that does not parse throws before a result is formed. A result is then computed by the functions
 * of slope.h if its own inputs are positive, and is "---" otherwise. The local helpers test the
 * range, then format: ordinary lengths to the nearest decimal, limits upwards. The helix page ends
 * with two checks on unrounded values, joined into the advice and its state.
 */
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

#include <array>
#include <optional>

namespace calc {

namespace {

using engnum::Rational;

// Zero counts as missing as well as negative values, because the run, the radius, the grade and
// the rise per turn all serve as divisors.
bool Positive(const Rational& value) { return value > 0; }

// A length with its unit: exact figures check their range as the Number they stand for would.
std::string Length(const Number& value, int decimals, std::string_view unit, std::string_view caption,
                   const Separators& separators)
{
    // A figure with π can end at infinity although its inputs are finite, so this test must come
    // before formatting.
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

// A limit: a least value rounded up, so that what is built from it still holds.
std::string LeastLength(const Rational& value, int decimals, std::string_view unit, std::string_view caption,
                        const Separators& separators)
{
    // The range is tested on the value before it is rounded up.
    if (!engnum::FitsExtendedRange(value))
        throw ResultRangeError("The length is too large to be shown", caption);
    return FormatFixed(value, decimals, separators, Rounding::up) + std::string(unit);
}

std::string NoResult() { return std::string(kNoResult); }

// "5 tours de 76.0 mm": the least whole number of turns and the rise per turn it gives.
std::string WholeTurnsText(const Rational& heightToClimb, const Rational& rise, const Separators& separators)
{
    // Both arguments must be positive. The count is then at least 1, so the division below cannot
    // meet zero. For 380 mm at 80 mm per turn, 4.75 turns become 5, and 380 / 5 gives 76.0 mm.
    const engnum::BigInteger turns = WholeHelixTurns(heightToClimb, rise);
    const Rational count(turns);
    if (!engnum::FitsExtendedRange(count))
        throw ResultRangeError("The number of turns is too large to be shown", "Tours entiers");
    return FormatFixed(count, 0, separators) + (turns == 1 ? " tour de " : " tours de ") +
           Length(heightToClimb / count, 1, " mm", "Tours entiers", separators);
}

// The free height against NEM 102, or against nothing for a scale the standard leaves out.
Check FreeHeightCheck(const Rational& freeHeight, const Scale& scale, const std::optional<Clearance>& nem,
                      bool catenary, const Separators& separators)
{
    // Tested before the scale's heights, so that a deck with no room under it fails even for a
    // scale without NEM 102 heights.
    if (freeHeight <= 0)
        return {CheckOutcome::Fails, "hauteur libre nulle ou négative"};
    if (!nem)
        return {CheckOutcome::NotMade,
                "hauteur libre non vérifiée\u00a0: pas de hauteur NEM 102 pour " + std::string(scale.name)};
    // Kept as an exact difference: a free height equal to the required one leaves 0 and passes.
    const Rational missing =
        Rational(catenary ? nem->catenaryMillimetres : nem->plainMillimetres) - freeHeight;
    // The shortfall is rounded up, so that adding the figure shown is enough: 58.96 mm against 59
    // mm lacks 0.04 mm and reads 0.1 mm, not 0.0 mm.
    if (missing > 0)
        return {CheckOutcome::Fails, "hauteur libre insuffisante\u00a0: il manque " +
                                         LeastLength(missing, 1, " mm", "Avis", separators)};
    return {CheckOutcome::Passes, "hauteur libre conforme"};
}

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
    // Needs the height and the wanted grade but not the typed length. A rise of 10 mm at 3 % takes
    // 33.33… cm and shows 33.4 cm; 33.3 cm would already be steeper than 3 %.
    texts.neededLength =
        Positive(height) && Positive(wantedGrade)
            ? LeastLength(RunForGrade(height, wantedGrade), 1, " cm", "Longueur nécessaire", separators)
            : NoResult();
    return texts;
}

HelixTexts ComputeHelixTexts(int scaleIndex, std::string_view radiusText, std::string_view risePerTurnText,
                             std::string_view maximumGradeText, std::string_view thicknessText,
                             std::string_view heightToClimbText, bool catenary, const Separators& separators)
{
    const Rational radius = ReadFieldRational(radiusText, separators);
    const Rational rise = ReadFieldRational(risePerTurnText, separators);
    const Rational maximumGrade = ReadFieldRational(maximumGradeText, separators);
    const Rational thickness = ReadFieldRational(thicknessText, separators);
    const Rational heightToClimb = ReadFieldRational(heightToClimbText, separators);
    const Scale& scale = ScaleAt(scaleIndex);
    // Empty for a scale without NEM 102 heights. The free height is then still shown, but without
    // the bracket, and FreeHeightCheck has nothing to compare it with.
    const std::optional<Clearance> nem = ClearanceFor(scale.denominatorHundredths);

    HelixTexts texts;
    texts.turnLength = Positive(radius)
                           ? Length(HelixTurnLength(radius), 1, " cm", "Longueur par tour", separators)
                           : NoResult();
    const bool helixKnown = Positive(radius) && Positive(rise);
    texts.grade = helixKnown ? GradeText(HelixGrade(radius, rise), separators) : NoResult();
    if (helixKnown) {
        // This rounded figure is for display alone; the check further down works from the
        // fractions again.
        const Number curveGrade = HelixCurveGrade(radius, rise);
        if (!engnum::IsFinite(curveGrade))
            throw ResultRangeError("The grade is too large to be shown", "Pente en courbe");
        texts.curveGrade = FormatFixed(curveGrade, 2, separators) + " %";
    } else {
        texts.curveGrade = NoResult();
    }
    if (Positive(rise) && Positive(maximumGrade)) {
        // The step passed to MinimumHelixRadius and the decimals shown are both 1, so LeastLength
        // does not move the radius again; change them together. With a rise of 80 mm and a maximum
        // of 3 %, (127.32 + 81.28) / 3 = 69.53 shows 69.6 cm, and 127.32 / 3 = 42.44 shows 42.5
        // cm.
        texts.minimumRadius = LeastLength(MinimumHelixRadius(rise, maximumGrade, true, 1), 1, " cm",
                                          "Rayon minimal", separators) +
                              " (" +
                              LeastLength(MinimumHelixRadius(rise, maximumGrade, false, 1), 1, " cm",
                                          "Rayon minimal", separators) +
                              " sans la courbe)";
    } else {
        texts.minimumRadius = NoResult();
    }

    const bool freeHeightKnown = Positive(rise) && Positive(thickness);
    // Computed even when an input is missing, so use it only under freeHeightKnown. It is negative
    // when the thickness exceeds the rise; it is then shown as such and the check fails.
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
        turnsKnown ? Length(HelixTurns(heightToClimb, rise), 2, "", "Tours", separators) : NoResult();
    texts.wholeTurns = turnsKnown ? WholeTurnsText(heightToClimb, rise, separators) : NoResult();
    // Based on the exact turns, not on the whole number above: 4.75 turns of 282.74 cm make 13.43
    // m.
    texts.totalLength = turnsKnown && Positive(radius) ? Length(HelixTotalLength(heightToClimb, rise, radius),
                                                                2, " m", "Longueur totale", separators)
                                                       : NoResult();

    // Each check is made only when its own inputs exist, and judged on exact values.
    std::array<Check, 2> checks{
        Check{CheckOutcome::NotMade, "pente non vérifiée"},
        Check{CheckOutcome::NotMade, "hauteur libre non vérifiée"},
    };
    // A grade equal to the maximum passes. A radius of 45 cm and a rise of 80 mm give about 4.6356
    // %, shown as 4.64 %; a maximum of 4.637 % still passes, which a test on the shown figure
    // would refuse.
    if (helixKnown && Positive(maximumGrade))
        checks[0] = HelixCurveGradeAboveMaximum(radius, rise, maximumGrade)
                        ? Check{CheckOutcome::Fails, "pente en courbe au-dessus du maximum"}
                        : Check{CheckOutcome::Passes, "pente conforme"};
    // The result may still be NotMade, with a text naming the scale, when that scale has no
    // heights.
    if (freeHeightKnown)
        checks[1] = FreeHeightCheck(freeHeight, scale, nem, catenary, separators);
    const Verdict verdict = JoinChecks(checks);
    texts.advice = verdict.text;
    texts.adviceState = verdict.state;
    return texts;
}

ClearanceTexts ComputeClearanceTexts(int scaleIndex, const Separators& separators)
{
    const Scale& scale = ScaleAt(scaleIndex);
    const std::optional<Clearance> heights = ClearanceFor(scale.denominatorHundredths);
    if (!heights)
        return {NoResult()};
    // The same helper writes the bracket after the helix's free height, so both places word the
    // heights alike.
    return {NemHeights(scale, *heights, separators)};
}

} // namespace calc
