/*
 * Empty definitions for the members that NewPluginProjectDialog declares, so the type can be
 * created and called. Feeding and showing it leaves the screen unchanged, and the alerts send no
 * answer.
 */
#include "NewPluginProjectDialog.h"

// Bodies until the class is built: each does nothing.

void NewPluginProjectDialog::close() {}
void NewPluginProjectDialog::alertEmptyFilename(const SShow_NPP_ProjectNameIsEmpty&) {}
void NewPluginProjectDialog::alertInvalidFilename(const SShow_NPP_NotValidProjectName&) {}
void NewPluginProjectDialog::alertFileExists(const SShow_NPP_ProjectNameExistsInFS&) {}
void NewPluginProjectDialog::alertInInterfaceProjectName(const SShow_NPP_ProjectExistsInInterface&) {}

void NewPluginProjectDialog::setDialogInfo(const SShowNewPluginProjectDialog&) {}
void NewPluginProjectDialog::show(wxFrame*) {}
