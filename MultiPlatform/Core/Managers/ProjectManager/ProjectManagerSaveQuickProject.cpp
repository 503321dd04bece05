/*
 * Turns a quick project into an ordinary project under a name and folder chosen in a dialog. The
 * request lives in m_PendingSaveQuickProjectAs: one handler fills in the ids and callback and
 * shows the dialog, and the dialog's OK handler adds location and name, so the first has to run
 * before the second. After the name checks, the save builds a second project beside the quick one,
 * carries the first-level nodes over, writes it, and then trashes and removes the quick project.
 * Folders flagged bQuickProjectFolder are copied when the location differs; other items keep their
 * place on disk.
 */
#include "ProjectManager.h"

#include <sys/stat.h>

namespace
{
const char* const kQuickProjectExtension = ".lwproj";

// Both "exists" slots hold the same message, so either case brings up the file-exists alert.
const SProjectNameCodes kSQPACodes = {EPM_Show_SQPA_FileNameIsEmpty, EPM_Show_SQPA_NotValidFileName,
                                      EPM_Show_SQPA_FileNameExistsInFS, EPM_Show_SQPA_FileNameExistsInFS, false};

// The typed name up to its last "."; "site.lwproj" gives "site".
std::string ProjectNameOfAnswer(const std::string& sAnswer)
{
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole answer is kept.
    // "docs/site.lwproj" gives "site", "my.site" gives "my", and ".lwproj" gives an empty name
    // that the checks then refuse.
    std::string sName = sAnswer.substr(sAnswer.rfind('/') + 1);
    const size_t uDot = sName.rfind('.');
    return uDot == std::string::npos ? sName : sName.substr(0, uDot);
}

// lstat does not follow links, so a dangling link also counts as a taken name, as does a plain
// file.
bool EntryExists(const std::string& sPath)
{
    struct stat st;
    return lstat(sPath.c_str(), &st) == 0;
}
} // namespace

bool ProjectManager::OnSaveQuickProjectAs(int iInterfaceID, int iProjectID, PFN_FlowCompletion pfnCompletion,
                                          void* pUserParam)
{
    const SProject* pProject = FindProject(iProjectID);
    if (!m_bInitialised || FindInterface(iInterfaceID) == nullptr || pProject == nullptr || !pProject->bQuickProject)
        return false;
    // Starting from a fresh request drops the location and name of an earlier dialog. There is one
    // slot, so a new request replaces a pending one.
    m_PendingSaveQuickProjectAs = SSaveQuickProjectAsRequest();
    m_PendingSaveQuickProjectAs.iInterfaceID = iInterfaceID;
    m_PendingSaveQuickProjectAs.iProjectID = iProjectID;
    m_PendingSaveQuickProjectAs.pfnCompletion = pfnCompletion;
    m_PendingSaveQuickProjectAs.pUserParam = pUserParam;
    SShowNameLocationDialog dialog;
    dialog.iInterfaceID = iInterfaceID;
    GetDefaultProjectLocation(dialog.sLocation);
    GetFileNameNoExtensionFromPath(pProject->sProjectPath, dialog.sName);
    SendToInterface(EPM_ShowSaveQuickProjectAsDialog, &dialog);
    return true;
}

// The dialog is told to close only after the checks pass; a refused name leaves it open for
// another answer.
bool ProjectManager::OnSaveQuickProjectAsDialogOK(const std::string& sLocation, const std::string& sProjectName)
{
    if (!m_bInitialised || sLocation.empty())
        return false;
    m_PendingSaveQuickProjectAs.sLocation = sLocation;
    // Later paths are built by plain joining, so the separator must be there: "/work" becomes
    // "/work/", then "/work/site.lwproj".
    AddPathTerminator(m_PendingSaveQuickProjectAs.sLocation);
    m_PendingSaveQuickProjectAs.sProjectName = ProjectNameOfAnswer(sProjectName);
    if (!SaveQuickProjectAsChecks())
        return false;
    SendToInterface(EPM_CloseSQPADialog, nullptr);
    return DoSaveQuickProjectAs();
}

// Emptiness and validity come before the disk lookup, so a path is built only from a usable name.
// The first failing check decides which alert is shown.
bool ProjectManager::SaveQuickProjectAsChecks()
{
    const std::string& sName = m_PendingSaveQuickProjectAs.sProjectName;
    if (IsEmptyOrSpaces(sName))
        return Treat_SQPA_FileNameIsEmpty();
    if (!IsValidNameForFileSystem(sName))
        return Treat_SQPA_NotValidFileName();
    if (m_pFileSystemHelper->FileExists(m_PendingSaveQuickProjectAs.sLocation + sName + kQuickProjectExtension))
        return Treat_SQPA_FileNameExistsInFS();
    return true;
}

