#pragma once

#include "SProjectCodeRecords.h"

class wxWindow;

// The sheet that lists files changed on disk.
class ChangedFilesAlert
{
public:
    virtual ~ChangedFilesAlert() = default;

    // The window itself; null until the class is built.
    virtual wxWindow* window();
    virtual void setInterfaceId(int iInterfaceId);
    virtual void setChangedAlertInfo(const SShouldUpdateFilesFromFileSystem& record);
};
