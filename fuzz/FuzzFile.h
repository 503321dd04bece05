#pragma once

#include "TestEnvironment.h"

#include <cstdint>
#include <string>

// The process's own HOME, XDG folders and temporary root; they go at exit.
inline TestEnvironment& FuzzEnvironment()
{
    static TestEnvironment env;
    return env;
}

// Readers that take a path read the input from a file below that root.
inline std::string WriteInputFile(const std::string& sName, const uint8_t* data, size_t size)
{
    return FuzzEnvironment().WriteFile(sName, std::string(reinterpret_cast<const char*>(data), size));
}
