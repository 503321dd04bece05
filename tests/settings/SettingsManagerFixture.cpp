/*
 * Starts the core for settings tests and turns its refresh callbacks into a list of reports that
 * tests can inspect later. SetUp installs the callback before starting the core. From then on each
 * settings report is copied into m_vReports as it arrives, and Codes and Last read from that list.
 * The other helpers reach the live manager and the colour themes through the binders, so they need
 * a started core.
 */
#include "SettingsManagerFixture.h"

#include "ExtraSettings.h"
#include "ProjectBinder.h"
#include "SettingsBinder.h"

#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace
{
// The code alone decides what type the untyped record is cast to, so each case has to match what
// the manager sends with that code. A null record leaves the report at its defaults, and codes
// without a case are recorded without data.
void CopyRecord(int iCode, void* pRecord, SSettingsReport& report)
{
    if (pRecord == nullptr)
        return;
    switch (iCode)
    {
    case ESM_ShowPreferences:
    case ESM_ReloadPreferences:
        report.prefs = *static_cast<SPreferences*>(pRecord);
        break;
    case ESM_ShowImportThemeDialog:
        report.importDialog = *static_cast<SShowImportThemeDialog*>(pRecord);
        break;
    case ESM_ShowExportThemeDialog:
        report.exportDialog = *static_cast<SShowExportThemeDialog*>(pRecord);
        break;
    case ESM_IT_WrongThemeFile:
    case ESM_ET_FileNameIsEmpty:
    case ESM_ET_NotValidFileName:
    case ESM_ET_FileNameExistsInFS:
    case ESM_ShowSettingsAlert:
        report.alert = *static_cast<SShowSettingsAlert*>(pRecord);
        break;
    case ESM_ET_NameMatchAppTheme:
        report.exportName = *static_cast<SExportThemeName*>(pRecord);
        break;
    case ESM_IT_WrongThemeFileAnswered:
    case ESM_ET_AlertAnswered:
        report.iNumber = *static_cast<int*>(pRecord);
        break;
    case ESM_SetThemeAfterExport:
        report.sText = *static_cast<std::string*>(pRecord);
        break;
    case ESM_ThemeExported:
    case ESM_DiscardThemeModifications:
    case ESM_CancelThemeModifications:
        report.bFlag = *static_cast<bool*>(pRecord);
        break;
    case ESM_LoadVimColorScheme:
        report.mVimScheme = *static_cast<std::map<int, std::vector<std::string>>*>(pRecord);
        break;
    case ESM_LoadTMColorScheme:
        report.mTMScheme = *static_cast<std::map<std::string, STMColor>*>(pRecord);
        break;
    default:
        break;
    }
}
} // namespace

void SettingsManagerTest::SetUp()
{
    // The record is copied during the callback because the pointer need not stay valid afterwards.
    // Reports from other managers and ESM_Initialized are left out, so the list starts with what a
    // test causes.
    m_recorder.m_fnOnRefresh = [this](RecordingAppController::EManager eManager, int iCode, void* pRecord)
    {
        if (eManager != RecordingAppController::Settings || iCode == ESM_Initialized)
            return;
        SSettingsReport report;
        report.iCode = iCode;
        CopyRecord(iCode, pRecord, report);
        m_vReports.push_back(report);
    };
    ASSERT_TRUE(StartCore(m_recorder));
    ASSERT_NE(nullptr, SettingsBinder::GetThis()->GetManager());
    // The folder's path comes from ProjectBinder, so this has to follow the start. The result is
    // ignored because the folder may already exist.
    mkdir(UserThemesFolder().c_str(), 0700);
}

// Looked up at each call, so it follows the manager across Restart. A reference kept from before a
// restart must not be used.
SettingsManager& SettingsManagerTest::Manager()
{
    return *SettingsBinder::GetThis()->GetManager();
}

ExtraSettings& SettingsManagerTest::Extra()
{
    // GetInfo hands back the manager's object through this untyped pointer. It is used in place
    // and not copied, so changes made through it act on the running core.
    void* pRecord = nullptr;
    Manager().GetInfo(ESM_ExtraSettings, pRecord);
    return *static_cast<ExtraSettings*>(pRecord);
}

std::vector<int> SettingsManagerTest::Codes() const
{
    std::vector<int> vCodes;
    for (const SSettingsReport& report : m_vReports)
        vCodes.push_back(report.iCode);
    return vCodes;
}

const SSettingsReport* SettingsManagerTest::Last(int iCode) const
{
    // Searched from the back to find the newest report with this code. The pointer leads into
    // m_vReports, so the next report or ClearReports can invalidate it.
    for (auto it = m_vReports.rbegin(); it != m_vReports.rend(); ++it)
    {
        if (it->iCode == iCode)
            return &*it;
    }
    return nullptr;
}

std::string SettingsManagerTest::UserThemesFolder()
{
    std::string sFolder;
    ProjectBinder::GetThis()->GetUserColorThemesFolder(sFolder);
    // An empty answer stays empty, since adding the slash would turn it into the root folder.
    if (!sFolder.empty() && sFolder.back() != '/')
        sFolder += '/';
    return sFolder;
}

std::string SettingsManagerTest::ShippedTheme(const std::string& sName)
{
    return TestEnvironment::ResourcesFolder() + "ColorSchemes/" + sName + ".lwct";
}

int SettingsManagerTest::ThemeIndex(const std::string& sPath)
{
    std::vector<SColorThemeInfo> vThemes;
    // The list is fetched anew for each call, and an index is good until the list changes. Paths
    // are compared as exact text.
    ProjectBinder::GetThis()->GetColorThemes(vThemes);
    for (size_t i = 0; i < vThemes.size(); ++i)
    {
        if (vThemes[i].sPath == sPath)
            return static_cast<int>(i);
    }
    return -1;
}

void SettingsManagerTest::Restart()
{
    ReleaseAllBinders();
    ASSERT_TRUE(StartCore(m_recorder));
    // Cleared after the start, so reports sent while the core comes up are dropped and the next
    // Codes begins empty. The callback from SetUp stays in place on m_recorder.
    m_vReports.clear();
}

std::string FileBytes(const std::string& sPath)
{
    std::ifstream file(sPath, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}
