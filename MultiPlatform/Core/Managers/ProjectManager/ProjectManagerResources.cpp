/*
 * Works out where the application's bundled resources and the user's own folders and files lie,
 * creates the user folders, lists the color themes and splits the version text. The path methods
 * build on one another by plain appending, so every folder they extend must end in a separator.
 * They return false when the base folder is not known, and a path they return does not mean that
 * the file exists. Bundled themes are kept in a member after the first successful listing, while
 * the user's themes are read from disk on each call.
 */
#include "ProjectManager.h"

#include "AppVersion.h"
#include "Paths/Paths.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <dirent.h>

namespace
{
const char* const kInterfaceLanguage = "en";
// The leading zero makes this octal, read, write and execute for owner, group and others; a
// decimal 777 would be octal 1411, a quite different mode.
const int kLibraryFolderMode = 0777;

// The comparison is exact, so "Dark.lwct" counts and "Dark.LWCT" does not. The size test comes
// first because the unsigned subtraction would wrap around for a text shorter than the extension.
bool HasThemeExtension(const std::string& sPath)
{
    static const std::string kExtension = ".lwct";
    return sPath.size() > kExtension.size() &&
           sPath.compare(sPath.size() - kExtension.size(), kExtension.size(), kExtension) == 0;
}

// The relative part is appended as it is and should end in a slash, as callers add file names
// directly behind it. On failure sFolder is left unchanged.
bool ResourcesSubFolder(const char* pszRelative, std::string& sFolder)
{
    std::string sRoot;
    if (!Paths::GetResourcesFolder(sRoot))
        return false;
    sFolder = sRoot + pszRelative;
    return true;
}

bool UserSubFolder(Paths::EPF_SubFolder eWhich, std::string& sFolder)
{
    return Paths::GetProductSubFolder(eWhich, sFolder);
}
} // namespace

bool ProjectManager::GetBundleColorThemesFolder(std::string& sFolder)
{
    return ResourcesSubFolder("ColorSchemes/", sFolder);
}

bool ProjectManager::GetBundlePluginsFolder(std::string& sFolder)
{
    return ResourcesSubFolder("Plugins/", sFolder);
}

// Snippets lie inside the plugins folder, so a change to that folder moves them too: the result is
// the resources folder plus "Plugins/Snippets/".
bool ProjectManager::GetBundleSnippetsFolder(std::string& sFolder)
{
    if (!GetBundlePluginsFolder(sFolder))
        return false;
    sFolder += "Snippets/";
    return true;
}

bool ProjectManager::GetBundleDailyTipsFolder(std::string& sFolder)
{
    return ResourcesSubFolder("DailyTips/", sFolder);
}

bool ProjectManager::GetDailyTipsFile(std::string& sPath)
{
    if (!GetBundleDailyTipsFolder(sPath))
        return false;
    // Gives "TOTD_en.txt" for the language "en". The first piece is made a std::string because two
    // plain character pointers cannot be joined with +.
    sPath += std::string("TOTD_") + kInterfaceLanguage + ".txt";
    return true;
}

bool ProjectManager::GetBundleShortCutsFolder(std::string& sFolder)
{
    return ResourcesSubFolder("ShortCuts/", sFolder);
}

bool ProjectManager::GetShortCutsFile(std::string& sPath)
{
    if (!GetBundleShortCutsFolder(sPath))
        return false;
    sPath += std::string("Shortcuts_") + kInterfaceLanguage + ".txt";
    return true;
}

bool ProjectManager::GetBundleProjectThumbnailsFolder(std::string& sFolder)
{
    return ResourcesSubFolder("templates/projectthumbnails/", sFolder);
}

bool ProjectManager::GetDefaultProjectThumbnailFile(std::string& sPath)
{
    if (!GetBundleProjectThumbnailsFolder(sPath))
        return false;
    sPath += "DefaultProjectThumbnail.png";
    return true;
}

bool ProjectManager::GetBundleFileTemplatesFolder(std::string& sFolder)
{
    return ResourcesSubFolder("templates/filetemplates/", sFolder);
}

bool ProjectManager::GetBundleProjectTemplatesFolder(std::string& sFolder)
{
    return ResourcesSubFolder("templates/projecttemplates/", sFolder);
}

bool ProjectManager::GetBundleSampleProjectTemplatesFolder(std::string& sFolder)
{
    return ResourcesSubFolder("templates/sampleprojecttemplates/", sFolder);
}

bool ProjectManager::GetBundleExampleFilesFolder(std::string& sFolder)
{
    return ResourcesSubFolder("templates/examplefiles/", sFolder);
}

