#pragma once

#include "calculators/section_texts.h" // ConvertScale, the scale tab's entry point
#include "engnum/number.h"

namespace calc {

// Model length per unit of real length for an item of the scale list; 1 outside 1..14.
Number ScaleFactor(int itemIndex);

} // namespace calc
