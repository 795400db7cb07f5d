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

std::string Shown(Number value, std::string_view unit, const Separators& separators)
{
    if (!engnum::IsFinite(value))
        throw ResultRangeError("The speed or time is too large to be shown");
    return FormatFixed(value, 1, separators) + std::string(unit);
}

std::string QuotientCaption(int scaleIndex, Number distance, Number divisor, std::string_view unit,
                            const Separators& separators)
{
    if (!(distance > 0) || !(divisor > 0))
        return std::string(kNoResult);
    return Shown(SpeedTimesTime(scaleIndex, distance) / (divisor * kKmhPerCmsDenominator), unit,
                 separators);
}

} // namespace

std::string RealSpeedCaption(int scaleIndex, Number distance, Number time, const Separators& separators)
{
    return QuotientCaption(scaleIndex, distance, time, " km/h", separators);
}

std::string TimeForDistanceCaption(int scaleIndex, Number distance, Number wantedSpeed,
                                   const Separators& separators)
{
    return QuotientCaption(scaleIndex, distance, wantedSpeed, " s", separators);
}

} // namespace calc
