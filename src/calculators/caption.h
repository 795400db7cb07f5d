#pragma once

#include "calculators/separators.h"
#include "engnum/number.h"

#include <string>
#include <string_view>

namespace calc {

// Shown as the whole caption of a resistor label when no resistor can be given.
inline constexpr std::string_view kNoResult = "---";

// A unit template such as "%sΩ" filled with FormatWithPrefix(picture, value).
std::string UnitCaption(std::string_view unitTemplate, std::string_view picture, Number value,
                        const Separators& separators);

} // namespace calc
