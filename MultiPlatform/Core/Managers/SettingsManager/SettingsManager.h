#pragma once

#include "ESM_RefreshCode.h"
#include "ESM_SettingsType.h"

#include "SPreferences.h"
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

    // Operations its binder forwards.
    bool OnPreferences(bool);
    bool SetPreferences(SPreferences*);
    bool SetPlaceholders(SPreferences*);
    bool SetColorPreferences(SPreferences*, bool);
    bool OnImportTheme(int);
    bool OnImportThemeDialogOK(const std::string&);
    bool OnParseColorScheme(std::string);
    bool On_IT_WrongThemeFile_OK();
    bool OnExportTheme(int, bool);
    bool OnExportThemeDialogOK(const std::string&, const std::string&, bool, bool, bool);
    bool On_ET_FileNameIsEmpty_OK();
    bool On_ET_NotValidFileName_OK();
    bool On_ET_FileNameExistsInFS_OK(bool, bool, bool, bool);
    bool SMT_DiscardModifications(bool);
    bool SMT_ResetToOriginal();
    bool SMT_SaveModifications(int, const std::string&, bool, bool, bool);
    bool SMT_CancelModifications(bool);
    bool PreferencesImportTheme(const std::string&, bool, bool);

private:
    // Answer of an operation that is not built yet.
    bool NotAvailableYet();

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
