#include "MenuController.h"

void MenuController::setLineNumbersState(bool) {}
void MenuController::setWhiteSpaceState(bool) {}
void MenuController::setSyntaxHighlightingState(bool) {}
void MenuController::setAutoCompletionState(bool) {}
void MenuController::setShowProjectAreaState(bool) {}
void MenuController::setShowPreviewAreaState(bool) {}
void MenuController::setShowMainEditorAreaState(bool, bool) {}
void MenuController::setShowEditor2AreaState(bool, bool) {}
void MenuController::setShowOnlyEditorAreaState(bool, bool) {}
