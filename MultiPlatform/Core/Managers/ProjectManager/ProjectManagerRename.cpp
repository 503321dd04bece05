/*
 * Renames projects, folders and files and duplicates files and folders. Disk, memory and tree are
 * handled apart: the InFS methods work on the disk, the InCore methods change the records and
 * report to the interface, and the InProjectTree methods replace the value stored in a tree node.
 * Tree nodes are looked up by their old name, so old names and paths have to be collected before
 * records change. A link has two paths: sLinkPath is where it lies and sPath is its target, and
 * much of the code turns on which of them is meant.
 */
#include "ProjectManager.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <map>
#include <set>
#include <unistd.h>

namespace
{
// An empty prefix matches nothing; otherwise every path would count as lying under it.
bool StartsWith(const std::string& sPath, const std::string& sPrefix)
{
    return !sPrefix.empty() && sPath.compare(0, sPrefix.size(), sPrefix) == 0;
}

// The path with the old prefix swapped for the new one; false when it does
// not begin with the old prefix.
bool Reroot(std::string& sPath, const std::string& sOldPrefix, const std::string& sNewPrefix)
{
    if (!StartsWith(sPath, sOldPrefix))
        return false;
    // With "/w/old/" and "/w/new/", the path "/w/old/a/x.c" loses its first 7 characters and
    // becomes "/w/new/a/x.c".
    sPath = sNewPrefix + sPath.substr(sOldPrefix.size());
    return true;
}

// Takes its argument by value, so the caller's path keeps its terminator.
std::string WithoutTerminator(std::string sPath)
{
    ProjectManager::DelPathTerminator(sPath);
    return sPath;
}

// Empty paths are refused before the system is asked. rename does not move across file systems, so
// such a move gives false.
bool MoveOnDisk(const std::string& sFrom, const std::string& sTo)
{
    return !sFrom.empty() && !sTo.empty() && std::rename(sFrom.c_str(), sTo.c_str()) == 0;
}
} // namespace

// The node is searched with its old name, so sOldName must be the name the tree still holds; id
// and type stay the same.
bool ProjectManager::RenameTreeNode(int iProjectID, int iNodeID, ENodeType eType, const std::string& sOldName,
                                    const std::string& sNewName)
{
    SProject* pProject = FindProject(iProjectID);
    if (pProject == nullptr)
        return false;
    const ProjectTree::node* pNode = LocateNode(*pProject, TreeNode(iNodeID, sOldName, eType));
    if (pNode == nullptr)
        return false;
    // The cast only lifts the const of the lookup's result; the tree itself belongs to a project
    // that may be changed here.
    return pProject->projectTree.set_value(const_cast<ProjectTree::node*>(pNode), TreeNode(iNodeID, sNewName, eType));
}

// Writes the path the node is known by: for links that is the link's own path, and the target
// stays as it is.
bool ProjectManager::SetNodePath(int iNodeID, ENodeType eType, const std::string& sPath)
{
    if (eType == ENT_Project)
    {
        SProject* pProject = FindProject(iNodeID);
        if (pProject != nullptr)
            pProject->sProjectPath = sPath;
        return pProject != nullptr;
    }
    if (IsFolderType(eType))
    {
        SFolder* pFolder = FindFolder(iNodeID);
        if (pFolder != nullptr)
            (eType == ENT_FolderLink ? pFolder->sLinkPath : pFolder->sPath) = sPath;
        return pFolder != nullptr;
    }
    if (IsFileType(eType))
    {
        SFile* pFile = FindFile(iNodeID);
        if (pFile != nullptr)
            (eType == ENT_FileLink ? pFile->sLinkPath : pFile->sPath) = sPath;
        return pFile != nullptr;
    }
    return false;
}

bool ProjectManager::RenameProjectInProjectTree(int iProjectID, const std::string& sOldName, const std::string& sNewName)
{
    SProject* pProject = FindProject(iProjectID);
    if (pProject == nullptr)
        return false;
    ProjectTree& tree = pProject->projectTree;
    // The root must still carry the old name, so this has to be called with the name from before
    // the change.
    if (tree.root()->value() != TreeNode(iProjectID, sOldName, ENT_Project))
        return false;
    return tree.set_value(tree.root(), TreeNode(iProjectID, sNewName, ENT_Project));
}

