/*
 * Empty definitions for members of NewFileDialog: records, names and the parent window passed in
 * are dropped unread, so a call returns at once with no panel, no alert and no answer to the core.
 */
#include "NewFileDialog.h"

// Bodies until the class is built: each does nothing.

void NewFileDialog::close() {}
void NewFileDialog::alertNoSelectedProject(const SShow_NFI_NoSelectedProject&) {}
void NewFileDialog::alertEmptyFilename(const SShow_NFI_FileNameIsEmpty&) {}
void NewFileDialog::alertInvalidFilename(const SShow_NFI_NotValidFileName&) {}
void NewFileDialog::alertFileExists(const SShow_NFI_FileNameExistsInFS&) {}
void NewFileDialog::alertInProjectFilename(const std::string&) {}
void NewFileDialog::setFocusProjectCombobox() {}

void NewFileDialog::setInterfaceId(int) {}
void NewFileDialog::setDialogInfo(const SShowNewFileDialog&) {}
void NewFileDialog::show(wxFrame*) {}
