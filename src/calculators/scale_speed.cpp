#include "calculators/scale_speed.h"

#include "calculators/caption.h"
#include "calculators/errors.h"
#include "calculators/fixed_format.h"
#include "calculators/scale.h"
#include "engnum/number_ops.h"

namespace calc {

namespace {

// 1 cm/s is 0.036 km/h; the two integers keep the constant exact.
const Number kKmhPerCmsNumerator = 36;
const Number kKmhPerCmsDenominator = 1000;

// Speed (km/h) times time (s) over the distance: the real distance in centimetres times 0.036.
// Both results divide it by the other quantity, so they come out of the same steps.
Number SpeedTimesTime(int scaleIndex, Number distance)
{
    const Number realCentimetres = distance / ScaleFactor(scaleIndex);
    return realCentimetres * kKmhPerCmsNumerator;
}

// The speed or time: SpeedTimesTime over divisor x 1000, in that order while both products are
// finite. Near the top of the range a product can overflow where the quotient does not: the
// two quantities are then divided first and meet the scale and the constant last.
Number Quotient(int scaleIndex, Number distance, Number divisor)
{
    const Number numerator = SpeedTimesTime(scaleIndex, distance);
    const Number denominator = divisor * kKmhPerCmsDenominator;
    if (engnum::IsFinite(numerator) && engnum::IsFinite(denominator))
        return numerator / denominator;
    const Number factor = kKmhPerCmsNumerator / (ScaleFactor(scaleIndex) * kKmhPerCmsDenominator);
    const Number ratio = distance / divisor;
    if (engnum::IsFinite(ratio))
        return ratio * factor;
    // The ratio itself overflows: only a factor below 1 can bring it back into range.
    return (distance * factor) / divisor;
}

std::string Shown(Number value, std::string_view unit, std::string_view caption, const Separators& separators)
{
    if (!engnum::IsFinite(value))
        throw ResultRangeError("The speed or time is too large to be shown", caption);
    return FormatFixed(value, 1, separators) + std::string(unit);
}

std::string QuotientCaption(int scaleIndex, Number distance, Number divisor, std::string_view unit,
                            std::string_view caption, const Separators& separators)
{
    if (!(distance > 0) || !(divisor > 0))
        return std::string(kNoResult);
    return Shown(Quotient(scaleIndex, distance, divisor), unit, caption, separators);
}

} // namespace

std::string RealSpeedCaption(int scaleIndex, Number distance, Number time, const Separators& separators)
{
    return QuotientCaption(scaleIndex, distance, time, " km/h", "Vitesse réelle", separators);
}

std::string TimeForDistanceCaption(int scaleIndex, Number distance, Number wantedSpeed,
                                   const Separators& separators)
{
    return QuotientCaption(scaleIndex, distance, wantedSpeed, " s", "Temps pour la distance", separators);
}

} // namespace calc
