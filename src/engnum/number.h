#pragma once

#include <limits>

// Every value the calculators read, compute and show is an x87 extended number:
// the results they display depend on its 64-bit significand to the last digit.
using Number = long double;

static_assert(std::numeric_limits<Number>::digits == 64 && std::numeric_limits<Number>::radix == 2,
              "Number must be the 80-bit extended format (64-bit significand); "
              "this compiler's long double is not");
