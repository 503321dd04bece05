#pragma once

#include "SProjectCodeRecords.h"

class wxWindow;
class ProjectController;

// The save-changes sheet of files and quick projects of a window or of the program.
class SaveFilesProjectsAlert
{
public:
    virtual ~SaveFilesProjectsAlert() = default;

    // The window itself; null until the class is built.
    virtual wxWindow* window();
    virtual void setInterfaceId(int iInterfaceId);
    virtual void setProjectController(ProjectController* pProjectController);
    virtual void setAlertIntCloseInfo(const SShowCloseInterfaceDialog& record);
    virtual void setAlertCloseAllInfo(const SShowCloseAllDialog& record);
    virtual void setAlertAppCloseInfo(const SShowCloseApplicationDialog& record);
};
