/*
 * Answers questions about projects, folders, files and interfaces by id, path or name, and keeps
 * the path indexes of file contents. Path lookups try an exact match first and then one that
 * ignores case. For contents the second step uses a folded index, which is built on first need and
 * from then on has to follow each change of a content's path. In many methods the result says only
 * whether the question could be answered, while the answer itself is in the output parameter, with
 * -1 for an id that was not found.
 */
#include "ProjectManager.h"

#include "FileSystemHelper.h"
#include "Text/CaseFold.h"

#include <algorithm>
#include <climits>

namespace
{
bool SameText(const std::string& a, const std::string& b)
{
    return CaseFold::Compare(a.c_str(), b.c_str()) == 0;
}

// Starts from iLowest, so calls can be chained over several lists, and an empty list returns the
// value passed in.
int LowestID(const std::list<int>& lIDs, int iLowest)
{
    for (int iID : lIDs)
        iLowest = std::min(iLowest, iID);
    return iLowest;
}

const std::string& NodePath(const SFile& file)
{
    return file.nodeType == ENT_FileLink ? file.sLinkPath : file.sPath;
}

// The first id in list order whose path matches exactly, else the first
// that matches without regard to case; -1 when none does.
template <class TGetPath> int FirstMatch(const IdList& lIDs, const std::string& sPath, TGetPath getPath)
{
    // The exact pass covers the whole list first. With /a/X.h as 4 and /a/x.h as 9, asking for
    // /a/x.h gives 9 although 4 comes earlier.
    for (int iID : lIDs)
    {
        const std::string* pPath = getPath(iID);
        if (pPath != nullptr && *pPath == sPath)
            return iID;
    }
    const std::string sFolded = CaseFold::Fold(sPath.c_str());
    for (int iID : lIDs)
    {
        const std::string* pPath = getPath(iID);
        // Ids whose path cannot be found are passed over rather than ending the search.
        if (pPath != nullptr && CaseFold::Fold(pPath->c_str()) == sFolded)
            return iID;
    }
    return -1;
}
} // namespace

// The folded index follows the exact one: both change only where contents
// are added, released or renamed.
size_t ProjectManager::FoldedPathHash(const std::string& sFolded)
{
    // The index holds this hash and not the path, so different paths can share a key. Whoever
    // looks something up must compare the folded paths afterwards, as GetFileID does.
    return std::hash<std::string>()(sFolded);
}

void ProjectManager::IndexFoldedPath(const std::string& sPath, int iFileContentID)
{
    // Before the index is built nothing needs noting, since BuildFoldedIndex takes in every
    // content that exists by then.
    if (m_bFoldedIndexBuilt)
        m_mapFoldedPathToFileContents.emplace(FoldedPathHash(CaseFold::Fold(sPath.c_str())), iFileContentID);
}

void ProjectManager::UnindexFoldedPath(const std::string& sPath, int iFileContentID)
{
    if (!m_bFoldedIndexBuilt)
        return;
    auto range = m_mapFoldedPathToFileContents.equal_range(FoldedPathHash(CaseFold::Fold(sPath.c_str())));
    for (auto it = range.first; it != range.second; ++it)
    {
        // Paths that differ only in case, or whose hashes collide, share the range, so the content
        // id picks the right entry. The loop must end after the erase, which invalidates the
        // iterator.
        if (it->second == iFileContentID)
        {
            m_mapFoldedPathToFileContents.erase(it);
            return;
        }
    }
}

void ProjectManager::BuildFoldedIndex()
{
    if (m_bFoldedIndexBuilt)
        return;
    m_mapFoldedPathToFileContents.reserve(m_mapFileContents.size());
    for (const auto& [iContentID, content] : m_mapFileContents)
        m_mapFoldedPathToFileContents.emplace(FoldedPathHash(CaseFold::Fold(content.sPath.c_str())), iContentID);
    // Set last: from here on IndexFoldedPath and UnindexFoldedPath keep the index up to date, and
    // it is not built again.
    m_bFoldedIndexBuilt = true;
}

