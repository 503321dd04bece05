#pragma once

#include "CoreFixture.h"
#include "SettingsManager.h"
#include "STMColor.h"

#include <map>
#include <string>
#include <vector>

class ExtraSettings;

// One settings report, deep-copied while its record was alive, as the
// interface copies what it keeps.
struct SSettingsReport
{
    int iCode = -1;
    SPreferences prefs;
    SShowSettingsAlert alert;
    SShowImportThemeDialog importDialog;
    SShowExportThemeDialog exportDialog;
    SExportThemeName exportName;
    std::string sText;
    bool bFlag = false;
    int iNumber = 0;
    std::map<int, std::vector<std::string>> mVimScheme;
    std::map<std::string, STMColor> mTMScheme;
};

// A started core with the real seed, the shipped themes and the built
// settings-transfer beside the test program; the settings manager reached
// directly, and its reports copied in order.
class SettingsManagerTest : public CoreTest
{
protected:
    void SetUp() override;

    SettingsManager& Manager();
    ExtraSettings& Extra();
    // The codes reported since the last ClearReports, 0 left out.
    std::vector<int> Codes() const;
    const SSettingsReport* Last(int iCode) const;
    void ClearReports() { m_vReports.clear(); }

    // The user's colour-theme folder, ending in "/".
    static std::string UserThemesFolder();
    static std::string ShippedTheme(const std::string& sName);
    // The list index of a theme path, -1 when it is not listed.
    static int ThemeIndex(const std::string& sPath);
    // Restarts the core on the same settings file.
    void Restart();

    std::vector<SSettingsReport> m_vReports;
};

// Bytes of a file, empty when it cannot be read.
std::string FileBytes(const std::string& sPath);
