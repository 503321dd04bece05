#pragma once

#include "SFileInfo.h"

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
