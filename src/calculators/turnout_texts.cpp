/*
 * Turns one typed value into the three texts of a turnout. The value is read as an exact Rational,
 * the chosen list item says which measure it is, and the other two are computed from it. The texts
 * start as kNoResult and are replaced together, only when the value is in range for its measure.
 * The overloads for Rational and Number let a typed figure stay exact while a computed one is
 * shown from extended precision.
 */
#include "calculators/turnout_texts.h"

#include "calculators/caption.h"
#include "calculators/errors.h"
#include "calculators/fixed_format.h"
#include "calculators/numeric_entry.h"
#include "calculators/turnout.h"
#include "calculators/turnout_givens.h"
#include "engnum/exact_decimal.h"
#include "engnum/number_ops.h"

#include <cstdlib>

namespace calc {

namespace {

using engnum::Rational;

constexpr std::string_view kTooLarge = "The result is too large to be shown";

// Degrees, minutes and seconds from the whole count of seconds, rounded once, so that 59.6″
// carries into the minute and on into the degree: "9° 31′ 38″".
std::string DegreesMinutesSeconds(const std::string& roundedSeconds)
{
    // 34298 seconds give 34298 / 3600 = 9 degrees, then 1898 / 60 = 31 minutes, and 38 seconds are
    // left.
    const long long seconds = std::atoll(roundedSeconds.c_str());
    return std::to_string(seconds / 3600) + "° " + std::to_string(seconds % 3600 / 60) + "′ " +
           std::to_string(seconds % 60) + "″";
}

// An angle below 90°, shown with 4 decimals then in whole seconds; exact for a typed angle.
std::string AngleText(const Rational& degrees, const Separators& separators)
{
    // The seconds come from the unrounded angle, since one unit of the fourth decimal is already
    // 0.36″.
    return FormatFixed(degrees, 4, separators) + "° (" +
           DegreesMinutesSeconds(engnum::ScaledDecimalDigits(Rational(degrees * 3600), 0)) + ")";
}

std::string AngleText(const Number& degrees, const Separators& separators)
{
    return FormatFixed(degrees, 4, separators) + "° (" +
           DegreesMinutesSeconds(engnum::ScaledDecimalDigits(degrees * 3600, 0)) + ")";
}

std::string Checked(const Number& value, std::string_view caption, const Separators& separators)
{
    if (!engnum::IsFinite(value))
        throw ResultRangeError(kTooLarge, caption);
    return FormatFixed(value, 2, separators);
}

std::string Checked(const Rational& value, std::string_view caption, const Separators& separators)
{
    // A Rational has no infinity to test for, so its size is checked against the extended range
    // instead.
    if (!engnum::FitsExtendedRange(value))
        throw ResultRangeError(kTooLarge, caption);
    return FormatFixed(value, 2, separators);
}

} // namespace

TurnoutTexts ComputeTurnoutTexts(int givenIndex, std::string_view valueText, const Separators& separators)
{
    const Rational value = ReadFieldRational(valueText, separators);
    TurnoutTexts texts{std::string(kNoResult), std::string(kNoResult), std::string(kNoResult)};
    switch (TurnoutGivenAt(givenIndex).measure) {
    case TurnoutMeasure::frogNumber:
        // N = 1/2 is a right angle.
        if (value > Rational(1, 2)) {
            // N = 6 gives 9.5273°, and a tangent of exactly 143 / 24, shown as 1:5.96.
            texts.angle = AngleText(AngleOfFrogNumber(value), separators);
            texts.frogNumber = "# " + Checked(value, "Numéro NMRA", separators);
            texts.tangent = "1:" + Checked(TangentOfFrogNumber(value), "Tangente", separators);
        }
        break;
    case TurnoutMeasure::tangent:
        if (value > 0) {
            texts.angle = AngleText(AngleOfTangent(value), separators);
            texts.frogNumber = "# " + Checked(FrogNumberOfTangent(value), "Numéro NMRA", separators);
            texts.tangent = "1:" + Checked(value, "Tangente", separators);
        }
        break;
    case TurnoutMeasure::angle:
        // Both bounds are excluded: the cotangent has no value at 0°, and is zero at 90°.
        if (value > 0 && value < 90) {
            texts.angle = AngleText(value, separators);
            texts.frogNumber = "# " + Checked(FrogNumberOfAngle(value), "Numéro NMRA", separators);
            texts.tangent = "1:" + Checked(TangentOfAngle(value), "Tangente", separators);
        }
        break;
    }
    return texts;
}

} // namespace calc
