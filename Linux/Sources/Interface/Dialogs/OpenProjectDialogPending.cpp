#include "OpenProjectDialog.h"

// Bodies until the class is built: each does nothing.

void OpenProjectDialog::close() {}

void OpenProjectDialog::setInterfaceId(int) {}
void OpenProjectDialog::setDialogInfo(const SShowOpenProjectDialog&) {}
void OpenProjectDialog::show(wxFrame*) {}
