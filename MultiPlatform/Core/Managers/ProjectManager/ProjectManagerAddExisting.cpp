/*
 * Runs two dialog flows that add files and folders from disk to the root of a project: in one the
 * user picks the project by name in the dialog, in the other it is fixed when the dialog opens.
 * Each opening call resets its own pending request, and the matching OK handler stores the paths
 * there, checks them, closes the dialog and does the adding. The OK handlers and alert replies
 * therefore depend on the opening call having run first. Both flows share the root duplicate check
 * and AddExistingAtRoot, but differ in which added files they show afterwards.
 */
#include "AlertText.h"
#include "InterfaceRecords.h"
#include "ProjectManager.h"
#include "SProjectCodeRecords.h"

bool ProjectManager::OnAddExistingFilesOrFolders(int iInterfaceID)
{
    if (!m_bInitialised || FindInterface(iInterfaceID) == nullptr)
        return false;
    // A fresh request drops the project name and paths left from an earlier use of the dialog.
    m_PendingAddExisting = SAddExistingRequest();
    m_PendingAddExisting.iInterfaceID = iInterfaceID;
    SShowAddExistingFilesOrFoldersDialog dialog;
    dialog.iInterfaceID = iInterfaceID;
    GetDefaultProjectLocation(dialog.sLocation);
    SSelectedTreeNode selected;
    // The project of the selected tree node is looked up among the window's projects, so that the
    // dialog can open with it preselected.
    m_pNeighbours->GetSelectedItemInProjectTree(selected);
    bool bFound = false;
    GetProjectsNames(iInterfaceID, dialog.vProjectNames, selected.iProjectId, bFound, dialog.iProjectIndex);
    dialog.bFlag = !bFound;
    SendToInterface(EPM_ShowAddExistingFilesOrFoldersDialog, &dialog);
    return true;
}

// The checks run before the close message, so a refused request leaves the dialog open for another
// try.
bool ProjectManager::OnAddExistingFilesOrFoldersDialogOK(const std::string& sProjectName,
                                                         const std::vector<std::string>& vPaths)
{
    if (!m_bInitialised || sProjectName.empty())
        return false;
    m_PendingAddExisting.sProjectName = sProjectName;
    m_PendingAddExisting.vPaths = vPaths;
    if (!AddExistingFilesOrFoldersChecks())
        return false;
    SendToInterface(EPM_CloseAEFOFDialog, nullptr);
    return DoAddExistingFilesOrFolders();
}

bool ProjectManager::AddExistingFilesOrFoldersChecks()
{
    // The placeholder is tested first, since it is no project name to look up. The test compares
    // translated text, so the dialog's placeholder must come from the same string.
    if (m_PendingAddExisting.sProjectName == AlertText::Translated(L"-- select --"))
        return Treat_AEFOF_NoSelectedProject();
    if (Check_AEFOF_FFNameExistsInProjectRoot())
        return Treat_AEFOF_FFNameExistsInProjectRoot();
    return true;
}

// This flow keeps the project's name, not its id, so the id is looked up on each call. It starts
// at -1, which stands for no project found.
int ProjectManager::AddExistingTarget()
{
    int iProjectID = -1;
    GetProjectID(m_PendingAddExisting.iInterfaceID, m_PendingAddExisting.sProjectName, iProjectID);
    return iProjectID;
}

bool ProjectManager::Check_AEFOF_FFNameExistsInProjectRoot()
{
    return IsAnyPathAtRoot(AddExistingTarget(), m_PendingAddExisting.vPaths);
}

// One clash is enough to report the whole list, so nothing is added when a single path is already
// at the root. A project without a root node counts as having no clash.
bool ProjectManager::IsAnyPathAtRoot(int iProjectID, const std::vector<std::string>& vPaths)
{
    int iRootID = -1;
    std::string sRootName;
    ENodeType eRootType = ENT_Project;
    if (!GetRootNodeInfo(iProjectID, iRootID, sRootName, eRootType))
        return false;
    for (const std::string& sPath : vPaths)
    {
        // Starts as false, so a path that IsFolder does not mark as a folder is compared as a file
        // reference.
        bool bFolder = false;
        m_pFileSystemHelper->IsFolder(sPath, bFolder);
        if (IsElementWithPahtInParentNode(iProjectID, iRootID, eRootType, sPath,
                                          bFolder ? ENT_FolderReference : ENT_FileReference))
            return true;
    }
    return false;
}

