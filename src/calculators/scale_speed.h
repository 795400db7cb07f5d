#pragma once

#include "calculators/separators.h"
#include "engnum/number.h"

#include <string>

namespace calc {

// The speed a model run stands for at a scale of the scale list: a distance in centimetres
// measured on the layout and the seconds the model took over it give the real speed,
// "31.3 km/h" (one decimal). "---" when the distance or the time is not above zero.
// Throws ResultRangeError for a non-finite result.
std::string RealSpeedCaption(int scaleIndex, Number distance, Number time, const Separators& separators);

// The seconds the model must take over that distance to stand for a wanted real speed in km/h,
// "3.9 s" (one decimal). "---" when the distance or the speed is not above zero. Throws as
// RealSpeedCaption.
std::string TimeForDistanceCaption(int scaleIndex, Number distance, Number wantedSpeed,
                                   const Separators& separators);

} // namespace calc
