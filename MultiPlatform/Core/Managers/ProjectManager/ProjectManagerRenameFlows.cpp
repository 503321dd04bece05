/*
 * Renames projects, folders and files of the tree in steps. A start call stores a request, the
 * dialog's OK call adds the typed name, the name checks run, and the rename follows. Three pending
 * requests, for project, folder and file, carry the state between calls, so an OK call acts on the
 * node of the last accepted start. A refused name stays pending while its alert is answered, and
 * the answer asks the window to edit the same node again. Folders and files share the start,
 * target path and check steps, while a project is renamed by saving a new file and deleting the
 * old one.
 */
#include "AlertText.h"
#include "ProjectManager.h"
#include "SProjectCodeRecords.h"

#include <cstdio>

namespace
{
const char* const kProjectExtension = ".lwproj";
// Filled by position, so the codes must stand in the field order of SProjectNameCodes: empty,
// invalid, exists on disk, exists in the window. The closing false sets bAnyEntryExists, as a
// rename is concerned with the project file and not with a folder that happens to carry the bare
// name.
const SProjectNameCodes kRenameProjectCodes = {EPM_Show_PR_ProjectNameIsEmpty, EPM_Show_PR_NotValidProjectName,
                                               EPM_Show_PR_ProjectNameExistsInFS, EPM_Show_PR_ProjectExistsInInterface,
                                               false};

// Takes the path by value, so the terminator comes off a copy and the caller's folder path keeps
// its own.
std::string FlowWithoutTerminator(std::string sPath)
{
    ProjectManager::DelPathTerminator(sPath);
    return sPath;
}
} // namespace

// Projects: only the project file takes the new name.

bool ProjectManager::OnProjectRename(int iInterfaceID, int iProjectID)
{
    // A refused start returns before the pending request is touched, so an earlier request stays
    // as it was.
    if (!m_bInitialised || FindInterface(iInterfaceID) == nullptr || FindProject(iProjectID) == nullptr)
        return false;
    m_PendingProjectRename = SRenameRequest();
    m_PendingProjectRename.iInterfaceID = iInterfaceID;
    m_PendingProjectRename.iProjectID = iProjectID;
    // A project is its own node, so both ids are equal; the type needs no line here because a
    // fresh request already says ENT_Project.
    m_PendingProjectRename.iNodeID = iProjectID;
    return true;
}

// Needs an accepted OnProjectRename first, since the ids come from the pending request. An
// unchanged name returns false without an alert and without being stored, which ends the edit
// quietly.
bool ProjectManager::OnProjectRenameDialogOK(const std::string& sName)
{
    const SProject* pProject = FindProject(m_PendingProjectRename.iProjectID);
    if (!m_bInitialised || pProject == nullptr || sName == pProject->sProjectName)
        return false;
    // Stored before the checks, because the checks and the alerts read the name from the pending
    // request and not from a parameter.
    m_PendingProjectRename.sName = sName;
    if (!ProjectRenameChecks())
        return false;
    return DoProjectRename();
}

// The name is tested against the folder the project file already lies in, since a rename does not
// move it.
bool ProjectManager::ProjectRenameChecks()
{
    const SProject* pProject = FindProject(m_PendingProjectRename.iProjectID);
    if (!m_bInitialised || pProject == nullptr)
        return false;
    std::string sLocation;
    GetFolderLocationFromPath(pProject->sProjectPath, sLocation);
    return ProjectNameChecks(kRenameProjectCodes, m_PendingProjectRename.iInterfaceID, m_PendingProjectRename.sName,
                             sLocation);
}

