/*
 * Keeps the records of interfaces, projects, folders, files and file contents in maps keyed by
 * integer id, with one counter per map for the next id. An Add method takes a free id and leaves a
 * record that holds little but that id, for the caller to fill; a Find method returns a pointer
 * into the map, or null. Files with the same path share one content record, which counts its users
 * and is reached through a path index. ManageAddFileContentID and ManageDelFileContentID keep
 * record, count and index in step. Node paths and names are read from the same records.
 */
#include "ProjectManager.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace
{
// A new record under the counter's next free id; the counter moves past it.
// Ids are not reused while the counter climbs. One search finds both the id
// and where it goes: ids mostly climb, and a site's open adds one per file.
template <class TMap> typename TMap::mapped_type& TakeNewRecord(TMap& map, int& iCounter, int& iID)
{
    // lower_bound lands on the first id not below the counter, and the loop walks the unbroken run
    // of used ids. With counter 5 and ids 5, 6 and 8 it stops at 8 with the counter at 7, so the
    // new id is 7, the counter becomes 8, and 8 is the right hint.
    auto next = map.lower_bound(iCounter);
    for (; next != map.end() && next->first == iCounter; ++next)
        ++iCounter;
    // Must come before the insertion, which builds the key from a reference to iID.
    iID = iCounter++;
    return map.emplace_hint(next, std::piecewise_construct, std::forward_as_tuple(iID), std::forward_as_tuple())->second;
}

template <class TMap> void SkipUsedIDs(const TMap& map, int& iCounter)
{
    while (map.count(iCounter) != 0)
        ++iCounter;
}

// Given a const map it returns a pointer to a const record, so one template serves both kinds of
// Find method.
template <class TMap> auto* FindIn(TMap& map, int iID)
{
    auto found = map.find(iID);
    return found == map.end() ? nullptr : &found->second;
}
} // namespace

bool ProjectManager::AddInterfaceInfo(int& iInterfaceID)
{
    auto& record = TakeNewRecord(m_mapInterfaces, m_iNextInterfaceID, iInterfaceID);
    record.iInterfaceID = iInterfaceID;
    return true;
}

bool ProjectManager::AddProjectInfo(int& iProjectID)
{
    auto& record = TakeNewRecord(m_mapProjects, m_iNextProjectID, iProjectID);
    record.iProjectID = iProjectID;
    m_pNeighbours->AddProjectRemoteInfo(iProjectID);
    return true;
}

bool ProjectManager::AddFolderInfo(int& iFolderID)
{
    auto& record = TakeNewRecord(m_mapFolders, m_iNextFolderID, iFolderID);
    record.iFolderID = iFolderID;
    return true;
}

bool ProjectManager::AddFileInfo(int& iFileID)
{
    auto& record = TakeNewRecord(m_mapFiles, m_iNextFileID, iFileID);
    record.iFileID = iFileID;
    return true;
}

bool ProjectManager::AddFileContentInfo(int& iFileContentID)
{
    auto& record = TakeNewRecord(m_mapFileContents, m_iNextFileContentID, iFileContentID);
    record.iFileContentID = iFileContentID;
    return true;
}

bool ProjectManager::UpdateNextInterfaceID()
{
    SkipUsedIDs(m_mapInterfaces, m_iNextInterfaceID);
    return true;
}

bool ProjectManager::UpdateNextProjectID()
{
    SkipUsedIDs(m_mapProjects, m_iNextProjectID);
    return true;
}

bool ProjectManager::UpdateNextFolderID()
{
    SkipUsedIDs(m_mapFolders, m_iNextFolderID);
    return true;
}

bool ProjectManager::UpdateNextFileID()
{
    SkipUsedIDs(m_mapFiles, m_iNextFileID);
    return true;
}

bool ProjectManager::UpdateNextFileContentID()
{
    SkipUsedIDs(m_mapFileContents, m_iNextFileContentID);
    return true;
}

bool ProjectManager::IsInUseInterfaceID(int iInterfaceID) const
{
    return m_mapInterfaces.count(iInterfaceID) != 0;
}

bool ProjectManager::IsInUseProjectID(int iProjectID) const
{
    return m_mapProjects.count(iProjectID) != 0;
}

bool ProjectManager::IsInUseFolderID(int iFolderID) const
{
    return m_mapFolders.count(iFolderID) != 0;
}

bool ProjectManager::IsInUseFileID(int iFileID) const
{
    return m_mapFiles.count(iFileID) != 0;
}