bool ProjectManager::Treat_AEFOF_NoSelectedProject()
{
    return SendAlert(EPM_Show_AEFOF_NoSelectedProject, m_PendingAddExisting.iInterfaceID,
                     AlertText::Translated(L"You must first select a target project for this file"),
                     AlertText::Translated(L"OK"), "", "", AlertText::Translated(L"Select target project."));
}

// Shared by both flows; the code passed in tells the interface which dialog the alert belongs to.
bool ProjectManager::SendDuplicatedElementAlert(EPM_RefreshCode eCode, int iInterfaceID)
{
    return SendAlert(eCode, iInterfaceID, AlertText::Translated(L"Duplicated Element"), AlertText::Translated(L"OK"), "",
                     "", AlertText::Translated(L"An element with this name already exists in the project root."));
}

bool ProjectManager::Treat_AEFOF_FFNameExistsInProjectRoot()
{
    return SendDuplicatedElementAlert(EPM_Show_AEFOF_FFExistsInProjectRoot, m_PendingAddExisting.iInterfaceID);
}

bool ProjectManager::On_AEFOF_NoSelectedProject_OK()
{
    return m_bInitialised && SendAcknowledgement(EPM_AEFOF_FocusProject, m_PendingAddExisting.iInterfaceID);
}

bool ProjectManager::On_AEFOF_FFNameExistsInProjectRoot_OK()
{
    return m_bInitialised && SendAcknowledgement(EPM_AEFOF_AlertDone, m_PendingAddExisting.iInterfaceID);
}

// Adds one path directly under the project's root, as a reference node. On success iFileID stays
// -1 when the path was a folder, and callers use that to tell folders from files.
bool ProjectManager::AddExistingAtRoot(int iInterfaceID, int iProjectID, const std::string& sPath, int& iFileID)
{
    int iRootID = -1;
    std::string sRootName;
    ENodeType eRootType = ENT_Project;
    iFileID = -1;
    if (!GetRootNodeInfo(iProjectID, iRootID, sRootName, eRootType))
        return false;
    bool bFolder = false;
    m_pFileSystemHelper->IsFolder(sPath, bFolder);
    if (!bFolder)
        return AddExistingFile(iInterfaceID, iProjectID, iRootID, eRootType, sPath, "", ENT_FileReference, iFileID);
    // A folder is added with all its contents; its new id is dropped because the callers only
    // follow up on files.
    std::string sFolder = sPath;
    AddPathTerminator(sFolder);
    int iFolderID = -1;
    return AddExistingFolder(iInterfaceID, iProjectID, iRootID, eRootType, sFolder, "", ENT_FolderReference, iFolderID);
}

bool ProjectManager::DoAddExistingFilesOrFolders()
{
    // Works on a copy, so a change to the pending request while messages are being sent can't
    // disturb the loop.
    const SAddExistingRequest request = m_PendingAddExisting;
    const int iProjectID = AddExistingTarget();
    const SInterface* pInterface = FindInterface(request.iInterfaceID);
    if (!m_bInitialised || pInterface == nullptr)
        return false;
    // Only files added to the window's internal project go into the recent files.
    const bool bInternal = pInterface->iInternalProjectID == iProjectID;
    bool bPageShown = false;
    bool bOtherShown = false;
    for (const std::string& sPath : request.vPaths)
    {
        int iFileID = -1;
        // The first failure ends the run, and paths added before it stay in the project.
        if (!AddExistingAtRoot(request.iInterfaceID, iProjectID, sPath, iFileID))
            return false;
        if (iFileID == -1)
            continue;
        if (bInternal)
            InsertRecentFile(iFileID);
        bool bPage = false;
        IsPreviewableFile(iFileID, bPage);
        // The reference picks the flag for the file's group, so at most one previewable and one
        // other file are shown. For x, y and z, with only y previewable, x and y are shown and z
        // is just added.
        bool& bShown = bPage ? bPageShown : bOtherShown;
        if (!bShown)
            ShowFile(request.iInterfaceID, iFileID, true, true);
        bShown = true;
    }
    return true;
}

