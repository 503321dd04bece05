/*
 * Removes files, folders and projects, both from the manager's maps and trees and from disk. The
 * InCore methods change memory and tell the interface, the FromFS methods touch only the disk, and
 * DeleteFolder and DeleteFile run the disk step first so that a failure there leaves memory as it
 * was. Folder removal is recursive: TakeOutFolderChildren and DeleteFolderInCore call each other
 * down the subtree. Single files go through TakeOutFileNode, while a whole project is cleared in
 * DeleteProjectInCore without taking its tree apart.
 */
#include "ProjectManager.h"

#include <vector>

// A removed file is closed without saving in every window that has it
// open; its editor text goes.
void ProjectManager::CloseRemovedFile(int /*iInterfaceID*/, int iFileID)
{
    // The ids are copied first, so no iterator into m_mapInterfaces is held while CloseFile runs.
    std::vector<int> vWindowIDs;
    for (const auto& entry : m_mapInterfaces)
        vWindowIDs.push_back(entry.first);
    for (int iWindowID : vWindowIDs)
    {
        if (IsFileOpenedInInterface(iWindowID, iFileID))
            CloseFile(iWindowID, iFileID, false);
        // A close that stopped half-way still leaves no entry behind.
        if (SInterface* pWindow = FindInterface(iWindowID))
            pWindow->lOpenFiles.remove_if([iFileID](const SAopenFile& open) { return open.iFileID == iFileID; });
    }
}

// Closes, drops the bookmarks, takes the node out of its tree, releases its
// content and erases it; code 189 with the given window.
bool ProjectManager::TakeOutFileNode(int iInterfaceID, int iFileID)
{
    SFile* pFile = FindFile(iFileID);
    if (pFile == nullptr)
        return false;
    CloseRemovedFile(iInterfaceID, iFileID);
    m_pNeighbours->RemoveFileBookmarks(iFileID);
    SDelFile record;
    // Filled while the file's record still exists; pFile dangles once the id is erased from
    // m_mapFiles, yet the message goes out after that.
    record.iInterfaceID = iInterfaceID;
    record.iProjectID = pFile->iProjectID;
    record.iFileID = iFileID;
    record.nodeType = pFile->nodeType;
    // The tree comes before the content and the map: if the node cannot be taken out, the file
    // keeps its record and no EPM_DelFile is sent.
    if (!RemoveFileInProject(pFile->iProjectID, iFileID, pFile->nodeType))
        return false;
    // Must come before the erase, since the content path and id are read from the file's record.
    ManageDelFileContentID(iFileID, ContentPath(*pFile), pFile->iFileContentID);
    m_mapFiles.erase(iFileID);
    SendToInterface(EPM_DelFile, &record);
    return true;
}

bool ProjectManager::DeleteProjectInCore(int iInterfaceID, int iProjectID)
{
    SInterface* pWindow = FindInterface(iInterfaceID);
    SProject* pProject = FindProject(iProjectID);
    if (pWindow == nullptr || pProject == nullptr)
        return false;
    DropOpening(iProjectID);
    // A copy of the ids, so the loop does not depend on the project's own list while files are
    // being closed and released.
    std::vector<int> vFileIDs(pProject->lFileIDs.begin(), pProject->lFileIDs.end());
    for (int iFileID : vFileIDs)
    {
        SFile* pFile = FindFile(iFileID);
        if (pFile == nullptr)
            continue;
        CloseRemovedFile(iInterfaceID, iFileID);
        m_pNeighbours->RemoveFileBookmarks(iFileID);
        // The content is released for each file, but the nodes stay in the tree, which goes with
        // the project record below. The interface gets one EPM_DelProject and no message per file
        // from this loop.
        ManageDelFileContentID(iFileID, ContentPath(*pFile), pFile->iFileContentID);
        m_mapFiles.erase(iFileID);
    }
    for (int iFolderID : pProject->lFolderIDs)
        m_mapFolders.erase(iFolderID);
    // pProject dangles from here on, so its folder ids have to be used up before this line.
    m_mapProjects.erase(iProjectID);
    pWindow->lProjectIDs.remove(iProjectID);
    SDelProject record;
    record.iInterfaceID = iInterfaceID;
    record.iProjectID = iProjectID;
    SendToInterface(EPM_DelProject, &record);
    return true;
}

