#include "RemoteManager.h"

RemoteManager::RemoteManager() : m_bInitialized(false), m_pfnRefresh(nullptr), m_pUserParam(nullptr) {}

RemoteManager::~RemoteManager()
{
    Done();
}

bool RemoteManager::Init()
{
    if (m_bInitialized)
        return false;
    m_pfnRefresh = nullptr;
    m_pUserParam = nullptr;
    m_sLastError = "";
    m_bInitialized = true;
    return true;
}

bool RemoteManager::RegisterCallback(PFN_RefreshCallback<EREM_RefreshCode> pfnRefresh, void* pUserParam)
{
    if (!m_bInitialized)
        return false;
    m_pfnRefresh = pfnRefresh;
    m_pUserParam = pUserParam;
    return true;
}

void RemoteManager::Done()
{
    m_bInitialized = false;
}

bool RemoteManager::Clear()
{
    return m_bInitialized;
}