bool ProjectManager::RenameProjectInCore(int iInterfaceID, int iProjectID, const std::string& sNewName)
{
    SProject* pProject = FindProject(iProjectID);
    if (FindInterface(iInterfaceID) == nullptr || pProject == nullptr || sNewName.empty())
        return false;
    std::string sFolder;
    GetFolderLocationFromPath(pProject->sProjectPath, sFolder);
    // Copied before the record is overwritten, because the tree root is still found by this name.
    std::string sOldName = pProject->sProjectName;
    pProject->sProjectName = sNewName;
    // The project file stays in its folder and takes the new name: "/w/app/one.lwproj" renamed to
    // "two" becomes "/w/app/two.lwproj".
    pProject->sProjectPath = sFolder + sNewName + ".lwproj";
    RenameProjectInProjectTree(iProjectID, sOldName, sNewName);
    SRenameProject record;
    record.iInterfaceID = iInterfaceID;
    record.iProjectID = iProjectID;
    record.sProjectPath = pProject->sProjectPath;
    record.sProjectName = sNewName;
    SendToInterface(EPM_RenameProject, &record);
    return true;
}

bool ProjectManager::RenameFolderInFS(int iFolderID, const std::string& sNewPath)
{
    const SFolder* pFolder = FindFolder(iFolderID);
    if (pFolder == nullptr || sNewPath.empty() || m_pFileSystemHelper == nullptr)
        return false;
    // A real folder is simply moved. Both paths lose their closing "/", so that they name the
    // folder entry itself.
    if (pFolder->nodeType != ENT_FolderLink)
        return MoveOnDisk(WithoutTerminator(pFolder->sPath), WithoutTerminator(sNewPath));
    // The new link first: the old one goes to the Trash only when the new
    // one stands, so a failure never leaves the item without a link.
    std::string sNewLink = WithoutTerminator(sNewPath);
    // The new link gets the same target as the old one, since sPath of a link holds the target.
    if (!m_pFileSystemHelper->CreateSymbolicLink(WithoutTerminator(pFolder->sPath), sNewLink))
        return false;
    if (DeleteFolderFromFS(iFolderID))
        return true;
    // The old link could not be removed, so the new one is taken back and the item keeps exactly
    // one link.
    unlink(sNewLink.c_str());
    return false;
}

// Works like RenameFolderInFS, with the content's path as the place of the file on disk and as the
// target of a link.
bool ProjectManager::RenameFileInFS(int iFileID, const std::string& sNewPath)
{
    const SFile* pFile = FindFile(iFileID);
    if (pFile == nullptr || sNewPath.empty() || m_pFileSystemHelper == nullptr)
        return false;
    if (pFile->nodeType != ENT_FileLink)
        return MoveOnDisk(ContentPath(*pFile), sNewPath);
    if (!m_pFileSystemHelper->CreateSymbolicLink(ContentPath(*pFile), sNewPath))
        return false;
    if (DeleteFileFromFS(iFileID))
        return true;
    unlink(sNewPath.c_str());
    return false;
}

// The node must exist, because its record is read without a check. A missing project is allowed
// for and gives window -1. Callers store the new path first, as the message carries what
// GetNodePath returns.
void ProjectManager::ReportNodePath(ENodeType eType, int iNodeID)
{
    std::string sPath;
    GetNodePath(iNodeID, eType, sPath);
    if (IsFolderType(eType))
    {
        const SFolder* pFolder = FindFolder(iNodeID);
        const SProject* pProject = FindProject(pFolder->iProjectID);
        SRenameFolder record;
        record.iInterfaceID = pProject ? pProject->iInterfaceID : -1;
        record.iProjectID = pFolder->iProjectID;
        record.iFolderID = iNodeID;
        record.sPath = sPath;
        SendToInterface(EPM_RenameFolder, &record);
        return;
    }
    const SFile* pFile = FindFile(iNodeID);
    const SProject* pProject = FindProject(pFile->iProjectID);
    SRenameFile record;
    record.iInterfaceID = pProject ? pProject->iInterfaceID : -1;
    record.iProjectID = pFile->iProjectID;
    record.iFileID = iNodeID;
    record.sPath = sPath;
    SendToInterface(EPM_RenameFile, &record);
}

