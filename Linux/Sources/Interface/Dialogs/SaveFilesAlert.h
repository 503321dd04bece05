#pragma once

#include "SProjectCodeRecords.h"

class wxWindow;
class ProjectController;

// The save-changes sheet of one project or folder reference.
class SaveFilesAlert
{
public:
    virtual ~SaveFilesAlert() = default;

    // The window itself; null until the class is built.
    virtual wxWindow* window();
    virtual void setInterfaceId(int iInterfaceId);
    virtual void setProjectController(ProjectController* pProjectController);
    virtual void setAlertProjCloseInfo(const SShowCloseNormalProjectDialog& record);
    virtual void setAlertProjDelInfo(const SShowDeleteProjectDialog2& record);
    virtual void setAlertFoldRefDelInfo(const SShowDeleteFolderReferenceDialog& record);
};
