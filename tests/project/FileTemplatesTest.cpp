// File templates: listing, lookup, writing new files and placeholders.
#include "ExtraSettings.h"
#include "ProjectFixture.h"
#include "SettingsManager.h"

#include <algorithm>
#include <ctime>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace
{
// Wraps the given elements in the root element that a file template needs. The tests write such
// texts into a bundle and a user folder under a temporary root, then let the manager list them,
// find them by name or create new files from them. Flags() builds templates for the listing, and
// SetPlaceholders() stores the user's own replacements in the settings record that the manager
// reads. The fixture has to set its environment variables first, because the folder paths and the
// local time depend on them.
std::string FileTemplate(const std::string& sInner)
{
    return "<?xml version=\"1.0\" ?>\n<loomwrightfile>\n" + sInner + "\n</loomwrightfile>\n";
}

// The flags are passed as text and not as bool, so that a test can also write spellings the
// manager must not accept.
std::string Flags(const std::string& sExtension, const std::string& sDefault, const std::string& sMain)
{
    return FileTemplate("<extension>" + sExtension + "</extension><isdefaulttemplateforitsextension>" + sDefault +
                        "</isdefaulttemplateforitsextension><ismaintemplate>" + sMain + "</ismaintemplate>");
}

class FileTemplatesTest : public ProjectTest
{
protected:
    // UTC fixes the local time, so that a given clock value gives the same text on every machine.
    // Bundle() writes below res/, so the resources variable has to be set before m_sBundle is
    // fetched.
    FileTemplatesTest()
    {
        m_env.SetVariable("LOOMWRIGHT_RESOURCES", m_env.Root() + "res/");
        m_env.SetVariable("TZ", std::string("UTC"));
        tzset();
        m_manager.GetBundleFileTemplatesFolder(m_sBundle);
        m_manager.GetUserFileTemplatesFolder(m_sUser);
        m_manager.CreateFirstInterface();
        m_iProject = m_build.Project(0, "Site");
    }

    void Bundle(const std::string& sName, const std::string& sText) { m_env.WriteFile("res/templates/filetemplates/" + sName, sText); }
    void User(const std::string& sName, const std::string& sText)
    {
        // WriteFile takes a path relative to the root, while m_sUser is absolute. Cutting off the
        // root's length works because the user folder lies below it.
        m_env.WriteFile(m_sUser.substr(m_env.Root().size()) + sName, sText);
    }
    // A failed assertion leaves only this helper, and the calling test runs on with the old
    // setting.
    void SetPlaceholders(const std::string& sValue)
    {
        void* pRecord = nullptr;
        ASSERT_TRUE(m_pNeighbours->Settings()->GetInfo(ESM_ExtraSettings, pRecord));
        ASSERT_TRUE(static_cast<ExtraSettings*>(pRecord)->SetProgramSetting("Placeholders", sValue, EDT_String));
    }

    std::string m_sBundle;
    std::string m_sUser;
    int m_iProject = -1;
};

TEST_F(FileTemplatesTest, MainIndexCountsOverBundleThenUserTemplates)
{
    for (int i = 1; i <= 5; ++i)
        Bundle("B" + std::to_string(i) + ".xml", Flags(".b", "FALSE", i == 3 ? "TRUE" : "FALSE"));
    User("U1.xml", Flags(".u", "TRUE", "FALSE"));
    User("U2.xml", Flags(".u", "TRUE", "TRUE"));

    std::vector<STemplateInfo> vTemplates;
    int iMain = -1;
    ASSERT_TRUE(m_manager.StoreFileTemplatesInfo(m_sBundle, vTemplates, iMain));
    ASSERT_EQ(5u, vTemplates.size());
    // The index is used to look up the name because the order in which a folder is read is not
    // fixed. Only B3 carries the main flag.
    EXPECT_EQ("B3", vTemplates[iMain].sTemplateName);
    ASSERT_TRUE(m_manager.StoreFileTemplatesInfo(m_sUser, vTemplates, iMain));
    ASSERT_EQ(7u, vTemplates.size());
    EXPECT_EQ("U2", vTemplates[iMain].sTemplateName);
    // The second call appends to the same vector. The bundle's five entries keep positions 0 to 4,
    // so the index of a user template is at least 5, and U2 replaces B3 as the main one.
    EXPECT_GE(iMain, 5);
    EXPECT_EQ(".u", vTemplates[iMain].sExtension);
    EXPECT_TRUE(vTemplates[iMain].bDefaultForExtension);

    // A folder that cannot be opened changes nothing.
    EXPECT_FALSE(m_manager.StoreFileTemplatesInfo(m_env.Root() + "none/", vTemplates, iMain));
    EXPECT_EQ(7u, vTemplates.size());
}

TEST_F(FileTemplatesTest, ListingTakesEveryVisibleEntryAndOnlyExactTrue)
{
    // The name is the file name up to its last dot, so a.b.xml becomes "a.b". Files that are not
    // XML or have another root are still listed, with no extension and no flag. Only "TRUE" in
    // capitals sets a flag.
    const struct
    {
        const char* pszFile;
        std::string sText;
        const char* pszName;
        const char* pszExtension;
        bool bDefault;
    } kCases[] = {
        {"Exact.xml", Flags(".html", "TRUE", "FALSE"), "Exact", ".html", true},
        {"Lower.xml", Flags(".css", "true", "FALSE"), "Lower", ".css", false},
        {"Yes.xml", Flags("js", "yes", "FALSE"), "Yes", "js", false},
        {"a.b.xml", FileTemplate("<description>x</description>"), "a.b", "", false},
        {"readme.txt", "not xml <", "readme", "", false},
        {"Other.xml", "<?xml version=\"1.0\" ?><other><extension>.x</extension></other>", "Other", "", false},
    };
    for (const auto& test : kCases)
        Bundle(test.pszFile, test.sText);
    // The hidden file claims to be the main template. If it were read, the index would not stay at
    // -1.
    Bundle(".hidden.xml", Flags(".h", "TRUE", "TRUE"));

    std::vector<STemplateInfo> vTemplates;
    int iMain = -1;
    ASSERT_TRUE(m_manager.StoreFileTemplatesInfo(m_sBundle, vTemplates, iMain));
    EXPECT_EQ(-1, iMain);
    ASSERT_EQ(std::size(kCases), vTemplates.size());
    for (const auto& test : kCases)
    {
        auto found = std::find_if(vTemplates.begin(), vTemplates.end(),
                                  [&](const STemplateInfo& info) { return info.sTemplateName == test.pszName; });
        ASSERT_NE(vTemplates.end(), found) << test.pszFile;
        EXPECT_EQ(test.pszExtension, found->sExtension) << test.pszFile;
        EXPECT_EQ(test.bDefault, found->bDefaultForExtension) << test.pszFile;
    }
    // Starting from true shows that a missing flag is written as false and the old value is not
    // kept.
    bool bFlag = true;
    EXPECT_FALSE(m_manager.GetFileTemplateMainTemplateFlag(m_sBundle + "a.b.xml", bFlag));
    EXPECT_FALSE(bFlag);
}

// The tm fields count years from 1900 and months from 0, so March 2024 is stored as 124 and 2.
// timegm reads them as UTC, whatever time zone is set.
std::time_t Utc(int iYear, int iMonth, int iDay, int iHour, int iMinute, int iSecond)
{
    std::tm when = {};
    when.tm_year = iYear - 1900;
    when.tm_mon = iMonth - 1;
    when.tm_mday = iDay;
    when.tm_hour = iHour;
    when.tm_min = iMinute;
    when.tm_sec = iSecond;
    return timegm(&when);
}

TEST_F(FileTemplatesTest, PlaceholdersAreFilledOnceEachInListOrder)
{
    const int iNamed = m_build.Project(0, "P%FILEPATH%");
    const struct
    {
        std::time_t tNow;
        // The value -2 picks the fixture's project when the row is run. Project 0 is the internal
        // one and 99 does not exist; both give "No Project".
        int iProject;
        const char* pszSetting;
        const char* pszText;
        const char* pszExpected;
    } kCases[] = {
        {Utc(2024, 3, 5, 9, 7, 3), -2, "", "%NOW%|%TODAY%|%TODAY%", "05/03/2024 - 09:07:03|05/03/2024|%TODAY%"},
        {Utc(2024, 12, 25, 21, 30, 0), -2, "", "%NOW%", "25/12/2024 - 21:30:00"},
        {0, -2, "%a%:::1;;;%b%:::2", "%b%%a%%a%", "21%a%"},
        {0, -2, "%x%", "A%x%B%x%", "AB%x%"},
        {0, -2, ":::front;;;%y%:::z", "T%y%", "Tz"},
        {0, -2, "%TODAY%:::again", "%TODAY% %TODAY%", "01/01/1970 again"},
        {0, -2, "", "%PROJECT%", "Site"},
        {0, 0, "", "%PROJECT%", "No Project"},
        {0, 99, "", "%PROJECT%", "No Project"},
        {0, iNamed, "", "%PROJECT% %FILEPATH%", "P/w/new.txt %FILEPATH%"},
    };
    for (const auto& test : kCases)
    {
        SetPlaceholders(test.pszSetting);
        const std::time_t tNow = test.tNow;
        int iCalls = 0;
        m_manager.SetClock([tNow, &iCalls] { ++iCalls; return tNow; });
        std::string sText = test.pszText;
        m_manager.ManageFileTemplatePlaceHolders(0, test.iProject == -2 ? m_iProject : test.iProject, "/w/new.txt",
                                                 sText);
        EXPECT_EQ(test.pszExpected, sText) << test.pszText << " with " << test.pszSetting;
        // The clock is read once per call, even for a text without a date, so %NOW% and %TODAY%
        // cannot fall on two different days.
        EXPECT_EQ(1, iCalls);
    }
}

TEST_F(FileTemplatesTest, NewFilesAreWrittenOnlyFromRealTemplates)
{
    m_manager.SetClock([] { return Utc(2024, 3, 5, 9, 7, 3); });
    // CDATA keeps line breaks and indentation. In the plain content below, each run of white space
    // shrinks to one space and both ends are trimmed.
    Bundle("Cdata.xml", FileTemplate("<content><![CDATA[line 1\n  line 2 %TODAY%\n]]></content>"));
    Bundle("Plain.xml", FileTemplate("<content>\n  first line\n     second   line\n</content>"));
    Bundle("Empty.xml", FileTemplate("<content></content>"));
    Bundle("NoContent.xml", FileTemplate("<description>d</description>"));
    // This is well-formed XML with a content element. Only the name of its root keeps it from
    // being used.
    Bundle("WrongRoot.xml", "<?xml version=\"1.0\" ?><loomwrightproject><content>x</content></loomwrightproject>");
    Bundle("Broken.xml", "<loomwrightfile><content>");
    Bundle("Mine.xml", FileTemplate("<content>bundle</content>"));
    User("Mine.xml", FileTemplate("<content>user</content>"));

    const std::string sFolder = m_env.Root() + "site/";
    // The target folder has to exist beforehand: the last row shows that the manager does not
    // create missing folders for a new file.
    mkdir(sFolder.c_str(), 0755);
    const struct
    {
        const char* pszTemplate;
        const char* pszFile;
        bool bResult;
        // An empty string is a different case: the file has to exist with nothing in it, as for a
        // template that has no content element.
        const char* pszText; // null: no file
    } kCases[] = {
        {"Cdata", "a.txt", true, "line 1\n  line 2 05/03/2024\n"},
        {"Plain", "b.txt", true, "first line second line"},
        {"Empty", "c.txt", true, ""},
        {"NoContent", "d.txt", true, ""},
        {"WrongRoot", "e.txt", false, nullptr},
        {"Broken", "f.txt", false, nullptr},
        {"Missing", "g.txt", false, nullptr},
        {"Mine", "h.txt", true, "user"},
        {"Cdata", "no/such/folder/i.txt", false, nullptr},
    };
    for (const auto& test : kCases)
    {
        const std::string sPath = sFolder + test.pszFile;
        EXPECT_EQ(test.bResult, m_manager.CreateFileFromTemplate(0, m_iProject, sPath, test.pszTemplate))
            << test.pszTemplate;
        EXPECT_EQ(test.pszText != nullptr, Exists(sPath)) << test.pszTemplate;
        if (test.pszText != nullptr)
        {
            EXPECT_EQ(test.pszText, ReadFileText(sPath)) << test.pszTemplate;
        }
    }
}

TEST_F(FileTemplatesTest, UserTemplateHidesTheBundleOne)
{
    Bundle("Mine.xml", FileTemplate("<content>bundle</content>"));
    Bundle("Only.xml", FileTemplate("<content>only</content>"));
    User("Mine.xml", FileTemplate("<content>user</content>"));
    // The starting text shows whether a failed lookup writes to the path. It must not, as the last
    // check confirms.
    std::string sPath = "untouched";
    ASSERT_TRUE(m_manager.FindFileTemplate("Mine", sPath));
    EXPECT_EQ(m_sUser + "Mine.xml", sPath);
    ASSERT_TRUE(m_manager.FindFileTemplate("Only", sPath));
    EXPECT_EQ(m_sBundle + "Only.xml", sPath);
    sPath = "untouched";
    EXPECT_FALSE(m_manager.FindFileTemplate("None", sPath));
    EXPECT_EQ("untouched", sPath);
}
} // namespace
