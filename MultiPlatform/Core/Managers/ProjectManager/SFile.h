#pragma once

#include "ENodeType.h"

#include <string>

// One file node: a file, a file reference or a file link. For a link sPath
// is the target and sLinkPath the link itself.
struct SFile
{
    int iFileID = -1;
    int iProjectID = -1;
    int iFileContentID = -1;
    ENodeType nodeType = ENT_File;
    std::string sPath;
    std::string sLinkPath;
    bool bValid = true;
    bool bQuickFile = false;
    bool bQuickLocationChosen = false;
    int iFirstVisibleLine = 0;
    int iCursorPosition = 0;
};
