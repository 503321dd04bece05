#pragma once

#include "ENodeType.h"
#include "SFileInfo.h"

#include <string>
#include <vector>

// Records sent with the interface manager's reports. They are built on the
// sender's stack and live only for the duration of the report.

// Code 7.
struct SShowKeyboardShortcutsDialog
{
    int iInterfaceId = -1;
};

// Code 9.
struct SShowFloatingTextDialog
{
    int iInterfaceId = -1;
    std::string sText;
};

// Code 21.
struct SShowOpenFilesDialog
{
    int iInterfaceId = -1;
    bool bSplitHorizontal = false;
    std::vector<SFileInfoExtForOpenFiles> vFiles;
};

// Code 37.
struct SChangeSplitEditorMode
{
    bool bMainEditorCollapsed = false;
    bool bEditor2Collapsed = false;
    bool bOnlyEditor = false;
    bool bSplitHorizontal = false;
};

// Codes 33 to 35: an area state (collapsed, or the editor-only view) and the
// editor split it is shown with.
struct SAreaSplitState
{
    bool bState = false;
    bool bSplitHorizontal = false;
};

// Codes 50 and 51, filled in by the interface; -1 and empty when nothing is selected.
struct SSelectedTreeNode
{
    int iItemId = -1;
    int iProjectId = -1;
    std::string sName;
    ENodeType eType = ENT_Project;
};
