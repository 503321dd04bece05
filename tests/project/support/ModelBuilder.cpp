/*
 * Fills a manager with windows, projects, folders and files by writing the records directly. Each
 * method gets a new ID from the manager, and the ones below a window fill in the found record and
 * then link it into the tree. The returned IDs serve as parents in later calls, so a model is
 * built from the top down.
 */
#include "ModelBuilder.h"

int ModelBuilder::Window()
{
    int iWindowID = -1;
    m_manager.AddInterfaceInfo(iWindowID);
    return iWindowID;
}

int ModelBuilder::Project(int iWindowID, const std::string& sName, const std::string& sProjectPath)
{
    int iProjectID = -1;
    m_manager.AddProjectInfo(iProjectID);
    SProject* pProject = m_manager.FindProject(iProjectID);
    pProject->iInterfaceID = iWindowID;
    pProject->sProjectName = sName;
    pProject->sProjectPath = sProjectPath;
    m_manager.InsertProjectInProject(iProjectID, sName);
    // With an unknown window ID the project is still created, but no window lists it.
    if (SInterface* pWindow = m_manager.FindInterface(iWindowID))
        pWindow->lProjectIDs.push_back(iProjectID);
    return iProjectID;
}

int ModelBuilder::Folder(int iProjectID, int iParentID, ENodeType eParentType, const std::string& sPath, ENodeType eType,
                         const std::string& sLinkPath)
{
    int iFolderID = -1;
    m_manager.AddFolderInfo(iFolderID);
    SFolder* pFolder = m_manager.FindFolder(iFolderID);
    pFolder->iProjectID = iProjectID;
    pFolder->nodeType = eType;
    pFolder->sPath = sPath;
    pFolder->sLinkPath = sLinkPath;
    m_manager.InsertFolderInProject(iProjectID, iParentID, eParentType, iFolderID, eType);
    return iFolderID;
}

int ModelBuilder::File(int iProjectID, int iParentID, ENodeType eParentType, const std::string& sPath, ENodeType eType,
                       const std::string& sLinkPath)
{
    int iFileID = -1;
    m_manager.AddFileInfo(iFileID);
    // The content ID must be known before the record is filled; the file takes it whether or not
    // bCreated is set.
    int iContentID = -1;
    bool bCreated = false;
    m_manager.ManageAddFileContentID(iFileID, sPath, iContentID, bCreated);
    SFile* pFile = m_manager.FindFile(iFileID);
    pFile->iProjectID = iProjectID;
    pFile->iFileContentID = iContentID;
    pFile->nodeType = eType;
    pFile->sPath = sPath;
    pFile->sLinkPath = sLinkPath;
    m_manager.InsertFileInProject(iProjectID, iParentID, eParentType, iFileID, eType);
    return iFileID;
}
