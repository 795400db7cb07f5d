#include "calculators/rail.h"

#include "calculators/caption.h"
#include "calculators/rail_codes.h"
#include "engnum/number_ops.h"

namespace calc {

namespace {

using namespace engnum::literals;

// Height of a code-100 rail: a tenth of an inch, in metres.
const Number kCode100Height = 0.00254_num;

} // namespace

Number RailCodeFactor(int itemIndex)
{
    // The nearest Number to code / 100, as the decimal 1.43 reads.
    return Number(RailCodeAt(itemIndex).code) / 100;
}

Number RailHeight(int itemIndex) { return RailCodeFactor(itemIndex) * kCode100Height; }

std::string RailHeightCaption(int itemIndex, const Separators& separators)
{
    return UnitCaption("%sm", "0.00", RailHeight(itemIndex), separators);
}

} // namespace calc
