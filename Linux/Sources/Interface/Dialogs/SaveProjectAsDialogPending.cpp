/*
 * Gives the save-as dialog empty bodies, so records are not kept, no panel is made and no answer
 * reaches the core. SaveProjectAsDialog.cpp defines the setters, show and the alerts too, so one
 * program can link only one of the two files.
 */
#include "SaveProjectAsDialog.h"

// Bodies until the class is built: each does nothing.

void SaveProjectAsDialog::close() {}
void SaveProjectAsDialog::alertEmptyFilenameSQPA(const SShow_SQPA_FileNameIsEmpty&) {}
void SaveProjectAsDialog::alertInvalidFilenameSQPA(const SShow_SQPA_NotValidFileName&) {}
void SaveProjectAsDialog::alertFileExistsSQPA(const SShow_SQPA_FileNameExistsInFS&) {}
void SaveProjectAsDialog::alertEmptyFilenameCQP(const SShow_CQP_ProjectNameIsEmpty&) {}
void SaveProjectAsDialog::alertInvalidFilenameCQP(const SShow_CQP_NotValidProjectName&) {}
void SaveProjectAsDialog::alertFileExistsCQP(const SShow_CQP_ProjectNameExistsInFS&) {}

void SaveProjectAsDialog::setInterfaceId(int) {}
void SaveProjectAsDialog::setQuickAllDialogInfo(const SShowSaveQuickProjectAsDialog&) {}
void SaveProjectAsDialog::setQuickCloseDialogInfo(const SShowCloseQuickProjectDialog2&) {}
void SaveProjectAsDialog::show(wxFrame*) {}
