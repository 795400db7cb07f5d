#pragma once

#include "calculators/list_table.h"

#include <array>
#include <string_view>

namespace calc {

// One item of the scale list: its caption, the short name it goes by on a layout and the
// denominator of its ratio in hundredths, so that 1/20.32 stays an exact integer here.
struct Scale {
    std::string_view caption;
    std::string_view name;
    int denominatorHundredths;
};

// In the order of the scale list of the scale tab.
inline constexpr auto kScales = std::to_array<Scale>({
    {"Aucune - (1/1)", "Aucune", 100},
    {" F - (1/20.32)", "F", 2032},
    {"II - (1/22.5)", "II", 2250},
    {" G - (1/24)", "G", 2400},
    {" I - (1/32)", "I", 3200},
    {" O - (FR, UK)(1/43.5)", "O", 4350},
    {" O - (G)(1/45)", "O", 4500},
    {" O - (US)(1/48)", "O", 4800},
    {" S - (1/64)", "S", 6400},
    {"OO - (1/76.2)", "OO", 7620},
    {"HO - (1/87)", "HO", 8700},
    {"TT - (1/120)", "TT", 12000},
    {" N - (1/160)", "N", 16000},
    {" Z - (1/220)", "Z", 22000},
    {" T - (1/440)", "T", 44000},
});

// The position in the list of the scale with this caption; a wrong caption does not compile.
consteval int ScaleIndex(std::string_view caption) { return ListIndex(kScales, &Scale::caption, caption); }

// The list opens on HO.
inline constexpr int kDefaultScale = ScaleIndex("HO - (1/87)");
// No selection, or an index past the list, converts at 1/1.
inline constexpr int kFallbackScale = ScaleIndex("Aucune - (1/1)");

// The row an item index selects; the 1/1 row outside the list.
constexpr const Scale& ScaleAt(int itemIndex) { return ListRow(kScales, itemIndex, kFallbackScale); }

} // namespace calc
