#pragma once

#include <string>
#include <vector>

// One keyword set of a language.
struct SKeywords
{
    int KeyIndex = 0;
    std::vector<std::string> Words;
};