bool ProjectManager::RenameFileContent(int iFileContentID, const std::string& sNewPath)
{
    SFileContent* pContent = FindFileContent(iFileContentID);
    if (pContent == nullptr)
        return false;
    // Without this test the content would find its own entry in the next one and refuse the
    // rename.
    if (pContent->sPath == sNewPath)
        return true;
    // Two contents must not share an exact path. A change of case alone, from /a/X.h to /a/x.h,
    // passes as long as no content holds the new spelling.
    if (m_mapPathToFileContent.count(sNewPath) != 0)
        return false;
    // Both indexes are keyed by the old path, so their entries must go before sPath changes and
    // come back after it. In the other order the old entries would stay behind and lead to this
    // content.
    m_mapPathToFileContent.erase(pContent->sPath);
    UnindexFoldedPath(pContent->sPath, iFileContentID);
    pContent->sPath = sNewPath;
    m_mapPathToFileContent.emplace(pContent->sPath, iFileContentID);
    IndexFoldedPath(pContent->sPath, iFileContentID);
    // The files carry a copy of the path that has to follow. The sLinkPath of a link is its own
    // place and stays.
    for (int iFileID : pContent->lFileIDs)
    {
        if (SFile* pFile = FindFile(iFileID))
            pFile->sPath = sNewPath;
    }
    return true;
}

bool ProjectManager::IsFolderType(ENodeType eType)
{
    // This relies on the order of ENodeType: a value placed between these two counts as a folder.
    // IsFileType depends on the order in the same way.
    return eType >= ENT_Folder && eType <= ENT_FolderLink;
}

bool ProjectManager::IsFileType(ENodeType eType)
{
    return eType >= ENT_File && eType <= ENT_FileLink;
}

bool ProjectManager::IsReferenceType(ENodeType eType)
{
    return eType == ENT_FolderReference || eType == ENT_FileReference;
}

bool ProjectManager::IsLinkType(ENodeType eType)
{
    return eType == ENT_FolderLink || eType == ENT_FileLink;
}

// The content's path leads, and the file's own copy serves when there is no content. The reference
// points into the record, so it must not outlive it.
const std::string& ProjectManager::ContentPath(const SFile& file) const
{
    auto found = m_mapFileContents.find(file.iFileContentID);
    return found == m_mapFileContents.end() ? file.sPath : found->second.sPath;
}

const SFile* ProjectManager::FindReadyFile(int iFileID) const
{
    return m_bInitialised ? FindFile(iFileID) : nullptr;
}

bool ProjectManager::GetProjectMainFolderPath(int iProjectID, std::string& sPath)
{
    const SProject* pProject = FindProject(iProjectID);
    if (pProject == nullptr)
        return false;
    GetFolderLocationFromPath(pProject->sProjectPath, sPath);
    return true;
}

// Despite the name it gives a path: the main folder for a project, else the folder's or file's
// own. References and links are not answered and return false.
bool ProjectManager::GetItemName(int iNodeID, ENodeType eType, std::string& sPath)
{
    if (!m_bInitialised)
        return false;
    if (eType == ENT_Project)
    {
        if (FindProject(iNodeID) == nullptr)
            return false;
        GetProjectMainFolderPath(iNodeID, sPath);
        return true;
    }
    if (eType == ENT_Folder)
    {
        const SFolder* pFolder = FindFolder(iNodeID);
        if (pFolder != nullptr)
            sPath = pFolder->sPath;
        return pFolder != nullptr;
    }
    const SFile* pFile = eType == ENT_File ? FindFile(iNodeID) : nullptr;
    if (pFile != nullptr)
        sPath = ContentPath(*pFile);
    return pFile != nullptr;
}

bool ProjectManager::GetFileName(int iFileID, std::string& sPath)
{
    const SFile* pFile = FindReadyFile(iFileID);
    if (pFile != nullptr)
        sPath = ContentPath(*pFile);
    return pFile != nullptr;
}

