#include "OpenFileDialog.h"

// Bodies until the class is built: each does nothing.

void OpenFileDialog::close() {}
void OpenFileDialog::alertInProjectFilename(const SShow_OF_FileNameExistsInInternalProject&) {}
