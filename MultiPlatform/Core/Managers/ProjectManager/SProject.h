#pragma once

#include "IdList.h"
#include "TreeNode.h"
#include "tcl/unique_tree.h"

#include <string>

using ProjectTree = tcl::unique_tree<TreeNode, TreeNodeKey>;

// One project. Copying it copies its whole tree: read it in place.
struct SProject
{
    int iProjectID = -1;
    int iInterfaceID = -1;
    std::string sProjectPath;
    std::string sProjectName;
    // Every level, in the order the nodes were added.
    IdList lFileIDs;
    IdList lFolderIDs;
    ProjectTree projectTree;
    bool bInternalProject = false;
    bool bQuickProject = false;
    bool bQuickLocationChosen = false;
};
