#pragma once

#include "ESM_RefreshCode.h"
#include "ESM_SettingsType.h"

#include <string>

class MySettingsHelper;

typedef bool (*PFN_SettingsCallback)(void* pUserParam, ESM_RefreshCode eCode, void* pRecord);

// Owns this application's access to the shared settings database and hands
// out its settings records by type id once the interface exists.
class SettingsManager
{
public:
    SettingsManager();
    virtual ~SettingsManager();
    SettingsManager(const SettingsManager&) = delete;
    SettingsManager& operator=(const SettingsManager&) = delete;

    bool InitPreInterface(const std::string& appName, const std::string& appVersion, const std::string& dbPath,
                          const std::string& seedPath);
    bool RegisterCallback(PFN_SettingsCallback pfnCallback, void* pUserParam);
    bool InitPostInterface();
    void Done();
    bool Clear() { return m_bInitialized; }
    // The settings helper's text after a start: its failure, or the notice
    // that an unreadable file was moved aside; otherwise empty.
    const char* GetLastError() const { return m_sLastError.c_str(); }
    // The record object of a settings type, owned by the settings helper.
    bool GetInfo(ESM_SettingsType eType, void*& pOut);

private:
    template <class T> bool GetRecord(void*& pOut);

    bool m_bInitialized;
    bool m_bPreInitialized;
    std::string m_sLastError;
    PFN_SettingsCallback m_pfnCallback;
    void* m_pUserParam;
    bool m_bIsFromPreferencesOK;
    bool m_bIsFromModifiedDropdown;
    bool m_bIsFromSaveAs;
    MySettingsHelper* m_pSettingsHelper;
};
