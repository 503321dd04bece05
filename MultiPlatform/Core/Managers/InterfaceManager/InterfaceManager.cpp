#include "InterfaceManager.h"

InterfaceManager::InterfaceManager() : m_bInitialized(false), m_pCallback(nullptr), m_pUserParam(nullptr) {}

InterfaceManager::~InterfaceManager()
{
    Done();
}

bool InterfaceManager::InitPreInterface()
{
    if (m_bInitialized)
        return false;
    m_sLastError = "";
    m_pCallback = nullptr;
    m_pUserParam = nullptr;
    m_bInitialized = true;
    return true;
}

bool InterfaceManager::InitPostInterface()
{
    return m_bInitialized;
}

bool InterfaceManager::RegisterCallback(PFN_RefreshCallback<EIM_RefreshCode> pfnCallback, void* pUserParam)
{
    if (!m_bInitialized)
        return false;
    m_pCallback = pfnCallback;
    m_pUserParam = pUserParam;
    return true;
}

void InterfaceManager::Done()
{
    m_bInitialized = false;
}
