/*
 * Empty bodies for the dialog's public calls, so each returns at once: no panel comes up, no
 * record is kept and no answer goes to the project binder.
 */
#include "NewProjectFWDialog.h"

// Bodies until the class is built: each does nothing.

void NewProjectFWDialog::close() {}
void NewProjectFWDialog::alertEmptyProjectName() {}
void NewProjectFWDialog::alertInvalidProjectName(const std::string&) {}
void NewProjectFWDialog::alertProjectExists(const std::string&) {}
void NewProjectFWDialog::alertInInterfaceProjectName(const std::string&) {}

void NewProjectFWDialog::setInterfaceId(int) {}
void NewProjectFWDialog::setDialogInfo(const SShowNewProjectFromWebsiteDialog&) {}
void NewProjectFWDialog::show(wxFrame*) {}
