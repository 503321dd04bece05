#include "ProjectController.h"

// Bodies until the project panel is built: each does nothing.
void ProjectController::setProjectAreaButtonState(bool) {}
void ProjectController::selectFirstProject() {}
void ProjectController::setFocusProjectOutlineView() {}
void ProjectController::getCurrentSelectedTreeNode(SSelectedTreeNode&) {}
void ProjectController::getCurrentSelectedTreeNodes(std::vector<SSelectedTreeNode>&) {}
void ProjectController::showProjectTree() {}
void ProjectController::showOrderedFilesByTypeTree() {}
void ProjectController::showOpenFilesTree() {}
void ProjectController::showBookmarksTree() {}
void ProjectController::mainWindowResized() {}

void ProjectController::updateBookmarksList() {}
void ProjectController::addBookmark(const SAddBookmark&) {}
void ProjectController::deleteBookmark(int) {}
void ProjectController::updateBookmark(const SUpdateBookmark&) {}
void ProjectController::updateBookmarkFileName(const SUpdateBookmarkFileName&) {}
void ProjectController::updateBookmarkImage(const SUpdateBookmarkImage&) {}
void ProjectController::selectBookmark(int) {}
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
void ProjectController::renameProject(const SRenameProject&) {}
void ProjectController::alertEmptyProjectName(const SShow_PR_ProjectNameIsEmpty&) {}
void ProjectController::alertInvalidProjectName(const SShow_PR_NotValidProjectName&) {}
void ProjectController::alertProjectExists(const SShow_PR_ProjectNameExistsInFS&) {}
void ProjectController::alertInInterfaceProjectName(const SShow_PR_ProjectExistsInInterface&) {}
void ProjectController::renameFolder(const SRenameFolder&) {}
void ProjectController::alertEmptyFolderNameRF(const SShow_FR_FolderNameIsEmpty&) {}
void ProjectController::alertInvalidFolderNameRF(const SShow_FR_NotValidFolderName&) {}
void ProjectController::alertFolderExistsRF(const SShow_FR_FolderNameExistsInFS&) {}
void ProjectController::alertInParentFolderNameRF(const SShow_FR_FolderExistsInParent&) {}
void ProjectController::renameFile(const SRenameFile&) {}
void ProjectController::alertEmptyFilename(const SShow_FIR_FileNameIsEmpty&) {}
void ProjectController::alertInvalidFilename(const SShow_FIR_NotValidFileName&) {}
void ProjectController::alertFileExists(const SShow_FIR_FileNameExistsInFS&) {}
void ProjectController::alertInParentFilename(const SShow_FIR_FileExistsInParent&) {}
void ProjectController::setItemLocation(const SSetItemLocation&) {}
void ProjectController::setItemState(const SSetItemState&) {}
void ProjectController::showAndSelectFile(int, int) {}
void ProjectController::deselectAll() {}
void ProjectController::selectShowedFile(const SSelectShowedFile&) {}
void ProjectController::changeModifyState(const SChangeModifyState&) {}
void ProjectController::changeItemValidState(const SChangeItemValidState&) {}
