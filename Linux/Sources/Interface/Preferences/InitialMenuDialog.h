#pragma once

#include "RecentProject.h"

class wxFrame;
class wxWindow;

// The welcome window: the start choices and the recent projects.
class InitialMenuDialog
{
public:
    virtual ~InitialMenuDialog() = default;

    // The window itself; null until the class is built.
    virtual wxWindow* window();
    virtual void setRecentProjects(const RecentProjectList& projects);
    virtual void setMainWindow(wxFrame* pMainWindow);
    virtual void checkDoNotShowAgainControl();
};
