#include "calculators/led_chain.h"

#include "engnum/number_ops.h"

namespace calc {

Number LedChainForwardVoltage(int colorIndex, int count)
{
    // n x 1.7 in binary can land a unit away from the reading of "5.1"; in tenths of a volt the
    // product is an exact integer and one division rounds it like the reading does.
    const Number tenths = engnum::Trunc(LedForwardVoltage(colorIndex) * 10 + Number{1} / 2);
    return (Number(count) * tenths) / 10;
}

LedResult ComputeLedChain(int colorIndex, Number supplyVoltage, int count, bool lowConsumption,
                          bool roundToE24)
{
    return ComputeLedResistor(supplyVoltage - LedChainForwardVoltage(colorIndex, count), lowConsumption,
                              roundToE24);
}

} // namespace calc