bool ProjectManager::DoProjectRename()
{
    // The copy keeps ids and name fixed through the calls below, even if the pending request is
    // written again before they return.
    const SRenameRequest request = m_PendingProjectRename;
    const SProject* pProject = FindProject(request.iProjectID);
    if (!m_bInitialised || pProject == nullptr)
        return false;
    // Copied out of the project before RenameProject changes its record; the recent list still
    // knows the project by this old path.
    const std::string sOldPath = pProject->sProjectPath;
    std::string sLocation;
    GetFolderLocationFromPath(sOldPath, sLocation);
    if (!RenameProject(request.iInterfaceID, request.iProjectID, request.sName))
        return false;
    // The location must end in a separator, as the name is appended directly: "/w/Site.lwproj"
    // renamed to "Shop" gives "/w/" + "Shop" + ".lwproj". This step is reached only when the whole
    // rename succeeded.
    RenameRecentProject(sOldPath, sLocation + request.sName + kProjectExtension, request.sName);
    return true;
}

// Works in the order model, new file, old file. The project is saved after the model has its new
// name, and the old file is deleted last, so a failed save leaves the old file on disk.
bool ProjectManager::RenameProject(int iInterfaceID, int iProjectID, const std::string& sName)
{
    const SProject* pProject = FindProject(iProjectID);
    if (pProject == nullptr)
        return false;
    // Both old values are copied now, because the core rename changes the record they come from:
    // the name serves to go back, the path to delete the old file.
    const std::string sOldPath = pProject->sProjectPath;
    const std::string sOldName = pProject->sProjectName;
    if (!RenameProjectInCore(iInterfaceID, iProjectID, sName))
        return false;
    // An unwritten new file must not leave the tree under a name no file
    // carries: the model goes back, and the write has said why.
    if (!SaveProjectFile(iProjectID))
    {
        RenameProjectInCore(iInterfaceID, iProjectID, sOldName);
        return false;
    }
    // The deletion's result is the result of the whole rename, so DoProjectRename updates the
    // recent list only after the old file is gone.
    return m_pFileSystemHelper->DeleteFile(sOldPath, false);
}

bool ProjectManager::Treat_PR_ProjectNameIsEmpty()
{
    return TreatProjectName(EPN_Empty, kRenameProjectCodes, m_PendingProjectRename.iInterfaceID, "", "");
}

bool ProjectManager::Treat_PR_NotValidProjectName()
{
    return TreatProjectName(EPN_Invalid, kRenameProjectCodes, m_PendingProjectRename.iInterfaceID,
                            m_PendingProjectRename.sName, "");
}

bool ProjectManager::Treat_PR_ProjectNameExistsInFS()
{
    // The request holds ids but no location, so the folder is worked out again from the project.
    // If the project has gone, the location stays empty and the alert method is still called.
    const SProject* pProject = FindProject(m_PendingProjectRename.iProjectID);
    std::string sLocation;
    if (pProject != nullptr)
        GetFolderLocationFromPath(pProject->sProjectPath, sLocation);
    return TreatProjectName(EPN_ExistsInFS, kRenameProjectCodes, m_PendingProjectRename.iInterfaceID,
                            m_PendingProjectRename.sName, sLocation);
}

bool ProjectManager::Treat_PR_ProjectNameExistsInInterface()
{
    return TreatProjectName(EPN_InInterface, kRenameProjectCodes, m_PendingProjectRename.iInterfaceID,
                            m_PendingProjectRename.sName, "");
}

// Shared by the four alert answers of the project rename. It reads only the ids, and the pending
// request is not cleared, so the next dialog OK works on the same project without a new start
// call.
bool ProjectManager::SendProjectEditAgain()
{
    if (!m_bInitialised)
        return false;
    SProjectRequest record;
    record.iInterfaceID = m_PendingProjectRename.iInterfaceID;
    record.iProjectID = m_PendingProjectRename.iProjectID;
    return SendToInterface(EPM_ProjectRequest, &record);
}

bool ProjectManager::On_PR_ProjectNameIsEmpty_OK()
{
    return SendProjectEditAgain();
}

bool ProjectManager::On_PR_NotValidProjectName_OK()
{
    return SendProjectEditAgain();
}

bool ProjectManager::On_PR_ProjectNameExistsInFS_OK()
{
    return SendProjectEditAgain();
}

bool ProjectManager::On_PR_ProjectNameExistsInInterface_OK()
{
    return SendProjectEditAgain();
}

