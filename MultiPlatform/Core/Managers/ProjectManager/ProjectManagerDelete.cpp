/*
 * Deletes files, folders and projects after asking the user. A first call checks the ids, stores
 * them in a pending record and sends an alert; the answer arrives in a separate call that brings
 * no ids and works from that record. Nodes are looked up again then, since the tree may have
 * changed meanwhile. The item goes to the Trash before its node leaves the model, so a refused
 * Trash keeps the node. Projects may need a second dialog for files with unsaved changes.
 */
#include "AlertText.h"
#include "ProjectManager.h"

// File references are refused here, so the question is not put for a file that the project merely
// points to. Links are accepted.
bool ProjectManager::OnDeleteFile(int iInterfaceID, int iFileID)
{
    const SFile* pFile = FindFile(iFileID);
    if (!m_bInitialised || FindInterface(iInterfaceID) == nullptr || pFile == nullptr ||
        pFile->nodeType == ENT_FileReference)
        return false;
    m_PendingDeleteFile = SDeleteFileRequest();
    m_PendingDeleteFile.iInterfaceID = iInterfaceID;
    m_PendingDeleteFile.iFileID = iFileID;
    std::string sPath;
    std::string sName;
    if (!GetNodeName(iFileID, pFile->nodeType, sPath, sName))
        return false;
    SendAlert(EPM_ShowDeleteFileDialog, iInterfaceID, AlertText::Translated(L"Delete File"),
              AlertText::Translated(L"Delete"), "", AlertText::Translated(L"Cancel"),
              AlertText::Format(L"You are about to delete \"%s\" file. Are you sure?", {sPath}));
    return true;
}

// Returns false for Cancel as well as for a failed delete, so callers cannot tell the two apart.
bool ProjectManager::OnDeleteFileDialogOK(bool bDelete)
{
    if (!m_bInitialised || !bDelete)
        return false;
    return DoDeleteFile();
}

bool ProjectManager::DoDeleteFile()
{
    const int iInterfaceID = m_PendingDeleteFile.iInterfaceID;
    const int iFileID = m_PendingDeleteFile.iFileID;
    const SFile* pFile = FindFile(iFileID);
    if (!m_bInitialised || FindInterface(iInterfaceID) == nullptr || pFile == nullptr)
        return false;
    bool bInternal = false;
    std::string sPath;
    // The recent entry is removed by path, and the path is read from the node, so this has to come
    // before the node is deleted.
    if (IsFileInInternalProject(iFileID, bInternal) && bInternal && GetNodePath(iFileID, pFile->nodeType, sPath))
        RemoveRecentFile(sPath);
    if (!TrashFileNode(iFileID))
        return false;
    return DeleteFileAndRelatedInCore(iInterfaceID, iFileID);
}

bool ProjectManager::OnDeleteFolder(int iInterfaceID, int iFolderID)
{
    const SFolder* pFolder = FindFolder(iFolderID);
    if (!m_bInitialised || FindInterface(iInterfaceID) == nullptr || pFolder == nullptr ||
        pFolder->nodeType == ENT_FolderReference)
        return false;
    m_PendingDeleteFolder = SDeleteFolderRequest();
    m_PendingDeleteFolder.iInterfaceID = iInterfaceID;
    m_PendingDeleteFolder.iFolderID = iFolderID;
    std::string sPath;
    std::string sName;
    if (!GetNodeName(iFolderID, pFolder->nodeType, sPath, sName))
        return false;
    SendAlert(EPM_ShowDeleteFolderDialog, iInterfaceID, AlertText::Translated(L"Delete Folder"),
              AlertText::Translated(L"Delete"), "", AlertText::Translated(L"Cancel"),
              AlertText::Format(L"You are about to delete \"%s\" folder. Are you sure?", {sPath}));
    return true;
}

bool ProjectManager::OnDeleteFolderDialogOK(bool bDelete)
{
    if (!m_bInitialised || !bDelete)
        return false;
    return DoDeleteFolder();
}

bool ProjectManager::DoDeleteFolder()
{
    const int iInterfaceID = m_PendingDeleteFolder.iInterfaceID;
    const int iFolderID = m_PendingDeleteFolder.iFolderID;
    const SFolder* pFolder = FindFolder(iFolderID);
    if (!m_bInitialised || FindInterface(iInterfaceID) == nullptr || pFolder == nullptr)
        return false;
    // The same steps as DeleteFolder, with the Trash step that tells its refusal.
    const int iProjectID = pFolder->iProjectID;
    // Project and type are read out before the Trash step, as DeleteFolderInCore needs them and
    // pFolder is not used after it.
    const ENodeType eType = pFolder->nodeType;
    if (!TrashFolderNode(iFolderID))
        return false;
    return DeleteFolderInCore(iInterfaceID, iProjectID, iFolderID, eType);
}

