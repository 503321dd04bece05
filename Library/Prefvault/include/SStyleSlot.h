#pragma once

#include <string>

// One slot of a language's style table: the style type that paints it.
struct SStyleSlot
{
    // A TypeIndex of the style types; -1 for an empty slot.
    int IDType = -1;
    int Words = -1;
    std::string Description;
};
