/*
 * Passes each request of the server windows to the binder that handles it: interface, remote or
 * project. Storing servers is the exception, as it goes to the settings record of the server list.
 * The class holds no state, so one shared default object serves every caller, and a false result
 * is the only sign that a request was not taken.
 */
#include "ServerWindowsNeighbours.h"

#include "InterfaceBinder.h"
#include "ProjectBinder.h"
#include "RemoteBinder.h"
#include "ServersInfo.h"
#include "SettingsRecord.h"

namespace
{
// The && stops before GetThis() when the binder has no instance. False therefore means either no
// binder or a call that returned false, and the caller cannot tell which.
template <class TBinder, class TCall> bool Forward(TCall fnCall)
{
    return TBinder::HasInstance() && fnCall(*TBinder::GetThis());
}
} // namespace

ServerWindowsNeighbours& ServerWindowsNeighbours::Default()
{
    // Built on the first call and shared from then on, so the reference stays valid until the
    // program's static objects are destroyed.
    static ServerWindowsNeighbours neighbours;
    return neighbours;
}

bool ServerWindowsNeighbours::StoreServers(const std::vector<ServerInfo>& vServers)
{
    ServersInfo* pServers = SettingsRecord<ServersInfo>(ESM_Servers);
    return pServers != nullptr && pServers->SetServerList(vServers);
}

bool ServerWindowsNeighbours::ConfigurationClick(int iProjectId)
{
    return Forward<InterfaceBinder>([&](InterfaceBinder& b) { return b.ConfigurationClick(iProjectId); });
}

bool ServerWindowsNeighbours::ServerManagement()
{
    return Forward<InterfaceBinder>([](InterfaceBinder& b) { return b.ServerManagement(); });
}

bool ServerWindowsNeighbours::GetDirLisForANPFFS(int iInterfaceId, const std::string& sPath, int iServerId, long& lTaskId)
{
    // lTaskId is captured by reference so the binder can fill in the caller's variable. Without a
    // binder it keeps its old value, so read it only after true.
    return Forward<RemoteBinder>([&](RemoteBinder& b) { return b.GetDirLisForANPFFS(iInterfaceId, sPath, iServerId, lTaskId); });
}

bool ServerWindowsNeighbours::GetDirLisForPSC(int iInterfaceId, const std::string& sPath, int iServerId, long& lTaskId)
{
    return Forward<RemoteBinder>([&](RemoteBinder& b) { return b.GetDirLisForPSC(iInterfaceId, sPath, iServerId, lTaskId); });
}

bool ServerWindowsNeighbours::CancelOperation(long lTaskId)
{
    return Forward<RemoteBinder>([&](RemoteBinder& b) { return b.CancelOperation(lTaskId); });
}

bool ServerWindowsNeighbours::OnProjectServerConfigurationDialogOK(int iServerId, const std::string& sPath)
{
    return Forward<RemoteBinder>([&](RemoteBinder& b) { return b.OnProjectServerConfigurationDialogOK(iServerId, sPath); });
}

bool ServerWindowsNeighbours::OnNewProjectFromServerDialog2OK(const std::string& sPath, std::vector<SElementInfo>& vItems,
                                                              int iServerId)
{
    return Forward<ProjectBinder>([&](ProjectBinder& b) { return b.OnNewProjectFromServerDialog2OK(sPath, vItems, iServerId); });
}

bool ServerWindowsNeighbours::On_NPFFS_NoServerSelected_OK()
{
    return Forward<ProjectBinder>([](ProjectBinder& b) { return b.On_NPFFS_NoServerSelected_OK(); });
}

bool ServerWindowsNeighbours::On_NPFFS_LocalPathIsEmpty_OK()
{
    return Forward<ProjectBinder>([](ProjectBinder& b) { return b.On_NPFFS_LocalPathIsEmpty_OK(); });
}

bool ServerWindowsNeighbours::On_NPFFS_NoSelectedItems_OK()
{
    return Forward<ProjectBinder>([](ProjectBinder& b) { return b.On_NPFFS_NoSelectedItems_OK(); });
}
