#include "ProjectManager.h"

#include "MainThreadHop.h"

#include <cassert>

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
    // The model has no lock: it belongs to the main thread, and other
    // threads reach it only through the binder's hop.
    assert(MainThreadHop::IsMainThread() && "project model used off the main thread");
    if (m_pCallback == nullptr)
        return false;
    return m_pCallback(m_pUserParam, eCode, pRecord);
}
