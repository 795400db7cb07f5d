#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace calc {

// Minimum clear height above the rail top, in millimetres, without and with overhead wire.
struct Clearance {
    int denominatorHundredths; // the scale's ratio 1:denominator, in hundredths
    int plainMillimetres;
    int catenaryMillimetres;
};

// The heights of NEM 102 (2017) for the scales it defines, which it defines by their ratio; a
// scale of another ratio has no height in the standard.
inline constexpr std::string_view kClearanceStandard = "NEM 102 (2017)";
inline constexpr auto kClearances = std::to_array<Clearance>({
    {22000, 24, 27},  // Z 1:220
    {16000, 33, 37},  // N 1:160
    {12000, 43, 48},  // TT 1:120
    {8700, 59, 65},   // H0 1:87
    {6400, 78, 87},   // S 1:64
    {4500, 109, 120}, // 0 1:45
    {3200, 150, 165}, // I 1:32
    {2250, 214, 235}, // II 1:22.5
});

// The standard's heights for a scale of ratio 1:(denominatorHundredths / 100), if it lists one.
constexpr std::optional<Clearance> ClearanceFor(int denominatorHundredths)
{
    for (const Clearance& row : kClearances) {
        if (row.denominatorHundredths == denominatorHundredths)
            return row;
    }
    return std::nullopt;
}

} // namespace calc
