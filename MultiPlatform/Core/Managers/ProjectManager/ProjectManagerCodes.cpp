#include "ProjectManager.h"

bool ProjectManager::RegisterCallback(PFN_RefreshCallback<EPM_RefreshCode> pfnCallback, void* pUserParam)
{
    if (!m_bInitialised)
        return false;
    m_pCallback = pfnCallback;
    m_pUserParam = pUserParam;
    return true;
}

bool ProjectManager::SendToInterface(EPM_RefreshCode eCode, void* pRecord)
{
    if (m_pCallback == nullptr)
        return false;
    return m_pCallback(m_pUserParam, eCode, pRecord);
}
