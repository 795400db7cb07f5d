#pragma once

#include "calculators/list_table.h"

#include <array>
#include <string_view>

namespace calc {

// How a row of the section list gives its size: a metric area, or an American Wire Gauge number
// whose area follows from the gauge's diameter.
enum class WireStandard { metric, awg };

// One item of the section list: its caption, as sold and written on the reel, and the size it
// stands for, the area in hundredths of a square millimetre (metric) or the gauge number (AWG).
struct WireSection {
    std::string_view caption;
    WireStandard standard;
    int size;
};

// In the order of the section list; the captions keep the decimal comma whatever the locale, as
// the other lists keep their texts.
inline constexpr auto kWireSections = std::to_array<WireSection>({
    {"0,14 mm²", WireStandard::metric, 14},
    {"0,25 mm²", WireStandard::metric, 25},
    {"0,34 mm²", WireStandard::metric, 34},
    {"0,5 mm²", WireStandard::metric, 50},
    {"0,75 mm²", WireStandard::metric, 75},
    {"1 mm²", WireStandard::metric, 100},
    {"1,5 mm²", WireStandard::metric, 150},
    {"2,5 mm²", WireStandard::metric, 250},
    {"4 mm²", WireStandard::metric, 400},
    {"AWG 22", WireStandard::awg, 22},
    {"AWG 20", WireStandard::awg, 20},
    {"AWG 18", WireStandard::awg, 18},
    {"AWG 16", WireStandard::awg, 16},
    {"AWG 14", WireStandard::awg, 14},
    {"AWG 12", WireStandard::awg, 12},
    {"AWG 10", WireStandard::awg, 10},
});

// The position in the list of the section with this caption; a wrong caption does not compile.
consteval int WireSectionIndex(std::string_view caption)
{
    return ListIndex(kWireSections, &WireSection::caption, caption);
}

// The list opens on 1.5 mm², a usual track bus, also taken when nothing is selected.
inline constexpr int kDefaultWireSection = WireSectionIndex("1,5 mm²");

// The row an item index selects; 1.5 mm² outside the list.
constexpr const WireSection& WireSectionAt(int itemIndex)
{
    return ListRow(kWireSections, itemIndex, kDefaultWireSection);
}

} // namespace calc
