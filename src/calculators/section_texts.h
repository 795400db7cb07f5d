#pragma once

#include "calculators/separators.h"

#include <string>
#include <string_view>

namespace calc {

// The doors of the four original tabs and the scale tab's speed frame, one per section: Compute<Section>Texts
// takes the controls' texts and settings and returns a <Shape>Texts of the texts to show. Each throws
// ConversionError for a text that does not read as a number and ResultRangeError for a value without a finite
// result, before anything could be shown. Nothing here needs the Number type, so the window that calls them
// does not either; the modules behind the doors do not include this header.

// The scale tab: the other field's text.
struct ScaleTexts {
    std::string converted; // millimetres with 1 decimal, or metres with 3
};
// Reads inputText as metres (reduceInput false) or millimetres (true).
ScaleTexts ComputeScaleTexts(int scale, bool reduceInput, std::string_view inputText,
                             const Separators& separators);

// The speed frame of the scale tab: each result reads only its own two fields.
struct SpeedTexts {
    std::string result; // "31.3 km/h", "3.9 s" or "---"
};
// The real speed of a run over a distance (cm) in a time (s).
SpeedTexts ComputeRealSpeedTexts(int scale, std::string_view distanceText, std::string_view timeText,
                                 const Separators& separators);
// The seconds a run over the distance must take for a wanted real speed (km/h).
SpeedTexts ComputeTimeForDistanceTexts(int scale, std::string_view distanceText,
                                       std::string_view wantedSpeedText, const Separators& separators);

// The rail-code tab.
struct RailTexts {
    std::string height; // "2.54 mm"
};
RailTexts ComputeRailTexts(int code, const Separators& separators);

// Every section that names a resistor: one LED, an LED chain, the two regulator sections.
struct ResistorTexts {
    std::string resistor;    // "560.0 Ω", or "---" when no resistor can be given
    std::string obtained;    // what the resistor gives, "18.4 mA" or "5.19 V"; "" with "---"
    std::string powerAdvice; // the resistor's dissipation and rating; "" with "---"
};
ResistorTexts ComputeLedTexts(int colour, std::string_view supplyText, bool lowConsumption, bool roundToE24,
                              const Separators& separators);
// `count` LEDs of the selected colour in series on the same supply.
ResistorTexts ComputeLedChainTexts(int colour, std::string_view supplyText, int count, bool lowConsumption,
                                   bool roundToE24, const Separators& separators);
ResistorTexts ComputeVoltageRegulTexts(int regulator, std::string_view voltageText, bool roundToE24,
                                       const Separators& separators);
ResistorTexts ComputeCurrentRegulTexts(int regulator, std::string_view milliampereText, bool roundToE24,
                                       const Separators& separators);

} // namespace calc
