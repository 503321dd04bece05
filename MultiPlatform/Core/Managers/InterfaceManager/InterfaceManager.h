#pragma once

#include "EIM_RefreshCode.h"
#include "EIM_TypeInfo.h"
#include "ManagerCallbacks.h"

#include <string>

// The platform-neutral model of the main window; reports through one refresh
// callback and never calls the interface itself.
class InterfaceManager
{
public:
    InterfaceManager();
    virtual ~InterfaceManager();
    InterfaceManager(const InterfaceManager&) = delete;
    InterfaceManager& operator=(const InterfaceManager&) = delete;

    bool InitPreInterface();
    bool InitPostInterface();
    bool RegisterCallback(PFN_RefreshCallback<EIM_RefreshCode> pfnCallback, void* pUserParam);
    void Done();
    bool Clear() { return m_bInitialized; }
    const char* GetLastError() const { return m_sLastError.c_str(); }

    bool GetInfo(EIM_TypeInfo eCode, int& iValue);

private:
    bool m_bInitialized;
    std::string m_sLastError;
    PFN_RefreshCallback<EIM_RefreshCode> m_pCallback;
    void* m_pUserParam;
};
