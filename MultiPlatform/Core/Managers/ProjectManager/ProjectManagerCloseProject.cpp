/*
 * Closes one project, by a route chosen from bQuickProject. Each route keeps its request in a
 * pending member, asks the interface when there is something to ask, and returns; the matching
 * DialogOK method resumes from that member. A normal project has its chosen files and its project
 * file written before it leaves the model. A quick project is either dropped or first saved under
 * a name and place taken from a second dialog, and the name is checked before anything is moved on
 * disk.
 */
#include "AlertText.h"
#include "ProjectManager.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace
{
const char* const kClosedProjectExtension = ".lwproj";

// The alert codes TreatProjectName uses for this dialog. The same exists-on-disk code fills two of
// the slots.
const SProjectNameCodes kCQPCodes = {EPM_Show_CQP_ProjectNameIsEmpty, EPM_Show_CQP_NotValidProjectName,
                                     EPM_Show_CQP_ProjectNameExistsInFS, EPM_Show_CQP_ProjectNameExistsInFS, false};

// Cuts at the last dot, whatever follows it: "shop.lwproj" gives "shop", and a name without a dot
// is kept whole. A bare ".lwproj" becomes empty and is then caught by the empty-name check.
std::string WithoutExtension(const std::string& sName)
{
    const size_t uDot = sName.rfind('.');
    return uDot == std::string::npos ? sName : sName.substr(0, uDot);
}
} // namespace

bool ProjectManager::OnProjectClose(int iInterfaceID, int iProjectID)
{
    const SProject* pProject = FindProject(iProjectID);
    if (!m_bInitialised || FindInterface(iInterfaceID) == nullptr || pProject == nullptr)
        return false;
    if (pProject->bQuickProject)
        return OnCloseQuickProject(iInterfaceID, iProjectID);
    return OnCloseNormalProject(iInterfaceID, iProjectID);
}

bool ProjectManager::OnCloseNormalProject(int iInterfaceID, int iProjectID)
{
    const SProject* pProject = FindProject(iProjectID);
    if (!m_bInitialised || FindInterface(iInterfaceID) == nullptr || pProject == nullptr || pProject->bQuickProject)
        return false;
    // A fresh request, so that files chosen in an earlier close cannot be carried into this one.
    m_PendingCloseNormalProject = SCloseNormalProjectRequest();
    m_PendingCloseNormalProject.iInterfaceID = iInterfaceID;
    m_PendingCloseNormalProject.iProjectID = iProjectID;
    SShowCloseNormalProjectDialog dialog;
    dialog.iInterfaceID = iInterfaceID;
    if (!GetProjectModifiedFiles(iProjectID, false, dialog.Files))
        return false;
    // With nothing modified there is nothing to ask: the empty list is passed on as the answer,
    // and the close runs at once by the same path as a user's OK.
    if (dialog.Files.empty())
    {
        OnCloseNormalProjectDialogOK(dialog.Files);
        return true;
    }
    SendToInterface(EPM_ShowCloseNormalProjectDialog, &dialog);
    return true;
}

bool ProjectManager::OnCloseNormalProjectDialogOK(std::map<int, SSaveFile>& mFiles)
{
    if (!m_bInitialised)
        return false;
    // The dialog's map replaces the pending one because it carries the choice made for each file.
    m_PendingCloseNormalProject.mFiles = mFiles;
    return DoCloseNormalProject();
}

bool ProjectManager::DoCloseNormalProject()
{
    // The close works on a copy: NormalProjectClose takes the map by a reference it may change,
    // and the pending request keeps the answer as given.
    SCloseNormalProjectRequest request = m_PendingCloseNormalProject;
    return NormalProjectClose(request.iInterfaceID, request.iProjectID, request.mFiles);
}

bool ProjectManager::NormalProjectClose(int iInterfaceID, int iProjectID, std::map<int, SSaveFile>& mFiles)
{
    const SProject* pProject = FindProject(iProjectID);
    if (pProject == nullptr || pProject->bQuickProject || FindInterface(iInterfaceID) == nullptr)
        return false;
    // A chosen file that could not be written keeps the project open with
    // its text; the write has said why.
    if (!SaveFiles(iInterfaceID, mFiles))
        return false;
    // A project file that cannot be written has its own alert; the close goes on.
    SaveProjectFile(iProjectID);
    // Deletion comes last, since both saves above look up the project and its files by ID in the
    // model.
    if (!DeleteProjectInCore(iInterfaceID, iProjectID))
        return false;
    SendToInterface(EPM_ClearSearchField, nullptr);
    return true;
}