// Empties a folder but leaves the folder's own node. The folder must belong to the given project
// and the window must exist.
bool ProjectManager::TakeOutFolderChildren(int iInterfaceID, int iProjectID, int iFolderID, ENodeType eType)
{
    const SFolder* pFolder = FindFolder(iFolderID);
    if (FindInterface(iInterfaceID) == nullptr || FindProject(iProjectID) == nullptr || pFolder == nullptr ||
        !IsFolderType(eType) || pFolder->iProjectID != iProjectID)
        return false;
    std::string sName;
    // The children are fetched into a separate list before the first removal, because each removal
    // changes the tree they were read from.
    std::vector<STreeNode> vChilds;
    if (!GetNodeName(iFolderID, eType, sName) || !GetNodeChilds(iProjectID, iFolderID, sName, eType, vChilds))
        return false;
    for (const STreeNode& child : vChilds)
    {
        bool bDone = false;
        if (IsFileType(child.nodeType))
            bDone = DeleteFileInCore(iInterfaceID, iProjectID, child.iNodeID, child.nodeType);
        else if (IsFolderType(child.nodeType))
            bDone = DeleteFolderInCore(iInterfaceID, iProjectID, child.iNodeID, child.nodeType);
        // Stops at the first child that fails; the children before it stay removed, and
        // DeleteFolderInCore then keeps the folder.
        if (!bDone)
            return false;
    }
    return true;
}

// Works from the bottom up. For a folder A holding B, which holds x.c, the interface hears of x.c,
// then B, then A, so a parent is reported only after its contents.
bool ProjectManager::DeleteFolderInCore(int iInterfaceID, int iProjectID, int iFolderID, ENodeType eType)
{
    if (!TakeOutFolderChildren(iInterfaceID, iProjectID, iFolderID, eType))
        return false;
    if (!RemoveFolderInProject(iProjectID, iFolderID, eType))
        return false;
    m_mapFolders.erase(iFolderID);
    SDelFolder record;
    record.iInterfaceID = iInterfaceID;
    record.iProjectID = iProjectID;
    record.iFolderID = iFolderID;
    record.nodeType = eType;
    SendToInterface(EPM_DelFolder, &record);
    return true;
}

bool ProjectManager::DeleteFolderContentInCore(int iInterfaceID, int iProjectID, int iFolderID, ENodeType eType)
{
    return TakeOutFolderChildren(iInterfaceID, iProjectID, iFolderID, eType);
}

bool ProjectManager::DeleteFileInCore(int iInterfaceID, int iProjectID, int iFileID, ENodeType eType)
{
    // Project and node type must both match the stored record, so an outdated tree node cannot
    // remove a file by its id alone.
    const SFile* pFile = FindFile(iFileID);
    if (FindInterface(iInterfaceID) == nullptr || FindProject(iProjectID) == nullptr || pFile == nullptr ||
        !IsFileType(eType) || pFile->iProjectID != iProjectID || pFile->nodeType != eType)
        return false;
    return TakeOutFileNode(iInterfaceID, iFileID);
}

bool ProjectManager::DeleteFileAndRelatedInCore(int iInterfaceID, int iFileID)
{
    const SFile* pFile = FindFile(iFileID);
    if (FindInterface(iInterfaceID) == nullptr || pFile == nullptr)
        return false;
    // By default only the given node goes, which is the case for a link. A file or reference takes
    // along every node that shares its content. The ids are copied because TakeOutFileNode
    // releases that content step by step.
    std::vector<int> vFileIDs(1, iFileID);
    const SFileContent* pContent = FindFileContent(pFile->iFileContentID);
    if (pFile->nodeType != ENT_FileLink && pContent != nullptr)
        vFileIDs.assign(pContent->lFileIDs.begin(), pContent->lFileIDs.end());
    for (int iRelatedID : vFileIDs)
    {
        if (!TakeOutFileNode(iInterfaceID, iRelatedID))
            return false;
    }
    return true;
}

