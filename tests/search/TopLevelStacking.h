#pragma once

#include <string>

// Whether the mapped top-level window titled sUpper lies above the one titled
// sLower in the display's stacking order; false when either is missing.
bool StackedAbove(const std::string& sUpper, const std::string& sLower);
