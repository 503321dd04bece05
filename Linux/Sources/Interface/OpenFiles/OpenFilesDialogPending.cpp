#include "OpenFilesDialog.h"

void OpenFilesDialog::setFocus() {}
