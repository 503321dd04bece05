#pragma once

#include "ENodeType.h"

#include <string>

// One folder node: a folder, a folder reference or a folder link. Paths end
// with "/"; for a link sPath is the target and sLinkPath the link itself.
struct SFolder
{
    int iFolderID = -1;
    int iProjectID = -1;
    ENodeType nodeType = ENT_Folder;
    std::string sPath;
    std::string sLinkPath;
    bool bValid = true;
    bool bQuickProjectFolder = false;
};