// Asks whether or not anything was modified, unlike the normal route. Nothing is written or
// deleted here; the answer arrives in OnCloseQuickProjectDialog1OK.
bool ProjectManager::OnCloseQuickProject(int iInterfaceID, int iProjectID)
{
    const SProject* pProject = FindProject(iProjectID);
    if (!m_bInitialised || FindInterface(iInterfaceID) == nullptr || pProject == nullptr || !pProject->bQuickProject)
        return false;
    m_PendingCloseQuickProject = SCloseQuickProjectRequest();
    m_PendingCloseQuickProject.iInterfaceID = iInterfaceID;
    m_PendingCloseQuickProject.iProjectID = iProjectID;
    std::string sName;
    GetFileNameNoExtensionFromPath(pProject->sProjectPath, sName);
    SShowCloseQuickProjectDialog1 question;
    question.iInterfaceID = iInterfaceID;
    question.messageText = AlertText::Format(L"Do you want to save the changes you made in the project \"%s\"?", {sName});
    question.defaultButton = AlertText::Translated(L"Save");
    question.alternateButton = AlertText::Translated(L"Don't Save");
    question.otherButton = AlertText::Translated(L"Cancel");
    question.informativeText = AlertText::Translated(L"Your changes will be lost if you don't save them.");
    SendToInterface(EPM_ShowCloseQuickProjectDialog1, &question);
    return true;
}

bool ProjectManager::OnCloseQuickProjectDialog1OK(bool bSave)
{
    const SProject* pProject = FindProject(m_PendingCloseQuickProject.iProjectID);
    if (!m_bInitialised || pProject == nullptr)
        return false;
    m_PendingCloseQuickProject.bSave = bSave;
    // Without a save no name or place is needed, so the close runs now. With one, the second
    // dialog opens, filled in with the default location and the project's current file name.
    if (!bSave)
        return DoCloseQuickProject();
    SShowCloseQuickProjectDialog2 dialog;
    dialog.iInterfaceID = m_PendingCloseQuickProject.iInterfaceID;
    GetDefaultProjectLocation(dialog.sLocation);
    GetFileNameNoExtensionFromPath(pProject->sProjectPath, dialog.sName);
    SendToInterface(EPM_ShowCloseQuickProjectDialog2, &dialog);
    return true;
}

bool ProjectManager::OnCloseQuickProjectDialog2OK(const std::string& sProjectName, const std::string& sLocation)
{
    if (!m_bInitialised || sLocation.empty())
        return false;
    // The extension is removed because the existence check adds it again; a typed "shop.lwproj"
    // would otherwise be tested as "shop.lwproj.lwproj".
    m_PendingCloseQuickProject.sProjectName = WithoutExtension(sProjectName);
    m_PendingCloseQuickProject.sLocation = sLocation;
    // The location must end in a separator, as later code joins names straight onto it:
    // "/tmp/Sites" with "shop" is tested as "/tmp/Sites/shop.lwproj".
    AddPathTerminator(m_PendingCloseQuickProject.sLocation);
    // A refused name returns before EPM_CloseCQPDialog is sent, so the dialog is not told to close
    // and the user can correct the entry.
    if (!CloseQuickProjectChecks())
        return false;
    SendToInterface(EPM_CloseCQPDialog, nullptr);
    return DoCloseQuickProject();
}

bool ProjectManager::CloseQuickProjectChecks()
{
    const std::string& sName = m_PendingCloseQuickProject.sProjectName;
    // The tests run from cheap to costly, and the first that fails decides the alert. The disk is
    // reached only with a name that can form a path.
    if (IsEmptyOrSpaces(sName))
        return Treat_CQP_ProjectNameIsEmpty();
    if (!IsValidNameForFileSystem(sName))
        return Treat_CQP_NotValidProjectName();
    // This looks for the project file alone. Folders that would collide at the destination are
    // checked later, in MoveOwnedQuickFolders.
    if (m_pFileSystemHelper->FileExists(m_PendingCloseQuickProject.sLocation + sName + kClosedProjectExtension))
        return Treat_CQP_ProjectNameExistsInFS();
    return true;
}

// This and the next two handlers differ only in the problem they report. All take the window, name
// and place from the pending request, so it must be filled in before the checks run.
bool ProjectManager::Treat_CQP_ProjectNameIsEmpty()
{
    const SCloseQuickProjectRequest& r = m_PendingCloseQuickProject;
    return TreatProjectName(EPN_Empty, kCQPCodes, r.iInterfaceID, r.sProjectName, r.sLocation);
}

bool ProjectManager::Treat_CQP_NotValidProjectName()
{
    const SCloseQuickProjectRequest& r = m_PendingCloseQuickProject;
    return TreatProjectName(EPN_Invalid, kCQPCodes, r.iInterfaceID, r.sProjectName, r.sLocation);
}

bool ProjectManager::Treat_CQP_ProjectNameExistsInFS()
{
    const SCloseQuickProjectRequest& r = m_PendingCloseQuickProject;
    return TreatProjectName(EPN_ExistsInFS, kCQPCodes, r.iInterfaceID, r.sProjectName, r.sLocation);
}

// The acknowledgements leave the pending request as it is, so a corrected name can come back
// through OnCloseQuickProjectDialog2OK for the same project.
bool ProjectManager::On_CQP_ProjectNameIsEmpty_OK()
{
    return SendAcknowledgement(EPM_CQP_AlertDone, m_PendingCloseQuickProject.iInterfaceID);
}

bool ProjectManager::On_CQP_NotValidProjectName_OK()
{
    return SendAcknowledgement(EPM_CQP_AlertDone, m_PendingCloseQuickProject.iInterfaceID);
}

