#include "KeyboardShortcutsDialog.h"

// Bodies until the class is built: each does nothing.

void KeyboardShortcutsDialog::setKeyShortsDialogInfo(int) {}
void KeyboardShortcutsDialog::showWindow() {}
