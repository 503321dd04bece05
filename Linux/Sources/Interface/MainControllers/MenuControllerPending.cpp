/*
 * Gives these MenuController members empty bodies, so callers can link and call them while nothing
 * is stored or shown. Several have working bodies in MenuControllerDynamic.cpp and
 * MenuControllerValidation.cpp. C++ allows one definition of each in a program, so those files and
 * this one cannot be linked together.
 */
#include "MenuController.h"

// Bodies until the class is built: each does nothing.
void MenuController::setLineNumbersState(bool) {}
void MenuController::setWhiteSpaceState(bool) {}
void MenuController::setSyntaxHighlightingState(bool) {}
void MenuController::setAutoCompletionState(bool) {}
void MenuController::setShowProjectAreaState(bool) {}
void MenuController::setShowPreviewAreaState(bool) {}
void MenuController::setShowMainEditorAreaState(bool, bool) {}
void MenuController::setShowEditor2AreaState(bool, bool) {}
void MenuController::setShowOnlyEditorAreaState(bool, bool) {}
void MenuController::setLayoutModeState(int) {}
void MenuController::setSplitEditorState(const SChangeSplitEditorMode&) {}
void MenuController::mainWindowBecomeKey(bool) {}
void MenuController::setInterfaceId(int) {}
void MenuController::initRecentProjects() {}
void MenuController::setRecentProjects(const RecentProjectList&) {}
void MenuController::setRecentFiles(const RecentFileList&) {}
void MenuController::invalidateOpenFilesMenuItem(char) {}
