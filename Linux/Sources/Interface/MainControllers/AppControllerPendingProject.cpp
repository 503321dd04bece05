/*
 * Takes the project side's requests for progress display, alerts and file or project dialogs, and
 * ends them at once. Control goes straight back to the caller, with no window opened and no state
 * kept between calls. Every method returns void and takes its data by value or const reference, so
 * no user choice can come back through the call itself.
 */
#include "AppController.h"

// The project codes' receivers that later issues build; until then each
// does nothing.

void AppController::showAndStartProgIndi() {}
// Show and hide keep no count or flag, so a hide without an earlier show is harmless, and so is a
// missing hide.
void AppController::hideAndStopProgIndi() {}
void AppController::showAndStartProgIndiItem(const SProgressForItem&) {}
void AppController::hideAndStopProgIndiItem(const SProgressForItem&) {}
void AppController::showTaskbarMsg() {}
// The message is neither stored nor queued, so a later showTaskbarMsg has nothing to present.
void AppController::sendTaskbarMsg(const STaskBarMessage&) {}
void AppController::hideTaskbarMsg() {}
void AppController::displayGenericAlert(const SShowGenericAlert&) {}
void AppController::displayAlertReplaceExternalDrop(const SShow_EDD_DragExistsInFS&) {}
void AppController::displayAlertReplaceInternalDrop(const SShow_IDD_DragExistsInFS&) {}
// No alert appears and no answer is given, so code that waits for the user's decision on the file
// gets none from this call.
void AppController::displayAlertDirtyFile(const SShowCloseFileDialog&) {}
void AppController::displayAlertCloseQuickProject(const SShowCloseQuickProjectDialog1&) {}
void AppController::displayAlertShouldUpdateMultipleFS(const SShouldUpdateFilesFromFileSystem&) {}
void AppController::displayAlertProjLoadFail(const SShowProjectLoadFail&) {}
// The save alerts from here to showSaveFilesAppCloseAlert differ only in the struct they take;
// none of them saves, closes or deletes anything.
void AppController::showSaveFilesFoldRefDelAlert(const SShowDeleteFolderReferenceDialog&) {}
void AppController::showSaveFilesProjCloseAlert(const SShowCloseNormalProjectDialog&) {}
void AppController::showSaveFilesProjDelAlert(const SShowDeleteProjectDialog2&) {}
void AppController::showSaveFilesIntCloseAlert(const SShowCloseInterfaceDialog&) {}
void AppController::showSaveFilesCloseAllAlert(const SShowCloseAllDialog&) {}
void AppController::showSaveFilesAppCloseAlert(const SShowCloseApplicationDialog&) {}
void AppController::showNewProjDialog(const SShowNewProjectFromTemplateDialog&) {}
void AppController::showNewProjFromWebsiteDialog(const SShowNewProjectFromWebsiteDialog&) {}
void AppController::showNewPluginProjDialog(const SShowNewPluginProjectDialog&) {}
void AppController::showNewProjFFDialog(const SShowNewProjectFromSelectionDialog&) {}
void AppController::showNewProjFromServerDialog(const SShowNewProjectFromServerDialog&) {}
void AppController::showServerSettingsForNewProjFromServerDialog(const SShowNewProjectFromServerServerDialog&) {}
// No file is chosen or opened, and the caller gets no sign of a cancel either.
void AppController::showOpenFileDialog(const SShowOpenFileDialog&) {}
void AppController::showAddExistingFileFoldDialog(const SShowCopyLinkExistingFFDialog&) {}
void AppController::showNewFileDialog(const SShowNewFileDialog&) {}
void AppController::showFolderNewFileDialog(const SShowFolderNewFileDialog&) {}
void AppController::showAddExistingFileDialog(const SShowAddExistingFilesOrFoldersDialog&) {}
void AppController::showAddExistingFileProjDialog(const SShowProjectAddExistingFilesOrFoldersDialog&) {}
void AppController::showRepairFileReferenceDialog(const SShowRepairFileRefDialog&) {}
void AppController::showRepairFoldReferenceDialog(const SShowRepairFolderRefDialog&) {}
void AppController::showSaveFileAsDialog(const SShowFileSaveAsDialog&) {}
void AppController::showSaveQuickFileAsDialog(const SShowSaveQuickFileAsDialog&) {}
void AppController::showSaveAsProjectTemplateDialog(const SShowProjectSaveAsTemplateDialog&) {}
void AppController::showSaveQuickProjectAsDialog(const SShowSaveQuickProjectAsDialog&) {}
void AppController::showSaveCloseQuickProjectDialog(const SShowCloseQuickProjectDialog2&) {}
void AppController::showOpenProjectDialog(const SShowOpenProjectDialog&) {}
// Takes a bare string where the dialogs around it take a struct; the text is not looked at, so an
// empty one makes no difference.
void AppController::showOpenProjectOrFileDialog(const std::string&) {}
void AppController::showDummyOpenPanelDialog() {}
void AppController::showAddToProjectDialog(const SShowAddToProjectDialog&) {}
void AppController::scrollToBottomProjectTree() {}