bool ProjectManager::GetFileNameAlt(int iFileID, std::string& sName)
{
    const SFile* pFile = FindReadyFile(iFileID);
    if (pFile == nullptr)
        return false;
    // This gives the bare name, and for a link the name of the link itself, where GetFileName
    // gives the full path of the content.
    GetFilenameFromPath(pFile->nodeType == ENT_FileLink ? pFile->sLinkPath : pFile->sPath, sName);
    return true;
}

bool ProjectManager::GetCurrentFilename(std::string& sPath)
{
    int iFileID = -1;
    if (!m_bInitialised || !m_pNeighbours->GetActiveEditorFileID(iFileID))
        return false;
    return GetFileName(iFileID, sPath);
}

bool ProjectManager::GetProjectName(int iProjectID, std::string& sName)
{
    const SProject* pProject = m_bInitialised ? FindProject(iProjectID) : nullptr;
    if (pProject != nullptr)
        sName = pProject->sProjectName;
    return pProject != nullptr;
}

// Returns -1 when no content has a file. Contents with the files 7, 3 and 5 give 3. INT_MAX marks
// that nothing was found yet.
int ProjectManager::LowestFileOfContents(const std::vector<int>& vContentIDs) const
{
    int iLowest = INT_MAX;
    for (int iContentID : vContentIDs)
    {
        auto found = m_mapFileContents.find(iContentID);
        if (found != m_mapFileContents.end())
            iLowest = LowestID(found->second.lFileIDs, iLowest);
    }
    return iLowest == INT_MAX ? -1 : iLowest;
}

bool ProjectManager::GetFileID(const std::string& sPath, int& iFileID)
{
    if (!m_bInitialised)
        return false;
    auto exact = m_mapPathToFileContent.find(sPath);
    if (exact != m_mapPathToFileContent.end())
    {
        // An exact match settles the search, even when its content has no files and the id becomes
        // -1.
        iFileID = LowestFileOfContents({exact->second});
        return true;
    }
    std::vector<int> vContentIDs;
    const std::string sFolded = CaseFold::Fold(sPath.c_str());
    BuildFoldedIndex();
    auto range = m_mapFoldedPathToFileContents.equal_range(FoldedPathHash(sFolded));
    for (auto it = range.first; it != range.second; ++it)
    {
        // The hash may bring in other paths, so the folded paths are compared in full. Several
        // contents can pass when they differ only in case; the lowest file id among them is taken.
        const SFileContent* pContent = FindFileContent(it->second);
        if (pContent != nullptr && CaseFold::Fold(pContent->sPath.c_str()) == sFolded)
            vContentIDs.push_back(it->second);
    }
    iFileID = LowestFileOfContents(vContentIDs);
    return true;
}

bool ProjectManager::GetFileID(int iProjectID, const std::string& sPath, int& iFileID)
{
    const SProject* pProject = m_bInitialised ? FindProject(iProjectID) : nullptr;
    if (pProject == nullptr)
        return false;
    // Unlike the search over all contents, this takes the first match in the project's own order.
    // It compares sPath, so a link is not found by its sLinkPath.
    iFileID = FirstMatch(pProject->lFileIDs, sPath,
                         [this](int iID) -> const std::string*
                         {
                             const SFile* pFile = FindFile(iID);
                             return pFile ? &pFile->sPath : nullptr;
                         });
    return true;
}

bool ProjectManager::GetFolderID(int iProjectID, const std::string& sPath, int& iFolderID)
{
    const SProject* pProject = m_bInitialised ? FindProject(iProjectID) : nullptr;
    if (pProject == nullptr)
        return false;
    std::string sFolder = sPath;
    // Stored folder paths are compared whole, so the terminator is added for "/a/b" and "/a/b/" to
    // find the same folder.
    AddPathTerminator(sFolder);
    iFolderID = FirstMatch(pProject->lFolderIDs, sFolder,
                           [this](int iID) -> const std::string*
                           {
                               const SFolder* pFolder = FindFolder(iID);
                               return pFolder ? &pFolder->sPath : nullptr;
                           });
    return true;
}

