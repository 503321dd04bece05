#include "CommandLineUtilityDialog.h"

// Bodies until the class is built: each does nothing.

void CommandLineUtilityDialog::showWindow() {}
