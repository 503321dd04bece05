/*
 * Runs the Save As flows for ordinary and quick files, and the commands that save everything. Each
 * Save As flow stores a pending request, shows a dialog, checks the chosen name when the dialog's
 * OK arrives, closes the dialog, writes the new file and adds it to the tree. The flows keep
 * separate pending requests which the later steps read, so the opening step has to come first. An
 * ordinary file stays and gains a copy or a second link, while a quick file is replaced by the new
 * file. OnSaveAll passes over quick files in the internal project and over quick projects.
 */
#include "AlertText.h"
#include "ProjectManager.h"

#include <cerrno>
#include <sys/stat.h>

namespace
{
// A save panel's folder comes without its final "/".
std::string PanelLocation(std::string sLocation)
{
    // Later steps join location and name without a separator: "/a/b" has to become "/a/b/" here so
    // that "x.txt" ends up as "/a/b/x.txt".
    if (!sLocation.empty())
        ProjectManager::AddPathTerminator(sLocation);
    return sLocation;
}
} // namespace

// True means the item is no longer at sPath, so the caller may drop its node. On false the user
// has been sent the alert, and the caller should leave the node in place.
bool ProjectManager::TrashItem(const std::string& sPath)
{
    struct stat st;
    // Something already gone from disk has nothing left to move.
    if (lstat(sPath.c_str(), &st) != 0 && errno == ENOENT)
        return true;
    if (m_pFileSystemHelper != nullptr && m_pFileSystemHelper->DeleteFile(sPath, true))
        return true;
    const std::string sReason = m_pFileSystemHelper != nullptr ? m_pFileSystemHelper->GetLastSystemError() : "";
    SendWriteFailureAlert(L"The item \"%s\" could not be moved to the Trash: %s.", sPath, sReason);
    return false;
}

// True means the name cannot be used and eCase tells why; on false eCase is left as it was. The
// disk is asked last, when the name is known to be valid. sLocation must already end with "/".
bool ProjectManager::SaveAsNameFails(const std::string& sLocation, const std::string& sName, EPN_Case& eCase)
{
    if (IsEmptyOrSpaces(sName))
        eCase = EPN_Empty;
    else if (!IsValidNameForFileSystem(sName))
        eCase = EPN_Invalid;
    else if (m_pFileSystemHelper->FileExists(sLocation + sName))
        eCase = EPN_ExistsInFS;
    else
        return false;
    return true;
}

bool ProjectManager::SendSaveAsExistsAlert(EPM_RefreshCode eCode, int iInterfaceID, const std::string& sPath)
{
    return SendAlert(eCode, iInterfaceID, AlertText::Translated(L"Error"), AlertText::Translated(L"OK"), "", "",
                     sPath + AlertText::Translated(L" already exists in your file system. Please write a different file name."));
}

// Fills the dialog with the file's present name and folder, taken from its node path.
bool ProjectManager::SendSaveAsDialog(EPM_RefreshCode eCode, int iInterfaceID, int iFileID)
{
    const SFile* pFile = FindFile(iFileID);
    std::string sPath;
    if (pFile == nullptr || !GetNodePath(iFileID, pFile->nodeType, sPath))
        return false;
    SShowNameLocationDialog dialog;
    dialog.iInterfaceID = iInterfaceID;
    GetFilenameFromPath(sPath, dialog.sName);
    GetFolderLocationFromPath(sPath, dialog.sLocation);
    // The dialog data is a local passed by address, so the receiver must copy what it wants to
    // keep beyond this call.
    SendToInterface(eCode, &dialog);
    return true;
}

// The shared guard of the Save As steps. Once it returns true, the result of FindFile for the same
// ID can be dereferenced, which the callers do without a further test.
bool ProjectManager::IsFileOfWindow(int iInterfaceID, int iFileID) const
{
    return m_bInitialised && m_mapInterfaces.count(iInterfaceID) != 0 && FindFile(iFileID) != nullptr;
}

bool ProjectManager::OnFileSave(int iInterfaceID, int iFileID)
{
    if (!IsFileOfWindow(iInterfaceID, iFileID))
        return false;
    if (FindFile(iFileID)->bQuickFile)
        return OnFileSaveAs(iInterfaceID, iFileID);
    return SaveFile(iInterfaceID, iFileID);
}

