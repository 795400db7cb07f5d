#pragma once

#include "calculators/separators.h"
#include "calculators/verdict.h"

#include <string>
#include <string_view>

namespace calc {

// The fields of the "Stay-alive" tool as typed, and the items of its two lists.
struct StayAliveFields {
    std::string_view trackVoltage;   // V, the peak of the DCC signal
    std::string_view consumption;    // mA, the locomotive running
    std::string_view minimumVoltage; // V, the lowest the decoder works at
    std::string_view capacity;       // of one element, in the unit of the list below
    int capacityUnitIndex = 0;       // item of kCapacityUnits
    int elementCountIndex = 0;       // item of kElementCounts
    std::string_view rating;         // V, the rated voltage of one element
    std::string_view chargeResistor; // Ω
};

// The door of the "Stay-alive" tool. As the other doors (wiring_texts.h): texts in, texts out;
// ConversionError for a field that does not read as a number, ResultRangeError naming the figure
// too large to show. A result is "---" while a field it needs is empty, zero or negative, and so
// are those built on the charge voltage while the track's does not exceed the bridge's drop.
struct StayAliveTexts {
    std::string chargeVoltage;  // "12.60 V"
    std::string totalCapacity;  // "2.2 mF"
    std::string autonomy;       // "71.9 ms (57.1 ms à puissance constante)", "aucune"
    std::string charge;         // "126.0 mA au plus, 99 % en 1.0 s", or "126.0 mA au plus"
                                // without a capacity
    std::string peakPower;      // "1.6 W"
    std::string elementVoltage; // "2.10 V (2.7 V nominale)", or "2.10 V" without a rating
    Verdict advice;             // the reserve's check, then the elements'
};
StayAliveTexts ComputeStayAliveTexts(const StayAliveFields& fields, const Separators& separators);

} // namespace calc
