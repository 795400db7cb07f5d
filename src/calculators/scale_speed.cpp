/*
 * Relates a distance on the layout, a running time and a real speed in exact fractions. Speed
 * times time depends only on the distance and the scale, so both captions divide that one product
 * by the quantity they are given to obtain the other. They differ just in the unit and in the
 * figure named by an error.
 */
#include "calculators/scale_speed.h"

#include "calculators/caption.h"
#include "calculators/errors.h"
#include "calculators/fixed_format.h"
#include "calculators/scales.h"

namespace calc {

namespace {

using engnum::Rational;

// 1 cm/s is 0.036 km/h.
const Rational kKmhPerCms = Rational(36, 1000);

// Speed (km/h) times time (s): the real distance in centimetres times 0.036. The scale's
// denominator is its exact decimal (20.32), as the list writes it.
Rational SpeedTimesTime(int scaleIndex, const Rational& distance)
{
    // At 1/87, 100 cm gives 100 x 87 x 0.036 = 313.2: over 10 s that is 31.3 km/h, and for 80 km/h
    // it takes 3.9 s.
    const Rational denominator(ScaleAt(scaleIndex).denominatorHundredths, 100);
    return distance * denominator * kKmhPerCms;
}

std::string QuotientCaption(int scaleIndex, const Rational& distance, const Rational& divisor,
                            std::string_view unit, std::string_view caption, const Separators& separators)
{
    // Also keeps a zero divisor out of the division below.
    if (!(distance > 0) || !(divisor > 0))
        return std::string(kNoResult);
    const Rational value = SpeedTimesTime(scaleIndex, distance) / divisor;
    // An exact quotient does not overflow to infinity, so its size is compared with the range
    // explicitly.
    if (!engnum::FitsExtendedRange(value))
        throw ResultRangeError("The speed or time is too large to be shown", caption);
    return FormatFixed(value, 1, separators) + std::string(unit);
}

} // namespace

std::string RealSpeedCaption(int scaleIndex, const Rational& distance, const Rational& time,
                             const Separators& separators)
{
    return QuotientCaption(scaleIndex, distance, time, " km/h", "Vitesse réelle", separators);
}

std::string TimeForDistanceCaption(int scaleIndex, const Rational& distance, const Rational& wantedSpeed,
                                   const Separators& separators)
{
    return QuotientCaption(scaleIndex, distance, wantedSpeed, " s", "Temps pour la distance", separators);
}

} // namespace calc
