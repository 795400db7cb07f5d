#pragma once

#include "calculators/list_table.h"

#include <array>
#include <string_view>

namespace calc {

// One item of the regulator list: its caption and the data sheet values the calculations use, in
// whole millivolts and microamperes so that the row is exact; the regulator table turns them into
// extended values.
struct RegulatorRow {
    std::string_view caption;
    int nominalMillivolts; // between output and adjust/ground pin
    int pinMicroamperes;   // out of the adjust/ground pin
};

// In the order of the regulator list: the adjustable LM317 first, then the fixed 78xx.
inline constexpr auto kRegulatorRows = std::to_array<RegulatorRow>({
    {"LM317", 1250, 50},
    {"LM7805", 5000, 5000},
    {"LM7806", 6000, 5000},
    {"LM7808", 8000, 5000},
    {"LM7809", 9000, 5000},
    {"LM7810", 10000, 5100},
    {"LM7812", 12000, 5100},
    {"LM7815", 15000, 5200},
    {"LM7818", 18000, 5200},
    {"LM7824", 24000, 5200},
});

// The position in the list of the regulator with this caption; a wrong caption does not compile.
consteval int RegulatorIndex(std::string_view caption)
{
    return ListIndex(kRegulatorRows, &RegulatorRow::caption, caption);
}

// The list opens on the LM317, which is also taken for no selection or an index past the list.
inline constexpr int kLm317 = RegulatorIndex("LM317");

} // namespace calc
