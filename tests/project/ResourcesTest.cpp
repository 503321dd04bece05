// Resource folders, library folders, colour-theme lists and the version.
#include "ProjectFixture.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace
{
// Sends the resource lookups to a folder the test fills itself, and works out where the user's
// library and the common folder lie, so the tests can state full paths.
class ResourcesTest : public ProjectTest
{
protected:
    // Runs before SetUp, so the variable is in place when the fixture's set-up begins.
    // XDG_DATA_HOME must have a value by then, because a std::string may not be built from a null
    // pointer.
    ResourcesTest()
    {
        m_sResources = m_env.Root() + "res/";
        m_env.SetVariable("LOOMWRIGHT_RESOURCES", m_sResources);
        const char* pszData = getenv("XDG_DATA_HOME");
        m_sLibrary = std::string(pszData) + "/Quenbrook Software/Loomwright/";
        m_sCommon = std::string(pszData) + "/Quenbrook Software/Common/";
    }

    std::string m_sResources;
    std::string m_sLibrary;
    std::string m_sCommon;
};

// stat follows links, so a link to a folder counts as a folder. A path that cannot be reached
// gives false.
bool IsFolder(const std::string& sPath)
{
    struct stat st;
    return stat(sPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Takes one slash out of the first pair until no pair is left: "a///b" becomes "a//b", then "a/b".
// Each round shortens the text, so the loop ends.
std::string Collapse(std::string sPath)
{
    size_t iAt;
    while ((iAt = sPath.find("//")) != std::string::npos)
        sPath.erase(iAt, 1);
    return sPath;
}

TEST_F(ResourcesTest, EveryGetterAnswersUnderTheResourcesAndTheLibrary)
{
    using Getter = bool (ProjectManager::*)(std::string&);
    // Name, method and expected path stand in one row, so a new getter needs one line here. The
    // name goes into the failure message, as a method pointer cannot be printed usefully.
    const struct
    {
        const char* pszName;
        Getter pGetter;
        std::string sExpected;
    } kCases[] = {
        {"GetBundleColorThemesFolder", &ProjectManager::GetBundleColorThemesFolder, m_sResources + "ColorSchemes/"},
        {"GetBundlePluginsFolder", &ProjectManager::GetBundlePluginsFolder, m_sResources + "Plugins/"},
        {"GetBundleSnippetsFolder", &ProjectManager::GetBundleSnippetsFolder, m_sResources + "Plugins/Snippets/"},
        {"GetBundleDailyTipsFolder", &ProjectManager::GetBundleDailyTipsFolder, m_sResources + "DailyTips/"},
        {"GetDailyTipsFile", &ProjectManager::GetDailyTipsFile, m_sResources + "DailyTips/TOTD_en.txt"},
        {"GetBundleShortCutsFolder", &ProjectManager::GetBundleShortCutsFolder, m_sResources + "ShortCuts/"},
        {"GetShortCutsFile", &ProjectManager::GetShortCutsFile, m_sResources + "ShortCuts/Shortcuts_en.txt"},
        {"GetBundleProjectThumbnailsFolder", &ProjectManager::GetBundleProjectThumbnailsFolder,
         m_sResources + "templates/projectthumbnails/"},
        {"GetDefaultProjectThumbnailFile", &ProjectManager::GetDefaultProjectThumbnailFile,
         m_sResources + "templates/projectthumbnails/DefaultProjectThumbnail.png"},
        {"GetBundleFileTemplatesFolder", &ProjectManager::GetBundleFileTemplatesFolder,
         m_sResources + "templates/filetemplates/"},
        {"GetBundleProjectTemplatesFolder", &ProjectManager::GetBundleProjectTemplatesFolder,
         m_sResources + "templates/projecttemplates/"},
        {"GetBundleSampleProjectTemplatesFolder", &ProjectManager::GetBundleSampleProjectTemplatesFolder,
         m_sResources + "templates/sampleprojecttemplates/"},
        {"GetBundleExampleFilesFolder", &ProjectManager::GetBundleExampleFilesFolder,
         m_sResources + "templates/examplefiles/"},
        {"GetUserLoomwrightFolder", &ProjectManager::GetUserLoomwrightFolder, m_sLibrary},
        {"GetUserColorThemesFolder", &ProjectManager::GetUserColorThemesFolder, m_sLibrary + "ColorSchemes/"},
        {"GetUserTemplatesFolder", &ProjectManager::GetUserTemplatesFolder, m_sLibrary + "templates/"},
        {"GetUserExampleFilesFolder", &ProjectManager::GetUserExampleFilesFolder, m_sLibrary + "templates/examplefiles/"},
        {"GetUserFileTemplatesFolder", &ProjectManager::GetUserFileTemplatesFolder,
         m_sLibrary + "templates/filetemplates/"},
        {"GetUserProjectTemplatesFolder", &ProjectManager::GetUserProjectTemplatesFolder,
         m_sLibrary + "templates/projecttemplates/"},
        {"GetUserProjectThumbnailsFolder", &ProjectManager::GetUserProjectThumbnailsFolder,
         m_sLibrary + "templates/projectthumbnails/"},
        {"GetUserPluginsFolder", &ProjectManager::GetUserPluginsFolder, m_sLibrary + "Plugins/"},
        {"GetUserSnippetsFolder", &ProjectManager::GetUserSnippetsFolder, m_sLibrary + "Plugins/Snippets/"},
        {"GetUserLogFolder", &ProjectManager::GetUserLogFolder, m_sLibrary + "Log/"},
        {"GetCommLogFile", &ProjectManager::GetCommLogFile, m_sLibrary + "Log/CommLogFile.txt"},
        {"GetUserCommonFolder", &ProjectManager::GetUserCommonFolder, m_sCommon},
        {"GetSharedSettingsFile", &ProjectManager::GetSharedSettingsFile, m_sCommon + "SharedSettings.qbs"},
    };
    // Before Init as well as after it.
    ProjectManager fresh;
    for (ProjectManager* pManager : {&fresh, &m_manager})
    {
        for (const auto& test : kCases)
        {
            std::string sValue;
            EXPECT_TRUE((pManager->*test.pGetter)(sValue)) << test.pszName;
            // Both sides are collapsed: a doubled slash names the same file, and the variables the
            // paths come from may or may not end in one.
            EXPECT_EQ(Collapse(test.sExpected), Collapse(sValue)) << test.pszName;
        }
    }
}

// The new-project dialog shows each shipped template with a picture of its
// own page, not the picture kept for templates without one.
TEST_F(ResourcesTest, EveryShippedProjectTemplateHasAPictureOfItsOwn)
{
    // Replaces the folder set in the constructor with the one that holds the shipped resources,
    // since the templates themselves are under test here.
    m_env.SetVariable("LOOMWRIGHT_RESOURCES", TestEnvironment::ResourcesFolder());
    std::string sFolder, sDefault;
    ASSERT_TRUE(m_manager.GetBundleProjectTemplatesFolder(sFolder));
    ASSERT_TRUE(m_manager.GetDefaultProjectThumbnailFile(sDefault));
    std::vector<SProjectTemplateInfo> vTemplates;
    ASSERT_TRUE(m_manager.StoreProjectTemplatesInfo(sFolder, vTemplates));
    // Without this an empty list would pass, as the loop would have nothing to check.
    ASSERT_FALSE(vTemplates.empty());
    for (const SProjectTemplateInfo& info : vTemplates)
    {
        EXPECT_NE(Collapse(sDefault), Collapse(info.sThumbnailPath)) << info.sTemplateName;
        EXPECT_TRUE(Exists(info.sThumbnailPath)) << info.sTemplateName;
    }
}

TEST_F(ResourcesTest, HelperProgramsAreFoundOrGiveAnEmptyPath)
{
    // The stale text shows that the path is emptied when the program is not found, and not just
    // left as it was.
    std::string sWget = "stale";
    bool bWget = m_manager.GetWgetExec(sWget);
    // The expected result is taken from the machine the test runs on, so the test holds with or
    // without wget installed.
    EXPECT_EQ(bWget, IsFolder("/usr/bin") && access("/usr/bin/wget", X_OK) == 0);
    EXPECT_EQ(bWget ? "/usr/bin/wget" : "", sWget);

    // The test program has no settings-transfer beside it unless the build
    // put one in its folder.
    std::string sTool = "stale";
    if (m_manager.GetImportExportExec(sTool))
        EXPECT_EQ(0, access(sTool.c_str(), X_OK));
    else
        EXPECT_EQ("", sTool);
}

TEST_F(ResourcesTest, StartUpCompletesAPartlyPresentLibrary)
{
    // The empty entry stands for the library folder itself. The first loop checks what the
    // fixture's own start has made, before anything is removed.
    const std::vector<std::string> kFolders = {"",
                                               "ColorSchemes/",
                                               "Log/",
                                               "Plugins/",
                                               "Plugins/Snippets/",
                                               "templates/",
                                               "templates/examplefiles/",
                                               "templates/filetemplates/",
                                               "templates/projecttemplates/",
                                               "templates/projectthumbnails/"};
    for (const std::string& sFolder : kFolders)
        EXPECT_TRUE(IsFolder(m_sLibrary + sFolder)) << sFolder;

    // A second start keeps what is there and makes what is missing.
    m_env.WriteFile(m_sLibrary.substr(m_env.Root().size()) + "ColorSchemes/Mine.lwct", "mine");
    // Removes a folder together with its subfolders, and then a single subfolder whose parent
    // stays, so the second start has to fill gaps at both depths.
    ASSERT_TRUE(RemoveTree(m_sLibrary + "templates"));
    ASSERT_TRUE(RemoveTree(m_sLibrary + "Plugins/Snippets"));
    ProjectManager second;
    ASSERT_TRUE(second.Init(nullptr, nullptr));
    for (const std::string& sFolder : kFolders)
        EXPECT_TRUE(IsFolder(m_sLibrary + sFolder)) << sFolder;
    EXPECT_EQ("mine", ReadFileText(m_sLibrary + "ColorSchemes/Mine.lwct"));
}

TEST_F(ResourcesTest, StartUpGoesOnWhenTheLibraryCannotBeMade)
{
    // A file where the product folder should be.
    ASSERT_TRUE(RemoveTree(m_sLibrary));
    // The extra 1 drops the trailing slash, so the path names a file. With root "/t/" and library
    // "/t/d/L/" this is substr(3, 7 - 3 - 1), which gives "d/L".
    m_env.WriteFile(m_sLibrary.substr(m_env.Root().size(), m_sLibrary.size() - m_env.Root().size() - 1), "x");
    ProjectManager second;
    // Init still returns true: a library that cannot be made does not stop the start, so later
    // code may not take its folders for granted.
    EXPECT_TRUE(second.Init(nullptr, nullptr));
    EXPECT_FALSE(IsFolder(m_sLibrary + "Log/"));
}

// Turns each theme into one line such as "Light bundle <path>", so that order, origin and path are
// compared together and a failure can be read.
std::vector<std::string> Listed(const std::vector<SColorThemeInfo>& vThemes)
{
    std::vector<std::string> vLines;
    for (const SColorThemeInfo& theme : vThemes)
        vLines.push_back(theme.sThemeName + (theme.bBundleTheme ? " bundle " : " user ") + theme.sPath);
    return vLines;
}

TEST_F(ResourcesTest, ColourThemesListTheBundleFirstThenTheUsersEachInNameOrder)
{
    const std::string sBundle = m_sResources + "ColorSchemes/";
    const std::string sUser = m_sLibrary + "ColorSchemes/";
    const std::string sUserRelative = sUser.substr(m_env.Root().size());
    m_env.WriteFile("res/ColorSchemes/Midnight.lwct", "m");
    m_env.WriteFile("res/ColorSchemes/Light.lwct", "l");
    m_env.WriteFile("res/ColorSchemes/.hidden.lwct", "h");
    m_env.WriteFile("res/ColorSchemes/notes", "n");
    // Three of these seven are themes: b, a and Light. The others have another ending, are hidden,
    // lack a name before the ending, or carry ".lwct" in the middle.
    for (const char* pszName : {"b.lwct", "notes.txt", "a.lwct", ".DS_Store", "Light.lwct", "lwct", "c.lwct.bak"})
        m_env.WriteFile(sUserRelative + pszName, "x");

    // Starts with an entry that must be gone afterwards, as the call replaces the list and does
    // not add to it.
    std::vector<SColorThemeInfo> vThemes = {{"stale", "stale", false}};
    ASSERT_TRUE(m_manager.GetColorThemes(vThemes));
    // Light appears twice, because a user theme neither hides nor replaces a bundle theme of the
    // same name. It also stands before a and b: capitals sort first.
    EXPECT_EQ((std::vector<std::string>{"Light bundle " + sBundle + "Light.lwct",
                                        "Midnight bundle " + sBundle + "Midnight.lwct",
                                        "Light user " + sUser + "Light.lwct", "a user " + sUser + "a.lwct",
                                        "b user " + sUser + "b.lwct"}),
              Listed(vThemes));

    std::vector<SColorThemeInfo> vBundleOnly;
    ASSERT_TRUE(m_manager.GetBundleColorThemes(vBundleOnly));
    EXPECT_EQ(2u, vBundleOnly.size());
}

TEST_F(ResourcesTest, BundleThemesAreKeptUntilClearWhileTheUsersAreReadAnew)
{
    const std::string sUser = m_sLibrary.substr(m_env.Root().size()) + "ColorSchemes/";
    // Must be there before the first call, since that call reads the bundle's themes and keeps
    // them.
    m_env.WriteFile("res/ColorSchemes/A.lwct", "a");
    std::vector<SColorThemeInfo> vThemes;
    m_manager.GetColorThemes(vThemes);
    ASSERT_EQ(1u, vThemes.size());

    m_env.WriteFile("res/ColorSchemes/B.lwct", "b");
    m_env.WriteFile(sUser + "U.lwct", "u");
    m_manager.GetColorThemes(vThemes);
    EXPECT_EQ(2u, vThemes.size()) << "the new user theme, not the new bundle theme";

    // Clear drops the kept bundle list, so the next call finds A, B and U: 3 instead of 2.
    ASSERT_TRUE(m_manager.Clear());
    m_manager.GetColorThemes(vThemes);
    EXPECT_EQ(3u, vThemes.size());
}

TEST_F(ResourcesTest, VersionIsSplitAtTheFirstDash)
{
    const struct
    {
        const char* pszText;
        const char* pszVersion;
        const char* pszBuild;
        int iBuild;
    } kCases[] = {
        {"2.1-345", "2.1", "345", 345},
        {"2.1", "2.1", "", 0},
        {"2.1-rc-7", "2.1", "rc-7", 0},
        {"3.0-12b", "3.0", "12b", 12},
        {"1.0-99999999999", "1.0", "99999999999", 2147483647},
        {"", "", "", 0},
    };
    for (const auto& test : kCases)
    {
        std::string sVersion, sBuild;
        ProjectManager::SplitAppVersion(test.pszText, sVersion, sBuild);
        EXPECT_EQ(test.pszVersion, sVersion) << test.pszText;
        EXPECT_EQ(test.pszBuild, sBuild) << test.pszText;
        EXPECT_EQ(test.iBuild, ProjectManager::BuildNumber(sBuild)) << test.pszText;
    }

    std::string sVersion, sBuild;
    int iBuild = -1;
    // The two overloads give the build as text and as a number. They must agree to the letter, so
    // the build in use has to be a plain positive number without leading zeros.
    ASSERT_TRUE(m_manager.GetAppVersion(sVersion, sBuild));
    ASSERT_TRUE(m_manager.GetAppVersion(sVersion, iBuild));
    EXPECT_EQ("2.0", sVersion);
    EXPECT_EQ(std::to_string(iBuild), sBuild);
    EXPECT_GT(iBuild, 0);
}
} // namespace