// Renames the folder's node and then moves the stored paths of the nodes below it. The folder's
// own path is left alone, and only nodes whose path really changed are reported.
bool ProjectManager::RenameFolderInProjectTree(int iFolderID, ENodeType eType, const std::string& sOldPath,
                                               const std::string& sNewPath)
{
    const SFolder* pFolder = FindFolder(iFolderID);
    if (pFolder == nullptr || !IsFolderType(eType))
        return false;
    int iProjectID = pFolder->iProjectID;
    std::string sOldName, sNewName;
    GetFolderNameFromPath(sOldPath, sOldName);
    GetFolderNameFromPath(sNewPath, sNewName);
    if (!RenameTreeNode(iProjectID, iFolderID, eType, sOldName, sNewName))
        return false;
    std::string sOldPrefix = sOldPath, sNewPrefix = sNewPath;
    // The closing "/" keeps neighbours out: "/w/lib/" matches "/w/lib/a.c" but not
    // "/w/library/a.c".
    AddPathTerminator(sOldPrefix);
    AddPathTerminator(sNewPrefix);
    std::vector<STreeNode> vBelow;
    // The tree already holds the new name here, so the search below the folder has to use it.
    GetNodeChildsRecursive(iProjectID, iFolderID, sNewName, eType, vBelow);
    for (const STreeNode& node : vBelow)
    {
        std::string sPath;
        // A node below the folder in the tree may lie elsewhere on disk, and then it keeps its
        // path.
        if (!GetNodePath(node.iNodeID, node.nodeType, sPath) || !Reroot(sPath, sOldPrefix, sNewPrefix))
            continue;
        SetNodePath(node.iNodeID, node.nodeType, sPath);
        ReportNodePath(node.nodeType, node.iNodeID);
    }
    return true;
}

// Moves every stored path that begins with the old prefix, in all projects, and returns the nodes
// whose own path changed. Both prefixes should end with "/", as the caller sees to, so that only
// whole folder names match.
std::vector<std::pair<ENodeType, int>> ProjectManager::MovePathsUnder(const std::string& sOldPath,
                                                                      const std::string& sNewPath)
{
    // Moving a content moves its nodes' paths too: note them before.
    std::map<int, std::string> mFileNodePaths;
    for (const auto& entry : m_mapFiles)
    {
        const SFile& file = entry.second;
        // The path by which the node is known: where a link lies, or where a file is.
        mFileNodePaths.emplace(entry.first, file.nodeType == ENT_FileLink ? file.sLinkPath : file.sPath);
    }
    // Contents first, so that every file node can take its content's path.
    std::vector<int> vMoving;
    // The ids are gathered before anything moves, so RenameFileContent does not run while its map
    // is being walked.
    for (const auto& entry : m_mapFileContents)
    {
        if (StartsWith(entry.second.sPath, sOldPath))
            vMoving.push_back(entry.first);
    }
    for (int iContentID : vMoving)
    {
        // A copy, because RenameFileContent takes the new path and changes the content itself.
        std::string sPath = FindFileContent(iContentID)->sPath;
        Reroot(sPath, sOldPath, sNewPath);
        RenameFileContent(iContentID, sPath);
    }
    std::vector<std::pair<ENodeType, int>> vChanged;
    for (auto& entry : m_mapFolders)
    {
        SFolder& folder = entry.second;
        // A reference, so the comparison after both moves sees the new value. A link whose target
        // alone moved gets a new sPath but is not returned as changed.
        std::string& sNodePath = folder.nodeType == ENT_FolderLink ? folder.sLinkPath : folder.sPath;
        std::string sBefore = sNodePath;
        Reroot(folder.sPath, sOldPath, sNewPath);
        Reroot(folder.sLinkPath, sOldPath, sNewPath);
        if (sNodePath != sBefore)
            vChanged.emplace_back(folder.nodeType, folder.iFolderID);
    }
    for (auto& entry : m_mapFiles)
    {
        SFile& file = entry.second;
        const std::string& sNodePath = file.nodeType == ENT_FileLink ? file.sLinkPath : file.sPath;
        // Taken from the content, which has moved already, so file nodes sharing one content end
        // up with the same path.
        file.sPath = ContentPath(file);
        Reroot(file.sLinkPath, sOldPath, sNewPath);
        // Compared with the path noted at the start, since sPath may have changed as early as the
        // content's move.
        if (sNodePath != mFileNodePaths[entry.first])
            vChanged.emplace_back(file.nodeType, file.iFileID);
    }
    return vChanged;
}

