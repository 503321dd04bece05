#include "LexariumWindow.h"

void LexariumWindow::updateCurSnippetsForRow(int) {}
