#include "OpenProjectDialog.h"

// Bodies until the class is built: each does nothing.

void OpenProjectDialog::close() {}
