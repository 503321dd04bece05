#include "ProjectManager.h"

bool ProjectManager::NotAvailableYet()
{
    m_sLastError = "not available yet";
    return false;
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
