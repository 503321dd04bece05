#pragma once

#include "BaseBinders.h"
#include "RemoteManager.h"

#include <atomic>
#include <string>

// Owns the remote publishing manager; it lives until the process ends.
class RemoteBinder : public BaseBinders
{
public:
    static void CreateInstance();
    static RemoteBinder* GetThis();
    static void ReleaseInstance();
    static bool HasInstance();

    RemoteBinder();
    ~RemoteBinder() override;

    bool Init() override;
    bool InitPreInterface() override { return false; }
    bool InitPostInterface() override { return false; }
    void Done() override;
    bool Clear() override;

    bool InitCommHelper();
    // Returns once no transfer thread is inside a callback any more.
    bool StopTransfers();

    static bool ToInterfaceRefreshRemote(void* pUserParam, EREM_RefreshCode eCode, void* pRecord);

private:
    static std::atomic<RemoteBinder*> m_pThis;
    RemoteManager* m_pManager;
};
