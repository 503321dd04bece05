/*
 * Carries an upload of a project, folder or file from the user's request to the end of the
 * transfer. The opening fills a pending request, the save question is asked if there are unsaved
 * changes, the checks add server and remote path, and the answer to the remote folder check starts
 * the transfer. Each of the three kinds has one pending request, which every later step reads, so
 * a new upload of the same kind replaces the data of the earlier one. The progress indicator
 * starts just before the remote check, and each later way out has to stop it.
 */
#include "AlertText.h"
#include "ProjectManager.h"

// Openings: the target checked, then the save question when something
// below it is modified, else the checks at once.

bool ProjectManager::StartUploadRequest(SUploadRequest& request, int iInterfaceID, int iProjectID, int iNodeID,
                                        ENodeType eType)
{
    // A project is its own node, so its ID also serves as the node ID and no node request is
    // needed.
    if (eType == ENT_Project)
    {
        if (!m_bInitialised || FindInterface(iInterfaceID) == nullptr || FindProject(iProjectID) == nullptr)
            return false;
        // Resets the whole request, so that modified files, the save answer and the remote path of
        // an earlier upload do not carry over.
        request = SUploadRequest();
        request.iInterfaceID = iInterfaceID;
        request.iProjectID = iProjectID;
        request.iNodeID = iProjectID;
        request.eType = ENT_Project;
        return true;
    }
    SNodeRequest node;
    if (!StartNodeRequest(node, iInterfaceID, iProjectID, iNodeID, eType))
        return false;
    request = SUploadRequest();
    // Copies only the node part; the upload's own fields keep the defaults they were just given.
    static_cast<SNodeRequest&>(request) = node;
    return true;
}

bool ProjectManager::OnUploadProject(int iInterfaceID, int iProjectID)
{
    // The modified files are collected straight into the pending request, where they decide
    // whether to ask.
    SUploadRequest& request = m_PendingUploadProject;
    if (!StartUploadRequest(request, iInterfaceID, iProjectID, iProjectID, ENT_Project) ||
        !GetProjectModifiedFiles(iProjectID, false, request.mFiles))
        return false;
    // With nothing to save, the question is skipped and the checks follow in the same call.
    if (request.mFiles.empty())
        return UploadProjectChecks();
    std::string sName;
    GetProjectName(iProjectID, sName);
    return AskSaveBeforeUpload(EPM_ShowUploadProjectDialog, iInterfaceID, L"Uploading Project",
                               L"Save the project \"%s\" before uploading?", sName);
}

bool ProjectManager::OnUploadFolder(int iInterfaceID, int iProjectID, int iFolderID, ENodeType eType)
{
    SUploadRequest& request = m_PendingUploadFolder;
    // The type is tested first, because StartUploadRequest would also accept a project.
    if (!IsFolderType(eType) || !StartUploadRequest(request, iInterfaceID, iProjectID, iFolderID, eType) ||
        !GetFolderModifiedFiles(iProjectID, iFolderID, eType, false, true, request.mFiles))
        return false;
    if (request.mFiles.empty())
        return UploadFolderChecks();
    std::string sName;
    GetNodeName(iFolderID, eType, sName);
    return AskSaveBeforeUpload(EPM_ShowUploadFolderDialog, iInterfaceID, L"Uploading Folder",
                               L"Save the content of the folder \"%s\" before uploading?", sName);
}

bool ProjectManager::OnUploadFile(int iInterfaceID, int iProjectID, int iFileID, ENodeType eType)
{
    // A single file needs only a flag, so the request's file map stays empty and a later save goes
    // by the node ID.
    bool bModified = false;
    if (!IsFileType(eType) || !StartUploadRequest(m_PendingUploadFile, iInterfaceID, iProjectID, iFileID, eType) ||
        !IsModifiedFile(iFileID, bModified))
        return false;
    if (!bModified)
        return UploadFileChecks();
    std::string sName;
    GetNodeName(iFileID, eType, sName);
    return AskSaveBeforeUpload(EPM_ShowUploadFileDialog, iInterfaceID, L"Uploading File",
                               L"Save the file \"%s\" before uploading?", sName);
}

// Yes and No answer the flow; Cancel answers nothing and the upload is off.
bool ProjectManager::AskSaveBeforeUpload(EPM_RefreshCode eCode, int iInterfaceID, const wchar_t* pszTitle,
                                         const wchar_t* pszFormat, const std::string& sName)
{
    // True says that the question was sent, not that anything is being uploaded. The flow goes on
    // in the matching DialogOK method, which relies on the pending request being filled already.
    SendAlert(eCode, iInterfaceID, AlertText::Translated(pszTitle), AlertText::Translated(L"Yes"),
              AlertText::Translated(L"Cancel"), AlertText::Translated(L"No"), AlertText::Format(pszFormat, {sName}));
    return true;
}

