#pragma once

#include "calculators/separators.h"

#include <algorithm>
#include <string>

// The two sets of marks the tools' tables are checked with, and a table's text as a French user
// types it.
namespace calc::separators_testing {

inline const Separators kDot{U'.', U','};
inline const Separators kFrench{U',', U'\u202F'};

inline std::string Frenchified(std::string text)
{
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

} // namespace calc::separators_testing