bool ProjectManager::OnFileSaveAs(int iInterfaceID, int iFileID)
{
    if (!IsFileOfWindow(iInterfaceID, iFileID))
        return false;
    if (FindFile(iFileID)->bQuickFile)
        return OnSaveQuickFileAs(iInterfaceID, iFileID, nullptr, nullptr);
    return OnSaveNormalFileAs(iInterfaceID, iFileID);
}

// Takes ordinary files only; quick ones have their own request and dialog.
bool ProjectManager::OnSaveNormalFileAs(int iInterfaceID, int iFileID)
{
    if (!IsFileOfWindow(iInterfaceID, iFileID) || FindFile(iFileID)->bQuickFile)
        return false;
    // Starting from a fresh request drops the folder and name left by an earlier dialog.
    m_PendingSaveFileAs = SSaveFileAsRequest();
    m_PendingSaveFileAs.iInterfaceID = iInterfaceID;
    m_PendingSaveFileAs.iFileID = iFileID;
    return SendSaveAsDialog(EPM_ShowFileSaveAsDialog, iInterfaceID, iFileID);
}

// The completion and its parameter wait in the request until DoSaveQuickFileAs has succeeded. A
// second call before then replaces the request, and the first completion is never called.
bool ProjectManager::OnSaveQuickFileAs(int iInterfaceID, int iFileID, PFN_FlowCompletion pfnCompletion, void* pUserParam)
{
    if (!IsFileOfWindow(iInterfaceID, iFileID) || !FindFile(iFileID)->bQuickFile)
        return false;
    m_PendingSaveQuickFileAs = SSaveQuickFileAsRequest();
    m_PendingSaveQuickFileAs.iInterfaceID = iInterfaceID;
    m_PendingSaveQuickFileAs.iFileID = iFileID;
    m_PendingSaveQuickFileAs.pfnCompletion = pfnCompletion;
    m_PendingSaveQuickFileAs.pUserParam = pUserParam;
    return SendSaveAsDialog(EPM_ShowSaveQuickFileAsDialog, iInterfaceID, iFileID);
}

// The choice is stored before the checks because they read it from the pending request. The close
// message goes out only after the checks return true; otherwise the dialog is not told to close
// and the user can try another name.
bool ProjectManager::OnSaveNormalFileAsDialogOK(const std::string& sLocation, const std::string& sFileName)
{
    if (!m_bInitialised || sLocation.empty())
        return false;
    m_PendingSaveFileAs.sLocation = PanelLocation(sLocation);
    m_PendingSaveFileAs.sFileName = sFileName;
    if (!SaveNormalFileAsChecks())
        return false;
    SendToInterface(EPM_CloseFSADialog, nullptr);
    return DoSaveNormalFileAs();
}

// Same order of steps as for an ordinary file, but on the quick file's own request and close
// message.
bool ProjectManager::OnSaveQuickFileAsDialogOK(const std::string& sLocation, const std::string& sFileName)
{
    if (!m_bInitialised || sLocation.empty())
        return false;
    m_PendingSaveQuickFileAs.sLocation = PanelLocation(sLocation);
    m_PendingSaveQuickFileAs.sFileName = sFileName;
    if (!SaveQuickFileAsChecks())
        return false;
    SendToInterface(EPM_CloseSQFADialog, nullptr);
    return DoSaveQuickFileAs();
}

// Returns true for a usable name. Otherwise the result of the matching Treat method is passed on,
// and the caller goes on to save only if that is true.
bool ProjectManager::SaveNormalFileAsChecks()
{
    EPN_Case eCase = EPN_Empty;
    if (!SaveAsNameFails(m_PendingSaveFileAs.sLocation, m_PendingSaveFileAs.sFileName, eCase))
        return true;
    if (eCase == EPN_Empty)
        return Treat_SNFA_FileNameIsEmpty();
    if (eCase == EPN_Invalid)
        return Treat_SNFA_NotValidFileName();
    return Treat_SNFA_FileNameExistsInFS();
}

