/*
 * Opens project files from a dialog, from the recent list or from a combined dialog for projects
 * and files. The project dialog leads straight to LoadProjectFile, while the other two meet in
 * OnOpenRecentElement, which chooses by extension between loading a project and adding the path to
 * the window's internal project. The dialog routes keep their path in a pending request until the
 * Do method copies it.
 */
#include "ProjectManager.h"

namespace
{
// Byte-wise and case-sensitive: "LWPROJ" opens as a plain file.
bool HasProjectExtension(const std::string& sPath)
{
    // The folder part is cut off first, so that a dot in it cannot count: /a.lwproj/readme leaves
    // readme, which has no extension. Without a slash, npos + 1 wraps to 0 and the whole path is
    // the name.
    const std::string sName = sPath.substr(sPath.rfind('/') + 1);
    const size_t uDot = sName.rfind('.');
    return uDot != std::string::npos && sName.compare(uDot + 1, std::string::npos, "lwproj") == 0;
}
} // namespace

bool ProjectManager::OnOpenProject(int iInterfaceID)
{
    if (!m_bInitialised || FindInterface(iInterfaceID) == nullptr)
        return false;
    m_PendingOpenProject = SOpenProjectRequest();
    m_PendingOpenProject.iInterfaceID = iInterfaceID;
    SShowOpenProjectDialog dialog;
    dialog.iInterfaceID = iInterfaceID;
    GetDefaultProjectLocation(dialog.sLocation);
    SendToInterface(EPM_ShowOpenProjectDialog, &dialog);
    return true;
}

bool ProjectManager::OnOpenProjectDialogOK(const std::string& sPath)
{
    if (!m_bInitialised)
        return false;
    m_PendingOpenProject.sPath = sPath;
    SendToInterface(EPM_CloseOpenProjectDialog, nullptr);
    return DoOpenProject();
}

bool ProjectManager::DoOpenProject()
{
    // No extension test on this route: whatever path the dialog returned is passed to
    // LoadProjectFile.
    const SOpenProjectRequest request = m_PendingOpenProject;
    return LoadProjectFile(request.iInterfaceID, request.sPath);
}

bool ProjectManager::OnOpenRecentElement(int iInterfaceID, const std::string& sPath)
{
    if (!m_bInitialised || FindInterface(iInterfaceID) == nullptr)
        return false;
    if (HasProjectExtension(sPath))
        return LoadProjectFile(iInterfaceID, sPath);
    return OpenPathInInternalProject(iInterfaceID, sPath);
}

bool ProjectManager::OpenPathInInternalProject(int iInterfaceID, const std::string& sPath)
{
    // The window is used without a null test, so callers must have found it first, as
    // OnOpenRecentElement does.
    const int iInternalID = FindInterface(iInterfaceID)->iInternalProjectID;
    int iRootID = -1;
    std::string sRootName;
    ENodeType eRootType = ENT_Project;
    int iFileID = -1;
    if (!GetRootNodeInfo(iInternalID, iRootID, sRootName, eRootType) ||
        !AddFileInCore(iInterfaceID, iInternalID, iRootID, eRootType, sPath, "", ENT_FileReference, false, true, iFileID))
        return false;
    InsertRecentFile(iFileID);
    ShowFile(iInterfaceID, iFileID, true, true);
    return true;
}

bool ProjectManager::OnOpenProjectOrFileDialogOK(const std::string& sPath)
{
    if (!m_bInitialised || sPath.empty())
        return false;
    m_PendingOpenProjectOrFile.sPath = sPath;
    SendToInterface(EPM_OpenProjectOrFileDone, nullptr);
    return DoOpenProjectOrFile();
}

bool ProjectManager::DoOpenProjectOrFile()
{
    // The window is not tested here because OnOpenRecentElement does that before using it.
    const SOpenProjectRequest request = m_PendingOpenProjectOrFile;
    return OnOpenRecentElement(request.iInterfaceID, request.sPath);
}
