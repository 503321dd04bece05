#pragma once

#include "FtpFileInfo.h"
#include "SProjectCodeRecords.h"

#include <vector>

class wxWindow;

// The server and items chooser of a new project from a server.
class ServerSetts
{
public:
    virtual ~ServerSetts() = default;

    // ---- project codes ------------------------------------------------------
    virtual void closeServerSettsDialog();
    virtual void alertNoServerSelected(const SShow_NPFFS_NoServerSelected& record);
    virtual void alertLocalPathIsEmpty(const SShow_NPFFS_LocalPathIsEmpty& record);
    virtual void alertNoSelectedItems(const SShow_NPFFS_NoSelectedItems& record);

    // ---- hosting: created once, fed, then shown ----------------------------
    // The window itself; null until the class is built.
    virtual wxWindow* window();
    virtual void setInterfaceID(int iInterfaceId);
    virtual void setDialogInfo(const SShowNewProjectFromServerServerDialog& record);
    virtual void loadFileInfoList(const std::vector<FtpFileInfo>& files);
    virtual void treatFail();
};
