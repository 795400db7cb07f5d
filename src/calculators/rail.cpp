#include "calculators/rail.h"

#include "calculators/caption.h"
#include "engnum/number_ops.h"

#include <array>

namespace calc {

namespace {

using namespace engnum::literals;

// Factor of code 100, also taken when no code is selected.
const Number kFallbackFactor = 1.0_num;

// Rail code / 100 in the order of the code list.
const std::array<Number, 10> kRailCodeFactors{
    1.43_num, 1.24_num, kFallbackFactor, 0.83_num, 0.8_num, 0.75_num, 0.7_num, 0.55_num, 0.5_num, 0.4_num};

// Height of a code-100 rail: a tenth of an inch, in metres.
const Number kCode100Height = 0.00254_num;

} // namespace

Number RailCodeFactor(int itemIndex)
{
    if (itemIndex < 0 || itemIndex >= static_cast<int>(kRailCodeFactors.size()))
        return kFallbackFactor;
    return kRailCodeFactors[static_cast<std::size_t>(itemIndex)];
}

Number RailHeight(int itemIndex)
{
    return RailCodeFactor(itemIndex) * kCode100Height;
}

std::string RailHeightCaption(int itemIndex, const Separators& separators)
{
    return UnitCaption("%sm", "0.00", RailHeight(itemIndex), separators);
}

} // namespace calc
