#pragma once

#include "calculators/list_table.h"

#include <array>
#include <string_view>

namespace calc {

// One item of the LED tab's supply list: the voltage in volts as the list shows it, and as the
// supply field then reads it.
struct LedSupply {
    std::string_view caption;
};

// The usual supplies of a layout, in list order; the user may type any other.
inline constexpr auto kLedSupplies = std::to_array<LedSupply>({
    {"2"},
    {"4"},
    {"6"},
    {"8"},
    {"10"},
    {"12"},
    {"14"},
    {"16"},
    {"18"},
    {"20"},
});

// The position in the list of the supply with this text; a wrong text does not compile.
consteval int LedSupplyIndex(std::string_view caption)
{
    return ListIndex(kLedSupplies, &LedSupply::caption, caption);
}

// The list opens on 12 V.
inline constexpr int kDefaultLedSupply = LedSupplyIndex("12");

// How many LEDs the chain frame offers in series, least to most; it opens on the least.
struct LedChainCounts {
    int least;
    int most;
};
inline constexpr LedChainCounts kLedChainCounts{2, 10};

} // namespace calc
