/*
 * Sets up the plug-ins manager's links to its surroundings: the callback to the interface, the
 * neighbours through which it reaches other managers, and the table of message commands.
 * RegisterCallback works only once the manager is initialized, and until a callback is stored
 * every report fails quietly with false.
 */
#include "PluginsManager.h"

PluginsManager::PluginsManager()
    : m_bInitialized(false), m_pfnRefresh(nullptr), m_pUserParam(nullptr), m_iNextPluginID(0), m_iAppBuildNumber(-1),
      m_bErrorsFound(false), m_pNeighbours(new PluginsNeighbours()),
      m_iShellTimeLimitMs(kShellTimeLimitMs)
{
}

PluginsManager::~PluginsManager()
{
    Done();
}

bool PluginsManager::RegisterCallback(PFN_RefreshCallback<EPLM_RefreshCode> pfnRefresh, void* pUserParam)
{
    if (!m_bInitialized)
        return false;
    m_pfnRefresh = pfnRefresh;
    m_pUserParam = pUserParam;
    return true;
}

// Takes ownership and destroys the previous object. A null pointer is ignored, so the default made
// in the constructor stays in place.
void PluginsManager::SetNeighbours(std::unique_ptr<PluginsNeighbours> pNeighbours)
{
    if (pNeighbours)
        m_pNeighbours = std::move(pNeighbours);
}

// False means either that no callback is registered or that the callback refused, and callers
// cannot tell which.
bool PluginsManager::SendToInterface(EPLM_RefreshCode eCode, void* pRecord)
{
    return m_pfnRefresh != nullptr && m_pfnRefresh(m_pUserParam, eCode, pRecord);
}

void PluginsManager::FillCommandTable()
{
    // emplace keeps an existing entry, so without this a refill could not replace a handler. Names
    // match exactly, including case.
    m_mCommands.clear();
    m_mCommands.emplace("GetEditorText", TreatGetEditorTextMessage);
    m_mCommands.emplace("PutEditorText", TreatPutEditorTextMessage);
    m_mCommands.emplace("InsertText", TreatInsertTextMessage);
    m_mCommands.emplace("GetFileLang", TreatGetFileLangMessage);
    m_mCommands.emplace("GetFilePath", TreatGetFilePathMessage);
    m_mCommands.emplace("GetTags", TreatGetTagsMessage);
    m_mCommands.emplace("ShellExecute", TreatShellExecuteMessage);
    m_mCommands.emplace("ShowAlert", TreatShowAlertMessage);
    m_mCommands.emplace("GetInstalledPluginsString", TreatGetInstalledPluginsStringMessage);
    m_mCommands.emplace("GetInstalledPlugins", TreatGetInstalledPluginsMessage);
    m_mCommands.emplace("GetPluginInfo", TreatGetPluginInfoMessage);
    m_mCommands.emplace("ShowTooltip", TreatShowTooltipMessage);
    m_mCommands.emplace("GotoLine", TreatGotoLineMessage);
    m_mCommands.emplace("GetFileInfo", TreatGetFileInfoMessage);
    m_mCommands.emplace("AskForPath", TreatAskForPathMessage);
    m_mCommands.emplace("ReadPluginData", TreatReadPluginDataMessage);
    m_mCommands.emplace("WritePluginData", TreatWritePluginDataMessage);
    m_mCommands.emplace("GetSnippets", TreatGetSnippetsMessage);
}
