#include "InitialMenuDialog.h"

// Bodies until the class is built: each does nothing.

wxWindow* InitialMenuDialog::window() { return nullptr; }
void InitialMenuDialog::setRecentProjects(const RecentProjectList&) {}
void InitialMenuDialog::setMainWindow(wxFrame*) {}
void InitialMenuDialog::checkDoNotShowAgainControl() {}
