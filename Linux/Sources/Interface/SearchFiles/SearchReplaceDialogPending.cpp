#include "SearchReplaceDialog.h"

// Bodies until the class is built: each does nothing.

void SearchReplaceDialog::setTextToFind(const std::string&) {}
void SearchReplaceDialog::setTextToReplace(const std::string&) {}
void SearchReplaceDialog::hideNotFoundLabel() {}
void SearchReplaceDialog::setDocumentSelIndex(int) {}
void SearchReplaceDialog::showWindow() {}
void SearchReplaceDialog::setMainWindow(wxFrame*) {}
void SearchReplaceDialog::performSearchIfAnyText() {}
void SearchReplaceDialog::close() {}
