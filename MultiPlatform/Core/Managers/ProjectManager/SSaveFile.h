#pragma once

#include <string>

// One file offered in a save alert; save lists are maps keyed by file id.
struct SSaveFile
{
    int iNodeID = -1;
    std::string sNodeName;
    bool bIsLink = false;
    bool bIsReference = false;
    bool bIsModified = false;
    bool bSaveFile = false;
};

// One quick project offered in a save alert; keyed by project id.
struct SSaveProject
{
    int iProjectID = -1;
    std::string sProjectName;
    bool bSaveProject = false;
};
