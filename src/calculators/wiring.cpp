#include "calculators/wiring.h"

#include "engnum/number_ops.h"

namespace calc {

using namespace engnum::literals;

Number AwgAreaSquareMillimetres(int gauge)
{
    // π/4 × 0.127² × 92^(2(36 − n) / 39): the square of the diameter as one power, one rounding
    // fewer than squaring it.
    const Number diameterSquared = 0.016129_num * engnum::RationalPower(92, 2 * (36 - gauge), 39);
    return engnum::Pi() * diameterSquared / 4;
}

Number AwgArea(const WireSection& section) { return AwgAreaSquareMillimetres(section.size); }

} // namespace calc
