#pragma once

#include "EREM_RefreshCode.h"
#include "ManagerCallbacks.h"

#include <string>

// Remote publishing: projects' publishing records and the running transfers.
// It lives until the process ends.
class RemoteManager
{
public:
    RemoteManager();
    virtual ~RemoteManager();
    RemoteManager(const RemoteManager&) = delete;
    RemoteManager& operator=(const RemoteManager&) = delete;

    bool Init();
    bool RegisterCallback(PFN_RefreshCallback<EREM_RefreshCode> pfnRefresh, void* pUserParam);
    void Done();
    bool Clear();
    const char* GetLastError() const { return m_sLastError.c_str(); }

    bool InitCommHelper();
    // Cancels every running transfer and returns once no transfer thread is
    // still inside one of its callbacks.
    bool StopTransfers();

private:
    bool m_bInitialized;
    std::string m_sLastError;
    PFN_RefreshCallback<EREM_RefreshCode> m_pfnRefresh;
    void* m_pUserParam;
};
