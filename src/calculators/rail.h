#pragma once

#include "calculators/separators.h"
#include "engnum/number.h"

#include <string>
#include <string_view>

namespace calc {

// Code / 100 for an item of the rail-code list; that of code 100 outside the list.
Number RailCodeFactor(int itemIndex);

// Rail height in metres.
Number RailHeight(int itemIndex);

// Caption of the height label, e.g. "2.54 mm".
std::string RailHeightCaption(int itemIndex, const Separators& separators);

} // namespace calc
