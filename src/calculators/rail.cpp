#include "calculators/rail.h"

#include "calculators/caption.h"

#include <array>

namespace calc {

namespace {

// Factor of code 100, also taken when no code is selected.
constexpr Number kFallbackFactor = 1.0L;

// Rail code / 100 in the order of the code list.
constexpr std::array<Number, 10> kRailCodeFactors{
    1.43L, 1.24L, kFallbackFactor, 0.83L, 0.8L, 0.75L, 0.7L, 0.55L, 0.5L, 0.4L};

// Height of a code-100 rail: a tenth of an inch, in metres.
constexpr Number kCode100Height = 0.00254L;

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

std::string RailHeightCaption(int itemIndex, std::string_view decimalSeparator)
{
    return UnitCaption("%sm", "0.00", RailHeight(itemIndex), decimalSeparator);
}

} // namespace calc
