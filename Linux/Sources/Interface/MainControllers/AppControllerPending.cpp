// Methods of the main window controller that later work builds; until then
// each does nothing.
#include "AppController.h"

// Life cycle.
void AppController::showUserAgreementDialog() {}
void AppController::showInitialMenu() {}
void AppController::showDailyTips(int) {}
void AppController::closePreferencesDialog() {}
void AppController::closeOpenFiles() {}
void AppController::unzipMarrowbyTheme(const std::string&) {}
void AppController::unzipLwPlugin(const std::string&) {}

// Interface, editor, settings and remote codes.
void AppController::showAboutBoxWithText() {}
void AppController::showCommandLineUtilityDialog() {}
void AppController::showHelpDialogWithParams() {}
void AppController::showKeyboardShortcutsDialogWithParams(const SShowKeyboardShortcutsDialog&) {}
void AppController::showFindDlgWithText(const std::optional<std::string>&, int) {}
void AppController::closeFindDlg() {}
void AppController::showBookmarks() {}
void AppController::showOpenFiles(const SShowOpenFilesDialog&) {}
void AppController::refreshOpenFiles(const std::vector<SFileInfoExtForOpenFiles>&) {}
void AppController::showLexarium() {}
void AppController::showGetPictorelDialog() {}
void AppController::manageInitialMenuAfterUserAgreement() {}
void AppController::isPreferencesDialogFocussed(bool&) {}
void AppController::isOpenFilesDialogFocussed(bool&) {}
void AppController::createLwSymbolicLink() {}
void AppController::isTheLwSymbolicLinkCreated(bool&) {}
void AppController::showPreferences(const SPreferences&) {}
void AppController::showSettingsAlert(SShowSettingsAlert) {}
void AppController::showServerSelectionDialogWithParams(const SShowServerManagementDialog&) {}
void AppController::showProjectServerConfigurationDialogWithParams(const SShowProjectServersConfDialog&) {}
void AppController::loadFileInfoListInPSC(const SDirectoryListResult&) {}
void AppController::treatFailInPSC(const SDirectoryListFail&) {}
void AppController::loadFileInfoListInSSD(const SDirectoryListResult&) {}
void AppController::treatFailInSSD(const SDirectoryListFail&) {}
void AppController::showRemoteFailedAlert(const SShowRemoteFailedAlert&) {}
void AppController::showMultipleVantryOperationsteAlert(const SShowMultipleVantryOperations&) {}
void AppController::showRemoteInvalidRemoteAlert(const SShowRemoteInvalidRemoteAlert&) {}
void AppController::showUploadProjectFailedAlert(const SShowUploadProjectFailedAlert&) {}
void AppController::openUrlInBrowser(const SopenUrlInBrowser&) {}

// Project codes.
void AppController::showAndStartProgIndi() {}
void AppController::hideAndStopProgIndi() {}
void AppController::showAndStartProgIndiItem(const SProgressForItem&) {}
void AppController::hideAndStopProgIndiItem(const SProgressForItem&) {}
void AppController::showTaskbarMsg() {}
void AppController::sendTaskbarMsg(const STaskBarMessage&) {}
void AppController::hideTaskbarMsg() {}
void AppController::displayGenericAlert(const SShowGenericAlert&) {}
void AppController::displayAlertReplaceExternalDrop(const SShow_EDD_DragExistsInFS&) {}
void AppController::displayAlertReplaceInternalDrop(const SShow_IDD_DragExistsInFS&) {}
void AppController::displayAlertDirtyFile(const SShowCloseFileDialog&) {}
void AppController::displayAlertCloseQuickProject(const SShowCloseQuickProjectDialog1&) {}
void AppController::displayAlertShouldUpdateMultipleFS(const SShouldUpdateFilesFromFileSystem&) {}
void AppController::displayAlertProjLoadFail(const SShowProjectLoadFail&) {}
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
void AppController::showOpenProjectOrFileDialog(const std::string&) {}
void AppController::showDummyOpenPanelDialog() {}
void AppController::showAddToProjectDialog(const SShowAddToProjectDialog&) {}