bool ProjectManager::On_CQP_ProjectNameExistsInFS_OK()
{
    return SendAcknowledgement(EPM_CQP_AlertDone, m_PendingCloseQuickProject.iInterfaceID);
}

bool ProjectManager::DoCloseQuickProject()
{
    // Copied because the name and the location travel on by reference; a change to the pending
    // request during the close cannot then alter them.
    const SCloseQuickProjectRequest request = m_PendingCloseQuickProject;
    return QuickProjectClose(request.iInterfaceID, request.iProjectID, request.bSave, request.sProjectName,
                             request.sLocation);
}

// The quick project's own first-level folders move into the chosen place:
// copied, the source to the Trash, the node given the new path.
bool ProjectManager::MoveOwnedQuickFolders(int iProjectID, const std::string& sLocation, bool bSameFolder)
{
    std::vector<STreeNode> vChilds;
    // The collision check gets the whole list before the first copy, so a refusal leaves every
    // folder where it was. When the location is the same folder nothing moves, and the check would
    // only meet the folders themselves.
    if (!GetRootChilds(iProjectID, vChilds) || (!bSameFolder && !RefuseTakenQuickFolders(vChilds, sLocation)))
        return false;
    for (const STreeNode& child : vChilds)
    {
        if (!IsOwnedQuickFolder(child))
            continue;
        SFolder* pFolder = FindFolder(child.iNodeID);
        if (!bSameFolder)
        {
            // Kept as a separate string, since the trailing separator is cut from it and the
            // node's own path is replaced further down.
            std::string sSource = pFolder->sPath;
            DelPathTerminator(sSource);
            std::string sNewPath;
            if (!m_pFileSystemHelper->CopyFolder(sSource, sLocation, sNewPath))
            {
                SendWriteFailureAlert(L"The folder \"%s\" could not be copied: %s.", sSource,
                                      m_pFileSystemHelper->GetLastSystemError());
                return false;
            }
            // The source goes to the Trash only after the copy has succeeded, so a failed copy
            // loses nothing. A failure partway through the list leaves the folders already handled
            // at their new paths.
            if (!TrashItem(sSource))
                return false;
            AddPathTerminator(sNewPath);
            SetNodePath(child.iNodeID, child.nodeType, sNewPath);
            // Looked up again, because the pointer was obtained before SetNodePath changed the
            // node.
            pFolder = FindFolder(child.iNodeID);
        }
        // Cleared even when nothing was moved: once the project is saved by name, the folder
        // counts as an ordinary one.
        pFolder->bQuickProjectFolder = false;
    }
    return true;
}

bool ProjectManager::QuickProjectClose(int iInterfaceID, int iProjectID, bool bSave, const std::string& sProjectName,
                                       const std::string& sLocation)
{
    SProject* pProject = FindProject(iProjectID);
    if (pProject == nullptr || !pProject->bQuickProject || FindInterface(iInterfaceID) == nullptr)
        return false;
    // A failed save returns before the deletion, so the quick project stays in the model.
    if (bSave && !SaveQuickProjectUnder(iInterfaceID, iProjectID, sProjectName, sLocation))
        return false;
    if (!DeleteProjectInCore(iInterfaceID, iProjectID))
        return false;
    SendToInterface(EPM_ClearSearchField, nullptr);
    return true;
}

bool ProjectManager::SaveQuickProjectUnder(int iInterfaceID, int iProjectID, const std::string& sProjectName,
                                           const std::string& sLocation)
{
    // The project's files are saved while their paths still point at the old folder; the folders
    // move afterwards with the text already in them.
    if (!SaveProjectAll(iInterfaceID, iProjectID))
        return false;
    // The old path and name are copied now, because both are overwritten below but still needed:
    // the name for the tree, the path for removing the old file.
    const std::string sOldPath = FindProject(iProjectID)->sProjectPath;
    const std::string sOldName = FindProject(iProjectID)->sProjectName;
    std::string sOldFolder;
    GetFolderLocationFromPath(sOldPath, sOldFolder);
    if (!MoveOwnedQuickFolders(iProjectID, sLocation, IsSameFolderOnDisk(sLocation, sOldFolder)))
        return false;
    FindProject(iProjectID)->sProjectName = sProjectName;
    if (!SetQuickProjectLocation(iProjectID, sLocation))
        return false;
    RenameProjectInProjectTree(iProjectID, sOldName, sProjectName);
    // The old file goes only once the project is safe at its new path.
    if (!SaveProjectFile(iProjectID))
        return false;
    // If the path did not change, unlinking it would delete the file just written. ENOENT means
    // the old file is already gone, which is the wanted result. Any other error is only reported,
    // as the project is saved by then.
    if (FindProject(iProjectID)->sProjectPath != sOldPath && ::unlink(sOldPath.c_str()) != 0 && errno != ENOENT)
        SendWriteFailureAlert(L"The old project file \"%s\" could not be removed: %s.", sOldPath, std::strerror(errno));
    InsertRecentProject(iProjectID);
    return true;
}