// If file 3 brings a new path, a content is made with count 1 and files {3}, and bCreated is true.
// If file 7 then brings the same path, it gets the same content id, the count is 2, the files are
// {3, 7} and bCreated is false.
bool ProjectManager::ManageAddFileContentID(int iFileID, const std::string& sPath, int& iFileContentID, bool& bCreated)
{
    auto found = m_mapPathToFileContent.find(sPath);
    if (found == m_mapPathToFileContent.end())
    {
        AddFileContentInfo(iFileContentID);
        // Filled here too so that the record and the path index agree from
        // the start; the caller completes the rest.
        SFileContent& content = m_mapFileContents.find(iFileContentID)->second;
        content.iRefCount = 1;
        content.lFileIDs.assign(1, iFileID);
        content.sPath = sPath;
        m_mapPathToFileContent.emplace(content.sPath, iFileContentID);
        IndexFoldedPath(content.sPath, iFileContentID);
        bCreated = true;
        return true;
    }
    iFileContentID = found->second;
    // The result is used untested, so an id in the path index must always have its record.
    SFileContent& content = m_mapFileContents.find(iFileContentID)->second;
    ++content.iRefCount;
    content.lFileIDs.push_back(iFileID);
    bCreated = false;
    return true;
}

bool ProjectManager::ManageDelFileContentID(int iFileID, const std::string& sPath, int iFileContentID)
{
    auto found = m_mapFileContents.find(iFileContentID);
    // The id and the path must belong together; otherwise nothing is changed.
    if (found == m_mapFileContents.end() || found->second.sPath != sPath)
        return false;
    SFileContent& content = found->second;
    --content.iRefCount;
    // The count drops by one while remove takes out every entry equal to iFileID, so the two agree
    // as long as a file is added once per path.
    content.lFileIDs.remove(iFileID);
    if (content.iRefCount <= 0)
    {
        // The record goes last: content, and sPath if the caller passed the record's own string,
        // must stay valid for the index removals.
        m_mapPathToFileContent.erase(sPath);
        UnindexFoldedPath(sPath, iFileContentID);
        m_setTextInEditorIDs.erase(iFileContentID);
        m_mapFileContents.erase(found);
    }
    return true;
}

SInterface* ProjectManager::FindInterface(int iInterfaceID)
{
    return FindIn(m_mapInterfaces, iInterfaceID);
}

SProject* ProjectManager::FindProject(int iProjectID)
{
    return FindIn(m_mapProjects, iProjectID);
}

SFolder* ProjectManager::FindFolder(int iFolderID)
{
    return FindIn(m_mapFolders, iFolderID);
}

SFile* ProjectManager::FindFile(int iFileID)
{
    return FindIn(m_mapFiles, iFileID);
}

SFileContent* ProjectManager::FindFileContent(int iFileContentID)
{
    return FindIn(m_mapFileContents, iFileContentID);
}

const SProject* ProjectManager::FindProject(int iProjectID) const
{
    return FindIn(m_mapProjects, iProjectID);
}

const SFolder* ProjectManager::FindFolder(int iFolderID) const
{
    return FindIn(m_mapFolders, iFolderID);
}

const SFile* ProjectManager::FindFile(int iFileID) const
{
    return FindIn(m_mapFiles, iFileID);
}

// Returns the address of the record's own string, which is good only while that record lives. The
// range tests rely on the enumerators from ENT_Folder to ENT_FolderLink, and from ENT_File to
// ENT_FileLink, standing together. A link yields its link path, not the path of its target.
const std::string* ProjectManager::StoredNodePath(int iNodeID, ENodeType eType) const
{
    if (eType == ENT_Project)
    {
        const SProject* pProject = FindProject(iNodeID);
        return pProject != nullptr ? &pProject->sProjectPath : nullptr;
    }
    if (eType >= ENT_Folder && eType <= ENT_FolderLink)
    {
        const SFolder* pFolder = FindFolder(iNodeID);
        return pFolder == nullptr ? nullptr : eType == ENT_FolderLink ? &pFolder->sLinkPath : &pFolder->sPath;
    }
    if (eType >= ENT_File && eType <= ENT_FileLink)
    {
        const SFile* pFile = FindFile(iNodeID);
        return pFile == nullptr ? nullptr : eType == ENT_FileLink ? &pFile->sLinkPath : &pFile->sPath;
    }
    return nullptr;
}

bool ProjectManager::GetNodePath(int iNodeID, ENodeType eType, std::string& sPath) const
{
    const std::string* pPath = StoredNodePath(iNodeID, eType);
    if (pPath != nullptr)
        sPath = *pPath;
    return pPath != nullptr;
}

// The name is cut from the stored path itself: asked for every node added
// and every file listed, a copy of the path each time would cost more than
// the name.
bool ProjectManager::GetNodeName(int iNodeID, ENodeType eType, std::string& sName) const
{
    const std::string* pPath = StoredNodePath(iNodeID, eType);
    if (pPath == nullptr)
        return false;
    // A project has a stored name; the others get theirs from the path. The lookup cannot miss,
    // since StoredNodePath has just found this project.
    if (eType == ENT_Project)
        sName = FindProject(iNodeID)->sProjectName;
    else if (eType >= ENT_File)
        GetFilenameFromPath(*pPath, sName);
    else
        GetFolderNameFromPath(*pPath, sName);
    return true;
}

bool ProjectManager::GetNodeName(int iNodeID, ENodeType eType, std::string& sPath, std::string& sName) const
{
    if (!GetNodeName(iNodeID, eType, sName))
        return false;
    // Written after the name has succeeded, so a failed call leaves both outputs as they were.
    sPath = *StoredNodePath(iNodeID, eType);
    return true;
}
