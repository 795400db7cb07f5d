#pragma once

#include "calculators/list_table.h"

#include <array>
#include <string_view>

namespace calc {

// One item of the regulator list: its caption and its data sheet values, in whole millivolts and
// microamperes so that the row is exact; the regulator table turns them into extended values.
struct RegulatorRow {
    std::string_view caption;
    int maxInputVolts;     // not used by any calculation
    int nominalMillivolts; // between output and adjust/ground pin
    int pinMicroamperes;   // out of the adjust/ground pin
    int dropoutVolts;      // not used by any calculation
};

// In the order of the regulator list: the adjustable LM317 first, then the fixed 78xx.
inline constexpr auto kRegulatorRows = std::to_array<RegulatorRow>({
    {"LM317", 40, 1250, 50, 3},
    {"LM7805", 35, 5000, 5000, 2},
    {"LM7806", 35, 6000, 5000, 2},
    {"LM7808", 35, 8000, 5000, 2},
    {"LM7809", 35, 9000, 5000, 2},
    {"LM7810", 35, 10000, 5100, 2},
    {"LM7812", 35, 12000, 5100, 2},
    {"LM7815", 35, 15000, 5200, 2},
    {"LM7818", 35, 18000, 5200, 2},
    {"LM7824", 40, 24000, 5200, 2},
});

// The position in the list of the regulator with this caption; a wrong caption does not compile.
consteval int RegulatorIndex(std::string_view caption)
{
    return ListIndex(kRegulatorRows, &RegulatorRow::caption, caption);
}

// The list opens on the LM317, which is also taken for no selection or an index past the list.
inline constexpr int kLm317 = RegulatorIndex("LM317");

} // namespace calc
