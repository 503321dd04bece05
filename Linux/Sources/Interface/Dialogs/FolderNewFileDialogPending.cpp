/*
 * Empty bodies for the dialog's closing, alert, focus and hosting calls: a call returns at once,
 * so no window opens, no request is stored and no alert is answered.
 */
#include "FolderNewFileDialog.h"

// Bodies until the class is built: each does nothing.

void FolderNewFileDialog::close() {}
void FolderNewFileDialog::alertEmptyFilename(const SShow_FNFI_FileNameIsEmpty&) {}
void FolderNewFileDialog::alertInvalidFilename(const SShow_FNFI_NotValidFileName&) {}
void FolderNewFileDialog::alertFileExists(const SShow_FNFI_FileNameExistsInFS&) {}
void FolderNewFileDialog::alertInParentFilename(const SShow_FNFI_FileExistsInParent&) {}
void FolderNewFileDialog::focusFilenameField() {}

void FolderNewFileDialog::setInterfaceId(int) {}
void FolderNewFileDialog::setDialogInfo(const SShowFolderNewFileDialog&) {}
void FolderNewFileDialog::show(wxFrame*) {}
