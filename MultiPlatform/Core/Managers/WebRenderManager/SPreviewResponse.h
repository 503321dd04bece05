#pragma once

#include <string>

enum EPR_Answer : int
{
    EPR_Served = 0,
    EPR_NotFound = 1,
    EPR_Refused = 2,
};

// The answer to one address of the preview's own scheme: a body held in
// memory, or a file to stream from disk.
struct SPreviewResponse
{
    EPR_Answer eAnswer = EPR_NotFound;
    std::string sMimeType;
    // "utf-8" for text served from memory, else empty.
    std::string sCharset;
    std::string sBody;
    std::string sDiskPath;
};
