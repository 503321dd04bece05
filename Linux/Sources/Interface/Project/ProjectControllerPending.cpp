#include "ProjectController.h"

// Bodies until the project panel is built: each does nothing.

void ProjectController::alertEmptyFolderName(const SShow_NF_FolderNameIsEmpty&) {}
void ProjectController::alertInvalidFolderName(const SShow_NF_NotValidFolderName&) {}
void ProjectController::alertFolderExists(const SShow_NF_FolderNameExistsInFS&) {}
void ProjectController::alertInParentFolderName(const SShow_NF_FolderExistsInParent&) {}
void ProjectController::alertSaveProjectBeforeUpload(const SShowUploadProjectDialog&) {}
void ProjectController::alertSaveFolderBeforeUpload(const SShowUploadFolderDialog&) {}
void ProjectController::alertSaveFileBeforeUpload(const SShowUploadFileDialog&) {}
void ProjectController::alertSaveFileBeforeDuplicate(const SShowDuplicateFileDialog&) {}
void ProjectController::alertSaveFolderBeforeDuplicate(const SShowDuplicateFolderDialog&) {}
void ProjectController::alertDeleteFileRef(const SShowDeleteFileReferenceDialog&) {}
void ProjectController::alertSaveProjectBeforeSaveAsTemplate(const SShowSaveAsTemplateSaveProjectDialog&) {}
void ProjectController::alertDeleteFilename(const SShowDeleteFileDialog&) {}
void ProjectController::alertDeleteFolderName(const SShowDeleteFolderDialog&) {}
void ProjectController::alertDeleteProjectName(const SShowDeleteProjectDialog1&) {}
void ProjectController::alertInInterfaceProjectNameLP(const SShowProjectIsCurrentlyInInterfaceLP&) {}
void ProjectController::alertEmptyProjectName(const SShow_PR_ProjectNameIsEmpty&) {}
void ProjectController::alertInvalidProjectName(const SShow_PR_NotValidProjectName&) {}
void ProjectController::alertProjectExists(const SShow_PR_ProjectNameExistsInFS&) {}
void ProjectController::alertInInterfaceProjectName(const SShow_PR_ProjectExistsInInterface&) {}
void ProjectController::alertEmptyFolderNameRF(const SShow_FR_FolderNameIsEmpty&) {}
void ProjectController::alertInvalidFolderNameRF(const SShow_FR_NotValidFolderName&) {}
void ProjectController::alertFolderExistsRF(const SShow_FR_FolderNameExistsInFS&) {}
void ProjectController::alertInParentFolderNameRF(const SShow_FR_FolderExistsInParent&) {}
void ProjectController::alertEmptyFilename(const SShow_FIR_FileNameIsEmpty&) {}
void ProjectController::alertInvalidFilename(const SShow_FIR_NotValidFileName&) {}
void ProjectController::alertFileExists(const SShow_FIR_FileNameExistsInFS&) {}
void ProjectController::alertInParentFilename(const SShow_FIR_FileExistsInParent&) {}
