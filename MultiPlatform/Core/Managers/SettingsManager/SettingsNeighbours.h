#pragma once

#include "SColorThemeInfo.h"

#include <string>
#include <vector>

// Every call the settings manager makes to another binder. Each answers
// false, leaving its outputs alone, while that binder does not exist.
class SettingsNeighbours
{
public:
    static bool GetColorThemes(std::vector<SColorThemeInfo>& vThemes);
    static bool GetBundleColorThemes(std::vector<SColorThemeInfo>& vThemes);
    static bool GetUserColorThemesFolder(std::string& sFolder);
    static bool GetImportExportExec(std::string& sPath);
    static bool GetSharedSettingsFile(std::string& sPath);
    static bool GetDefaultLocation(std::string& sLocation);
    static bool SelectShowCurrentFile();
    static bool RefreshAllEditorSettings();
    static bool SetFavoriteBrowser(int iIndex);
};
