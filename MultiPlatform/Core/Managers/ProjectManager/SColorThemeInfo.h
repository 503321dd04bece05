#pragma once

#include <string>

// One colour-theme file of the application's or the user's theme folder.
struct SColorThemeInfo
{
    std::string sThemeName;
    std::string sPath;
    bool bBundleTheme = false;
};
