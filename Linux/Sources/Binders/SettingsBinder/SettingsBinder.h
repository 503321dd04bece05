/*
 * Declares the single access point to the settings manager, which the class holds by pointer from
 * a successful BeginInit until Done. Start-up has two steps here, InitPreInterface with its paths
 * and then InitPostInterface, while the plain Init is refused. Callers reach the manager through
 * the forwarders, and the manager reaches the interface through a static callback.
 */
#pragma once

#include "BaseBinders.h"
#include "SettingsManager.h"

#include <atomic>
#include <string>

// Owns the settings manager and hands out its settings records.
class SettingsBinder : public BaseBinders
{
public:
    static void CreateInstance();
    static SettingsBinder* GetThis();
    static void ReleaseInstance();
    static bool HasInstance();

    SettingsBinder();
    ~SettingsBinder() override;

    // Answers false because the settings cannot start without the application's name, version and
    // paths.
    bool Init() override { return false; }
    // Refused for the same reason. The overload with four strings below is the one that starts the
    // manager.
    bool InitPreInterface() override { return false; }
    bool InitPostInterface() override;
    bool InitPreInterface(const std::string& sAppName, const std::string& sAppVersion, const std::string& sDbPath,
                          const std::string& sSeedPath);
    void Done() override;
    bool Clear() override;

    // pRecord is both the place for the result and a reference, so no record is copied at this
    // level.
    bool GetInfo(ESM_SettingsType eType, void*& pRecord);
    // The manager itself, for code already on the main thread; null before
    // the start.
    SettingsManager* GetManager() { return m_pManager; }

    // Forwarders to the manager.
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
    bool On_ET_NameMatchAppTheme_OK();
    bool On_ET_FileNameExistsInFS_OK(bool, bool, bool, bool);
    bool SMT_DiscardModifications(bool);
    bool SMT_ResetToOriginal();
    bool SMT_SaveModifications(int, const std::string&, bool, bool, bool);
    bool SMT_CancelModifications(bool);
    bool PreferencesImportTheme(const std::string&, bool, bool);

    // Its parameters have to fit what the manager's RegisterCallback expects; pUserParam is the
    // binder itself.
    static bool ToInterfaceRefreshSettings(void* pUserParam, ESM_RefreshCode eCode, void* pRecord);

private:
    // Atomic, so the pointer can be read in one thread while another sets it. This covers the
    // pointer, not the work done on the object behind it.
    static std::atomic<SettingsBinder*> m_pThis;
    // A raw pointer: Done, also called by the destructor, hands it to DeleteManager.
    SettingsManager* m_pManager;
};
