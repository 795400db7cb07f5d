#pragma once

#include "calculators/regulators.h"
#include "calculators/separators.h"
#include "engnum/number.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace calc {

struct TRegulator {
    Number NominalVoltage; // V between output and adjust/ground pin
    Number PinCurrent;     // A out of the adjust/ground pin
};

// Indexed by the item index of the regulator list: the rows of kRegulatorRows in extended precision.
extern const std::array<TRegulator, kRegulatorRows.size()> Regulators;

// The row an item index selects: 1..9 themselves, anything else row 0 (LM317).
TRegulator SelectRegulator(int itemIndex);
// Whether the index selects the adjustable LM317 (its own formulas).
bool IsLm317(int itemIndex);

struct RegulResult {
    std::optional<Number> resistor; // none: no resistor can be given
    Number obtained = 0;            // voltage (V) or current (A) the resistor gives
};

// Throw ResultRangeError when a value has no finite result.
RegulResult ComputeVoltageRegulation(int itemIndex, const TRegulator& regulator, Number wantedVoltage,
                                     bool roundToE24);
RegulResult ComputeCurrentRegulation(const TRegulator& regulator, Number wantedMilliamperes, bool roundToE24);

struct RegulCaptions {
    std::string resistor; // "750.00 Ω" or "---"
    std::string obtained; // "5.19 V" or ""
};
RegulCaptions FormatVoltageRegulation(const RegulResult& result, const Separators& separators);
RegulCaptions FormatCurrentRegulation(const RegulResult& result, const Separators& separators);

} // namespace calc
