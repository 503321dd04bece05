#pragma once

#include "SFileInfo.h"

#include <cstddef>
#include <string>
#include <vector>

// The records of the preview manager's render and highlight codes. They live
// on the sender's stack for the duration of the call.

struct SRenderFile
{
    int iFileID = -1;
    std::string sPath;
};

struct SRenderFileDelayed
{
    int iFileID = -1;
    std::string sPath;
    int iDelay = 0;
};

// A page shown but not handed to the web engine: it is over the size the
// preview renders on its own.
struct SHeldPage
{
    int iFileID = -1;
    std::string sPath;
    size_t uBytes = 0;
    size_t uLimit = 0;
};

struct SRenderImage
{
    int iFileID = -1;
    std::string sPath;
};

// The resource shown in a window's second editor, whose pages are looked for.
struct SRelatedCSSInfo
{
    std::string sCssPath;
    int iInterfaceID = -1;
};

struct SDOMRangeInfo
{
    int iIndex = -1;
    std::string sTag;
};