// Folders and files: the node's base path is its own path, for a link the
// link's path in the project.

bool ProjectManager::StartNodeRename(SRenameRequest& request, int iInterfaceID, int iProjectID, int iNodeID,
                                     ENodeType eType)
{
    const bool bFolder = IsFolderType(eType);
    const SFolder* pFolder = bFolder ? FindFolder(iNodeID) : nullptr;
    const SFile* pFile = IsFileType(eType) ? FindFile(iNodeID) : nullptr;
    // The node is looked up only in the table its type belongs to. When nothing is found, -1 and
    // ENT_Project stand in, values the comparisons below refuse for a folder or file of a real
    // project.
    const int iNodeProject = pFolder ? pFolder->iProjectID : (pFile ? pFile->iProjectID : -1);
    const ENodeType eNodeType = pFolder ? pFolder->nodeType : (pFile ? pFile->nodeType : ENT_Project);
    // The node must belong to the given project and have exactly the given type, so an id paired
    // with the wrong project or a link passed as a plain file is refused.
    if (!m_bInitialised || FindInterface(iInterfaceID) == nullptr || FindProject(iProjectID) == nullptr ||
        iNodeProject != iProjectID || eNodeType != eType)
        return false;
    // Reset only after every test has passed; this also drops the name typed in an earlier rename.
    request = SRenameRequest();
    request.iInterfaceID = iInterfaceID;
    request.iProjectID = iProjectID;
    request.iNodeID = iNodeID;
    request.eType = eType;
    return true;
}

// Gives the node's present path and the path it would get under the typed name, both read from the
// model at the time of the call. It must therefore run before the model is renamed, or the base
// path would already be the new one.
bool ProjectManager::RenameTarget(const SRenameRequest& request, std::string& sBasePath, std::string& sNewPath) const
{
    if (!GetNodePath(request.iNodeID, request.eType, sBasePath))
        return false;
    std::string sLocation;
    GetFolderLocationFromPath(sBasePath, sLocation);
    // Only the last part changes: "/w/src/a.txt" with the name "b.txt" becomes "/w/src/b.txt". A
    // folder also gets its closing terminator, as in "/w/lib/".
    sNewPath = sLocation + request.sName;
    if (IsFolderType(request.eType))
        AddPathTerminator(sNewPath);
    return true;
}

// The four name checks of a folder or file rename: true with the case that
// fails, or with bLost when the node or its parent left the model.
bool ProjectManager::RenameNameFails(const SRenameRequest& request, EPN_Case& eCase, bool& bLost)
{
    // Set first, so that the early return below reports a lost node; it is cleared once both the
    // path and the parent are known.
    bLost = true;
    std::string sBasePath, sNewPath;
    STreeNode parent;
    if (!RenameTarget(request, sBasePath, sNewPath) ||
        !GetParentNodeInfo(request.iProjectID, request.iNodeID, request.eType, parent))
        return true;
    bLost = false;
    // Each case is written before its test, so an early return leaves the matching one behind.
    // After a false result eCase holds EPN_InInterface and means nothing.
    eCase = EPN_Empty;
    if (IsEmptyOrSpaces(request.sName))
        return true;
    eCase = EPN_Invalid;
    if (!IsValidNameForFileSystem(request.sName))
        return true;
    eCase = EPN_ExistsInFS;
    // The terminator is taken off so that a folder is looked up by its bare entry, "/w/lib" and
    // not "/w/lib/". A file path passes through without one.
    if (m_pFileSystemHelper->FileExists(FlowWithoutTerminator(sNewPath)))
        return true;
    eCase = EPN_InInterface;
    // The last test looks in the model and not on disk, because a parent node can hold an element
    // of that name that the disk check did not find.
    return IsElementInParentNode(request.iProjectID, parent.iNodeID, parent.nodeType, request.sName, request.eType);
}

// The type test comes first because StartNodeRename also accepts file types; without it a file
// could land in the folder request.
bool ProjectManager::OnFolderRename(int iInterfaceID, int iProjectID, int iFolderID, ENodeType eType)
{
    return IsFolderType(eType) && StartNodeRename(m_PendingFolderRename, iInterfaceID, iProjectID, iFolderID, eType);
}

