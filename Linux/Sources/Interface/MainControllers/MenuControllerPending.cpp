#include "MenuController.h"

// Bodies until the class is built: each does nothing.

void MenuController::setInterfaceId(int) {}
void MenuController::initRecentProjects() {}
void MenuController::setRecentProjects(const RecentProjectList&) {}
void MenuController::setRecentFiles(const RecentFileList&) {}
