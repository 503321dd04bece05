/*
 * Gives the save-as dialog bodies to link against: the records passed in are dropped, so
 * filename() stays empty, isQuick() stays false, show opens nothing, and no alert is put up or
 * acknowledged to the core.
 */
#include "SaveAsDialog.h"

// Bodies until the class is built: each does nothing.

void SaveAsDialog::close() {}
void SaveAsDialog::alertEmptyFilename(const SShow_FSA_FileNameIsEmpty&) {}
void SaveAsDialog::alertInvalidFilename(const SShow_FSA_NotValidFileName&) {}
void SaveAsDialog::alertFileExists(const SShow_FSA_FileNameExistsInFS&) {}
void SaveAsDialog::alertEmptyQuickFilename(const SShow_SQFA_FileNameIsEmpty&) {}
void SaveAsDialog::alertInvalidQuickFilename(const SShow_SQFA_NotValidFileName&) {}
void SaveAsDialog::alertQuickFileExists(const SShow_SQFA_FileNameExistsInFS&) {}

void SaveAsDialog::setInterfaceId(int) {}
void SaveAsDialog::setDialogInfo(const SShowFileSaveAsDialog&) {}
void SaveAsDialog::setQuickDialogInfo(const SShowSaveQuickFileAsDialog&) {}
void SaveAsDialog::show(wxFrame*) {}