// Here a link is found by its own path, unlike in GetFileID. Both passes walk the files in id
// order, so the lowest matching id wins. The result stays true when none matches, and iFileID is
// then -1.
bool ProjectManager::GetNodeID(const std::string& sPath, int& iFileID)
{
    if (!m_bInitialised)
        return false;
    for (const auto& [iID, file] : m_mapFiles)
    {
        if (NodePath(file) == sPath)
        {
            iFileID = iID;
            return true;
        }
    }
    const std::string sFolded = CaseFold::Fold(sPath.c_str());
    for (const auto& [iID, file] : m_mapFiles)
    {
        if (CaseFold::Fold(NodePath(file).c_str()) == sFolded)
        {
            iFileID = iID;
            return true;
        }
    }
    iFileID = -1;
    return true;
}

bool ProjectManager::GetProjectID(int iFileID, int& iProjectID)
{
    const SFile* pFile = FindReadyFile(iFileID);
    if (pFile != nullptr)
        iProjectID = pFile->iProjectID;
    return pFile != nullptr;
}

bool ProjectManager::GetInternalProjectID(int iInterfaceID, int& iProjectID)
{
    const SInterface* pWindow = m_bInitialised ? FindInterface(iInterfaceID) : nullptr;
    if (pWindow != nullptr)
        iProjectID = pWindow->iInternalProjectID;
    return pWindow != nullptr;
}

bool ProjectManager::GetProjectsAmountInInterface(int iInterfaceID, int& iCount)
{
    const SInterface* pWindow = m_bInitialised ? FindInterface(iInterfaceID) : nullptr;
    // The internal project is taken to be one of the listed ids and is not counted: three ids give
    // 2.
    if (pWindow != nullptr)
        iCount = static_cast<int>(pWindow->lProjectIDs.size()) - 1;
    return pWindow != nullptr;
}

bool ProjectManager::IsthereElementsInProjectTree(int iInterfaceID, bool& bAny)
{
    const SInterface* pWindow = m_bInitialised ? FindInterface(iInterfaceID) : nullptr;
    if (pWindow == nullptr)
        return false;
    // The internal project does not count itself, but its files and folders do. With projects 1
    // and 4, where 1 is internal and holds two files, the sum is 2 - 1 + 2 = 3. An interface with
    // just an empty internal project gives 0.
    size_t uCount = pWindow->lProjectIDs.size() -
                    std::count(pWindow->lProjectIDs.begin(), pWindow->lProjectIDs.end(), pWindow->iInternalProjectID);
    if (const SProject* pInternal = FindProject(pWindow->iInternalProjectID))
        uCount += pInternal->lFileIDs.size() + pInternal->lFolderIDs.size();
    bAny = uCount != 0;
    return true;
}

bool ProjectManager::IsFileInInternalProject(int iFileID, bool& bIn)
{
    const SFile* pFile = FindReadyFile(iFileID);
    if (pFile == nullptr)
        return false;
    const SProject* pProject = FindProject(pFile->iProjectID);
    // A file whose project cannot be found counts as not internal, and the question still as
    // answered.
    bIn = pProject != nullptr && pProject->bInternalProject;
    return true;
}

bool ProjectManager::IsFileLink(int iFileID, bool& bLink)
{
    const SFile* pFile = FindReadyFile(iFileID);
    if (pFile != nullptr)
        bLink = IsLinkType(pFile->nodeType);
    return pFile != nullptr;
}

bool ProjectManager::IsFileReference(int iFileID, bool& bReference)
{
    const SFile* pFile = FindReadyFile(iFileID);
    if (pFile != nullptr)
        bReference = IsReferenceType(pFile->nodeType);
    return pFile != nullptr;
}

bool ProjectManager::IsFileInProject(int iProjectID, int iFileID, bool& bIn)
{
    const SProject* pProject = m_bInitialised ? FindProject(iProjectID) : nullptr;
    if (pProject == nullptr || FindFile(iFileID) == nullptr)
        return false;
    bIn = pProject->lFileIDs.contains(iFileID);
    return true;
}

