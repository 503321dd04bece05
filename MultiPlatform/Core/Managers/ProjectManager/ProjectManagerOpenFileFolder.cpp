/*
 * Opens single files and folders from a dialog, the Finder or a drop. The dialog route keeps its
 * request in m_PendingOpenFile, which OnOpenFile must set up first, and refuses duplicates with an
 * alert. The Finder and drop routes for files look for an existing row and show that one instead.
 * New files end in OpenFile and folders in OpenFolder, which both add to the internal project.
 */
#include "AlertText.h"
#include "ProjectManager.h"

// Files and folders opened without a project become first-level references
// of the window's internal project.

bool ProjectManager::OnOpenFile(int iInterfaceID)
{
    if (!m_bInitialised || FindInterface(iInterfaceID) == nullptr)
        return false;
    m_PendingOpenFile = SOpenFileRequest();
    m_PendingOpenFile.iInterfaceID = iInterfaceID;
    SShowOpenFileDialog dialog;
    dialog.iInterfaceID = iInterfaceID;
    GetDefaultProjectLocation(dialog.sLocation);
    SendToInterface(EPM_ShowOpenFileDialog, &dialog);
    return true;
}

bool ProjectManager::OnOpenFileDialogOK(const std::string& sPath)
{
    if (!m_bInitialised || sPath.empty() || FindInterface(m_PendingOpenFile.iInterfaceID) == nullptr)
        return false;
    // Stored before the checks, because they take no arguments and read the path from this member.
    m_PendingOpenFile.sPath = sPath;
    if (!OpenFileChecks())
        return false;
    SendToInterface(EPM_CloseOFDialog, nullptr);
    return DoOpenFile();
}

bool ProjectManager::OpenFileChecks()
{
    if (!m_bInitialised)
        return false;
    // For a duplicate, the result of SendAlert becomes the result of the checks, and
    // OnOpenFileDialogOK stops on false with its dialog still open.
    if (Check_OF_FileNameExistsInInternalProject())
        return Treat_OF_FileNameExistsInInternalProject();
    return true;
}

bool ProjectManager::Check_OF_FileNameExistsInInternalProject()
{
    int iInternalID = -1;
    // The internal project is itself the parent node, so its id is passed twice. If the id cannot
    // be found, the answer is no duplicate, and OpenFile then fails on the same lookup.
    return GetInternalProjectID(m_PendingOpenFile.iInterfaceID, iInternalID) &&
           IsElementWithPahtInParentNode(iInternalID, iInternalID, ENT_Project, m_PendingOpenFile.sPath,
                                         ENT_FileReference);
}

bool ProjectManager::Treat_OF_FileNameExistsInInternalProject()
{
    // The path is joined in front of the translated sentence, so a translation has to keep the
    // leading space and read well after a path.
    return SendAlert(EPM_Show_OF_FileNameExistsInInternalProject, m_PendingOpenFile.iInterfaceID,
                     AlertText::Translated(L"Duplicated File Name"), AlertText::Translated(L"OK"), "", "",
                     m_PendingOpenFile.sPath +
                         AlertText::Translated(
                             L" already exists in the non-project root. Please choose a different file name."));
}

bool ProjectManager::On_OF_FileNameExistsInInternalProject_OK()
{
    return SendAcknowledgement(EPM_OF_AlertDone, m_PendingOpenFile.iInterfaceID);
}

bool ProjectManager::DoOpenFile()
{
    if (!m_bInitialised)
        return false;
    const SOpenFileRequest request = m_PendingOpenFile;
    return OpenFile(request.iInterfaceID, request.sPath);
}

bool ProjectManager::OpenFile(int iInterfaceID, const std::string& sPath)
{
    int iInternalID = -1;
    int iRootID = -1;
    std::string sRootName;
    ENodeType eRootType = ENT_Project;
    int iFileID = -1;
    // Each call supplies the ids for the next one, so the order is fixed. The recent list and the
    // view are touched only after the file has its row.
    if (!GetInternalProjectID(iInterfaceID, iInternalID) || !GetRootNodeInfo(iInternalID, iRootID, sRootName, eRootType) ||
        !AddFileInCore(iInterfaceID, iInternalID, iRootID, eRootType, sPath, "", ENT_FileReference, false, true, iFileID))
        return false;
    InsertRecentFile(iFileID);
    ShowFile(iInterfaceID, iFileID, true, true);
    return true;
}

// A file already open under this very path, in a project or not, is shown
// as it is: one file on disk is one row, and the title names its project.
bool ProjectManager::OnOpenFileFromFinder(int iInterfaceID, const std::string& sPath)
{
    if (!m_bInitialised)
        return false;
    const auto exact = m_mapPathToFileContent.find(sPath);
    // The result is -1 both when the path has no content entry and when LowestFileOfContents gives
    // no file; either way the path is opened as new.
    const int iFileID = exact != m_mapPathToFileContent.end() ? LowestFileOfContents({exact->second}) : -1;
    if (iFileID == -1 || FindInterface(iInterfaceID) == nullptr)
        return OpenFile(iInterfaceID, sPath);
    InsertRecentFile(iFileID);
    ShowFile(iInterfaceID, iFileID, true, true);
    return true;
}

bool ProjectManager::OnOpenFileFromDragAndDrop(int iInterfaceID, const std::string& sPath)
{
    if (!m_bInitialised || FindInterface(iInterfaceID) == nullptr)
        return false;
    int iFileID = -1;
    // Success with an id of -1 also counts as not found, so ShowFile does not get an invalid id.
    if (!GetFileID(sPath, iFileID) || iFileID == -1)
        return OpenFile(iInterfaceID, sPath);
    InsertRecentFile(iFileID);
    ShowFile(iInterfaceID, iFileID, true, true);
    return true;
}

bool ProjectManager::OnOpenFolderFromFinder(int iInterfaceID, const std::string& sPath)
{
    return m_bInitialised && OpenFolder(iInterfaceID, sPath);
}

// Adds the folder with its contents under the root of the internal project. Unlike OpenFile, it
// makes no recent entry and shows no file.
bool ProjectManager::OpenFolder(int iInterfaceID, const std::string& sPath)
{
    int iInternalID = -1;
    int iRootID = -1;
    std::string sRootName;
    ENodeType eRootType = ENT_Project;
    int iFolderID = -1;
    return GetInternalProjectID(iInterfaceID, iInternalID) &&
           GetRootNodeInfo(iInternalID, iRootID, sRootName, eRootType) &&
           AddFolderInCoreRecursive(iInterfaceID, iInternalID, iRootID, eRootType, sPath, "", ENT_FolderReference, false,
                                    true, iFolderID);
}
