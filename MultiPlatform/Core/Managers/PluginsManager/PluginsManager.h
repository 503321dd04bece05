#pragma once

#include "EPLM_RefreshCode.h"
#include "ManagerCallbacks.h"

#include <string>

// The installed plug-ins, their menu and their error reports. It lives until
// the process ends.
class PluginsManager
{
public:
    PluginsManager();
    virtual ~PluginsManager();
    PluginsManager(const PluginsManager&) = delete;
    PluginsManager& operator=(const PluginsManager&) = delete;

    bool Init();
    bool RegisterCallback(PFN_RefreshCallback<EPLM_RefreshCode> pfnRefresh, void* pUserParam);
    void Done();
    bool Clear();
    const char* GetLastError() const { return m_sLastError.c_str(); }

    bool InstallPlugins();

    // Operations its binder forwards.
    bool RefreshPlugins();
    bool ShowPluginsErrors();
    bool ShowPluginsManager();
    bool ExecutePlugin(int, const std::string&);
    bool GetMessageFromPlugin(int, const std::string&, std::string&);
    bool OpenPanelResponseForPathDialog(int, int, const std::string&);
    bool ChangeDefaultPluginName(const std::string&, const std::string&);

private:
    // Answer of an operation that is not built yet.
    bool NotAvailableYet();

    bool m_bInitialized;
    std::string m_sLastError;
    PFN_RefreshCallback<EPLM_RefreshCode> m_pfnRefresh;
    void* m_pUserParam;
};
