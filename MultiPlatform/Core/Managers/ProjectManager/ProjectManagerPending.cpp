#include "ProjectManager.h"

bool ProjectManager::NotAvailableYet()
{
    m_sLastError = "not available yet";
    return false;
}

bool ProjectManager::OnNewProjectFromServer(int)
{
    return NotAvailableYet();
}

bool ProjectManager::OnNewProjectFromServerDialogOK(const std::string&, const std::string&)
{
    return NotAvailableYet();
}

bool ProjectManager::OnNewProjectFromServerDialog2OK(const std::string&, std::vector<SElementInfo>&, int)
{
    return NotAvailableYet();
}

bool ProjectManager::On_NPFFS_ProjectNameIsEmpty_OK()
{
    return NotAvailableYet();
}

bool ProjectManager::On_NPFFS_NotValidProjectName_OK()
{
    return NotAvailableYet();
}

bool ProjectManager::On_NPFFS_ProjectNameExistsInFS_OK()
{
    return NotAvailableYet();
}

bool ProjectManager::On_NPFFS_ProjectNameExistsInInterface_OK()
{
    return NotAvailableYet();
}

bool ProjectManager::On_NPFFS_NoServerSelected_OK()
{
    return NotAvailableYet();
}

bool ProjectManager::On_NPFFS_LocalPathIsEmpty_OK()
{
    return NotAvailableYet();
}

bool ProjectManager::On_NPFFS_NoSelectedItems_OK()
{
    return NotAvailableYet();
}

bool ProjectManager::AddProjectFromServerRemoteOK(int, const std::string&, std::vector<SElementInfo>&, int)
{
    return NotAvailableYet();
}

bool ProjectManager::AddProjectFromServerRemoteCancel(int, const std::string&, int)
{
    return NotAvailableYet();
}

bool ProjectManager::OnNewProjectFromWebsite(int)
{
    return NotAvailableYet();
}

bool ProjectManager::OnNewProjectFromWebsiteDialogOK(const std::string&, const std::string&, const std::string&, int)
{
    return NotAvailableYet();
}

bool ProjectManager::On_NPFW_ProjectNameIsEmpty_OK()
{
    return NotAvailableYet();
}

bool ProjectManager::On_NPFW_NotValidProjectName_OK()
{
    return NotAvailableYet();
}

bool ProjectManager::On_NPFW_ProjectNameExistsInFS_OK()
{
    return NotAvailableYet();
}

bool ProjectManager::On_NPFW_ProjectNameExistsInInterface_OK()
{
    return NotAvailableYet();
}

bool ProjectManager::AddProjectFromWebsiteRemoteOK(int, const std::string&, int)
{
    return NotAvailableYet();
}

bool ProjectManager::AddProjectFromWebsiteRemoteCancel(int, const std::string&, int)
{
    return NotAvailableYet();
}

bool ProjectManager::OnUploadProject(int, int)
{
    return NotAvailableYet();
}

bool ProjectManager::OnUploadProjectDialogOK(bool)
{
    return NotAvailableYet();
}

bool ProjectManager::UploadProjectRemoteResponse(bool)
{
    return NotAvailableYet();
}

bool ProjectManager::OnUploadFolder(int, int, int, ENodeType)
{
    return NotAvailableYet();
}

bool ProjectManager::OnUploadFolderDialogOK(bool)
{
    return NotAvailableYet();
}

bool ProjectManager::UploadFolderRemoteResponse(bool)
{
    return NotAvailableYet();
}

bool ProjectManager::OnUploadFile(int, int, int, ENodeType)
{
    return NotAvailableYet();
}

bool ProjectManager::OnUploadFileDialogOK(bool)
{
    return NotAvailableYet();
}

bool ProjectManager::UploadFileRemoteResponse(bool)
{
    return NotAvailableYet();
}

bool ProjectManager::ShowAndStartProgressBar()
{
    return NotAvailableYet();
}

bool ProjectManager::HideAndStopProgressBar()
{
    return NotAvailableYet();
}

bool ProjectManager::ShowAndStartProgressForItem(int, int, ENodeType)
{
    return NotAvailableYet();
}

bool ProjectManager::HideAndStopProgressForItem(int, int, ENodeType)
{
    return NotAvailableYet();
}

bool ProjectManager::ShowTaskBarMessage()
{
    return NotAvailableYet();
}

bool ProjectManager::SendTaskBarMessage(const wxString&, bool)
{
    return NotAvailableYet();
}

bool ProjectManager::HideTaskBarMessage()
{
    return NotAvailableYet();
}

bool ProjectManager::ValidateRemoteMenu(int, ENodeType, bool&)
{
    return NotAvailableYet();
}

bool ProjectManager::ValidateUploadContextMenuItems(int, ENodeType, bool&)
{
    return NotAvailableYet();
}

bool ProjectManager::ValidateCancelContextMenuItems(int, ENodeType, bool&)
{
    return NotAvailableYet();
}

bool ProjectManager::ValidateShowInBroserContextMenuItems(int, ENodeType, bool&)
{
    return NotAvailableYet();
}

bool ProjectManager::ValidateConfigurationContextMenuItems(int, ENodeType, bool&)
{
    return NotAvailableYet();
}

bool ProjectManager::ValidateUploadMenuItems(int, ENodeType, bool&)
{
    return NotAvailableYet();
}

bool ProjectManager::ValidateCancelMenuItems(int, ENodeType, bool&)
{
    return NotAvailableYet();
}

bool ProjectManager::ValidateConfigurationMenuItems(int, ENodeType, bool&)
{
    return NotAvailableYet();
}
