#pragma once

#include "SRemoteCodeRecords.h"

#include <wx/weakref.h>

class ProjectController;
class ServerSelectionController;
class ServerWindowsNeighbours;
class wxFrame;

// The server list of the remote publishing: a window made on the first code
// 0 and kept, refilled on every one.
class ServerSelection
{
public:
    ServerSelection() = default;
    ServerSelection(const ServerSelection&) = delete;
    ServerSelection& operator=(const ServerSelection&) = delete;
    virtual ~ServerSelection();

    virtual void showWindow(wxFrame* pMainWindow);
    virtual void setInterfaceID(int iInterfaceId);
    virtual void setDialogInfo(const SShowServerManagementDialog& record);
    virtual void setProjectController(ProjectController* pProjectController);

    // Null until first shown.
    ServerSelectionController* controller() const { return m_pServerSelectionController.get(); }
    void setNeighbours(ServerWindowsNeighbours* pNeighbours);

private:
    wxWeakRef<ServerSelectionController> m_pServerSelectionController;
    ServerWindowsNeighbours* m_pNeighbours = nullptr;
};
