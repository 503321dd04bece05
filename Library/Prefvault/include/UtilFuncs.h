#pragma once

#include <string>

// Compares two UTF-8 texts without regard to case: -1, 0 or 1.
int Utf8CaseInsensitiveCompare(const std::string& a, const std::string& b);
