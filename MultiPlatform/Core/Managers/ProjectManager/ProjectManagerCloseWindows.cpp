/*
 * Closes a window, its contents or the whole application through one shared sequence. StartClose
 * gathers what is at stake and either asks the user or goes straight on; AnswerClose stores the
 * choices; RunCloseChain saves the quick items one by one, handing each save a completion that
 * re-enters the chain. Entries leave the pending maps before their save starts, so a re-entry
 * continues with the rest and the final Do step runs once both maps are empty. Window closes stop
 * at the first failure, while CloseApplication stops only for chosen files that could not be
 * saved.
 */
#include "ProjectManager.h"

#include <cerrno>
#include <set>
#include <sys/stat.h>

namespace
{
// Only ENOENT counts as gone. A path that cannot be examined, for example for lack of permission,
// is treated as still there. As lstat does not follow links, a link whose target is missing also
// counts as present.
bool IsGoneFromDisk(const std::string& sPath)
{
    struct stat st;
    return lstat(sPath.c_str(), &st) != 0 && errno == ENOENT;
}
} // namespace

bool ProjectManager::StartClose(SCloseRequest& request, int iInterfaceID, EPM_RefreshCode eAlert,
                                bool (ProjectManager::*pfnDo)())
{
    // Each close starts from an empty request, so choices from an abandoned dialog do not leak
    // into it.
    request = SCloseRequest();
    request.iInterfaceID = iInterfaceID;
    // The alert code also decides the scope: the application dialog gathers from all windows, the
    // other two from the given one.
    const bool bWholeApplication = eAlert == EPM_ShowCloseApplicationDialog;
    if (bWholeApplication)
    {
        // Quick items are skipped here because they get their own lists; a modified quick file
        // would otherwise be offered twice.
        if (!GetApplicationModifiedFiles(true, request.mModifiedFiles))
            return false;
        GetApplicationQuickFiles(request.mQuickFiles);
        GetApplicationQuickProjects(request.mQuickProjects);
    }
    else if (!GetInterfaceModifiedFiles(iInterfaceID, true, request.mModifiedFiles) ||
             !GetInterfaceQuickFiles(iInterfaceID, request.mQuickFiles) ||
             !GetInterfaceQuickProjects(iInterfaceID, request.mQuickProjects))
        return false;
    // With nothing to ask about, the close runs now and its result is returned. Once a dialog has
    // been requested, true means only that the question was sent.
    if (request.mModifiedFiles.empty() && request.mQuickFiles.empty() && request.mQuickProjects.empty())
        return (this->*pfnDo)();
    SShowSaveAllDialog alert;
    alert.iInterfaceID = iInterfaceID;
    alert.modifiedFiles = request.mModifiedFiles;
    alert.quickFiles = request.mQuickFiles;
    alert.quickProjects = request.mQuickProjects;
    SendToInterface(eAlert, &alert);
    return true;
}

bool ProjectManager::AnswerClose(SCloseRequest& request, std::map<int, SSaveFile>& mModified,
                                 std::map<int, SSaveFile>& mQuickFiles, std::map<int, SSaveProject>& mQuickProjects,
                                 PFN_FlowCompletion pfnStep)
{
    if (!m_bInitialised)
        return false;
    // The answers replace the lists that StartClose gathered. The chain uses up the two quick
    // maps, while the modified files wait untouched for the Do step.
    request.mModifiedFiles = mModified;
    request.mQuickFiles = mQuickFiles;
    request.mQuickProjects = mQuickProjects;
    return pfnStep(this);
}

// With quick files 3 (save), 5 (don't) and 8 (save) and quick project 2 (save), the first call
// starts saving 3 and returns. The completion drops 5 and starts 8, the next one starts project 2,
// and the one after that finds both maps empty and calls pfnDo.
bool ProjectManager::RunCloseChain(SCloseRequest& request, PFN_FlowCompletion pfnStep, bool (ProjectManager::*pfnDo)())
{
    const int iInterfaceID = request.iInterfaceID;
    while (!request.mQuickFiles.empty())
    {
        const auto it = request.mQuickFiles.begin();
        const int iFileID = it->first;
        const bool bSave = it->second.bSaveFile;
        // The ID and the choice are read before this, as erasing makes the iterator invalid.
        // Erasing before the save is what keeps the completion from starting the same file again.
        request.mQuickFiles.erase(it);
        if (!bSave)
            continue;
        const SFile* pFile = FindFile(iFileID);
        if (pFile == nullptr)
            return false;
        // A quick file deleted behind the program's back still holds its text.
        if (!ShowFile(iInterfaceID, iFileID, true, true) && !IsGoneFromDisk(ContentPath(*FindFile(iFileID))))
            return false;
        // One save at a time: the chain returns here and goes on only when the save calls pfnStep
        // with this manager.
        return OnSaveQuickFileAs(iInterfaceID, iFileID, pfnStep, this);
    }
    while (!request.mQuickProjects.empty())
    {
        const auto it = request.mQuickProjects.begin();
        const int iProjectID = it->first;
        const bool bSave = it->second.bSaveProject;
        // A project that is not to be saved is merely dropped from the map. It stays in the model,
        // where RetireOrWriteProjects later finds it and retires it on disk.
        request.mQuickProjects.erase(it);
        if (bSave)
            return OnSaveQuickProjectAs(iInterfaceID, iProjectID, pfnStep, this);
    }
    return (this->*pfnDo)();
}

