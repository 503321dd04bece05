#pragma once

#include "TestEnvironment.h"

#include <cstdint>
#include <string>

// Readers that take a path read the input from a file in a temporary
// folder of the process's own.
inline std::string WriteInputFile(const std::string& sName, const uint8_t* data, size_t size)
{
    static TestEnvironment env; // its folders go at exit
    return env.WriteFile(sName, std::string(reinterpret_cast<const char*>(data), size));
}
