#pragma once

#include "calculators/separators.h"
#include "engnum/number.h"

#include <string>
#include <string_view>

namespace calc {

// Forward voltage of `count` LEDs of one colour in series: the Number nearest to the decimal
// product (3 red LEDs: the nearest to 5.1), as a supply typed with those digits reads.
Number LedChainForwardVoltage(int colorIndex, int count);

struct LedChainTexts {
    std::string resistor;    // "1.2 kΩ", or "---" when the chain takes the whole supply
    std::string current;     // "6.8 mA", or "" with "---"
    std::string powerAdvice; // the resistor's dissipation and rating, or "" with "---"
};

// The resistor in series with `count` LEDs of one colour on a supply, at the nominal current
// (2 mA with low consumption), rounded up to E24 on request, and the current it gives.
// Throws ResultRangeError when a value has no finite result.
LedChainTexts LedChain(int colorIndex, Number supplyVoltage, int count, bool lowConsumption,
                       bool roundToE24, const Separators& separators);

} // namespace calc
