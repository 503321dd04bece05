/*
 * Empty definitions for the panel's show, select, rename and bookmark calls, which let other code
 * call them and link. A call returns at once: its arguments are not read, and neither the trees
 * nor their rows change. The two getters for selected tree nodes write nothing through their
 * reference, so the caller keeps whatever it passed in. collapseClick ends in
 * setProjectAreaButtonState, so its click still reaches InterfaceBinder while the button stays as
 * it was.
 */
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
void ProjectController::renameProject(const SRenameProject&) {}
void ProjectController::renameFolder(const SRenameFolder&) {}
void ProjectController::renameFile(const SRenameFile&) {}
void ProjectController::setItemLocation(const SSetItemLocation&) {}
void ProjectController::setItemState(const SSetItemState&) {}
void ProjectController::showAndSelectFile(int, int) {}
void ProjectController::deselectAll() {}
void ProjectController::selectShowedFile(const SSelectShowedFile&) {}
void ProjectController::changeModifyState(const SChangeModifyState&) {}
void ProjectController::changeItemValidState(const SChangeItemValidState&) {}
