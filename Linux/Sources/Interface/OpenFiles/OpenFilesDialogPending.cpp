#include "OpenFilesDialog.h"

void OpenFilesDialog::setFocus() {}
void OpenFilesDialog::splitEditorArea(bool) {}