// Answers to the save question. A save that failed stops the upload: the
// server would get the stale file while the user was told it was published.

bool ProjectManager::OnUploadProjectDialogOK(bool bSave)
{
    if (!m_bInitialised)
        return false;
    // The answer is stored first because SaveBeforeUpload reads it from the request. With No that
    // method returns true at once, so the checks run in both cases and are skipped only after a
    // failed save.
    m_PendingUploadProject.bSave = bSave;
    return SaveBeforeUpload(m_PendingUploadProject) && UploadProjectChecks();
}

bool ProjectManager::OnUploadFolderDialogOK(bool bSave)
{
    if (!m_bInitialised)
        return false;
    m_PendingUploadFolder.bSave = bSave;
    return SaveBeforeUpload(m_PendingUploadFolder) && UploadFolderChecks();
}

bool ProjectManager::OnUploadFileDialogOK(bool bSave)
{
    if (!m_bInitialised)
        return false;
    m_PendingUploadFile.bSave = bSave;
    return SaveBeforeUpload(m_PendingUploadFile) && UploadFileChecks();
}

// Picks the save by the kind of target: the whole project, the modified files collected for the
// folder, or the one file.
bool ProjectManager::SaveBeforeUpload(const SUploadRequest& request)
{
    if (!request.bSave)
        return true;
    if (request.eType == ENT_Project)
        return SaveProjectAll(request.iInterfaceID, request.iProjectID);
    // SaveFiles is given its own copy of the map, which leaves the pending request as it is.
    if (IsFolderType(request.eType))
        return SaveFiles(request.iInterfaceID, std::map<int, SSaveFile>(request.mFiles));
    return SaveFile(request.iInterfaceID, request.iNodeID);
}

// Checks: the remote record, the hosted service's one-transfer rule, then
// the check that the remote folder exists.

bool ProjectManager::UploadProjectChecks()
{
    SUploadRequest& request = m_PendingUploadProject;
    // The first call supplies the server ID that the second one needs, so they cannot change
    // places. Unlike a folder or file, a project without a remote record stops here.
    if (!m_pNeighbours->GetProjectRemoteInfo(request.iProjectID, request.iServerID, request.sRemotePath) ||
        !m_pNeighbours->CheckMultipleVantryOperations(request.iServerID))
        return false;
    return UploadProjectCheckRemotePath();
}

bool ProjectManager::UploadFolderChecks()
{
    return UploadNodeChecks(m_PendingUploadFolder) && UploadFolderCheckRemotePath();
}

bool ProjectManager::UploadFileChecks()
{
    return UploadNodeChecks(m_PendingUploadFile) && UploadFileCheckRemotePath();
}

// A project without a remote record goes on with server -1: the check then
// refuses the empty address with its own alert.
bool ProjectManager::UploadNodeChecks(SUploadRequest& request)
{
    std::string sRelative;
    // The relative path is worked out before the remote data is fetched, so a node whose place in
    // the project cannot be told ends the upload early.
    if (!GetPathRelativeToProject(request.iProjectID, request.iNodeID, request.eType, sRelative))
        return false;
    if (!m_pNeighbours->GetProjectRemoteInfo(request.iProjectID, request.iServerID, request.sRemotePath))
    {
        // Sets both values explicitly, so that nothing depends on what the failed call may have
        // left in them.
        request.iServerID = -1;
        request.sRemotePath.clear();
    }
    // With the remote path "/www" and the relative path "css/main.css" the target becomes
    // "/www/css/main.css". An empty relative path adds nothing, not even the slash.
    if (!sRelative.empty())
        request.sRemotePath += "/" + sRelative;
    return m_pNeighbours->CheckMultipleVantryOperations(request.iServerID);
}

bool ProjectManager::UploadProjectCheckRemotePath()
{
    // Hands over the method that will receive the answer. It must be the one for the same kind,
    // since each answer method reads its own pending request.
    return CheckUploadRemotePath(m_PendingUploadProject, &ProjectManager::UploadProjectChecksResponse);
}

bool ProjectManager::UploadFolderCheckRemotePath()
{
    return CheckUploadRemotePath(m_PendingUploadFolder, &ProjectManager::UploadFolderChecksResponse);
}

bool ProjectManager::UploadFileCheckRemotePath()
{
    return CheckUploadRemotePath(m_PendingUploadFile, &ProjectManager::UploadFileChecksResponse);
}

