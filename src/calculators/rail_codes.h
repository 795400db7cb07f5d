#pragma once

#include "calculators/list_table.h"

#include <array>
#include <string_view>

namespace calc {

// One item of the rail-code list: its caption and the code, the rail's height in thousandths of
// an inch.
struct RailCode {
    std::string_view caption;
    int code;
};

// In the order of the rail-code list.
inline constexpr auto kRailCodes = std::to_array<RailCode>({
    {"143", 143},
    {"124", 124},
    {"100", 100},
    {"83", 83},
    {"80", 80},
    {"75", 75},
    {"70", 70},
    {"55", 55},
    {"50", 50},
    {"40", 40},
});

// The position in the list of the rail code with this caption; a wrong caption does not compile.
consteval int RailCodeIndex(std::string_view caption)
{
    return ListIndex(kRailCodes, &RailCode::caption, caption);
}

// The list opens on code 100, which is also taken when no code is selected.
inline constexpr int kDefaultRailCode = RailCodeIndex("100");

// The row an item index selects; code 100 outside the list.
constexpr const RailCode& RailCodeAt(int itemIndex)
{
    return ListRow(kRailCodes, itemIndex, kDefaultRailCode);
}

} // namespace calc