bool ProjectManager::OnFolderRenameDialogOK(const std::string& sName)
{
    std::string sCurrent;
    // The current name is read from the model for comparison, so confirming the same name returns
    // false with no alert, where the disk check would otherwise find the folder itself.
    if (!m_bInitialised || FindFolder(m_PendingFolderRename.iNodeID) == nullptr ||
        !GetNodeName(m_PendingFolderRename.iNodeID, m_PendingFolderRename.eType, sCurrent) || sName == sCurrent)
        return false;
    m_PendingFolderRename.sName = sName;
    if (!FolderRenameChecks())
        return false;
    return DoFolderRename();
}

// True when no check fails. For a failed check the result is that of the alert method, and it
// decides whether OnFolderRenameDialogOK goes on to DoFolderRename.
bool ProjectManager::FolderRenameChecks()
{
    EPN_Case eCase = EPN_Empty;
    bool bLost = false;
    // Reached either because the manager is not initialised, giving false, or because no check
    // failed, giving true; returning the flag covers both.
    if (!m_bInitialised || !RenameNameFails(m_PendingFolderRename, eCase, bLost))
        return m_bInitialised;
    // Must come before the switch: for a lost node eCase still holds its starting value EPN_Empty,
    // and the user would be told the name is empty.
    if (bLost)
        return false;
    switch (eCase)
    {
    case EPN_Empty:
        return Treat_FR_FolderameIsEmpty();
    case EPN_Invalid:
        return Treat_FR_NotValidFolderName();
    case EPN_ExistsInFS:
        return Treat_FR_FolderNameExistsInFS();
    case EPN_InInterface:
        return Treat_FR_FolderNameExistsInParent();
    }
    return false;
}

bool ProjectManager::DoFolderRename()
{
    const SRenameRequest request = m_PendingFolderRename;
    std::string sBasePath, sNewPath;
    if (!m_bInitialised || !RenameTarget(request, sBasePath, sNewPath))
        return false;
    return RenameFolder(request.iInterfaceID, request.iProjectID, request.iNodeID, request.eType, sNewPath, sBasePath);
}

// The disk is renamed first, so when that fails the model has not been touched. The old path goes
// on to the core step, which runs after the folder has left it.
bool ProjectManager::RenameFolder(int iInterfaceID, int iProjectID, int iFolderID, ENodeType eType,
                                  const std::string& sNewPath, const std::string& sOldPath)
{
    if (!RenameFolderInFS(iFolderID, sNewPath))
        return false;
    return RenameFolderInCore(iInterfaceID, iProjectID, iFolderID, eType, sNewPath, sOldPath);
}

bool ProjectManager::Treat_FR_FolderameIsEmpty()
{
    return SendAlert(EPM_Show_FR_FolderNameIsEmpty, m_PendingFolderRename.iInterfaceID,
                     AlertText::Translated(L"Folder name field is empty or contains only blanks"),
                     AlertText::Translated(L"OK"), "", "", AlertText::Translated(L"Please write a folder name."));
}

bool ProjectManager::Treat_FR_NotValidFolderName()
{
    return SendAlert(EPM_Show_FR_NotValidFolderName, m_PendingFolderRename.iInterfaceID,
                     AlertText::Translated(L"Invalid folder name"), AlertText::Translated(L"OK"), "", "",
                     m_PendingFolderRename.sName +
                         AlertText::Translated(L" is not valid. Please write a valid folder name."));
}

// The alert shows the full path that is taken, worked out again from the pending name and shown
// without the folder terminator.
bool ProjectManager::Treat_FR_FolderNameExistsInFS()
{
    std::string sBasePath, sNewPath;
    RenameTarget(m_PendingFolderRename, sBasePath, sNewPath);
    return SendAlert(
        EPM_Show_FR_FolderNameExistsInFS, m_PendingFolderRename.iInterfaceID, AlertText::Translated(L"Error"),
        AlertText::Translated(L"OK"), "", "",
        FlowWithoutTerminator(sNewPath) +
            AlertText::Translated(L" already exists in your file system. Please write a different folder name."));
}

