#pragma once

#include "calculators/list_table.h"

#include <array>
#include <string_view>

namespace calc {

// One item of the unit list beside the capacity field: its caption and the power of ten that
// turns the typed figure into farads.
struct CapacityUnit {
    std::string_view caption;
    int powerOfTen;
};

// Electrolytic capacitors are sold in µF, supercapacitor cells in F, as printed on their cases.
inline constexpr auto kCapacityUnits = std::to_array<CapacityUnit>({
    {"µF", -6},
    {"F", 0},
});

consteval int CapacityUnitIndex(std::string_view caption)
{
    return ListIndex(kCapacityUnits, &CapacityUnit::caption, caption);
}

// The list opens on µF, the unit of the usual single electrolytic; also taken with no selection.
inline constexpr int kDefaultCapacityUnit = CapacityUnitIndex("µF");

constexpr const CapacityUnit& CapacityUnitAt(int itemIndex)
{
    return ListRow(kCapacityUnits, itemIndex, kDefaultCapacityUnit);
}

// One item of the list of equal elements in series: its caption and the count it stands for.
struct ElementCount {
    std::string_view caption;
    int count;
};

// One capacitor, or a bank of supercapacitor cells (2,5 to 3 V each) in series: eight cells
// reach 20 V, above any track voltage of the common scales.
inline constexpr auto kElementCounts = std::to_array<ElementCount>({
    {"1", 1},
    {"2", 2},
    {"3", 3},
    {"4", 4},
    {"5", 5},
    {"6", 6},
    {"7", 7},
    {"8", 8},
});

consteval int ElementCountIndex(std::string_view caption)
{
    return ListIndex(kElementCounts, &ElementCount::caption, caption);
}

// The list opens on a single element, also taken with no selection.
inline constexpr int kDefaultElementCount = ElementCountIndex("1");

constexpr const ElementCount& ElementCountAt(int itemIndex)
{
    return ListRow(kElementCounts, itemIndex, kDefaultElementCount);
}

} // namespace calc