// A program that is not there gives an empty path.
bool ProjectManager::GetImportExportExec(std::string& sPath)
{
    sPath.clear();
    // The lookup writes into a local, so whatever it may leave there on failure does not reach
    // sPath, which stays empty.
    std::string sFound;
    if (!Paths::GetToolPath("settings-transfer", sFound))
        return false;
    sPath = sFound;
    return true;
}

bool ProjectManager::GetWgetExec(std::string& sPath)
{
    sPath.clear();
    std::string sFound;
    if (!Paths::GetWgetPath(sFound))
        return false;
    sPath = sFound;
    return true;
}

bool ProjectManager::GetUserLoomwrightFolder(std::string& sFolder)
{
    return Paths::GetProductFolder(sFolder);
}

bool ProjectManager::GetUserColorThemesFolder(std::string& sFolder)
{
    return UserSubFolder(Paths::EPF_ColorSchemes, sFolder);
}

bool ProjectManager::GetUserTemplatesFolder(std::string& sFolder)
{
    return UserSubFolder(Paths::EPF_Templates, sFolder);
}

bool ProjectManager::GetUserExampleFilesFolder(std::string& sFolder)
{
    return UserSubFolder(Paths::EPF_ExampleFiles, sFolder);
}

bool ProjectManager::GetUserFileTemplatesFolder(std::string& sFolder)
{
    return UserSubFolder(Paths::EPF_FileTemplates, sFolder);
}

bool ProjectManager::GetUserProjectTemplatesFolder(std::string& sFolder)
{
    return UserSubFolder(Paths::EPF_ProjectTemplates, sFolder);
}

bool ProjectManager::GetUserProjectThumbnailsFolder(std::string& sFolder)
{
    return UserSubFolder(Paths::EPF_ProjectThumbnails, sFolder);
}

bool ProjectManager::GetUserPluginsFolder(std::string& sFolder)
{
    return UserSubFolder(Paths::EPF_Plugins, sFolder);
}

bool ProjectManager::GetUserSnippetsFolder(std::string& sFolder)
{
    return UserSubFolder(Paths::EPF_Snippets, sFolder);
}

bool ProjectManager::GetUserLogFolder(std::string& sFolder)
{
    return UserSubFolder(Paths::EPF_Log, sFolder);
}

bool ProjectManager::GetCommLogFile(std::string& sPath)
{
    if (!GetUserLogFolder(sPath))
        return false;
    sPath += "CommLogFile.txt";
    return true;
}

bool ProjectManager::GetUserCommonFolder(std::string& sFolder)
{
    return Paths::GetCommonFolder(sFolder);
}

// Lies in the common folder and not in the product folder that holds the other user files.
bool ProjectManager::GetSharedSettingsFile(std::string& sPath)
{
    if (!GetUserCommonFolder(sPath))
        return false;
    sPath += "SharedSettings.qbs";
    return true;
}

// Creates the product folder and its subfolders. The result is true in every case, even without a
// file system helper, so it says nothing about whether the folders exist.
bool ProjectManager::CheckLibraryLoomwrightStructure()
{
    if (!m_pFileSystemHelper)
        return true;
    // The first slot is the product folder itself, ahead of its subfolders, because the loop below
    // creates them in list order.
    std::vector<std::string> vFolders(1);
    GetUserLoomwrightFolder(vFolders[0]);
    for (Paths::EPF_SubFolder eWhich :
         {Paths::EPF_ColorSchemes, Paths::EPF_Log, Paths::EPF_Plugins, Paths::EPF_Snippets, Paths::EPF_Templates,
          Paths::EPF_ExampleFiles, Paths::EPF_FileTemplates, Paths::EPF_ProjectTemplates, Paths::EPF_ProjectThumbnails})
    {
        vFolders.emplace_back();
        UserSubFolder(eWhich, vFolders.back());
    }
    // A folder that exists already, or cannot be made, is left as it is.
    for (const std::string& sFolder : vFolders)
    {
        // The lookups above are not tested one by one; a slot still empty after its lookup is
        // passed over here.
        if (!sFolder.empty())
            m_pFileSystemHelper->CreateFolder(sFolder, kLibraryFolderMode);
    }
    return true;
}

