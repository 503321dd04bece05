#include "HelperManager.h"

HelperManager::HelperManager()
    : m_bInitialized(false), m_pfnRefresh(nullptr), m_pfnSettings(nullptr), m_pfnEditorCommand(nullptr), m_pUserParam(nullptr)
{
}

HelperManager::~HelperManager()
{
    Done();
}

bool HelperManager::InitPreInterface()
{
    if (m_bInitialized)
        return false;
    m_sLastError = "";
    m_pfnRefresh = nullptr;
    m_pfnSettings = nullptr;
    m_pfnEditorCommand = nullptr;
    m_pUserParam = nullptr;
    m_bInitialized = true;
    return true;
}

bool HelperManager::RegisterCallback(PFN_RefreshCallback<EHM_RefreshCode> pfnRefresh, PFN_SettingsQueryCallback pfnSettings,
                                     PFN_EditorCommandCallback pfnEditorCommand, void* pUserParam)
{
    if (!m_bInitialized)
        return false;
    m_pfnRefresh = pfnRefresh;
    m_pfnSettings = pfnSettings;
    m_pfnEditorCommand = pfnEditorCommand;
    m_pUserParam = pUserParam;
    return true;
}

void HelperManager::Done()
{
    m_bInitialized = false;
}