// The project is known from the start here, so the request keeps its id and the dialog needs no
// list of names.
bool ProjectManager::OnProjectAddExistingFilesOrFolders(int iInterfaceID, int iProjectID)
{
    if (!m_bInitialised || FindInterface(iInterfaceID) == nullptr || FindProject(iProjectID) == nullptr)
        return false;
    m_PendingProjectAddExisting = SAddExistingRequest();
    m_PendingProjectAddExisting.iInterfaceID = iInterfaceID;
    m_PendingProjectAddExisting.iProjectID = iProjectID;
    SShowProjectAddExistingFilesOrFoldersDialog dialog;
    dialog.iInterfaceID = iInterfaceID;
    GetDefaultProjectLocation(dialog.sLocation);
    SendToInterface(EPM_ShowProjectAddExistingFilesOrFoldersDialog, &dialog);
    return true;
}

// Has the same order as the other OK handler, but no placeholder to test: the duplicate check is
// the only one.
bool ProjectManager::OnProjectAddExistingFilesOrFoldersDialogOK(const std::vector<std::string>& vPaths)
{
    if (!m_bInitialised)
        return false;
    m_PendingProjectAddExisting.vPaths = vPaths;
    if (!ProjectAddExistingFilesOrFoldersChecks())
        return false;
    SendToInterface(EPM_ClosePAEFOFDialog, nullptr);
    return DoProjectAddExistingFilesOrFolders();
}

bool ProjectManager::ProjectAddExistingFilesOrFoldersChecks()
{
    if (Check_PAEFOF_FFNameExistsInProjectRoot())
        return Treat_PAEFOF_FFNameExistsInProjectRoot();
    return true;
}

bool ProjectManager::Check_PAEFOF_FFNameExistsInProjectRoot()
{
    return IsAnyPathAtRoot(m_PendingProjectAddExisting.iProjectID, m_PendingProjectAddExisting.vPaths);
}

bool ProjectManager::Treat_PAEFOF_FFNameExistsInProjectRoot()
{
    return SendDuplicatedElementAlert(EPM_Show_PAEFOF_FFExistsInProjectRoot, m_PendingProjectAddExisting.iInterfaceID);
}

bool ProjectManager::On_PAEFOF_FFNameExistsInProjectRoot_OK()
{
    return m_bInitialised && SendAcknowledgement(EPM_PAEFOF_AlertDone, m_PendingProjectAddExisting.iInterfaceID);
}

// Checks the project again, since it may have gone while the dialog was open.
bool ProjectManager::DoProjectAddExistingFilesOrFolders()
{
    const SAddExistingRequest request = m_PendingProjectAddExisting;
    if (!m_bInitialised || FindProject(request.iProjectID) == nullptr)
        return false;
    int iLastFileID = -1;
    for (const std::string& sPath : request.vPaths)
    {
        int iFileID = -1;
        if (!AddExistingAtRoot(request.iInterfaceID, request.iProjectID, sPath, iFileID))
            return false;
        // Folders leave iFileID at -1 and don't replace the last file. If the paths give file 7, a
        // folder and file 9, only file 9 is shown, once, after everything has been added.
        if (iFileID != -1)
            iLastFileID = iFileID;
    }
    if (iLastFileID != -1)
        ShowFile(request.iInterfaceID, iLastFileID, true, true);
    return true;
}

// Fixes the two flags for content that comes from disk: bQuick is false and bReload is true, and
// the latter reaches the interface in each row's record.
bool ProjectManager::AddExistingFolder(int iInterfaceID, int iProjectID, int iParentID, ENodeType eParentType,
                                       const std::string& sPath, const std::string& sLinkPath, ENodeType eType,
                                       int& iFolderID)
{
    return AddFolderInCoreRecursive(iInterfaceID, iProjectID, iParentID, eParentType, sPath, sLinkPath, eType, false,
                                    true, iFolderID);
}

// Passes the same pair of flags as AddExistingFolder, but with no batch, so the file's row is sent
// on its own right away.
bool ProjectManager::AddExistingFile(int iInterfaceID, int iProjectID, int iParentID, ENodeType eParentType,
                                     const std::string& sPath, const std::string& sLinkPath, ENodeType eType,
                                     int& iFileID)
{
    return AddFileInCore(iInterfaceID, iProjectID, iParentID, eParentType, sPath, sLinkPath, eType, false, true,
                         iFileID);
}
