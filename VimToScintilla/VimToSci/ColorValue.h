#pragma once

#include <string>

// One named colour of a Vim scheme: a lower-case name and "#RRGGBB".
struct ColorValue
{
    std::string m_sName;
    std::string m_sValue;
};