// True means that the check was started; its outcome arrives through pfnAnswer, which gets this
// manager back as its user pointer.
bool ProjectManager::CheckUploadRemotePath(const SUploadRequest& request, PFN_RemotePathAnswer pfnAnswer)
{
    // The indicator starts before the check, so that an answer that stops it finds it already
    // running.
    SendItemProgress(EPM_ShowAndStartProgressForItem, request);
    if (m_pNeighbours->CheckRemotePath(request.iInterfaceID, request.iProjectID, request.iNodeID, request.eType,
                                       request.iServerID, request.sRemotePath, pfnAnswer, this))
        return true;
    // A check that did not start will bring no answer, so the indicator has to be stopped here.
    return StopItemProgress(request);
}

// Answers of the check: the folder exists, so the transfer starts.

namespace
{
// A null result counts as a failed check. Otherwise the pointer must refer to a bool.
bool CheckPassed(void* pResult)
{
    return pResult != nullptr && *static_cast<bool*>(pResult);
}
} // namespace

bool ProjectManager::UploadProjectChecksResponse(void* pUser, void* pResult)
{
    // The user pointer is the manager that CheckUploadRemotePath passed along. The request comes
    // from the pending member, which must therefore still describe the upload that was checked.
    ProjectManager* self = static_cast<ProjectManager*>(pUser);
    if (!CheckPassed(pResult))
        return self->StopItemProgress(self->m_PendingUploadProject);
    return self->DoUploadProject();
}

bool ProjectManager::UploadFolderChecksResponse(void* pUser, void* pResult)
{
    ProjectManager* self = static_cast<ProjectManager*>(pUser);
    if (!CheckPassed(pResult))
        return self->StopItemProgress(self->m_PendingUploadFolder);
    return self->DoUploadFolder();
}

bool ProjectManager::UploadFileChecksResponse(void* pUser, void* pResult)
{
    ProjectManager* self = static_cast<ProjectManager*>(pUser);
    if (!CheckPassed(pResult))
        return self->StopItemProgress(self->m_PendingUploadFile);
    return self->DoUploadFile();
}

// The transfers. When the target cannot be read or the transfer does not
// start, the row's indicator stops here: no end report will come.

bool ProjectManager::DoUploadProject()
{
    // Works on a copy, so that the indicator of the right row is stopped even if the pending
    // request changes during the calls below.
    const SUploadRequest request = m_PendingUploadProject;
    std::string sName;
    std::vector<SElementInfo> vItems;
    // Name and items are read before the transfer is asked for. Any failure in this chain falls
    // through to the stop below.
    if (GetProjectName(request.iProjectID, sName) && GetProjectItemsRemoteInfo(request.iProjectID, vItems) &&
        m_pNeighbours->UploadProject(request.iInterfaceID, request.iProjectID, sName, request.iServerID,
                                     request.sRemotePath, vItems))
        return true;
    return StopItemProgress(request);
}

bool ProjectManager::DoUploadFolder()
{
    return DoUploadNode(m_PendingUploadFolder);
}

bool ProjectManager::DoUploadFile()
{
    return DoUploadNode(m_PendingUploadFile);
}

bool ProjectManager::DoUploadNode(const SUploadRequest& requestRef)
{
    // The parameter refers to a pending member, so it is copied for the same reason as in
    // DoUploadProject.
    const SUploadRequest request = requestRef;
    const bool bFolder = IsFolderType(request.eType);
    std::string sName;
    SElementInfo item;
    const bool bItem = bFolder ? GetFolderItemRemoteInfo(request.iNodeID, request.eType, item)
                               : GetFileItemRemoteInfo(request.iNodeID, request.eType, item);
    if (GetNodeName(request.iNodeID, request.eType, sName) && bItem)
    {
        const bool bStarted =
            bFolder ? m_pNeighbours->UploadFolder(request.iInterfaceID, request.iNodeID, request.eType, sName,
                                                  request.iServerID, request.sRemotePath, item)
                    : m_pNeighbours->UploadFile(request.iInterfaceID, request.iNodeID, request.eType, sName,
                                                request.iServerID, request.sRemotePath, item);
        // On success the indicator keeps running; the remote response method for this kind stops
        // it when the transfer ends.
        if (bStarted)
            return true;
    }
    return StopItemProgress(request);
}

// Items, from the disk: a project's first level only, since folders travel
// with their content.

