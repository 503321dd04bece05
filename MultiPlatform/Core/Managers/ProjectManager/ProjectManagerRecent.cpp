/*
 * Maintains two parallel lists, recent projects and recent files, held in settings records that
 * are fetched through m_pNeighbours. Entries run from oldest to newest: the back is taken as the
 * latest one and trimming starts at the front. Entries are matched by exact path but deleted by
 * their ID. A change goes through the record's delete and save calls, and the list is then sent to
 * the interface. Loops that carry on after a delete walk a copy, because the delete may change the
 * list itself.
 */
#include "ProjectManager.h"

#include "RecentFiles.h"
#include "RecentProjects.h"

namespace
{
// The trimming loops run before the save, so they cut down to one less than this.
const size_t kRecentLimit = 10;

// The settings come back as an untyped pointer and the cast is not checked, so TRecord must be the
// class that belongs to eType. A failed lookup gives nullptr, which callers turn into a null list.
template <class TRecord> TRecord* RecordOf(ProjectNeighbours& neighbours, ESM_SettingsType eType)
{
    void* pRecord = nullptr;
    return neighbours.GetSettingsInfo(eType, pRecord) ? static_cast<TRecord*>(pRecord) : nullptr;
}
} // namespace

bool ProjectManager::InitRecentProjects()
{
    SendToInterface(EPM_InitRecentProjects, nullptr);
    return true;
}

// Drops the entries whose project file is gone, then hands the list to the caller through pList
// and to the interface. pList is fetched before the deletes and used after them, so it relies on
// the record keeping its list in the same object. False means there is no list, and pList is then
// null.
bool ProjectManager::ManageRecentProjects(std::vector<RecentProject>*& pList)
{
    RecentProjects* pRecord = RecordOf<RecentProjects>(*m_pNeighbours, ESM_RecentProjects);
    pList = pRecord ? pRecord->GetRecentProjects() : nullptr;
    if (pList == nullptr)
        return false;
    // Each entry is looked at once, even when its deletion is refused.
    std::vector<RecentProject> vSeen = *pList;
    for (const RecentProject& entry : vSeen)
    {
        if (!m_pFileSystemHelper || !m_pFileSystemHelper->FileExists(entry.ProjectPath))
            pRecord->DeleteRecentProject(entry.IDProject);
    }
    SendToInterface(EPM_SetRecentProjects, pList);
    return true;
}

bool ProjectManager::ManageRecentFiles(std::vector<RecentFile>*& pList)
{
    RecentFiles* pRecord = RecordOf<RecentFiles>(*m_pNeighbours, ESM_RecentFiles);
    pList = pRecord ? pRecord->GetRecentFiles() : nullptr;
    if (pList == nullptr)
        return false;
    // Copied because DeleteRecentFile may change the list while the loop is still running.
    std::vector<RecentFile> vSeen = *pList;
    for (const RecentFile& entry : vSeen)
    {
        if (!m_pFileSystemHelper || !m_pFileSystemHelper->FileExists(entry.ToOpen))
            pRecord->DeleteRecentFile(entry.IDRecent);
    }
    SendToInterface(EPM_SetRecentFiles, pList);
    return true;
}

// Records a project as the latest one. Quick projects are left out, and false means that nothing
// was recorded. An older entry with the same path is deleted first, so the project moves instead
// of appearing twice: with A, B, C stored, recording A is meant to leave B, C, A.
bool ProjectManager::InsertRecentProject(int iProjectID)
{
    const SProject* pProject = FindProject(iProjectID);
    RecentProjects* pRecord = RecordOf<RecentProjects>(*m_pNeighbours, ESM_RecentProjects);
    RecentProjectList* pList = pRecord ? pRecord->GetRecentProjects() : nullptr;
    if (pProject == nullptr || pProject->bQuickProject || pList == nullptr)
        return false;
    // Recording the most recent project again changes nothing; another
    // project of the same name is still recorded.
    if (!pList->empty() && pList->back().ProjectPath == pProject->sProjectPath)
        return false;
    for (const RecentProject& entry : *pList)
    {
        if (entry.ProjectPath == pProject->sProjectPath)
        {
            pRecord->DeleteRecentProject(entry.IDProject);
            // Leaving at once matters: the delete may have invalidated the iterators of the list
            // being walked.
            break;
        }
    }
    std::vector<RecentProject> vOldest = *pList;
    // Makes room for the new entry by deleting from the front. With 10 entries, i = 0 gives 10 >=
    // 10 and one goes; i = 1 gives 9 and the loop stops, so the save brings the list back to 10.
    // With 12 entries, three go. Testing i first keeps the unsigned subtraction from wrapping.
    for (size_t i = 0; i < vOldest.size() && vOldest.size() - i >= kRecentLimit; ++i)
        pRecord->DeleteRecentProject(vOldest[i].IDProject);
    RecentProject entry;
    entry.Set(pProject->sProjectName, pProject->sProjectPath);
    pRecord->SaveRecentProject(entry);
    SendToInterface(EPM_SetRecentProjects, pList);
    return true;
}

