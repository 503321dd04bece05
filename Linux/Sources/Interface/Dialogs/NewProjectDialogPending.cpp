/*
 * Empty definitions for members that NewProjectDialog.cpp defines in full. A program can link only
 * one of the two files, since both together would define the same functions twice.
 */
#include "NewProjectDialog.h"

// Bodies until the class is built: each does nothing.

void NewProjectDialog::close() {}
void NewProjectDialog::alertEmptyProjectName(const SShow_NPFT_ProjectNameIsEmpty&) {}
void NewProjectDialog::alertInvalidProjectName(const SShow_NPFT_NotValidProjectName&) {}
void NewProjectDialog::alertProjectExists(const SShow_NPFT_ProjectNameExistsInFS&) {}
void NewProjectDialog::alertInInterfaceProjectName(const SShow_NPFT_ProjectExistsInInterface&) {}

void NewProjectDialog::setInterfaceId(int) {}
void NewProjectDialog::setDialogInfo(const SShowNewProjectFromTemplateDialog&) {}
void NewProjectDialog::show(wxFrame*) {}