bool ProjectManager::DeleteFolderFromFS(int iFolderID)
{
    const SFolder* pFolder = FindFolder(iFolderID);
    if (pFolder == nullptr || m_pFileSystemHelper == nullptr)
        return false;
    // For a link this is the path of the link itself and not of the folder it points to, so the
    // target stays on disk.
    std::string sPath = pFolder->nodeType == ENT_FolderLink ? pFolder->sLinkPath : pFolder->sPath;
    // A link goes as a link: without the "/" the path would name its target.
    DelPathTerminator(sPath);
    return m_pFileSystemHelper->DeleteFile(sPath, true);
}

bool ProjectManager::DeleteFileFromFS(int iFileID)
{
    const SFile* pFile = FindFile(iFileID);
    if (pFile == nullptr || m_pFileSystemHelper == nullptr)
        return false;
    // The same choice as for folders: a link loses its own path, other nodes lose the file their
    // content names.
    const std::string& sPath = pFile->nodeType == ENT_FileLink ? pFile->sLinkPath : ContentPath(*pFile);
    return m_pFileSystemHelper->DeleteFile(sPath, true);
}

bool ProjectManager::DeleteProjectFromFS(int iProjectID, bool bAllItems)
{
    const SProject* pProject = FindProject(iProjectID);
    if (pProject == nullptr || m_pFileSystemHelper == nullptr)
        return false;
    // The project file goes first; if that fails, no folder or file of the project is touched.
    if (!m_pFileSystemHelper->DeleteFile(pProject->sProjectPath, true))
        return false;
    if (pProject->bQuickProject)
    {
        for (int iFolderID : pProject->lFolderIDs)
        {
            const SFolder* pFolder = FindFolder(iFolderID);
            if (pFolder != nullptr && pFolder->bQuickProjectFolder && !DeleteFolderFromFS(iFolderID))
                return false;
        }
    }
    if (!bAllItems)
        return true;
    // Only the top-level nodes are walked, since moving a folder takes along what lies inside it
    // on disk.
    std::vector<STreeNode> vChilds;
    if (!GetRootChilds(iProjectID, vChilds))
        return false;
    for (const STreeNode& child : vChilds)
    {
        // A quick project's own folder may already be in the Trash.
        const SFolder* pFolder = FindFolder(child.iNodeID);
        // The loop above has already dealt with these folders, and a second attempt on a missing
        // path could fail and end the whole removal.
        if (IsFolderType(child.nodeType) && pFolder != nullptr && pProject->bQuickProject && pFolder->bQuickProjectFolder)
            continue;
        bool bMoved = IsFileType(child.nodeType) ? DeleteFileFromFS(child.iNodeID) : DeleteFolderFromFS(child.iNodeID);
        if (!bMoved)
            return false;
    }
    return true;
}

bool ProjectManager::DeleteFolder(int iInterfaceID, int iProjectID, int iFolderID, ENodeType eType)
{
    const SFolder* pFolder = FindFolder(iFolderID);
    // The type is compared before the disk step, so a mismatch costs nothing on disk.
    if (pFolder == nullptr || pFolder->nodeType != eType || !DeleteFolderFromFS(iFolderID))
        return false;
    return DeleteFolderInCore(iInterfaceID, iProjectID, iFolderID, eType);
}

bool ProjectManager::DeleteFile(int iInterfaceID, int /*iProjectID*/, int iFileID, ENodeType /*eType*/)
{
    if (!DeleteFileFromFS(iFileID))
        return false;
    // The disk file is gone now, so all nodes that share its content are removed, not just the one
    // asked for.
    return DeleteFileAndRelatedInCore(iInterfaceID, iFileID);
}
