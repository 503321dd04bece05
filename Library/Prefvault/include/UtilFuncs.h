#pragma once

#include <string>

// Compares two UTF-8 texts without regard to case: -1, 0 or 1.
int Utf8CaseInsensitiveCompare(const std::string& a, const std::string& b);
// A UTF-8 text with every character lowered as that comparison lowers it.
std::string Utf8Lower(const std::string& s);
