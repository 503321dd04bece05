#include "ProjectController.h"

void ProjectController::setProjectAreaButtonState(bool) {}
void ProjectController::selectFirstProject() {}
void ProjectController::setFocusProjectOutlineView() {}
void ProjectController::getCurrentSelectedTreeNode(SSelectedTreeNode&) {}
void ProjectController::getCurrentSelectedTreeNodes(std::vector<SSelectedTreeNode>&) {}
void ProjectController::showProjectTree() {}
void ProjectController::showOrderedFilesByTypeTree() {}
void ProjectController::showOpenFilesTree() {}
void ProjectController::showBookmarksTree() {}

void ProjectController::updateBookmarksList() {}
void ProjectController::addBookmark(const SAddBookmark&) {}
void ProjectController::deleteBookmark(int) {}
void ProjectController::updateBookmark(const SUpdateBookmark&) {}
void ProjectController::updateBookmarkFileName(const SUpdateBookmarkFileName&) {}
void ProjectController::updateBookmarkImage(const SUpdateBookmarkImage&) {}
void ProjectController::selectBookmark(int) {}