bool ProjectManager::OnCloseInterface(int iInterfaceID)
{
    // The window is checked before StartClose, which resets the pending request before it looks at
    // anything else.
    if (!m_bInitialised || FindInterface(iInterfaceID) == nullptr)
        return false;
    return StartClose(m_PendingCloseInterface, iInterfaceID, EPM_ShowCloseInterfaceDialog, &ProjectManager::DoCloseInterface);
}

bool ProjectManager::OnCloseAll(int iInterfaceID)
{
    if (!m_bInitialised || FindInterface(iInterfaceID) == nullptr)
        return false;
    return StartClose(m_PendingCloseAll, iInterfaceID, EPM_ShowCloseAllDialog, &ProjectManager::DoCloseAll);
}

bool ProjectManager::OnCloseApplication()
{
    // No window is required here, unlike the other two closes, so that an application without open
    // windows can still quit.
    if (!m_bInitialised)
        return false;
    int iInterfaceID = -1;
    // The saves need a window to report to; without an active one the first serves.
    if ((!m_pNeighbours->GetActiveInterfaceID(iInterfaceID) || FindInterface(iInterfaceID) == nullptr) &&
        !m_mapInterfaces.empty())
        iInterfaceID = m_mapInterfaces.begin()->first;
    return StartClose(m_PendingCloseApplication, iInterfaceID, EPM_ShowCloseApplicationDialog,
                      &ProjectManager::DoCloseApplication);
}

bool ProjectManager::OnCloseInterfaceDialogOK(std::map<int, SSaveFile>& mModified, std::map<int, SSaveFile>& mQuickFiles,
                                              std::map<int, SSaveProject>& mQuickProjects)
{
    return AnswerClose(m_PendingCloseInterface, mModified, mQuickFiles, mQuickProjects,
                       &CloseInterfaceSaveQuickFilesAndProjects);
}

bool ProjectManager::OnCloseAllDialogOK(std::map<int, SSaveFile>& mModified, std::map<int, SSaveFile>& mQuickFiles,
                                        std::map<int, SSaveProject>& mQuickProjects)
{
    return AnswerClose(m_PendingCloseAll, mModified, mQuickFiles, mQuickProjects, &CloseAllSaveQuickFilesAndProjects);
}

bool ProjectManager::OnCloseApplicationDialogOK(std::map<int, SSaveFile>& mModified,
                                                std::map<int, SSaveFile>& mQuickFiles,
                                                std::map<int, SSaveProject>& mQuickProjects)
{
    return AnswerClose(m_PendingCloseApplication, mModified, mQuickFiles, mQuickProjects,
                       &CloseApplicationSaveQuickFilesAndProjects);
}

// Static, with the manager passed as a void pointer, so that it fits the plain function pointer
// the save flows call back. The request, the completion and the Do step must belong to the same
// kind of close; a mixed set would continue another close's pending request.
bool ProjectManager::CloseInterfaceSaveQuickFilesAndProjects(void* pUserParam)
{
    auto* pManager = static_cast<ProjectManager*>(pUserParam);
    return pManager != nullptr && pManager->m_bInitialised &&
           pManager->RunCloseChain(pManager->m_PendingCloseInterface, &CloseInterfaceSaveQuickFilesAndProjects,
                                   &ProjectManager::DoCloseInterface);
}

bool ProjectManager::CloseAllSaveQuickFilesAndProjects(void* pUserParam)
{
    auto* pManager = static_cast<ProjectManager*>(pUserParam);
    return pManager != nullptr && pManager->m_bInitialised &&
           pManager->RunCloseChain(pManager->m_PendingCloseAll, &CloseAllSaveQuickFilesAndProjects,
                                   &ProjectManager::DoCloseAll);
}

bool ProjectManager::CloseApplicationSaveQuickFilesAndProjects(void* pUserParam)
{
    auto* pManager = static_cast<ProjectManager*>(pUserParam);
    return pManager != nullptr && pManager->m_bInitialised &&
           pManager->RunCloseChain(pManager->m_PendingCloseApplication, &CloseApplicationSaveQuickFilesAndProjects,
                                   &ProjectManager::DoCloseApplication);
}

bool ProjectManager::DoCloseInterface()
{
    // A copy, because the close takes the map by a reference it may change.
    std::map<int, SSaveFile> mFiles = m_PendingCloseInterface.mModifiedFiles;
    return CloseInterface(m_PendingCloseInterface.iInterfaceID, mFiles);
}