bool ProjectManager::SaveQuickFileAsChecks()
{
    EPN_Case eCase = EPN_Empty;
    if (!SaveAsNameFails(m_PendingSaveQuickFileAs.sLocation, m_PendingSaveQuickFileAs.sFileName, eCase))
        return true;
    if (eCase == EPN_Empty)
        return Treat_SQFA_FileNameIsEmpty();
    if (eCase == EPN_Invalid)
        return Treat_SQFA_NotValidFileName();
    return Treat_SQFA_FileNameExistsInFS();
}

bool ProjectManager::Treat_SNFA_FileNameIsEmpty()
{
    return SendFileNameAlert(EPM_Show_FSA_FileNameIsEmpty, m_PendingSaveFileAs.iInterfaceID, EPN_Empty, "", "");
}

bool ProjectManager::Treat_SNFA_NotValidFileName()
{
    return SendFileNameAlert(EPM_Show_FSA_NotValidFileName, m_PendingSaveFileAs.iInterfaceID, EPN_Invalid,
                             m_PendingSaveFileAs.sFileName, "");
}

bool ProjectManager::Treat_SNFA_FileNameExistsInFS()
{
    return SendSaveAsExistsAlert(EPM_Show_FSA_FileNameExistsInFS, m_PendingSaveFileAs.iInterfaceID,
                                 m_PendingSaveFileAs.sLocation + m_PendingSaveFileAs.sFileName);
}

bool ProjectManager::Treat_SQFA_FileNameIsEmpty()
{
    return SendFileNameAlert(EPM_Show_SQFA_FileNameIsEmpty, m_PendingSaveQuickFileAs.iInterfaceID, EPN_Empty, "", "");
}

bool ProjectManager::Treat_SQFA_NotValidFileName()
{
    return SendFileNameAlert(EPM_Show_SQFA_NotValidFileName, m_PendingSaveQuickFileAs.iInterfaceID, EPN_Invalid,
                             m_PendingSaveQuickFileAs.sFileName, "");
}

bool ProjectManager::Treat_SQFA_FileNameExistsInFS()
{
    return SendSaveAsExistsAlert(EPM_Show_SQFA_FileNameExistsInFS, m_PendingSaveQuickFileAs.iInterfaceID,
                                 m_PendingSaveQuickFileAs.sLocation + m_PendingSaveQuickFileAs.sFileName);
}

bool ProjectManager::DoSaveNormalFileAs()
{
    // Works on a copy, so the values hold even if the pending request is replaced while the save
    // is running.
    const SSaveFileAsRequest request = m_PendingSaveFileAs;
    return SaveNormalFileAs(request.iInterfaceID, request.iFileID, request.sLocation, request.sFileName);
}

bool ProjectManager::DoSaveQuickFileAs()
{
    const SSaveQuickFileAsRequest request = m_PendingSaveQuickFileAs;
    if (!SaveQuickFileAs(request.iInterfaceID, request.iFileID, request.sLocation, request.sFileName))
        return false;
    // The completion runs only after the whole save has succeeded, and only if both it and its
    // parameter were given. A caller that passes a null parameter is not called back.
    if (request.pfnCompletion != nullptr && request.pUserParam != nullptr)
        request.pfnCompletion(request.pUserParam);
    return true;
}

// Returns false in every case so that a failing save can return it directly. The system error is
// fetched before the alert is sent, as later file system calls could replace it.
bool ProjectManager::ReportUnwrittenFile(const std::string& sPath)
{
    m_sLastError = m_pFileSystemHelper->GetLastSystemError();
    SendWriteFailureAlert(L"The file \"%s\" could not be written: %s.", sPath, m_sLastError);
    return false;
}

