/*
 * Empty definitions for members of NewProjectFFSDialog that have full bodies in
 * NewProjectFFSDialog.cpp. Linking both files would define them twice. With these, no panel opens
 * and no name or location reaches the core.
 */
#include "NewProjectFFSDialog.h"

// Bodies until the class is built: each does nothing.

void NewProjectFFSDialog::close() {}
void NewProjectFFSDialog::alertEmptyProjectName(const SShow_NPFFS_ProjectNameIsEmpty&) {}
void NewProjectFFSDialog::alertInvalidProjectName(const SShow_NPFFS_NotValidProjectName&) {}
void NewProjectFFSDialog::alertProjectExists(const SShow_NPFFS_ProjectNameExistsInFS&) {}
void NewProjectFFSDialog::alertInInterfaceProjectName(const SShow_NPFFS_ProjectExistsInInterface&) {}

void NewProjectFFSDialog::setInterfaceId(int) {}
void NewProjectFFSDialog::setDialogInfo(const SShowNewProjectFromServerDialog&) {}
void NewProjectFFSDialog::show(wxFrame*) {}
