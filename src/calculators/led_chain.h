#pragma once

#include "calculators/led.h"
#include "engnum/number.h"

namespace calc {

// Forward voltage of `count` LEDs of one colour in series: the Number nearest to the decimal
// product (3 red LEDs: the nearest to 5.1), as a supply typed with those digits reads.
Number LedChainForwardVoltage(int colorIndex, int count);

// The resistor in series with `count` LEDs of one colour on a supply, at the nominal current
// (2 mA with low consumption), rounded up to E24 on request, and the current it gives.
// Throws ResultRangeError when a value has no finite result.
LedResult ComputeLedChain(int colorIndex, Number supplyVoltage, int count, bool lowConsumption,
                          bool roundToE24);

} // namespace calc
