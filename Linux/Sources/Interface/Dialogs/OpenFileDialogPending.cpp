#include "OpenFileDialog.h"

// Bodies until the class is built: each does nothing.

void OpenFileDialog::close() {}
void OpenFileDialog::alertInProjectFilename(const SShow_OF_FileNameExistsInInternalProject&) {}

void OpenFileDialog::setInterfaceId(int) {}
void OpenFileDialog::setDialogInfo(const SShowOpenFileDialog&) {}
void OpenFileDialog::show(wxFrame*) {}
