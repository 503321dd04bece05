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

struct SRelatedCSSInfo
{
    std::vector<SFileInfo> vFiles;
    std::string sCssPath;
};

struct SDOMRangeInfo
{
    int iIndex = -1;
    std::string sTag;
};
