#include "PluginsManager.h"

// "data.json" is only ever a regular file in the plug-in's own folder: a
// link or a folder standing there is refused, so nothing outside is read or
// replaced. Its text comes back whole or not at all.
bool PluginsManager::ReadDataFile(int iPluginID, std::string& sData)
{
    auto it = m_mPlugins.find(iPluginID);
    if (!m_bInitialized || it == m_mPlugins.end())
        return false;
    const std::string sPath = it->second.sFolder + "data.json";
    if (StandingKind(sPath) != 1 || !m_pFileSystemHelper->FileExists(sPath))
        return false;
    std::string sText;
    STextForm form;
    if (!m_pFileSystemHelper->LoadFile(sPath, sText, form) || form.bCutAtNul)
        return false;
    sData = sText;
    return true;
}

bool PluginsManager::WriteDataFile(int iPluginID, const std::string& sData)
{
    auto it = m_mPlugins.find(iPluginID);
    if (!m_bInitialized || it == m_mPlugins.end())
        return false;
    // A zero byte would be written, then read back cut short.
    if (sData.find('\0') != std::string::npos)
        return false;
    const std::string sPath = it->second.sFolder + "data.json";
    // The helper writes through links; only nothing or a regular file may be
    // replaced.
    if (StandingKind(sPath) > 1)
        return false;
    return m_pFileSystemHelper->SaveFile(sPath, sData);
}