bool ProjectManager::Treat_SQPA_FileNameIsEmpty()
{
    const SSaveQuickProjectAsRequest& r = m_PendingSaveQuickProjectAs;
    return TreatProjectName(EPN_Empty, kSQPACodes, r.iInterfaceID, r.sProjectName, r.sLocation);
}

bool ProjectManager::Treat_SQPA_NotValidFileName()
{
    const SSaveQuickProjectAsRequest& r = m_PendingSaveQuickProjectAs;
    return TreatProjectName(EPN_Invalid, kSQPACodes, r.iInterfaceID, r.sProjectName, r.sLocation);
}

bool ProjectManager::Treat_SQPA_FileNameExistsInFS()
{
    const SSaveQuickProjectAsRequest& r = m_PendingSaveQuickProjectAs;
    return TreatProjectName(EPN_ExistsInFS, kSQPACodes, r.iInterfaceID, r.sProjectName, r.sLocation);
}

// The pending request is left untouched by this and the two handlers below, so the next OK of the
// dialog still finds its ids and callback.
bool ProjectManager::On_SQPA_FileNameIsEmpty_OK()
{
    return SendAcknowledgement(EPM_SQPA_AlertDone, m_PendingSaveQuickProjectAs.iInterfaceID);
}

bool ProjectManager::On_SQPA_NotValidFileName_OK()
{
    return SendAcknowledgement(EPM_SQPA_AlertDone, m_PendingSaveQuickProjectAs.iInterfaceID);
}

bool ProjectManager::On_SQPA_FileNameExistsInFS_OK()
{
    return SendAcknowledgement(EPM_SQPA_AlertDone, m_PendingSaveQuickProjectAs.iInterfaceID);
}

bool ProjectManager::DoSaveQuickProjectAs()
{
    // The copy keeps the ids and callback steady if a new request overwrites the pending one
    // during the save or from the callback.
    const SSaveQuickProjectAsRequest request = m_PendingSaveQuickProjectAs;
    if (!SaveQuickProjectAs(request.iInterfaceID, request.iProjectID, request.sLocation, request.sProjectName))
        return false;
    // The callback runs only after a complete save, and a null pUserParam suppresses it just as a
    // null callback does.
    if (request.pfnCompletion != nullptr && request.pUserParam != nullptr)
        request.pfnCompletion(request.pUserParam);
    return true;
}

// Compares disk identities rather than text, so two spellings of one folder match. If either
// identity cannot be read the answer is false, and the folders are treated as different.
bool ProjectManager::IsSameFolderOnDisk(const std::string& sFirst, const std::string& sSecond)
{
    FileSystemHelper::FileIdentity first, second;
    return m_pFileSystemHelper->GetFileIdentity(sFirst, first) && m_pFileSystemHelper->GetFileIdentity(sSecond, second) &&
           first == second;
}

bool ProjectManager::IsOwnedQuickFolder(const STreeNode& node) const
{
    const SFolder* pFolder = IsFolderType(node.nodeType) ? FindFolder(node.iNodeID) : nullptr;
    return pFolder != nullptr && pFolder->bQuickProjectFolder;
}

// A copy would merge into a folder of the same name and overwrite its files.
bool ProjectManager::RefuseTakenQuickFolders(const std::vector<STreeNode>& vChilds, const std::string& sLocation)
{
    for (const STreeNode& child : vChilds)
    {
        if (!IsOwnedQuickFolder(child))
            continue;
        std::string sFolderName;
        GetFolderNameFromPath(FindFolder(child.iNodeID)->sPath, sFolderName);
        if (EntryExists(sLocation + sFolderName))
        {
            SendWriteFailureAlert(L"A folder \"%s\" already exists. Choose another location for the project.",
                                  sLocation + sFolderName, "");
            return false;
        }
    }
    return true;
}