bool ProjectManager::Treat_FR_FolderNameExistsInParent()
{
    return SendAlert(EPM_Show_FR_FolderExistsInParent, m_PendingFolderRename.iInterfaceID,
                     AlertText::Translated(L"Duplicated Folder Name"), AlertText::Translated(L"OK"), "", "",
                     m_PendingFolderRename.sName +
                         AlertText::Translated(L" already exists in this location. Please write a different folder name."));
}

// Serves folders and files alike; the code passed in tells the window which kind of row to open
// for editing.
bool ProjectManager::SendNodeEditAgain(EPM_RefreshCode eCode, const SRenameRequest& request)
{
    // The record is a local passed by address, so the receiver has to read it during the call and
    // not keep the pointer.
    SSetItemInEditionMode record;
    record.iInterfaceID = request.iInterfaceID;
    record.iProjectID = request.iProjectID;
    record.iNodeID = request.iNodeID;
    return SendToInterface(eCode, &record);
}

bool ProjectManager::On_FR_FolderNameIsEmpty_OK()
{
    return m_bInitialised && SendNodeEditAgain(EPM_SetFolderInEditionMode, m_PendingFolderRename);
}

bool ProjectManager::On_FR_NotValidFolderName_OK()
{
    return m_bInitialised && SendNodeEditAgain(EPM_SetFolderInEditionMode, m_PendingFolderRename);
}

bool ProjectManager::On_FR_FolderNameExistsInFS_OK()
{
    return m_bInitialised && SendNodeEditAgain(EPM_SetFolderInEditionMode, m_PendingFolderRename);
}

bool ProjectManager::On_FR_FolderNameExistsInParent_OK()
{
    return m_bInitialised && SendNodeEditAgain(EPM_SetFolderInEditionMode, m_PendingFolderRename);
}

bool ProjectManager::OnFileRename(int iInterfaceID, int iProjectID, int iFileID, ENodeType eType)
{
    return IsFileType(eType) && StartNodeRename(m_PendingFileRename, iInterfaceID, iProjectID, iFileID, eType);
}

bool ProjectManager::OnFileRenameDialogOK(const std::string& sName)
{
    std::string sCurrent;
    if (!m_bInitialised || FindFile(m_PendingFileRename.iNodeID) == nullptr ||
        !GetNodeName(m_PendingFileRename.iNodeID, m_PendingFileRename.eType, sCurrent) || sName == sCurrent)
        return false;
    m_PendingFileRename.sName = sName;
    if (!FileRenameChecks())
        return false;
    return DoFileRename();
}

// Follows the same pattern as FolderRenameChecks, with the file request and the file alerts.
bool ProjectManager::FileRenameChecks()
{
    EPN_Case eCase = EPN_Empty;
    bool bLost = false;
    if (!m_bInitialised || !RenameNameFails(m_PendingFileRename, eCase, bLost))
        return m_bInitialised;
    if (bLost)
        return false;
    switch (eCase)
    {
    case EPN_Empty:
        return Treat_FIR_FileNameIsEmpty();
    case EPN_Invalid:
        return Treat_FIR_NotValidFileName();
    case EPN_ExistsInFS:
        return Treat_FIR_FileNameExistsInFS();
    case EPN_InInterface:
        return Treat_FIR_FileNameExistsInParent();
    }
    return false;
}

bool ProjectManager::DoFileRename()
{
    // Both paths are fixed before RenameFile runs, so sBasePath still names the old file when the
    // recent list is updated afterwards.
    const SRenameRequest request = m_PendingFileRename;
    std::string sBasePath, sNewPath;
    if (!m_bInitialised || !RenameTarget(request, sBasePath, sNewPath))
        return false;
    if (!RenameFile(request.iInterfaceID, request.iNodeID, sNewPath, sBasePath))
        return false;
    // The recent file list is touched only when the file belongs to the window's internal project.
    // The rename is already done here, so this step does not affect the result.
    const SInterface* pInterface = FindInterface(request.iInterfaceID);
    if (pInterface != nullptr && pInterface->iInternalProjectID == request.iProjectID)
        RenameRecentFile(sBasePath, sNewPath, request.sName);
    return true;
}

