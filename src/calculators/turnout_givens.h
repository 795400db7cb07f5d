#pragma once

#include "calculators/list_table.h"

#include <array>
#include <string_view>

namespace calc {

// The three ways catalogues give a turnout's angle.
enum class TurnoutMeasure {
    frogNumber, // NMRA: the frog's length over its spread, θ = 2 atan(1/2N)
    tangent,    // European "1:n": the tangent of the angle, θ = atan(1/n)
    angle,      // the angle itself, in degrees
};

// One item of the list "Donnée": its caption and what the value field then holds.
struct TurnoutGiven {
    std::string_view caption;
    TurnoutMeasure measure;
};

inline constexpr auto kTurnoutGivens = std::to_array<TurnoutGiven>({
    {"Numéro NMRA (#N)", TurnoutMeasure::frogNumber},
    {"Tangente (1:n)", TurnoutMeasure::tangent},
    {"Angle (°)", TurnoutMeasure::angle},
});

consteval int TurnoutGivenIndex(std::string_view caption)
{
    return ListIndex(kTurnoutGivens, &TurnoutGiven::caption, caption);
}

// The list opens on the NMRA number, also taken with no selection.
inline constexpr int kDefaultTurnoutGiven = TurnoutGivenIndex("Numéro NMRA (#N)");

constexpr const TurnoutGiven& TurnoutGivenAt(int itemIndex)
{
    return ListRow(kTurnoutGivens, itemIndex, kDefaultTurnoutGiven);
}

} // namespace calc
