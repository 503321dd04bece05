#include "ProjectManager.h"

ProjectManager::ProjectManager() : m_bInitialised(false), m_pCallback(nullptr), m_pUserParam(nullptr), m_bTrackChanges(true) {}

ProjectManager::~ProjectManager()
{
    Done();
}

bool ProjectManager::Init(PFN_RefreshCallback<EPM_RefreshCode> pfnCallback, void* pUserParam)
{
    if (m_bInitialised)
        return false;
    m_sLastError = "";
    m_pCallback = pfnCallback;
    m_pUserParam = pUserParam;
    m_bTrackChanges = true;
    m_bInitialised = true;
    return true;
}

bool ProjectManager::Clear()
{
    if (!m_bInitialised)
        return false;
    m_sLastError = "";
    m_bTrackChanges = true;
    return true;
}

void ProjectManager::Done()
{
    m_bInitialised = false;
}
