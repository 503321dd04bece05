#pragma once

#include <string>

// True when a "/"-separated path names "." or ".." as one of its parts.
inline bool HasDotComponent(const std::string& sPath)
{
    size_t uStart = 0;
    while (uStart <= sPath.size())
    {
        size_t uEnd = sPath.find('/', uStart);
        if (uEnd == std::string::npos)
            uEnd = sPath.size();
        const std::string sPart = sPath.substr(uStart, uEnd - uStart);
        if (sPart == "." || sPart == "..")
            return true;
        uStart = uEnd + 1;
    }
    return false;
}
