#pragma once

#include <string>

// One tag helper of a language, a row of THelpers.
class HelperInfo
{
public:
    int IDHelper = -1;
    int IDLang = -1;
    // The helper kind: 1 link, 2 target, 3 e-mail link.
    int Identifier = -1;
    std::string Label;
    std::string Description;
};