// Renames on disk, then in the model, and takes the disk change back when the model refuses. It
// returns false after going back, whether or not that step worked.
bool ProjectManager::RenameFile(int iInterfaceID, int iFileID, const std::string& sNewPath, const std::string& sOldPath)
{
    if (!RenameFileInFS(iFileID, sNewPath))
        return false;
    if (RenameFileInCore(iInterfaceID, iFileID, sNewPath, sOldPath))
        return true;
    // The model kept the old path: so does the disk. A link was replaced by
    // a new one, which goes again; the old one is in the Trash by now.
    const SFile* pFile = FindFile(iFileID);
    if (pFile != nullptr && pFile->nodeType == ENT_FileLink)
    {
        // The old link is made again before the new one is removed, and the removal waits for
        // success, so a failure here still leaves one link on disk. std::remove takes away the
        // link itself and not the file it points to.
        if (m_pFileSystemHelper->CreateSymbolicLink(pFile->sPath, sOldPath))
            std::remove(sNewPath.c_str());
    }
    else
        std::rename(sNewPath.c_str(), sOldPath.c_str());
    return false;
}

// The file rename's alerts and their answers, which put the row back into
// editing.

bool ProjectManager::Treat_FIR_FileNameIsEmpty()
{
    return SendAlert(EPM_Show_FIR_FileNameIsEmpty, m_PendingFileRename.iInterfaceID,
                     AlertText::Translated(L"File name field is empty or contains only blanks"),
                     AlertText::Translated(L"OK"), "", "", AlertText::Translated(L"Please write a file name."));
}

bool ProjectManager::Treat_FIR_NotValidFileName()
{
    return SendAlert(EPM_Show_FIR_NotValidFileName, m_PendingFileRename.iInterfaceID,
                     AlertText::Translated(L"Invalid file name"), AlertText::Translated(L"OK"), "", "",
                     m_PendingFileRename.sName +
                         AlertText::Translated(L" is not valid. Please write a valid file name."));
}

// The path is shown as RenameTarget gives it, since only folder types receive a terminator there.
bool ProjectManager::Treat_FIR_FileNameExistsInFS()
{
    std::string sBasePath, sNewPath;
    RenameTarget(m_PendingFileRename, sBasePath, sNewPath);
    return SendAlert(
        EPM_Show_FIR_FileNameExistsInFS, m_PendingFileRename.iInterfaceID, AlertText::Translated(L"Error"),
        AlertText::Translated(L"OK"), "", "",
        sNewPath + AlertText::Translated(L" already exists in your file system. Please write a different file name."));
}

bool ProjectManager::Treat_FIR_FileNameExistsInParent()
{
    return SendAlert(EPM_Show_FIR_FileExistsInParent, m_PendingFileRename.iInterfaceID,
                     AlertText::Translated(L"Duplicated File Name"), AlertText::Translated(L"OK"), "", "",
                     m_PendingFileRename.sName +
                         AlertText::Translated(L" already exists in this location. Please write a different file name."));
}

bool ProjectManager::On_FIR_FileNameIsEmpty_OK()
{
    return SendNodeEditAgain(EPM_SetFileInEditionMode, m_PendingFileRename);
}

bool ProjectManager::On_FIR_NotValidFileName_OK()
{
    return SendNodeEditAgain(EPM_SetFileInEditionMode, m_PendingFileRename);
}

bool ProjectManager::On_FIR_FileNameExistsInFS_OK()
{
    return SendNodeEditAgain(EPM_SetFileInEditionMode, m_PendingFileRename);
}

bool ProjectManager::On_FIR_FileNameExistsInParent_OK()
{
    return SendNodeEditAgain(EPM_SetFileInEditionMode, m_PendingFileRename);
}
