#include "ProjectManager.h"

bool ProjectManager::NotAvailableYet()
{
    m_sLastError = "not available yet";
    return false;
}

bool ProjectManager::OnCopyLinkExistFF(int, int, int, ENodeType)
{
    return NotAvailableYet();
}

bool ProjectManager::OnCopyLinkExistFFDialogOK(const std::string&, bool)
{
    return NotAvailableYet();
}

bool ProjectManager::On_CLEFF_FFExistsInFS_OK()
{
    return NotAvailableYet();
}

bool ProjectManager::On_CLEFF_FFExistsInParent_OK()
{
    return NotAvailableYet();
}

bool ProjectManager::OnAddExistingFilesOrFolders(int)
{
    return NotAvailableYet();
}

bool ProjectManager::OnAddExistingFilesOrFoldersDialogOK(const std::string&, const std::vector<std::string>&)
{
    return NotAvailableYet();
}

bool ProjectManager::On_AEFOF_NoSelectedProject_OK()
{
    return NotAvailableYet();
}

bool ProjectManager::On_AEFOF_FFNameExistsInProjectRoot_OK()
{
    return NotAvailableYet();
}

bool ProjectManager::OnProjectAddExistingFilesOrFolders(int, int)
{
    return NotAvailableYet();
}

bool ProjectManager::OnProjectAddExistingFilesOrFoldersDialogOK(const std::vector<std::string>&)
{
    return NotAvailableYet();
}

bool ProjectManager::On_PAEFOF_FFNameExistsInProjectRoot_OK()
{
    return NotAvailableYet();
}

bool ProjectManager::OnExternalDragDrop(std::vector<std::string>&, int, ENodeType)
{
    return NotAvailableYet();
}

bool ProjectManager::On_EDD_DragExistsInFS_OK(bool)
{
    return NotAvailableYet();
}

bool ProjectManager::OnInternalDragDrop(std::vector<std::pair<int, ENodeType>>&, int, ENodeType)
{
    return NotAvailableYet();
}

bool ProjectManager::On_IDD_DragExistsInFS_OK(bool)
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

bool ProjectManager::OnDuplicateFile(int, int, int, ENodeType)
{
    return NotAvailableYet();
}

bool ProjectManager::OnDuplicateFileDialogOK(bool)
{
    return NotAvailableYet();
}

bool ProjectManager::OnDuplicateFolder(int, int, int, ENodeType)
{
    return NotAvailableYet();
}

bool ProjectManager::OnDuplicateFolderDialogOK(bool)
{
    return NotAvailableYet();
}

bool ProjectManager::OnDeleteFileReference(int, int, int, ENodeType)
{
    return NotAvailableYet();
}

bool ProjectManager::OnDeleteFileReferenceDialogOK(bool)
{
    return NotAvailableYet();
}

bool ProjectManager::OnDeleteFolderReference(int, int, int, ENodeType)
{
    return NotAvailableYet();
}

bool ProjectManager::OnDeleteFolderReferenceDialogOK(std::map<int, SSaveFile>&)
{
    return NotAvailableYet();
}

bool ProjectManager::OnRepairFileRef(int, int, int)
{
    return NotAvailableYet();
}

bool ProjectManager::OnRepairFileRefDialogOK(const std::string&)
{
    return NotAvailableYet();
}

bool ProjectManager::On_RFR_NotValidReference_OK()
{
    return NotAvailableYet();
}

bool ProjectManager::OnRepairFolderRef(int, int, int)
{
    return NotAvailableYet();
}

bool ProjectManager::OnRepairFolderRefDialogOK(const std::string&)
{
    return NotAvailableYet();
}

bool ProjectManager::On_RFOR_NotValidReference_OK()
{
    return NotAvailableYet();
}

bool ProjectManager::OnProjectRename(int, int)
{
    return NotAvailableYet();
}

bool ProjectManager::OnProjectRenameDialogOK(const std::string&)
{
    return NotAvailableYet();
}

bool ProjectManager::On_PR_ProjectNameIsEmpty_OK()
{
    return NotAvailableYet();
}

bool ProjectManager::On_PR_NotValidProjectName_OK()
{
    return NotAvailableYet();
}

bool ProjectManager::On_PR_ProjectNameExistsInFS_OK()
{
    return NotAvailableYet();
}

bool ProjectManager::On_PR_ProjectNameExistsInInterface_OK()
{
    return NotAvailableYet();
}

bool ProjectManager::OnFolderRename(int, int, int, ENodeType)
{
    return NotAvailableYet();
}

bool ProjectManager::OnFolderRenameDialogOK(const std::string&)
{
    return NotAvailableYet();
}

bool ProjectManager::On_FR_FolderNameIsEmpty_OK()
{
    return NotAvailableYet();
}

bool ProjectManager::On_FR_NotValidFolderName_OK()
{
    return NotAvailableYet();
}

bool ProjectManager::On_FR_FolderNameExistsInFS_OK()
{
    return NotAvailableYet();
}

bool ProjectManager::On_FR_FolderNameExistsInParent_OK()
{
    return NotAvailableYet();
}

bool ProjectManager::OnFileRename(int, int, int, ENodeType)
{
    return NotAvailableYet();
}

bool ProjectManager::OnFileRenameDialogOK(const std::string&)
{
    return NotAvailableYet();
}

bool ProjectManager::On_FIR_FileNameIsEmpty_OK()
{
    return NotAvailableYet();
}

bool ProjectManager::On_FIR_NotValidFileName_OK()
{
    return NotAvailableYet();
}

bool ProjectManager::On_FIR_FileNameExistsInFS_OK()
{
    return NotAvailableYet();
}

bool ProjectManager::On_FIR_FileNameExistsInParent_OK()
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
