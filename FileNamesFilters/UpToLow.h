#pragma once

#include <string>

// Letter case is folded for "A" to "Z" only; every other byte stays.
char UpToLowChar(char c);
char UpToLowC(char c);
std::string UpToLow(const std::string& s);
