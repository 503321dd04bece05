#include "PluginsManager.h"

bool PluginsManager::NotAvailableYet()
{
    m_sLastError = "not available yet";
    return false;
}

bool PluginsManager::InstallPlugins()
{
    m_sLastError = "not available yet";
    return false;
}

bool PluginsManager::RefreshPlugins()
{
    return NotAvailableYet();
}

bool PluginsManager::ShowPluginsErrors()
{
    return NotAvailableYet();
}

bool PluginsManager::ShowPluginsManager()
{
    return NotAvailableYet();
}

bool PluginsManager::ExecutePlugin(int, const std::string&)
{
    return NotAvailableYet();
}

bool PluginsManager::GetMessageFromPlugin(int, const std::string&, std::string&)
{
    return NotAvailableYet();
}

bool PluginsManager::OpenPanelResponseForPathDialog(int, int, const std::string&)
{
    return NotAvailableYet();
}

bool PluginsManager::ChangeDefaultPluginName(const std::string&, const std::string&)
{
    return NotAvailableYet();
}
