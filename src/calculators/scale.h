#pragma once

#include "calculators/separators.h"
#include "engnum/number.h"

#include <string>

namespace calc {

// Model length per unit of real length for an item of the scale list; 1 outside the list.
Number ScaleFactor(int itemIndex);

// One conversion: `input` in metres gives millimetres with 1 decimal, or, when reduceInput is
// true, millimetres give metres with 3 decimals. Throws ResultRangeError for a non-finite result.
std::string ScaleCaption(int itemIndex, bool reduceInput, Number input, const Separators& separators);

} // namespace calc