bool ProjectManager::InsertRecentFile(int iFileID)
{
    const SFile* pFile = FindFile(iFileID);
    RecentFiles* pRecord = RecordOf<RecentFiles>(*m_pNeighbours, ESM_RecentFiles);
    RecentFileList* pList = pRecord ? pRecord->GetRecentFiles() : nullptr;
    std::string sPath, sName;
    // GetNodeName stands last because its arguments read pFile, which must have passed the null
    // test by then. It also fills the path and name used below.
    if (pFile == nullptr || pFile->bQuickFile || pList == nullptr || !GetNodeName(iFileID, pFile->nodeType, sPath, sName))
        return false;
    if (!pList->empty() && pList->back().ToOpen == sPath)
        return false;
    for (const RecentFile& entry : *pList)
    {
        if (entry.ToOpen == sPath)
        {
            pRecord->DeleteRecentFile(entry.IDRecent);
            break;
        }
    }
    std::vector<RecentFile> vOldest = *pList;
    for (size_t i = 0; i < vOldest.size() && vOldest.size() - i >= kRecentLimit; ++i)
        pRecord->DeleteRecentFile(vOldest[i].IDRecent);
    RecentFile entry;
    entry.Set(sName, sPath, -1);
    pRecord->SaveRecentFile(entry);
    SendToInterface(EPM_SetRecentFiles, pList);
    return true;
}

// Returns true even when there is no list or no entry has this path; only the first match is
// deleted. The interface gets the list in either case.
bool ProjectManager::RemoveRecentProject(const std::string& sProjectPath)
{
    RecentProjects* pRecord = RecordOf<RecentProjects>(*m_pNeighbours, ESM_RecentProjects);
    RecentProjectList* pList = pRecord ? pRecord->GetRecentProjects() : nullptr;
    if (pList == nullptr)
        return true;
    for (const RecentProject& entry : *pList)
    {
        if (entry.ProjectPath == sProjectPath)
        {
            pRecord->DeleteRecentProject(entry.IDProject);
            break;
        }
    }
    SendToInterface(EPM_SetRecentProjects, pList);
    return true;
}

bool ProjectManager::RemoveRecentFile(const std::string& sPath)
{
    RecentFiles* pRecord = RecordOf<RecentFiles>(*m_pNeighbours, ESM_RecentFiles);
    RecentFileList* pList = pRecord ? pRecord->GetRecentFiles() : nullptr;
    if (pList == nullptr)
        return true;
    for (const RecentFile& entry : *pList)
    {
        if (entry.ToOpen == sPath)
        {
            pRecord->DeleteRecentFile(entry.IDRecent);
            break;
        }
    }
    SendToInterface(EPM_SetRecentFiles, pList);
    return true;
}

// Saving an entry makes it the latest, so changing one alone would lose its place. All entries are
// therefore deleted and saved again from oldest to newest: A, B, C with B renamed to X becomes A,
// X, C.
bool ProjectManager::RenameRecentProject(const std::string& sOldPath, const std::string& sNewPath,
                                         const std::string& sNewName)
{
    RecentProjects* pRecord = RecordOf<RecentProjects>(*m_pNeighbours, ESM_RecentProjects);
    RecentProjectList* pList = pRecord ? pRecord->GetRecentProjects() : nullptr;
    if (pList == nullptr)
        return true;
    // Rewritten in its own order: every entry becomes a new row.
    std::vector<RecentProject> vOld = *pList;
    std::vector<RecentProject> vNew;
    for (const RecentProject& entry : vOld)
    {
        RecentProject copy;
        if (entry.ProjectPath == sOldPath)
            copy.Set(sNewName, sNewPath);
        else
            copy.Set(entry.ProjectName, entry.ProjectPath);
        vNew.push_back(copy);
        pRecord->DeleteRecentProject(entry.IDProject);
    }
    // Saving starts only after the last delete, so old and new rows are never mixed in the list.
    for (RecentProject& entry : vNew)
        pRecord->SaveRecentProject(entry);
    SendToInterface(EPM_SetRecentProjects, pList);
    return true;
}

bool ProjectManager::RenameRecentFile(const std::string& sOldPath, const std::string& sNewPath, const std::string& sNewName)
{
    RecentFiles* pRecord = RecordOf<RecentFiles>(*m_pNeighbours, ESM_RecentFiles);
    RecentFileList* pList = pRecord ? pRecord->GetRecentFiles() : nullptr;
    if (pList == nullptr)
        return true;
    std::vector<RecentFile> vOld = *pList;
    std::vector<RecentFile> vNew;
    for (const RecentFile& entry : vOld)
    {
        RecentFile copy;
        if (entry.ToOpen == sOldPath)
            copy.Set(sNewName, sNewPath, -1);
        else
            copy.Set(entry.ToShow, entry.ToOpen, -1);
        vNew.push_back(copy);
        pRecord->DeleteRecentFile(entry.IDRecent);
    }
    for (RecentFile& entry : vNew)
        pRecord->SaveRecentFile(entry);
    SendToInterface(EPM_SetRecentFiles, pList);
    return true;
}

// Opens the newest entry that is a project file. Only that one is tried: if its load fails, the
// failure is returned and older entries are not attempted. A list without such an entry gives
// true, while an empty one gives false.
bool ProjectManager::LoadLastProject(int iInterfaceID, std::vector<RecentProject>* pList)
{
    if (pList == nullptr || FindInterface(iInterfaceID) == nullptr || pList->empty())
        return false;
    // The extension compares exactly: "LWPROJ" is not a project file.
    for (auto it = pList->rbegin(); it != pList->rend(); ++it)
    {
        std::string sExtension;
        if (GetFileExtensionFromPath(it->ProjectPath, sExtension) && sExtension == "lwproj")
        {
            // A copy, so that the path stays valid if loading changes the list it came from.
            std::string sPath = it->ProjectPath;
            return LoadProjectFile(iInterfaceID, sPath);
        }
    }
    return true;
}
