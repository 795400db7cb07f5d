#pragma once

#include "calculators/separators.h"
#include "engnum/number.h"

#include <string>
#include <string_view>

namespace calc {

// Model length per unit of real length for an item of the scale list; 1 outside 1..14.
Number ScaleFactor(int itemIndex);

// One conversion: reads inputText (metres when reduceInput is false, millimetres when true) and
// returns the text of the other field (millimetres with 1 decimal, or metres with 3).
// Throws ConversionError for a bad text, ResultRangeError for a non-finite result.
std::string ConvertScale(int itemIndex, bool reduceInput, std::string_view inputText,
                         const Separators& separators);

} // namespace calc
