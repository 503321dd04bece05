#pragma once

#include "FtpFileInfo.h"
#include "SProjectCodeRecords.h"

#include <wx/weakref.h>

#include <vector>

class ServerSettsController;
class ServerWindowsNeighbours;
class SheetWindow;
class wxWindow;

// The server and items chooser of a new project from a server: a sheet on
// the main window, made on first use and kept.
class ServerSetts
{
public:
    ServerSetts() = default;
    ServerSetts(const ServerSetts&) = delete;
    ServerSetts& operator=(const ServerSetts&) = delete;
    virtual ~ServerSetts();

    // ---- project codes ------------------------------------------------------
    virtual void closeServerSettsDialog();
    virtual void alertNoServerSelected(const SShow_NPFFS_NoServerSelected& record);
    virtual void alertLocalPathIsEmpty(const SShow_NPFFS_LocalPathIsEmpty& record);
    virtual void alertNoSelectedItems(const SShow_NPFFS_NoSelectedItems& record);

    // ---- hosting: created once, fed, then shown ----------------------------
    // The window itself, made on first use.
    virtual wxWindow* window();
    virtual void setInterfaceID(int iInterfaceId);
    virtual void setDialogInfo(const SShowNewProjectFromServerServerDialog& record);
    virtual void loadFileInfoList(const std::vector<FtpFileInfo>& files);
    virtual void treatFail();

    // Null until the window is made.
    ServerSettsController* controller() const { return m_pServerSettsController; }
    void setNeighbours(ServerWindowsNeighbours* pNeighbours);

private:
    void cancelClick();

    wxWeakRef<SheetWindow> m_pWindow;
    ServerSettsController* m_pServerSettsController = nullptr;
    ServerWindowsNeighbours* m_pNeighbours = nullptr;
};
