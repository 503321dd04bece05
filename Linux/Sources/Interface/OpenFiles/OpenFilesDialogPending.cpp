/*
 * Empty bodies for the dialog's calls: window() returns null and the rest do nothing. A program
 * links these or the working ones, not both.
 */
#include "OpenFilesDialog.h"

wxWindow* OpenFilesDialog::window() { return nullptr; }
void OpenFilesDialog::showWindow() {}
void OpenFilesDialog::setFocus() {}
void OpenFilesDialog::splitEditorArea(bool) {}
void OpenFilesDialog::setInterfaceID(int) {}
void OpenFilesDialog::setProjectController(ProjectController*) {}
void OpenFilesDialog::setOpenFilesList(const std::vector<SFileInfoExtForOpenFiles>&) {}
void OpenFilesDialog::close() {}