// The file is written first and the tree is changed afterwards, so a failed write adds no node. If
// a later step fails, the new file stays on disk.
bool ProjectManager::SaveNormalFileAs(int iInterfaceID, int iFileID, const std::string& sLocation,
                                      const std::string& sFileName)
{
    if (!IsFileOfWindow(iInterfaceID, iFileID))
        return false;
    const std::string sNewPath = sLocation + sFileName;
    LoadFileContent(iFileID);
    if (!SaveFileAsInFS(iFileID, sNewPath))
        return ReportUnwrittenFile(sNewPath);
    // The chosen folder may be shown at several places in the window's trees, so this can give
    // more than one ID. None means that the file lies outside the known folders.
    std::vector<int> vFolderIDs;
    if (!GetFolderIDsMatchingPath(iInterfaceID, sLocation, vFolderIDs))
        return false;
    // A copy, so that its fields can still be read whatever adding files does to the stored ones.
    const SFile source = *FindFile(iFileID);
    if (vFolderIDs.empty())
        return AddSavedFileAtRoot(iInterfaceID, source.iProjectID, sNewPath);
    const bool bLink = source.nodeType == ENT_FileLink;
    // A link node needs two paths. With content "/a/x.txt" and a new link "/b/x.txt", the first is
    // the path and the second the link path; an ordinary file has only its new path.
    const std::string sTarget = bLink ? ContentPath(source) : sNewPath;
    return AddSavedFileInFolders(iInterfaceID, vFolderIDs, sTarget, bLink ? sNewPath : "",
                                 bLink ? ENT_FileLink : ENT_File);
}

// The steps run from write to trash to tree. If the old file cannot be trashed or its node
// removed, the new file remains on disk but gets no node.
bool ProjectManager::SaveQuickFileAs(int iInterfaceID, int iFileID, const std::string& sLocation,
                                     const std::string& sFileName)
{
    if (!IsFileOfWindow(iInterfaceID, iFileID))
        return false;
    const std::string sNewPath = sLocation + sFileName;
    LoadFileContent(iFileID);
    SFileContent* pContent = ContentOfFile(iFileID);
    std::string sRead;
    const std::string* pText = pContent != nullptr ? CurrentText(*pContent, sRead) : nullptr;
    // The quick file and its text stay until the new file is written.
    if (pText == nullptr || !m_pFileSystemHelper->SaveFile(sNewPath, *pText))
        return ReportUnwrittenFile(sNewPath);
    if (!TrashItem(ContentPath(*FindFile(iFileID))) || !DeleteFileAndRelatedInCore(iInterfaceID, iFileID))
        return false;
    std::vector<int> vFolderIDs;
    if (!GetFolderIDsMatchingPath(iInterfaceID, sLocation, vFolderIDs))
        return false;
    // The quick file's node is gone by now, so the project is taken from the window: its internal
    // project. SaveNormalFileAs uses the project of the source file instead.
    if (vFolderIDs.empty())
        return AddSavedFileAtRoot(iInterfaceID, FindInterface(iInterfaceID)->iInternalProjectID, sNewPath);
    return AddSavedFileInFolders(iInterfaceID, vFolderIDs, sNewPath, "", ENT_File);
}

// Used when no folder in the window matches the location. The file is therefore added as a
// reference directly under the project's root node.
bool ProjectManager::AddSavedFileAtRoot(int iInterfaceID, int iProjectID, const std::string& sNewPath)
{
    int iRootID = -1;
    std::string sRootName;
    ENodeType eRootType = ENT_Project;
    int iNewID = -1;
    return GetRootNodeInfo(iProjectID, iRootID, sRootName, eRootType) &&
           AddFileInCore(iInterfaceID, iProjectID, iRootID, eRootType, sNewPath, "", ENT_FileReference, false, true, iNewID);
}

// Adds one node per folder and stops at the first failure, leaving the nodes added before it. Each
// folder is looked up inside the loop, so no pointer is kept across AddFileInCore.
bool ProjectManager::AddSavedFileInFolders(int iInterfaceID, const std::vector<int>& vFolderIDs, const std::string& sPath,
                                           const std::string& sLinkPath, ENodeType eType)
{
    for (const int iFolderID : vFolderIDs)
    {
        const SFolder* pFolder = FindFolder(iFolderID);
        int iNewID = -1;
        if (pFolder == nullptr || !AddFileInCore(iInterfaceID, pFolder->iProjectID, iFolderID, pFolder->nodeType, sPath,
                                                 sLinkPath, eType, false, true, iNewID))
            return false;
    }
    return true;
}