bool ProjectManager::OnDeleteProject(int iInterfaceID, int iProjectID)
{
    if (!m_bInitialised || FindInterface(iInterfaceID) == nullptr || FindProject(iProjectID) == nullptr)
        return false;
    m_PendingDeleteProject = SDeleteProjectRequest();
    m_PendingDeleteProject.iInterfaceID = iInterfaceID;
    m_PendingDeleteProject.iProjectID = iProjectID;
    std::string sName;
    if (!GetNodeName(iProjectID, ENT_Project, sName))
        return false;
    SendAlert(EPM_ShowDeleteProjectDialog1, iInterfaceID, AlertText::Translated(L"Delete Project"),
              AlertText::Translated(L"Delete Definition Only"), AlertText::Translated(L"Delete All Files"),
              AlertText::Translated(L"Cancel"),
              AlertText::Format(L"You are about to delete \"%s\" project. Do you want to delete the project "
                                L"definition only, or all files associated with the project (including the "
                                L"project definition)?",
                                {sName}));
    return true;
}

// Here false means "Delete Definition Only", not a refusal, so the window must not call this for
// Cancel.
bool ProjectManager::OnDeleteProjectDialog1OK(bool bAllFiles)
{
    if (!m_bInitialised)
        return false;
    m_PendingDeleteProject.bAllFiles = bAllFiles;
    // Every first-level item is about to go to the Trash: nothing to ask.
    if (bAllFiles)
        return DoDeleteProject();
    // Deleting the definition alone can leave files on the disk, so their unsaved changes are
    // offered for saving first. With no such file the dialog is skipped.
    SShowDeleteProjectDialog2 sheet;
    sheet.iInterfaceID = m_PendingDeleteProject.iInterfaceID;
    if (!GetProjectModifiedFiles(m_PendingDeleteProject.iProjectID, false, sheet.Files))
        return false;
    if (sheet.Files.empty())
        return DoDeleteProject();
    SendToInterface(EPM_ShowDeleteProjectDialog2, &sheet);
    return true;
}

bool ProjectManager::OnDeleteProjectDialog2OK(std::map<int, SSaveFile>& mFiles)
{
    if (!m_bInitialised)
        return false;
    m_PendingDeleteProject.mFiles = mFiles;
    return DoDeleteProject();
}

bool ProjectManager::DoDeleteProject()
{
    if (!m_bInitialised)
        return false;
    // DeleteProject takes the map by non-const reference, so it gets a copy. The map is empty when
    // the second dialog was skipped, because OnDeleteProject reset the record.
    SDeleteProjectRequest request = m_PendingDeleteProject;
    std::string sProjectPath;
    // Read while the project still exists; afterwards its path can no longer be found from the id.
    if (GetNodePath(request.iProjectID, ENT_Project, sProjectPath))
        RemoveRecentProject(sProjectPath);
    return DeleteProject(request.iInterfaceID, request.iProjectID, request.bAllFiles, request.mFiles);
}

bool ProjectManager::DeleteProject(int iInterfaceID, int iProjectID, bool bAllFiles, std::map<int, SSaveFile>& mFiles)
{
    if (FindInterface(iInterfaceID) == nullptr || FindProject(iProjectID) == nullptr)
        return false;
    // A chosen file that could not be written stops before anything goes:
    // its text stays in the window, and the write has said why.
    if (!SaveFiles(iInterfaceID, mFiles))
        return false;
    // The copy that goes to the Trash is current; a failed write has its own alert.
    SaveProjectFile(iProjectID);
    // A refusal part-way leaves the project in the tree, so the delete can be started again; that
    // relies on TrashItem accepting paths already gone.
    if (!TrashProjectItems(iProjectID, bAllFiles))
        return false;
    return DeleteProjectInCore(iInterfaceID, iProjectID);
}

bool ProjectManager::TrashFileNode(int iFileID)
{
    const SFile* pFile = FindFile(iFileID);
    if (pFile == nullptr)
        return false;
    // A link goes as a link; its target stays.
    return TrashItem(pFile->nodeType == ENT_FileLink ? pFile->sLinkPath : ContentPath(*pFile));
}

bool ProjectManager::TrashFolderNode(int iFolderID)
{
    const SFolder* pFolder = FindFolder(iFolderID);
    if (pFolder == nullptr)
        return false;
    // For a link sPath leads to the linked folder, so sLinkPath has to be used to remove the link.
    std::string sPath = pFolder->nodeType == ENT_FolderLink ? pFolder->sLinkPath : pFolder->sPath;
    // Without the "/" a link's path names the link, not its target.
    DelPathTerminator(sPath);
    return TrashItem(sPath);
}

// The project file goes first, then the first-level items; deeper ones go along with their folder.
// With bAllItems false, an ordinary project loses just its project file. In a quick project the
// folders marked bQuickProjectFolder go in that case too, while the other root items stay.
bool ProjectManager::TrashProjectItems(int iProjectID, bool bAllItems)
{
    const SProject* pProject = FindProject(iProjectID);
    if (pProject == nullptr || !TrashItem(pProject->sProjectPath))
        return false;
    std::vector<STreeNode> vChilds;
    if (!GetRootChilds(iProjectID, vChilds))
        return false;
    for (const STreeNode& child : vChilds)
    {
        const SFolder* pFolder = IsFolderType(child.nodeType) ? FindFolder(child.iNodeID) : nullptr;
        const bool bOwned = pProject->bQuickProject && pFolder != nullptr && pFolder->bQuickProjectFolder;
        if (!bOwned && !bAllItems)
            continue;
        // An item met twice is already gone and counts as moved.
        const bool bMoved = pFolder != nullptr ? TrashFolderNode(child.iNodeID) : TrashFileNode(child.iNodeID);
        if (!bMoved)
            return false;
    }
    return true;
}
