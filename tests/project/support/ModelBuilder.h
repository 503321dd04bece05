#pragma once

#include "ProjectManager.h"

#include <string>

// Puts windows, projects, folders and files into a manager's model the way
// the in-core additions do, without touching the disk or sending codes.
class ModelBuilder
{
public:
    explicit ModelBuilder(ProjectManager& manager) : m_manager(manager) {}

    int Window();
    // A project of the window, its tree rooted at (id, name, 0).
    int Project(int iWindowID, const std::string& sName, const std::string& sProjectPath = std::string());
    // A folder node; sPath ends with "/". A link's own path goes in sLinkPath.
    int Folder(int iProjectID, int iParentID, ENodeType eParentType, const std::string& sPath, ENodeType eType = ENT_Folder,
               const std::string& sLinkPath = std::string());
    // A file node with its shared content.
    int File(int iProjectID, int iParentID, ENodeType eParentType, const std::string& sPath, ENodeType eType = ENT_File,
             const std::string& sLinkPath = std::string());

private:
    ProjectManager& m_manager;
};
