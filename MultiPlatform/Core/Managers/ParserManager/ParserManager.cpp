/*
 * Starts and stops a manager that only stores a callback. RegisterCallback is refused before Init,
 * and Init clears any earlier callback, so registration must follow each start.
 */
#include "ParserManager.h"

ParserManager::ParserManager() : m_bInitialized(false), m_pfnRefresh(nullptr), m_pUserParam(nullptr) {}

ParserManager::~ParserManager()
{
    Done();
}

bool ParserManager::Init()
{
    if (m_bInitialized)
        return false;
    m_sLastError = "";
    m_pfnRefresh = nullptr;
    m_pUserParam = nullptr;
    m_bInitialized = true;
    return true;
}

bool ParserManager::RegisterCallback(PFN_RefreshCallback<int> pfnRefresh, void* pUserParam)
{
    if (!m_bInitialized)
        return false;
    m_pfnRefresh = pfnRefresh;
    m_pUserParam = pUserParam;
    return true;
}
