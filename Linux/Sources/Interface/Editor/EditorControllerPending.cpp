#include "EditorController.h"

void EditorController::setMainEditorAreaButtonState(bool) {}
void EditorController::setEditor2AreaButtonState(bool) {}
void EditorController::showCaretPos(const SCaretPos&) {}