// Changes the records after the disk step. For a real folder this reaches past the subtree, as
// other projects may hold paths inside it. The order is fixed: collect the nodes below, rename the
// tree node, move the paths, then report.
bool ProjectManager::RenameFolderInCore(int iInterfaceID, int iProjectID, int iFolderID, ENodeType eType,
                                        const std::string& sNewPath, const std::string& sOldPath)
{
    SFolder* pFolder = FindFolder(iFolderID);
    if (FindInterface(iInterfaceID) == nullptr || FindProject(iProjectID) == nullptr || pFolder == nullptr ||
        !IsFolderType(eType) || sNewPath.empty() || sOldPath.empty())
        return false;
    std::string sOldName, sNewName;
    // Read from the record and not from sOldPath, because the tree lookup needs the name the
    // folder has now.
    GetFolderNameFromPath(pFolder->nodeType == ENT_FolderLink ? pFolder->sLinkPath : pFolder->sPath, sOldName);
    GetFolderNameFromPath(sNewPath, sNewName);
    std::vector<STreeNode> vBelow;
    // Done before RenameTreeNode, while the folder can still be found by its old name.
    GetNodeChildsRecursive(iProjectID, iFolderID, sOldName, eType, vBelow);
    RenameTreeNode(iProjectID, iFolderID, eType, sOldName, sNewName);

    std::vector<std::pair<ENodeType, int>> vChanged;
    // Renaming a link moves nothing inside its target, so vChanged stays empty and only the link
    // itself is reported.
    if (eType == ENT_FolderLink)
        pFolder->sLinkPath = sNewPath;
    else
    {
        std::string sOldPrefix = sOldPath, sNewPrefix = sNewPath;
        AddPathTerminator(sOldPrefix);
        AddPathTerminator(sNewPrefix);
        vChanged = MovePathsUnder(sOldPrefix, sNewPrefix);
        // Set once more after the move, so the record holds the path exactly as it was given.
        pFolder->sPath = sNewPath;
    }
    // The renamed subtree in pre-order, then the other nodes by id.
    std::set<std::pair<ENodeType, int>> changed(vChanged.begin(), vChanged.end());
    // The folder itself is left out here because it is reported last, with the caller's window and
    // not the project's.
    changed.erase({eType, iFolderID});
    for (const STreeNode& node : vBelow)
    {
        // The erase both tests and marks: a node found here is reported now and cannot turn up
        // again among the others.
        if (changed.erase({node.nodeType, node.iNodeID}) != 0)
            ReportNodePath(node.nodeType, node.iNodeID);
    }
    std::vector<std::pair<ENodeType, int>> vOthers(changed.begin(), changed.end());
    // The set is ordered by type first, so a second sort is needed to get the order by id; equal
    // ids keep their order by type.
    std::stable_sort(vOthers.begin(), vOthers.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    for (const auto& node : vOthers)
        ReportNodePath(node.first, node.second);

    SRenameFolder record;
    record.iInterfaceID = iInterfaceID;
    record.iProjectID = iProjectID;
    record.iFolderID = iFolderID;
    record.sPath = sNewPath;
    SendToInterface(EPM_RenameFolder, &record);
    return true;
}

// Only the file names in the two paths matter; the folders in them are ignored and no stored path
// changes.
bool ProjectManager::RenameFileInProjectTree(int iFileID, ENodeType eType, const std::string& sOldPath,
                                             const std::string& sNewPath)
{
    const SFile* pFile = FindFile(iFileID);
    if (pFile == nullptr)
        return false;
    std::string sOldName, sNewName;
    GetFilenameFromPath(sOldPath, sOldName);
    GetFilenameFromPath(sNewPath, sNewName);
    return RenameTreeNode(pFile->iProjectID, iFileID, eType, sOldName, sNewName);
}

bool ProjectManager::RenameFileInCore(int iInterfaceID, int iFileID, const std::string& sNewPath,
                                      const std::string& sOldPath)
{
    const SFile* pFile = FindFile(iFileID);
    if (FindInterface(iInterfaceID) == nullptr || pFile == nullptr || sNewPath.empty() || sOldPath.empty())
        return false;
    // A link's own name changes alone; a file or reference moves its
    // content, and the links of that content take the new target.
    std::vector<int> vRenamed(1, iFileID);
    if (pFile->nodeType != ENT_FileLink)
    {
        const SFileContent* pContent = FindFileContent(pFile->iFileContentID);
        if (pContent == nullptr)
            return false;
        vRenamed.clear();
        // Links that share the content are left out: they keep their own names, and only their
        // target has moved.
        for (int iSharingID : pContent->lFileIDs)
        {
            const SFile* pSharing = FindFile(iSharingID);
            if (pSharing != nullptr && pSharing->nodeType != ENT_FileLink)
                vRenamed.push_back(iSharingID);
        }
    }
    // Noted before the content moves, because the tree nodes are found by the old names. Entry i
    // belongs to vRenamed[i].
    std::vector<std::string> vOldPaths;
    for (int iRenamedID : vRenamed)
    {
        std::string sPath;
        GetNodePath(iRenamedID, FindFile(iRenamedID)->nodeType, sPath);
        vOldPaths.push_back(sPath);
    }
    if (pFile->nodeType == ENT_FileLink)
        FindFile(iFileID)->sLinkPath = sNewPath;
    else if (!RenameFileContent(pFile->iFileContentID, sNewPath))
        return false;
    // All nodes sharing the content take the same new path, even those in other projects; each
    // message names that node's project but the caller's window.
    for (size_t i = 0; i < vRenamed.size(); ++i)
    {
        const SFile* pRenamed = FindFile(vRenamed[i]);
        RenameFileInProjectTree(vRenamed[i], pRenamed->nodeType, vOldPaths[i], sNewPath);
        SRenameFile record;
        record.iInterfaceID = iInterfaceID;
        record.iProjectID = pRenamed->iProjectID;
        record.iFileID = vRenamed[i];
        record.sPath = sNewPath;
        SendToInterface(EPM_RenameFile, &record);
        m_pNeighbours->SetBookmarkFilename(vRenamed[i], sNewPath);
    }
    m_pNeighbours->RefreshOpenFilesDialog();
    return true;
}

// Both paths go in as the original's and come out as the copy's, and they change only on success.
// A file or reference is copied on disk and a link gets a second link to the same target.
bool ProjectManager::DuplicateFileInFS(std::string& sPath, std::string& sLinkPath, const std::string& sNewName,
                                       ENodeType eType)
{
    if (m_pFileSystemHelper == nullptr || sPath.empty() || sNewName.empty())
        return false;
    if (eType == ENT_File || eType == ENT_FileReference)
    {
        std::string sFolder, sCopy;
        GetFolderLocationFromPath(sPath, sFolder);
        if (!m_pFileSystemHelper->CopyFile(sPath, sFolder, sNewName, sCopy))
            return false;
        // The path comes from CopyFile and is not put together here, so the caller gets the one
        // the copy reports.
        sPath = sCopy;
        return true;
    }
    std::string sFolder;
    GetFolderLocationFromPath(sLinkPath, sFolder);
    // The new link lies beside the old one: "/w/one" with the new name "two" gives "/w/two", and
    // sPath stays the shared target.
    std::string sNewLink = sFolder + sNewName;
    if (!m_pFileSystemHelper->CreateSymbolicLink(sPath, sNewLink))
        return false;
    sLinkPath = sNewLink;
    return true;
}

// The folder counterpart of DuplicateFileInFS, with the same rules for the two in-out paths.
bool ProjectManager::DuplicateFolderInFS(std::string& sPath, std::string& sLinkPath, const std::string& sNewName,
                                         ENodeType eType)
{
    if (m_pFileSystemHelper == nullptr || sPath.empty() || sNewName.empty())
        return false;
    if (eType == ENT_Folder || eType == ENT_FolderReference)
    {
        std::string sParent, sCopy;
        // The closing "/" has to go first: "/w/src/" becomes "/w/src", whose location is "/w/".
        // With the "/" left on, the last separator would be the folder's own.
        GetFolderLocationFromPath(WithoutTerminator(sPath), sParent);
        if (!m_pFileSystemHelper->CopyFolder(sPath, sParent, sNewName, sCopy))
            return false;
        // The caller gets a real folder's path back with its terminator; the path of a new link
        // below goes back without one.
        AddPathTerminator(sCopy);
        sPath = sCopy;
        return true;
    }
    std::string sParent;
    GetFolderLocationFromPath(WithoutTerminator(sLinkPath), sParent);
    std::string sNewLink = sParent + sNewName;
    if (!m_pFileSystemHelper->CreateSymbolicLink(sPath, sNewLink))
        return false;
    sLinkPath = sNewLink;
    return true;
}
