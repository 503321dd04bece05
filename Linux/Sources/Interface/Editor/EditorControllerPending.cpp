/*
 * Empty definitions of seven of the controller's report methods: a program links either these or
 * EditorController.cpp, since both together would define the same members twice.
 */
#include "EditorController.h"

// Bodies until the class is built: each does nothing.
void EditorController::setMainEditorAreaButtonState(bool) {}
void EditorController::setEditor2AreaButtonState(bool) {}
void EditorController::showCaretPos(const SCaretPos&) {}
void EditorController::setMainLanguageShort(const std::string&) {}
void EditorController::setMainLangName(const std::string&) {}
void EditorController::setSecondLanguageShort(const std::string&) {}
void EditorController::setSecondLangName(const std::string&) {}
