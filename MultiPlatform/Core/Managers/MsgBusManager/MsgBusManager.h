#pragma once

#include "BusAdapter.h"
#include "ManagerCallbacks.h"

#include <list>
#include <string>

// A synchronous message bus. An inserted adapter belongs to the bus until it
// is ejected; all bus operations belong on one thread.
class MsgBusManager
{
public:
    MsgBusManager();
    virtual ~MsgBusManager();
    MsgBusManager(const MsgBusManager&) = delete;
    MsgBusManager& operator=(const MsgBusManager&) = delete;

    bool Init();
    bool InitPreInterface() { return Init(); }
    bool InitPostInterface() { return m_bInitialized; }
    bool Clear() { return m_bInitialized; }
    void Done();
    const char* GetLastError() const { return m_sLastError.c_str(); }
    bool RegisterCallback(PFN_RefreshCallback<int> pfnRefresh, void* pUserParam);

    // Keeps the list in ascending priority; equal priorities in insertion order.
    void InsertAdapter(BusAdapter* pAdapter);
    // Hands the adapter back to the caller; nothing when it is not inserted.
    void EjectAdapter(BusAdapter* pAdapter);
    // True when an adapter handled the message.
    bool SendMessage(const std::string& sName, int iValue1, int iValue2, int iValue3);

private:
    void DeleteAdapters();

    bool m_bInitialized;
    std::string m_sLastError;
    PFN_RefreshCallback<int> m_pfnRefresh;
    void* m_pUserParam;
    std::list<BusAdapter*> m_lAdapters;
};