// The alerts of the ordinary flow are answered with the same EPM_FSA_AlertDone message, whichever
// check failed. The window comes from the pending request, which the alert has left in place.
bool ProjectManager::On_SNFA_FileNameIsEmpty_OK()
{
    return SendAcknowledgement(EPM_FSA_AlertDone, m_PendingSaveFileAs.iInterfaceID);
}

bool ProjectManager::On_SNFA_NotValidFileName_OK()
{
    return SendAcknowledgement(EPM_FSA_AlertDone, m_PendingSaveFileAs.iInterfaceID);
}

bool ProjectManager::On_SNFA_FileNameExistsInFS_OK()
{
    return SendAcknowledgement(EPM_FSA_AlertDone, m_PendingSaveFileAs.iInterfaceID);
}

bool ProjectManager::On_SQFA_FileNameIsEmpty_OK()
{
    return SendAcknowledgement(EPM_SQFA_AlertDone, m_PendingSaveQuickFileAs.iInterfaceID);
}

bool ProjectManager::On_SQFA_NotValidFileName_OK()
{
    return SendAcknowledgement(EPM_SQFA_AlertDone, m_PendingSaveQuickFileAs.iInterfaceID);
}

bool ProjectManager::On_SQFA_FileNameExistsInFS_OK()
{
    return SendAcknowledgement(EPM_SQFA_AlertDone, m_PendingSaveQuickFileAs.iInterfaceID);
}

bool ProjectManager::OnSaveAll(int iInterfaceID)
{
    const SInterface* pWindow = m_bInitialised ? FindInterface(iInterfaceID) : nullptr;
    if (pWindow == nullptr)
        return false;
    // Project IDs and the internal ID are copied before saving starts, and pWindow is not used
    // after that.
    const std::vector<int> vProjectIDs(pWindow->lProjectIDs.begin(), pWindow->lProjectIDs.end());
    const int iInternalID = pWindow->iInternalProjectID;
    // One project that cannot be saved keeps none of the others from it.
    bool bAllSaved = true;
    for (const int iProjectID : vProjectIDs)
    {
        // A project that has gone in the meantime is skipped and does not count as a failure.
        const SProject* pProject = FindProject(iProjectID);
        if (pProject != nullptr && iProjectID != iInternalID && !pProject->bQuickProject &&
            !SaveProjectAll(iInterfaceID, iProjectID))
            bAllSaved = false;
    }
    // The internal project is saved file by file, without SaveProjectAll, so no project file is
    // written for it and its quick files can be left out.
    const SProject* pInternal = FindProject(iInternalID);
    const std::vector<int> vFileIDs = pInternal != nullptr ? std::vector<int>(pInternal->lFileIDs.begin(),
                                                                               pInternal->lFileIDs.end())
                                                           : std::vector<int>();
    for (const int iFileID : vFileIDs)
    {
        const SFile* pFile = FindFile(iFileID);
        if (pFile != nullptr && !pFile->bQuickFile && !SaveFile(iInterfaceID, iFileID))
            bAllSaved = false;
    }
    return bAllSaved;
}

bool ProjectManager::SaveAll(int iInterfaceID)
{
    return OnSaveAll(iInterfaceID);
}

// A quick project goes to Save As instead of being saved in place.
bool ProjectManager::OnProjectSaveAll(int iInterfaceID, int iProjectID)
{
    const SProject* pProject = FindProject(iProjectID);
    if (!m_bInitialised || FindInterface(iInterfaceID) == nullptr || pProject == nullptr)
        return false;
    if (pProject->bQuickProject)
        return OnSaveProjectAs(iInterfaceID, iProjectID);
    return SaveProjectAll(iInterfaceID, iProjectID);
}

bool ProjectManager::OnSaveProjectAs(int iInterfaceID, int iProjectID)
{
    const SProject* pProject = FindProject(iProjectID);
    if (!m_bInitialised || FindInterface(iInterfaceID) == nullptr || pProject == nullptr)
        return false;
    if (pProject->bQuickProject)
        return OnSaveQuickProjectAs(iInterfaceID, iProjectID, nullptr, nullptr);
    return true;
}