bool ProjectManager::GetProjectItemsRemoteInfo(int iProjectID, std::vector<SElementInfo>& vItems)
{
    int iRootID = -1;
    std::string sRootName;
    ENodeType eRootType = ENT_Project;
    std::vector<STreeNode> vChilds;
    if (!m_bInitialised || FindProject(iProjectID) == nullptr ||
        !GetRootNodeInfo(iProjectID, iRootID, sRootName, eRootType) ||
        !GetNodeChilds(iProjectID, iRootID, sRootName, eRootType, vChilds))
        return false;
    vItems.clear();
    for (const STreeNode& child : vChilds)
    {
        SElementInfo item;
        // One child whose data cannot be read fails the entire list, so a project is not sent with
        // an item left out. The vector may be partly filled then.
        if (!MakeElementInfo(child.iNodeID, child.nodeType, item))
            return false;
        vItems.push_back(item);
    }
    return true;
}

bool ProjectManager::GetFolderItemRemoteInfo(int iFolderID, ENodeType eType, SElementInfo& item)
{
    return m_bInitialised && IsFolderType(eType) && MakeElementInfo(iFolderID, eType, item);
}

bool ProjectManager::GetFileItemRemoteInfo(int iFileID, ENodeType eType, SElementInfo& item)
{
    return m_bInitialised && IsFileType(eType) && MakeElementInfo(iFileID, eType, item);
}

// Only a missing path is an error. If the size or the time cannot be read, that field keeps the
// default it got from the fresh record and the item is still used.
bool ProjectManager::MakeElementInfo(int iNodeID, ENodeType eType, SElementInfo& item)
{
    std::string sPath;
    if (!GetNodePath(iNodeID, eType, sPath) || sPath.empty())
        return false;
    // A folder's path can end in a terminator; without it, folders and files are recorded in the
    // same form.
    DelPathTerminator(sPath);
    item = SElementInfo();
    item.sPath = sPath;
    m_pFileSystemHelper->IsFolder(sPath, item.bIsFolder);
    uint64_t uSize = 0;
    if (m_pFileSystemHelper->GetFileSize(sPath, uSize))
        item.uSize = uSize;
    long lTime = 0;
    if (m_pFileSystemHelper->GetFileLastModificationTime_t(sPath, lTime))
        item.iModificationTime = static_cast<int>(lTime);
    return true;
}

// Ends of the transfers: the row named by the request stops, whatever the
// outcome; the remote manager has shown any failure itself.

bool ProjectManager::UploadProjectRemoteResponse(bool)
{
    // The outcome is ignored, since the indicator has to stop either way. The row is taken from
    // the pending request, so that request must still be the one that was transferred.
    return m_bInitialised && SendItemProgress(EPM_HideAndStopProgressForItem, m_PendingUploadProject);
}

bool ProjectManager::UploadFolderRemoteResponse(bool)
{
    return m_bInitialised && SendItemProgress(EPM_HideAndStopProgressForItem, m_PendingUploadFolder);
}

bool ProjectManager::UploadFileRemoteResponse(bool)
{
    return m_bInitialised && SendItemProgress(EPM_HideAndStopProgressForItem, m_PendingUploadFile);
}

// Returns false in every case, so that a failing step can stop the indicator and report failure in
// a single return statement.
bool ProjectManager::StopItemProgress(const SUploadRequest& request)
{
    SendItemProgress(EPM_HideAndStopProgressForItem, request);
    return false;
}

bool ProjectManager::SendItemProgress(EPM_RefreshCode eCode, const SUploadRequest& request)
{
    return SendNodeProgress(eCode, request.iProjectID, request.iNodeID, request.eType);
}

bool ProjectManager::SendNodeProgress(EPM_RefreshCode eCode, int iProjectID, int iNodeID, ENodeType eType)
{
    // The record lives only for the duration of this call. The result of sending it is not passed
    // on: callers get true in any case.
    SProgressForItem record{iProjectID, iNodeID, eType};
    SendToInterface(eCode, &record);
    return true;
}

// The row indicator for the remote manager's downloads.

bool ProjectManager::ShowAndStartProgressForItem(int iProjectID, int iNodeID, ENodeType eType)
{
    // Takes the row from its arguments and not from a pending request, so it neither needs nor
    // disturbs an upload in progress.
    return m_bInitialised && SendNodeProgress(EPM_ShowAndStartProgressForItem, iProjectID, iNodeID, eType);
}

bool ProjectManager::HideAndStopProgressForItem(int iProjectID, int iNodeID, ENodeType eType)
{
    return m_bInitialised && SendNodeProgress(EPM_HideAndStopProgressForItem, iProjectID, iNodeID, eType);
}
