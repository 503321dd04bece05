#pragma once

#include <cstdint>
#include <string>

// One item of a transfer: a project item to upload or a chosen remote item
// to download.
struct SElementInfo
{
    bool bIsFolder = false;
    std::string sPath;
    std::uint64_t uSize = 0;
    int iModificationTime = 0;
};
