#include "PluginsManager.h"

bool PluginsManager::InstallPlugins()
{
    m_sLastError = "not available yet";
    return false;
}
