#pragma once

#include "calculators/separators.h"

// The user's decimal and thousands separators ("." and "," where the locale says nothing).
calc::Separators ReadLocaleSeparators();
