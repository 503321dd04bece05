#pragma once

#include <cstddef>
#include <string>
#include <vector>

// What a later launch hands to the running instance: the startup id the
// window manager gave it (empty when none) and the absolute paths to open.
struct SInstanceMessage
{
    std::string sStartupId;
    std::vector<std::string> vPaths;
};

// The hand-over message on the wire: NUL-terminated items, the startup id
// first, then the paths as bytes. Plain C++, so the fuzzer takes it alone.
class InstanceMessage
{
public:
    static const size_t kMaxSize = 1024 * 1024;

    static std::string Write(const SInstanceMessage& message);
    // False for an oversized message or one without a single complete item.
    // An item without its final NUL is cut; relative and empty paths are
    // dropped.
    static bool Read(const char* pData, size_t uSize, SInstanceMessage& message);
};