// The node belongs to the quick project, while iProjectID is the new project that receives it
// under its root. Files are added at their existing path and not copied.
bool ProjectManager::CarryFirstLevelNode(int iInterfaceID, int iProjectID, const STreeNode& node, bool bCopyOwned,
                                         const std::string& sLocation)
{
    int iRootID = -1;
    std::string sRootName;
    ENodeType eRootType = ENT_Project;
    if (!GetRootNodeInfo(iProjectID, iRootID, sRootName, eRootType))
        return false;
    int iNewID = -1;
    if (IsFileType(node.nodeType))
    {
        const SFile* pFile = FindFile(node.iNodeID);
        return pFile != nullptr && AddFileInCore(iInterfaceID, iProjectID, iRootID, eRootType, ContentPath(*pFile),
                                                 pFile->sLinkPath, node.nodeType, false, true, iNewID);
    }
    const SFolder* pFolder = FindFolder(node.iNodeID);
    if (pFolder == nullptr)
        return false;
    // This path stands for folders that stay where they are; for a copied folder CopyFolder
    // replaces it with the path of the copy.
    std::string sPath = pFolder->sPath;
    if (bCopyOwned && pFolder->bQuickProjectFolder)
    {
        std::string sSource = sPath;
        DelPathTerminator(sSource);
        if (!m_pFileSystemHelper->CopyFolder(sSource, sLocation, sPath))
        {
            SendWriteFailureAlert(L"The folder \"%s\" could not be copied: %s.", sSource,
                                  m_pFileSystemHelper->GetLastSystemError());
            return false;
        }
        AddPathTerminator(sPath);
    }
    return AddFolderInCoreRecursive(iInterfaceID, iProjectID, iRootID, eRootType, sPath, pFolder->sLinkPath,
                                    node.nodeType, false, true, iNewID);
}

// Has to run while the quick project is still in memory, because the paths and folder flags are
// read from there. The project file goes first, and the first item that cannot be trashed ends the
// run.
bool ProjectManager::RetireQuickProjectOnDisk(int iProjectID, bool bWithFolders)
{
    const SProject* pProject = FindProject(iProjectID);
    if (pProject == nullptr || !TrashItem(pProject->sProjectPath))
        return false;
    const std::vector<int> vFolderIDs(pProject->lFolderIDs.begin(), pProject->lFolderIDs.end());
    for (const int iFolderID : vFolderIDs)
    {
        const SFolder* pFolder = FindFolder(iFolderID);
        if (!bWithFolders || pFolder == nullptr || !pFolder->bQuickProjectFolder)
            continue;
        std::string sPath = pFolder->sPath;
        DelPathTerminator(sPath);
        if (!TrashItem(sPath))
            return false;
    }
    return true;
}

// A failure before the retiring step returns with the quick project's file and folders still in
// place, though copies or the new project may already exist.
bool ProjectManager::SaveQuickProjectAs(int iInterfaceID, int iProjectID, const std::string& sLocation,
                                        const std::string& sProjectName)
{
    const SProject* pQuick = FindProject(iProjectID);
    if (FindInterface(iInterfaceID) == nullptr || pQuick == nullptr || !pQuick->bQuickProject)
        return false;
    // Saving first lets the folder copies below pick up the current text from disk.
    if (!SaveProjectAll(iInterfaceID, iProjectID))
        return false;
    std::string sQuickFolder;
    // The project is looked up again rather than through pQuick, which was fetched before the
    // save.
    GetFolderLocationFromPath(FindProject(iProjectID)->sProjectPath, sQuickFolder);
    const bool bSameFolder = IsSameFolderOnDisk(sLocation, sQuickFolder);
    std::vector<STreeNode> vChilds;
    // In the same folder the quick folders would be found as their own duplicates, so the test is
    // skipped. Elsewhere it runs for all of them before anything is created.
    if (!GetRootChilds(iProjectID, vChilds) || (!bSameFolder && !RefuseTakenQuickFolders(vChilds, sLocation)))
        return false;
    int iNewID = -1;
    if (!AddProjectInCore(iInterfaceID, sProjectName, sLocation, false, iNewID))
        return false;
    for (const STreeNode& child : vChilds)
    {
        if (!CarryFirstLevelNode(iInterfaceID, iNewID, child, !bSameFolder, sLocation))
            return false;
    }
    // The quick project is retired only once the new one is on disk.
    if (!SaveProjectFile(iNewID))
        return false;
    // Saving from "/tmp/q/" to "/work/" copies "img" to "/work/img" and trashes the original.
    // Saving within "/tmp/q/" leaves "img" alone, since the new project now uses it.
    if (!RetireQuickProjectOnDisk(iProjectID, !bSameFolder) || !DeleteProjectInCore(iInterfaceID, iProjectID))
        return false;
    InsertRecentProject(iNewID);
    SendToInterface(EPM_ScrollToBottomProjectTree, nullptr);
    return true;
}
