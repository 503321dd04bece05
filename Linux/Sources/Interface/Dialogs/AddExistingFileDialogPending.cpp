/*
 * Gives the linker empty bodies for the dialog's methods, so that code calling them builds and
 * runs while no window appears and the records passed in are neither read nor kept. A source that
 * defines the same methods cannot be linked beside it.
 */
#include "AddExistingFileDialog.h"

// Bodies until the class is built: each does nothing.

void AddExistingFileDialog::close() {}
void AddExistingFileDialog::alertFileExists(const SShow_CLEFF_FFExistsInFS&) {}
void AddExistingFileDialog::alertInParentFilename(const SShow_CLEFF_FFExistsInParent&) {}
void AddExistingFileDialog::alertNoSelectedProject(const SShow_AEFOF_NoSelectedProject&) {}
void AddExistingFileDialog::alertInProjectFilename(const SShow_AEFOF_FFExistsInProjectRoot&) {}
void AddExistingFileDialog::setFocusProjectCombobox() {}

void AddExistingFileDialog::setInterfaceId(int) {}
void AddExistingFileDialog::setDialogInfo(const SShowAddExistingFilesOrFoldersDialog&) {}
void AddExistingFileDialog::setDialogInfoProj(const SShowProjectAddExistingFilesOrFoldersDialog&) {}
void AddExistingFileDialog::setDialogInfoFold(const SShowCopyLinkExistingFFDialog&) {}
void AddExistingFileDialog::show(wxFrame*) {}