// Appends to vNames without clearing it, in whatever order the system lists the folder. Entries
// are not tested for their kind, so subfolders are listed too. False means the folder could not be
// opened.
bool ProjectManager::GetFilesInFolder(std::string sFolder, std::vector<std::string>& vNames, bool bFullPaths,
                                      bool bKeepExtensions)
{
    AddPathTerminator(sFolder);
    DIR* pDir = opendir(sFolder.c_str());
    if (pDir == nullptr)
        return false;
    while (const dirent* pEntry = readdir(pDir))
    {
        // Copied at once, because the next readdir call may overwrite the entry.
        std::string sName = pEntry->d_name;
        // Leaves out "." and ".." together with hidden entries. It also means a later dot is not
        // the first character, so cutting the extension cannot leave an empty name.
        if (sName.empty() || sName[0] == '.')
            continue;
        // Searched in the bare name, before the folder is put in front, so a dot in a folder name
        // does no harm. Only the last extension goes: "a.tar.gz" becomes "a.tar".
        size_t iDot = sName.rfind('.');
        if (!bKeepExtensions && iDot != std::string::npos)
            sName.erase(iDot);
        vNames.push_back(bFullPaths ? sFolder + sName : sName);
    }
    closedir(pDir);
    return true;
}

// Appends to vThemes, which lets GetColorThemes put the user's themes behind the bundled ones. A
// folder that cannot be opened adds nothing and the result is still true.
bool ProjectManager::StoreColorThemesInfo(const std::string& sFolder, std::vector<SColorThemeInfo>& vThemes,
                                          bool bBundleTheme)
{
    // The stored current theme is an index into this list: only theme files
    // count, in name order, so a stray file or the folder's own order never
    // shifts it.
    std::vector<std::string> vPaths;
    GetFilesInFolder(sFolder, vPaths, true, true);
    // Compares character codes of the full paths, extension included: "Zebra.lwct" comes before
    // "apple.lwct", and "Dark 2.lwct" before "Dark.lwct" because a space sorts before a dot.
    // Another sort rule would change the stored indexes.
    std::sort(vPaths.begin(), vPaths.end());
    for (const std::string& sPath : vPaths)
    {
        if (!HasThemeExtension(sPath))
            continue;
        SColorThemeInfo theme;
        GetFileNameNoExtensionFromPath(sPath, theme.sThemeName);
        theme.sPath = sPath;
        theme.bBundleTheme = bBundleTheme;
        vThemes.push_back(theme);
    }
    return true;
}

bool ProjectManager::GetBundleColorThemes(std::vector<SColorThemeInfo>& vThemes)
{
    vThemes.clear();
    // An empty list counts as not yet read, so a failed or empty listing is tried again on the
    // next call. Once filled, it is not read from disk again here.
    if (m_vBundleColorThemes.empty())
    {
        std::string sFolder;
        if (GetBundleColorThemesFolder(sFolder))
            StoreColorThemesInfo(sFolder, m_vBundleColorThemes, true);
    }
    vThemes = m_vBundleColorThemes;
    return true;
}

// Bundled themes come first, so the user's files cannot shift their indexes. With 3 bundled themes
// the user's first one has index 3, and adding a user theme can move only other user themes.
bool ProjectManager::GetColorThemes(std::vector<SColorThemeInfo>& vThemes)
{
    GetBundleColorThemes(vThemes);
    std::string sFolder;
    if (GetUserColorThemesFolder(sFolder))
        StoreColorThemesInfo(sFolder, vThemes, false);
    return true;
}

void ProjectManager::SplitAppVersion(const std::string& sText, std::string& sVersion, std::string& sBuild)
{
    // Splits at the first dash: "2.1-345" gives "2.1" and "345", and "2.1-beta-3" gives the build
    // "beta-3". Without a dash the whole text is the version and the build is empty.
    size_t iDash = sText.find('-');
    sVersion = sText.substr(0, iDash);
    sBuild = iDash == std::string::npos ? std::string() : sText.substr(iDash + 1);
}

// The leading number of the text, 0 when there is none; held to the range of int.
int ProjectManager::BuildNumber(const std::string& sBuild)
{
    // Reading stops at the first character that is no digit, so "345b" gives 345 and "beta" gives
    // 0. Where long is wider than int, "3000000000" is cut to 2147483647 below; where both are
    // equally wide, strtol itself stops at the limit.
    long lValue = std::strtol(sBuild.c_str(), nullptr, 10);
    if (lValue > INT_MAX)
        return INT_MAX;
    if (lValue < INT_MIN)
        return INT_MIN;
    return static_cast<int>(lValue);
}

bool ProjectManager::GetAppVersion(std::string& sVersion, std::string& sBuild)
{
    SplitAppVersion(LW_APP_VERSION, sVersion, sBuild);
    return true;
}

bool ProjectManager::GetAppVersion(std::string& sVersion, int& iBuild)
{
    std::string sBuild;
    // The string type of sBuild selects the other overload, so this is not a call to itself. A
    // version text without a build part ends as build 0.
    GetAppVersion(sVersion, sBuild);
    iBuild = BuildNumber(sBuild);
    return true;
}
