#pragma once

#include "calculators/separators.h"
#include "engnum/rational.h"

#include <string>

namespace calc {

// The speed a model run stands for at a scale of the scale list: a distance in centimetres
// measured on the layout and the seconds the model took over it give the real speed,
// "31.3 km/h" (one decimal). Computed exactly from the typed decimals, so that 117.45 km/h shows
// as 117.5. "---" when the distance or the time is not above zero. Throws ResultRangeError for a
// result beyond the extended range.
std::string RealSpeedCaption(int scaleIndex, const engnum::Rational& distance, const engnum::Rational& time,
                             const Separators& separators);

// The seconds the model must take over that distance to stand for a wanted real speed in km/h,
// "3.9 s" (one decimal). "---" when the distance or the speed is not above zero. Throws as
// RealSpeedCaption.
std::string TimeForDistanceCaption(int scaleIndex, const engnum::Rational& distance,
                                   const engnum::Rational& wantedSpeed, const Separators& separators);

} // namespace calc
