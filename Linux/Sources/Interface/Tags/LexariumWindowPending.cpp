/*
 * Gives three of the window's virtual methods empty bodies that ignore their arguments.
 */
#include "LexariumWindow.h"

void LexariumWindow::updateCurSnippetsForRow(int) {}

void LexariumWindow::setLangName(const std::string&) {}
void LexariumWindow::showWindow() {}
