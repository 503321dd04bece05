#include "PluginsManager.h"

PluginsManager::PluginsManager() : m_bInitialized(false), m_pfnRefresh(nullptr), m_pUserParam(nullptr) {}

PluginsManager::~PluginsManager()
{
    Done();
}

bool PluginsManager::Init()
{
    if (m_bInitialized)
        return false;
    m_sLastError = "";
    m_bInitialized = true;
    return true;
}

bool PluginsManager::RegisterCallback(PFN_RefreshCallback<EPLM_RefreshCode> pfnRefresh, void* pUserParam)
{
    if (!m_bInitialized)
        return false;
    m_pfnRefresh = pfnRefresh;
    m_pUserParam = pUserParam;
    return true;
}

void PluginsManager::Done()
{
    m_bInitialized = false;
}

bool PluginsManager::Clear()
{
    if (!m_bInitialized)
        return false;
    m_sLastError = "";
    return true;
}
