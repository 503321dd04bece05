#include "AddCurrentFileDialog.h"

// Bodies until the class is built: each does nothing.

void AddCurrentFileDialog::setInterfaceId(int) {}
void AddCurrentFileDialog::setDialogInfo(const SShowAddToProjectDialog&) {}
void AddCurrentFileDialog::showWindow() {}
