#pragma once

#include <string>

// One file extension of a language, without the "*." of its pattern.
struct LangExts
{
    std::string langExt;

    std::string langExtWithAsterisk() const { return "*." + langExt; }
};
