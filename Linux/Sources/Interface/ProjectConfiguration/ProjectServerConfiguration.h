#pragma once

#include "FtpFileInfo.h"
#include "SRemoteCodeRecords.h"

#include <wx/weakref.h>

#include <vector>

class ProjectServerConfigurationController;
class ServerWindowsNeighbours;
class wxFrame;

// The server and remote folder of a project: an ordinary window, made on
// first use and kept; its close box acts as Cancel.
class ProjectServerConfiguration
{
public:
    ProjectServerConfiguration() = default;
    ProjectServerConfiguration(const ProjectServerConfiguration&) = delete;
    ProjectServerConfiguration& operator=(const ProjectServerConfiguration&) = delete;
    virtual ~ProjectServerConfiguration();

    virtual void showWindow(wxFrame* pMainWindow);
    virtual void setInterfaceID(int iInterfaceId);
    virtual void setDialogInfo(const SShowProjectServersConfDialog& record);
    virtual void loadFileInfoList(const std::vector<FtpFileInfo>& files);
    virtual void treatFail();

    // Null until first shown.
    wxFrame* window() const { return m_pWindow.get(); }
    ProjectServerConfigurationController* controller() const { return m_pProjectServerConfigurationController; }
    void setNeighbours(ServerWindowsNeighbours* pNeighbours);

private:
    wxFrame& Window(wxFrame* pMainWindow);

    wxWeakRef<wxFrame> m_pWindow;
    ProjectServerConfigurationController* m_pProjectServerConfigurationController = nullptr;
    ServerWindowsNeighbours* m_pNeighbours = nullptr;
};
