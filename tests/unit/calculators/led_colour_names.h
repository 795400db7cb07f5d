#pragma once

#include "calculators/led_colours.h"

// The LED colours by name, found in the colour table by identifier, so that a colour added
// anywhere in the list moves no test case.
namespace led_colour {
inline constexpr int infraRed = calc::LedColourIndex("irledstring");
inline constexpr int red = calc::LedColourIndex("redledstring");
inline constexpr int orange = calc::LedColourIndex("orangeledstring");
inline constexpr int yellow = calc::LedColourIndex("yellowledstring");
inline constexpr int green = calc::LedColourIndex("greenledstring");
inline constexpr int blue = calc::LedColourIndex("bluledstring");
inline constexpr int violet = calc::LedColourIndex("violetledstring");
inline constexpr int ultraViolet = calc::LedColourIndex("uvledstring");
inline constexpr int white = calc::LedColourIndex("whiteledstring");
} // namespace led_colour