// The ids come in the opposite order to the overload above, file first. Both are ints, so the
// compiler does not notice a mix-up. Here the result is the answer itself, and an unknown project
// gives false.
bool ProjectManager::IsFileInProject(int iFileID, int iProjectID)
{
    const SProject* pProject = FindProject(iProjectID);
    return pProject != nullptr && pProject->lFileIDs.contains(iFileID);
}

bool ProjectManager::IsFileInProject(const std::string& sName, int iProjectID)
{
    const SProject* pProject = FindProject(iProjectID);
    if (pProject == nullptr)
        return false;
    for (int iFileID : pProject->lFileIDs)
    {
        const SFile* pFile = FindFile(iFileID);
        std::string sFileName;
        if (pFile != nullptr)
            GetFilenameFromPath(ContentPath(*pFile), sFileName);
        // Names are compared without regard to case, and a link is matched by the name of its
        // content.
        if (pFile != nullptr && SameText(sFileName, sName))
            return true;
    }
    return false;
}

bool ProjectManager::IsFilePathInProject(int iProjectID, const std::string& sPath, bool& bIn)
{
    const SProject* pProject = m_bInitialised ? FindProject(iProjectID) : nullptr;
    if (pProject == nullptr)
        return false;
    bIn = false;
    for (int iFileID : pProject->lFileIDs)
    {
        const SFile* pFile = FindFile(iFileID);
        // A link is matched by its own path here, not by that of its content.
        if (pFile != nullptr && SameText(NodePath(*pFile), sPath))
        {
            bIn = true;
            break;
        }
    }
    return true;
}

bool ProjectManager::IsFileInFileSystem(const std::string& sPath, bool& bExists)
{
    if (!m_bInitialised || sPath.empty())
        return false;
    bExists = PathExists(sPath);
    return true;
}

bool ProjectManager::IsFileOpenedInInterface(int iInterfaceID, int iFileID, int& iEditorID)
{
    // Set before any test, so a false result comes with -1, whether the file is not open or an id
    // is unknown.
    iEditorID = -1;
    const SInterface* pWindow = m_bInitialised ? FindInterface(iInterfaceID) : nullptr;
    if (pWindow == nullptr || FindFile(iFileID) == nullptr)
        return false;
    for (const SAopenFile& open : pWindow->lOpenFiles)
    {
        if (open.iFileID == iFileID)
        {
            iEditorID = open.iEditorID;
            return true;
        }
    }
    return false;
}

bool ProjectManager::IsProjectInInterface(const std::string& sName, int iInterfaceID)
{
    const SInterface* pWindow = FindInterface(iInterfaceID);
    if (pWindow == nullptr)
        return false;
    for (int iProjectID : pWindow->lProjectIDs)
    {
        const SProject* pProject = FindProject(iProjectID);
        // Project names are compared exactly, so "Site" and "site" are different projects.
        if (pProject != nullptr && pProject->sProjectName == sName)
            return true;
    }
    return false;
}

bool ProjectManager::GetAllReferences(int iProjectID, std::vector<std::string>& vPaths)
{
    std::vector<STreeNode> vNodes;
    if (!GetAllReferences(iProjectID, vNodes))
        return false;
    // vPaths keeps its old content if the nodes cannot be listed. If a later path fails, it is
    // left with the paths found up to there.
    vPaths.clear();
    for (const STreeNode& node : vNodes)
    {
        std::string sPath;
        if (!GetNodePath(node.iNodeID, node.nodeType, sPath))
            return false;
        vPaths.push_back(sPath);
    }
    return true;
}

bool ProjectManager::GetAllReferences(int iProjectID, std::vector<STreeNode>& vNodes)
{
    if (!m_bInitialised || FindProject(iProjectID) == nullptr)
        return false;
    vNodes.clear();
    int iRootID = -1;
    std::string sName;
    ENodeType eType = ENT_Project;
    // The first call fills in the root's id, name and type, which the second needs, so they must
    // run in this order.
    return GetRootNodeInfo(iProjectID, iRootID, sName, eType) && GetNodeChilds(iProjectID, iRootID, sName, eType, vNodes);
}
