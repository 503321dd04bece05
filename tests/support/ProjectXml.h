#pragma once

// A project file in the form the program writes, for fixture sites.
// The node kinds as project files store them.
#include "../../MultiPlatform/Core/Managers/ProjectManager/ENodeType.h"

#include <string>
#include <vector>

struct SProjectXml
{
    struct SNode
    {
        ENodeType eType;
        std::string sPath;
        std::string sLinkName;
    };
    std::string sName = "Site";
    int iServerId = -1;
    // The first level of the tree, paths as stored ("./css/", "../lib/a.css").
    std::vector<SNode> vNodes;
    // The files shown in the editors, the first editor's first.
    std::vector<std::string> vShown;

    std::string Text() const;
};
