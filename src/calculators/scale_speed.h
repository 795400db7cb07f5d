#pragma once

#include "calculators/separators.h"

#include <string>
#include <string_view>

namespace calc {

// The speed a model run stands for at a scale of the scale list: a distance in centimetres
// measured on the layout and the seconds the model took over it give the real speed,
// "31.3 km/h" (one decimal). "---" when the distance or the time is empty, zero or negative.
// Throws ConversionError for a bad text, ResultRangeError for a non-finite result.
std::string RealSpeedText(int scaleIndex, std::string_view distanceText, std::string_view timeText,
                          const Separators& separators);

// The seconds the model must take over that distance to stand for a wanted real speed in km/h,
// "3.9 s" (one decimal). "---" when the distance or the speed is empty, zero or negative.
// Throws as RealSpeedText.
std::string TimeForDistanceText(int scaleIndex, std::string_view distanceText,
                                std::string_view wantedSpeedText, const Separators& separators);

} // namespace calc
