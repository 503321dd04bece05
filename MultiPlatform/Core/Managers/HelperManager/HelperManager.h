#pragma once

#include "EHM_RefreshCode.h"
#include "ManagerCallbacks.h"

#include <string>

// Tags, snippets, insert helpers, dropped-item texts, daily tips and the
// interface texts.
class HelperManager
{
public:
    HelperManager();
    virtual ~HelperManager();
    HelperManager(const HelperManager&) = delete;
    HelperManager& operator=(const HelperManager&) = delete;

    bool InitPreInterface();
    bool RegisterCallback(PFN_RefreshCallback<EHM_RefreshCode> pfnRefresh, PFN_SettingsQueryCallback pfnSettings,
                          PFN_EditorCommandCallback pfnEditorCommand, void* pUserParam);
    bool InitPostInterface() { return m_bInitialized; }
    void Done();
    bool Clear() { return m_bInitialized; }
    const char* GetLastError() const { return m_sLastError.c_str(); }

private:
    bool m_bInitialized;
    std::string m_sLastError;
    PFN_RefreshCallback<EHM_RefreshCode> m_pfnRefresh;
    PFN_SettingsQueryCallback m_pfnSettings;
    PFN_EditorCommandCallback m_pfnEditorCommand;
    void* m_pUserParam;
};
