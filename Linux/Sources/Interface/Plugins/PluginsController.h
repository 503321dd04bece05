#pragma once

#include <type_traits>

#include <wx/weakref.h>

#include <map>
#include <memory>
#include <string>

class MenuController;
class Plugin;
class PluginErrors;
class PluginsManagerDialog;
struct SShowPluginsErrors;
struct SShowPluginsManager;
class wxFrame;

// The plug-ins: their windows and the messages between them and the core.
class PluginsController
{
public:
    PluginsController();
    virtual ~PluginsController();

    // Every report of the plug-ins manager, as the manager sent it.
    virtual void refreshWithIUserParam(int iUserParam, void* pUserParam);

    void createNewPlugin(int iID, const std::string& sPluginPath, bool bIsVisible, bool bIsModal, int iPosX, int iPosY,
                         int iWidth, int iHeight);
    void removePlugin(int iID);
    void executePlugin(int iID, const std::string& sTitle);
    void sendMessageToPlugin(int iID, const std::string& sJson);
    // The panel comes up once the core's call has returned.
    void sendGetFileFromPlugin(int iID, int iRequestID);
    void showPluginErrorsDialog(const SShowPluginsErrors& record);
    void showPluginsManagerDialog(const SShowPluginsManager& record);

    // Every window of the plug-ins goes, before the core is released.
    void closeAll();

    // Null when the id has no running plug-in.
    Plugin* plugin(int iID) const;
    PluginErrors* pluginErrors() const { return m_pPluginErrors.get(); }
    PluginsManagerDialog* pluginsManagerDialog() const { return m_pPluginsManagerDialog.get(); }

    // The main window, parent of plug-in alerts. Not owned.
    wxFrame* m_pMainWindow = nullptr;
    // The main menu, whose Plug-ins menu code 0 rebuilds. Not owned.
    MenuController* m_pMenuController = nullptr;

private:
    void showPluginAlert(void* pUserParam);

    std::map<int, std::unique_ptr<Plugin>> m_RunningPlugins;
    wxWeakRef<PluginErrors> m_pPluginErrors;
    wxWeakRef<PluginsManagerDialog> m_pPluginsManagerDialog;
    std::shared_ptr<bool> m_pAlive = std::make_shared<bool>(true);
};
