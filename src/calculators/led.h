#pragma once

#include "calculators/separators.h"
#include "engnum/number.h"

#include <optional>
#include <string>
#include <string_view>

namespace calc {

// Forward voltage of an item of the LED colour list; 1.7 V outside 0..8.
Number LedForwardVoltage(int colorIndex);

struct LedResult {
    std::optional<Number> resistor; // none when the supply does not exceed the forward voltage
    Number current = 0;             // current with that resistor; meaningful with a resistor
};

// Throws ResultRangeError when a value has no finite result.
LedResult ComputeLed(int colorIndex, Number supplyVoltage, bool lowConsumption, bool roundToE24);

// The resistor that drops `voltage` (the supply less the LEDs' forward voltages) at the nominal
// current, and the current it gives; no resistor when the voltage is not above 0. Throws as
// ComputeLed.
LedResult ComputeLedResistor(Number voltage, bool lowConsumption, bool roundToE24);

struct LedCaptions {
    std::string resistor; // "560.0 Ω" or "---"
    std::string current;  // "18.4 mA" or ""
};
LedCaptions FormatLed(const LedResult& result, const Separators& separators);

} // namespace calc
