#pragma once

#include "ENodeType.h"

#include <list>
#include <string>
#include <utility>

// One node as the tree queries report it.
struct STreeNode
{
    int iNodeID = -1;
    std::string sNodeName;
    ENodeType nodeType = ENT_File;
};

// A chain of ancestors, root first.
using NodeChain = std::list<std::pair<int, ENodeType>>;
