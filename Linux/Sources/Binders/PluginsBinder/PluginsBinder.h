#pragma once

#include "BaseBinders.h"
#include "PluginsManager.h"

#include <atomic>
#include <string>

// Owns the plug-ins manager; it lives until the process ends.
class PluginsBinder : public BaseBinders
{
public:
    static void CreateInstance();
    static PluginsBinder* GetThis();
    static void ReleaseInstance();
    static bool HasInstance();

    PluginsBinder();
    ~PluginsBinder() override;

    bool Init() override;
    bool InitPreInterface() override { return false; }
    bool InitPostInterface() override { return false; }
    void Done() override;
    bool Clear() override;
    // The manager itself, for code already on the main thread; null before Init.
    PluginsManager* GetManager() { return m_pManager; }

    bool InstallPlugins();

    // Forwarders to the manager.
    bool RefreshPlugins();
    bool ShowPluginsErrors();
    bool ShowPluginsManager();
    bool ExecutePlugin(int, const std::string&);
    bool GetMessageFromPlugin(int, const std::string&, std::string&);
    bool OpenPanelResponseForPathDialog(int, int, const std::string&);
    bool ChangeDefaultPluginName(const std::string&, const std::string&);

    static bool ToInterfaceRefreshPlugins(void* pUserParam, EPLM_RefreshCode eCode, void* pRecord);

private:
    static std::atomic<PluginsBinder*> m_pThis;
    PluginsManager* m_pManager;
};
