// Methods of the main window controller that later work builds; until then
// each does nothing.
#include "AppController.h"

// Life cycle.
void AppController::initAllInitializations() {}
void AppController::unzipMarrowbyTheme(const std::string&) {}
void AppController::unzipLwPlugin(const std::string&) {}

// Interface, editor, settings and remote codes.
void AppController::showFloatingTextDialogWithParams(const SShowFloatingTextDialog&) {}
void AppController::changeLayout(int) {}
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
void AppController::createLwSymbolicLink() {}
void AppController::isTheLwSymbolicLinkCreated(bool&) {}
void AppController::initScintillaMainEditor() {}
void AppController::initScintillaEditor2() {}
void AppController::printEditor(ScintillaQB&) {}
void AppController::setFocusIndicator(const SSetFocusIndicator&) {}

// Project codes.
void AppController::scrollToBottomProjectTree() {}
