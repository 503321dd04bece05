#pragma once

#include <string>

// One row of the placeholder table: a name used between "%" marks in file
// templates, and its value.
struct Placeholder
{
    std::string placeholder;
    std::string value;
};