bool ProjectManager::DoCloseAll()
{
    std::map<int, SSaveFile> mFiles = m_PendingCloseAll.mModifiedFiles;
    return CloseAll(m_PendingCloseAll.iInterfaceID, mFiles);
}

bool ProjectManager::DoCloseApplication()
{
    std::map<int, SSaveFile> mFiles = m_PendingCloseApplication.mModifiedFiles;
    return CloseApplication(m_PendingCloseApplication.iInterfaceID, mFiles);
}

bool ProjectManager::CloseInterface(int iInterfaceID, std::map<int, SSaveFile>& mFiles)
{
    // The window is told to the Dock only after it has been emptied; if a step fails it is left as
    // it is.
    if (!CloseWindowItems(iInterfaceID, mFiles))
        return false;
    m_pNeighbours->SendInterfaceToDock(iInterfaceID);
    SendToInterface(EPM_ClearSearchField, nullptr);
    return true;
}

// With bGoOn false the first item that cannot be trashed ends the loop. With it true the rest are
// still tried and the result is true. A file no longer in the model is skipped in both cases.
bool ProjectManager::TrashQuickFiles(const std::map<int, SSaveFile>& mQuickFiles, bool bGoOn)
{
    for (const auto& entry : mQuickFiles)
    {
        const SFile* pFile = FindFile(entry.first);
        if (pFile == nullptr)
            continue;
        // A link node is trashed by its own link path, not by the path of the content it refers
        // to.
        const std::string& sPath = pFile->nodeType == ENT_FileLink ? pFile->sLinkPath : ContentPath(*pFile);
        if (!TrashItem(sPath) && !bGoOn)
            return false;
    }
    return true;
}

bool ProjectManager::RetireOrWriteProjects(const std::vector<int>& vProjectIDs, int iInternalID, bool bGoOn)
{
    for (const int iProjectID : vProjectIDs)
    {
        const SProject* pProject = FindProject(iProjectID);
        if (iProjectID == iInternalID || pProject == nullptr)
            continue;
        // Quick projects still in the model are retired on disk, and ordinary ones have their
        // project file written. The internal project gets neither.
        const bool bDone =
            pProject->bQuickProject ? RetireQuickProjectOnDisk(iProjectID, true) : SaveProjectFile(iProjectID);
        if (!bDone && !bGoOn)
            return false;
    }
    return true;
}

bool ProjectManager::CloseApplication(int iInterfaceID, std::map<int, SSaveFile>& mFiles)
{
    // A chosen file that was not written stops Quit: Don't Save gets past it.
    if (!SaveFiles(iInterfaceID, mFiles))
        return false;
    // What no answer avoids is reported and passed, so that Quit can end.
    std::map<int, SSaveFile> mQuickFiles;
    // Gathered again after the saves instead of reusing the pending lists, so a file that stopped
    // being a quick file through its save is not trashed.
    GetApplicationQuickFiles(mQuickFiles);
    TrashQuickFiles(mQuickFiles, true);
    // The projects are handled on disk only. No node is deleted from the model, unlike in a window
    // close, because the application ends next.
    for (const auto& window : m_mapInterfaces)
    {
        const std::vector<int> vProjectIDs(window.second.lProjectIDs.begin(), window.second.lProjectIDs.end());
        RetireOrWriteProjects(vProjectIDs, window.second.iInternalProjectID, true);
    }
    m_pNeighbours->CloseApplication();
    return true;
}

bool ProjectManager::GetApplicationModifiedFiles(bool bSkipQuick, std::map<int, SSaveFile>& mFiles)
{
    std::set<int> setContents;
    for (const auto& entry : m_mapFiles)
    {
        const SFile& file = entry.second;
        const SProject* pProject = FindProject(file.iProjectID);
        const SFileContent* pContent = FindFileContent(file.iFileContentID);
        // A file whose project cannot be found counts as not belonging to a quick project, so its
        // changes are still offered. The content is claimed last, so a skipped quick file does not
        // hide an ordinary one that shares it.
        if (pContent == nullptr || !pContent->bModified ||
            (bSkipQuick && (file.bQuickFile || (pProject != nullptr && pProject->bQuickProject))) ||
            !setContents.insert(file.iFileContentID).second)
            continue;
        std::string sPath;
        if (!GetNodePath(entry.first, file.nodeType, sPath))
            return false;
        mFiles[entry.first] = SaveListEntry(entry.first, sPath, file.nodeType, true, false);
    }
    return true;
}

bool ProjectManager::GetApplicationQuickFiles(std::map<int, SSaveFile>& mFiles)
{
    // The windows add to one map keyed by file ID.
    for (const auto& window : m_mapInterfaces)
        GetInterfaceQuickFiles(window.first, mFiles);
    return true;
}

bool ProjectManager::GetApplicationQuickProjects(std::map<int, SSaveProject>& mProjects)
{
    for (const auto& window : m_mapInterfaces)
        GetInterfaceQuickProjects(window.first, mProjects);
    return true;
}
