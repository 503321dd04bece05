/*
 * Declares a manager that holds a started flag, an error text and a callback, and does no further
 * work.
 */
#pragma once

#include "ManagerCallbacks.h"

#include <string>

// A manager with a lifecycle and nothing to do yet.
class ParserManager
{
public:
    ParserManager();
    virtual ~ParserManager();
    ParserManager(const ParserManager&) = delete;
    ParserManager& operator=(const ParserManager&) = delete;

    bool Init();
    // Both phased starts answer false in any state and change nothing; Init alone starts this
    // manager.
    bool InitPreInterface() { return false; }
    bool InitPostInterface() { return false; }
    bool Clear() { return m_bInitialized; }
    // Lowers the flag only; the stored callback stays until the next Init resets it.
    void Done() { m_bInitialized = false; }
    const char* GetLastError() const { return m_sLastError.c_str(); }
    bool RegisterCallback(PFN_RefreshCallback<int> pfnRefresh, void* pUserParam);

private:
    bool m_bInitialized;
    std::string m_sLastError;
    PFN_RefreshCallback<int> m_pfnRefresh;
    void* m_pUserParam;
};
