/*
 * Empty definitions covering both steps of NewProjectFFDialog, so neither the save panel nor the
 * open panel appears. NewProjectFFDialog.cpp defines these members in full, so only one of the two
 * files can go into a program.
 */
#include "NewProjectFFDialog.h"

// Bodies until the class is built: each does nothing.

void NewProjectFFDialog::close() {}
void NewProjectFFDialog::setDialogInfo2(const SShowNewProjectFromSelectionSelectionDialog&) {}
void NewProjectFFDialog::show2(wxFrame*) {}
void NewProjectFFDialog::alertEmptyProjectName(const SShow_NPFS_ProjectNameIsEmpty&) {}
void NewProjectFFDialog::alertInvalidProjectName(const SShow_NPFS_NotValidProjectName&) {}
void NewProjectFFDialog::alertProjectExists(const SShow_NPFS_ProjectNameExistsInFS&) {}
void NewProjectFFDialog::alertInInterfaceProjectName(const SShow_NPFS_ProjectExistsInInterface&) {}

void NewProjectFFDialog::setInterfaceId(int) {}
void NewProjectFFDialog::setDialogInfo(const SShowNewProjectFromSelectionDialog&) {}
void NewProjectFFDialog::show(wxFrame*) {}
