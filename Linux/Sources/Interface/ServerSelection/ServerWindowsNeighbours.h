#pragma once

#include "SElementInfo.h"
#include "ServerInfo.h"

#include <string>
#include <vector>

// Every call the server windows make to the core. This default asks each
// binder whether it runs and forwards to it; tests put a recorder in its
// place, or one that makes a call fail.
class ServerWindowsNeighbours
{
public:
    virtual ~ServerWindowsNeighbours() = default;

    // The one every window uses unless given another.
    static ServerWindowsNeighbours& Default();

    // Writes the list through the settings store; false when there is no
    // server list or it could not be written.
    virtual bool StoreServers(const std::vector<ServerInfo>& vServers);
    virtual bool ConfigurationClick(int iProjectId);
    virtual bool ServerManagement();

    virtual bool GetDirLisForANPFFS(int iInterfaceId, const std::string& sPath, int iServerId, long& lTaskId);
    virtual bool GetDirLisForPSC(int iInterfaceId, const std::string& sPath, int iServerId, long& lTaskId);
    virtual bool CancelOperation(long lTaskId);
    virtual bool OnProjectServerConfigurationDialogOK(int iServerId, const std::string& sPath);

    virtual bool OnNewProjectFromServerDialog2OK(const std::string& sPath, std::vector<SElementInfo>& vItems,
                                                 int iServerId);
    virtual bool On_NPFFS_NoServerSelected_OK();
    virtual bool On_NPFFS_LocalPathIsEmpty_OK();
    virtual bool On_NPFFS_NoSelectedItems_OK();
};
