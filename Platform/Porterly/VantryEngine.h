#pragma once

#include <string>

// Progress of the hosted publishing service, which this system cannot reach.
class VantryEngine
{
public:
    int GetFilesDone() const { return 0; }
    int GetFilesTotal() const { return 0; }
    std::wstring GetCurrentPath() const { return std::wstring(); }
};
