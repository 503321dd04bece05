/*
 * Declares the single object through which the interface reads and changes settings. Control comes
 * in through the public operations and goes back through one callback that carries a code and a
 * record. The start has a fixed order: InitPreInterface, RegisterCallback, InitPostInterface;
 * GetInfo yields records only between the last of these and Done. The private members split the
 * work into preferences and themes, and both groups share the callback, the helpers and the last
 * error text.
 */
#pragma once

#include "ESM_RefreshCode.h"
#include "ESM_SettingsType.h"

#include "SPreferences.h"
#include "SSettingsCodeRecords.h"

#include <string>
#include <vector>

// Pointers and references are all this header needs of these types. A source file that deletes a
// helper must include its full class, or its destructor may not run.
class ExtraSettings;
class FileSystemHelper;
class MySettingsHelper;
class TextmateHelper;
class Vim2Sci;
struct SProcessResult;

// pUserParam is the pointer given at registration, passed back unchanged. pRecord's type depends
// on eCode, and it is null for ESM_Initialized.
typedef bool (*PFN_SettingsCallback)(void* pUserParam, ESM_RefreshCode eCode, void* pRecord);

// Owns this application's access to the shared settings database and hands
// out its settings records by type id once the interface exists.
class SettingsManager
{
public:
    SettingsManager();
    virtual ~SettingsManager();
    // A copy would delete the same helpers a second time.
    SettingsManager(const SettingsManager&) = delete;
    SettingsManager& operator=(const SettingsManager&) = delete;

    bool InitPreInterface(const std::string& appName, const std::string& appVersion, const std::string& dbPath,
                          const std::string& seedPath);
    // Refused before InitPreInterface has succeeded. Registering again replaces both pointers, and
    // a null callback silences the codes.
    bool RegisterCallback(PFN_SettingsCallback pfnCallback, void* pUserParam);
    bool InitPostInterface();
    void Done();
    // Changes nothing: it reports whether the manager is started.
    bool Clear() { return m_bInitialized; }
    // The settings helper's text after a start: its failure, or the notice
    // that an unreadable file was moved aside; otherwise empty.
    const char* GetLastError() const { return m_sLastError.c_str(); }
    // Where the start moved an unreadable settings file; empty when it did not.
    std::string GetMovedAsideSettingsFile() const;
    // The record object of a settings type, owned by the settings helper.
    bool GetInfo(ESM_SettingsType eType, void*& pOut);

    // Operations its binder forwards.
    bool OnPreferences(bool);
    bool SetPreferences(SPreferences*);
    bool SetPlaceholders(SPreferences*);
    // The flag asks for the open editors to be refreshed after the colours are stored.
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
    bool On_ET_NameMatchAppTheme_OK();
    bool SMT_DiscardModifications(bool);
    bool SMT_ResetToOriginal();
    bool SMT_SaveModifications(int, const std::string&, bool, bool, bool);
    bool SMT_CancelModifications(bool);
    bool PreferencesImportTheme(const std::string&, bool, bool);
    bool PreferencesExportTheme(const std::string&);

    // Tests run a tool of their choosing in place of the project manager's.
    void SetTransferToolForTests(const std::string& sPath) { m_sToolForTests = sPath; }

    static bool IsValidExtension(const std::string& sPath, const std::string& sExtension);
    static bool RemoveExtension(std::string& sName);
    static bool IsEmptyOrSpaces(const std::string& sText);
    static bool IsValidNameForFileSystem(const std::string& sName);

private:
    template <class T> bool GetRecord(void*& pOut);
    // Null when the manager is not started or has no such record, so callers test the result
    // before use.
    template <class T> T* Record(ESM_SettingsType eType);
    bool Send(ESM_RefreshCode eCode, void* pRecord);

    // Preferences.
    bool ReadProgramSettings(SPreferences& prefs);
    bool ReadEditorRecords(SPreferences& prefs);
    bool StoreProgramSettings(const SPreferences& prefs);
    // The three static helpers return true also when nothing had to be written.
    static bool StoreInt(ExtraSettings& extra, const char* pName, int iValue);
    static bool StoreText(ExtraSettings& extra, const char* pName, const std::string& sValue);
    static bool StoreLocation(ExtraSettings& extra, const std::string& sLocation);
    bool StoreEditorRecords(const SPreferences& prefs);
    bool StoreColors(const SPreferences& prefs);
    bool ReloadColors(SPreferences& prefs);

    // Themes.
    bool ImportThemeChecks();
    bool DoImportTheme();
    bool Treat_IT_WrongThemeFile();
    bool ExportThemeChecks();
    bool DoExportTheme();
    bool Treat_ET_FileNameIsEmpty();
    bool Treat_ET_NotValidFileName();
    bool Treat_ET_FileNameExistsInFS();
    bool Treat_ET_NameMatchAppTheme();
    bool Check_ET_NameMatchAppTheme();
    bool SendExportAnswered();
    bool ExportThemeTo(const std::string& sPath, int iInterfaceID);
    void MakeCurrentIfListed(const std::string& sPath);
    bool RunTransferTool(bool bImport, const std::string& sThemePath, SProcessResult& result);
    void ReportTransferFailure(bool bImport, const std::string& sThemePath, const SProcessResult& result,
                               int iInterfaceID);
    void SendAlert(int iInterfaceID, const wchar_t* pszMessage, const std::string& sInformative);

    // Opens GetInfo; set by InitPostInterface and cleared by Done.
    bool m_bInitialized;
    // Set once the database is open and the helpers exist.
    bool m_bPreInitialized;
    std::string m_sLastError;
    // Set and cleared together with m_pUserParam, which is meaningful only to this function.
    PFN_SettingsCallback m_pfnCallback;
    void* m_pUserParam;
    bool m_bIsFromPreferencesOK;
    bool m_bIsFromModifiedDropdown;
    bool m_bIsFromSaveAs;
    // The helper pointers are owned here. The records reached through GetInfo live in this one, so
    // it must outlast their use.
    MySettingsHelper* m_pSettingsHelper;
    FileSystemHelper* m_pFileSystemHelper;
    TextmateHelper* m_pTextmateHelper;
    int m_iImportInterfaceId;
    std::string m_sImportFile;
    int m_iExportInterfaceId;
    std::string m_sExportFileName;
    std::string m_sExportFolder;
    int m_iOverwriteAccepted;
    Vim2Sci* m_pVim2Sci;
    std::string m_sToolForTests;
};
