#pragma once

#include "engnum/number.h"

namespace engnum {

// Rounds a positive value up to the E24 preferred-value series after cutting it to its first
// three significant digits; 0 for a value that is not above 0. The series number is accepted
// for the callers' sake and not consulted: every call rounds to E24. NaN gives 0 and +inf
// gives +inf.
Number RoundToSeries(int series, Number value);

} // namespace engnum
