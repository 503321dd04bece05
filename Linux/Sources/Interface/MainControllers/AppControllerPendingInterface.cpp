// Methods of the main window controller that the interface, editor,
// settings and remote tables reach before their windows exist.
#include "AppController.h"

// The empty body returns at once and reports nothing, so a caller cannot tell that no window was
// shown.
void AppController::showAboutBoxWithText() {}
void AppController::showCommandLineUtilityDialog() {}
void AppController::showHelpDialogWithParams() {}
void AppController::showKeyboardShortcutsDialogWithParams(const SShowKeyboardShortcutsDialog&) {}
void AppController::showFloatingTextDialogWithParams(const SShowFloatingTextDialog&) {}
void AppController::changeLayout(int) {}
// The optional lets a caller pass no text at all as distinct from an empty one; here both are
// ignored.
void AppController::showFindDlgWithText(const std::optional<std::string>&, int) {}
void AppController::closeFindDlg() {}
void AppController::showBookmarks() {}
void AppController::showOpenFiles(const SShowOpenFilesDialog&) {}
void AppController::refreshOpenFiles(const std::vector<SFileInfoExtForOpenFiles>&) {}
// The collapse and uncollapse pairs record no state, so their order and repeated calls make no
// difference.
void AppController::uncollapseProjectView() {}
void AppController::collapseProjectView() {}
void AppController::uncollapsePreviewView() {}
void AppController::collapsePreviewView() {}
void AppController::uncollapseMainEditorView() {}
void AppController::collapseMainEditorView() {}
void AppController::uncollapseEditor2View() {}
void AppController::collapseEditor2View() {}
void AppController::showMainEditor() {}
void AppController::hideMainEditor() {}
void AppController::showEditor2() {}
void AppController::hideEditor2() {}
void AppController::showVerticalProjectView() {}
void AppController::hideVerticalProjectView() {}
void AppController::splitEditorArea(const SChangeSplitEditorMode&) {}
void AppController::showLexarium() {}
void AppController::showGetPictorelDialog() {}
void AppController::manageInitialMenuAfterUserAgreement() {}
// The answer would travel through the reference, but nothing is written to it. The caller reads
// back what it put there: false stays false and true stays true, so it must set a value before
// asking.
void AppController::isPreferencesDialogFocussed(bool&) {}
void AppController::isOpenFilesDialogFocussed(bool&) {}
void AppController::createLwSymbolicLink() {}
// As with the focus queries above, the caller's own value stands after the call.
void AppController::isTheLwSymbolicLinkCreated(bool&) {}

void AppController::initScintillaMainEditor() {}
void AppController::initScintillaEditor2() {}
// The editor comes by non-const reference but is left as it was.
void AppController::printEditor(ScintillaQB&) {}
void AppController::setFocusIndicator(const SSetFocusIndicator&) {}

void AppController::showPreferences(const SPreferences&) {}
// The argument is taken by value, unlike the const references around it, so it is still copied for
// an empty body.
void AppController::showSettingsAlert(SShowSettingsAlert) {}

void AppController::showServerSelectionDialogWithParams(const SShowServerManagementDialog&) {}
void AppController::showProjectServerConfigurationDialogWithParams(const SShowProjectServersConfDialog&) {}
// The list and its failure have separate receivers, for PSC and SSD alike; both outcomes are
// dropped here, so neither a result nor an error reaches the user.
void AppController::loadFileInfoListInPSC(const SDirectoryListResult&) {}
void AppController::treatFailInPSC(const SDirectoryListFail&) {}
void AppController::loadFileInfoListInSSD(const SDirectoryListResult&) {}
void AppController::treatFailInSSD(const SDirectoryListFail&) {}
void AppController::showRemoteFailedAlert(const SShowRemoteFailedAlert&) {}
void AppController::showMultipleVantryOperationsteAlert(const SShowMultipleVantryOperations&) {}
void AppController::showRemoteInvalidRemoteAlert(const SShowRemoteInvalidRemoteAlert&) {}
void AppController::showUploadProjectFailedAlert(const SShowUploadProjectFailedAlert&) {}
void AppController::openUrlInBrowser(const SopenUrlInBrowser&) {}
