// The name checks every dialog flow shares, the default location and the
// free names, below the binder.
#include "AlertText.h"
#include "ExtraSettings.h"
#include "Paths/Paths.h"
#include "ProjectFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <functional>
#include <fstream>

namespace
{
// Runs the project manager's dialog flows from opening to answer and reads the result from the
// codes that a recording callback collects. A test opens a flow, clears the recorder, answers with
// a name and compares the alert or close code with what a table row expects. The opening has to
// come first: the answer carries no window and acts on the request the opening stored. The free
// quick names, the default location and the filling of alert texts are tested beside the flows,
// some of them as plain calls without the fixture.
const int kPass = -1;

class FlowChecksTest : public ProjectTest
{
protected:
    // Leaves window 0 open, an empty Documents folder on disk and a clean recorder, so the codes a
    // test reads are its own.
    void SetUp() override
    {
        m_manager.CreateFirstInterface();
        m_sDocuments = m_env.Home() + "Documents/";
        ASSERT_TRUE(Paths::MakeFolder(m_sDocuments, 0700));
        m_callback.Reset();
    }

    ExtraSettings* Settings()
    {
        // The neighbour hands the settings back through an untyped pointer, so the cast holds only
        // as long as ESM_ExtraSettings selects an ExtraSettings record.
        void* pRecord = nullptr;
        m_pNeighbours->GetSettingsInfo(ESM_ExtraSettings, pRecord);
        return static_cast<ExtraSettings*>(pRecord);
    }

    // Takes every project but the internal one out of the window.
    void EmptyWindow(int iWindowID)
    {
        const SInterface* pWindow = m_manager.FindInterface(iWindowID);
        // The ids are copied first, so that the loop does not walk the window's own list while
        // projects are being deleted from it.
        std::vector<int> vIDs(pWindow->lProjectIDs.begin(), pWindow->lProjectIDs.end());
        for (int iID : vIDs)
        {
            if (iID != pWindow->iInternalProjectID)
                m_manager.DeleteProjectInCore(iWindowID, iID);
        }
    }

    // The first alert among the codes, the close code when none came.
    static int Outcome(const std::vector<int>& vCodes, const std::array<int, 4>& aAlerts, int iPassCode)
    {
        // An alert wins over the close code, wherever the two stand in the list. A flow that
        // warned and closed all the same therefore counts as refused.
        for (int iCode : vCodes)
        {
            if (std::find(aAlerts.begin(), aAlerts.end(), iCode) != aAlerts.end())
                return iCode;
        }
        // -2 means that neither an alert nor the close code came. It matches no expected value, so
        // a flow that stays silent fails its row instead of passing as kPass.
        return std::find(vCodes.begin(), vCodes.end(), iPassCode) != vCodes.end() ? kPass : -2;
    }

    std::string m_sDocuments;
};

// What stands where the project would go before the name is typed.
enum ESetup
{
    ES_None,
    ES_ProjectFile,
    ES_Folder,
    ES_OpenHere,
    ES_OpenElsewhere,
};

struct SProjectNameRow
{
    std::string sTyped;
    ESetup eSetup;
    int iCase; // an EPN_Case or kPass
};

// One flow as the table sees it: how to open it, how to answer it, and which codes stand for which
// result. A further flow needs only another entry, as long as its alerts keep the order below.
struct SProjectFlow
{
    const char* pName;
    std::function<bool(ProjectManager&)> fnOpen;
    std::function<bool(ProjectManager&, const std::string&, const std::string&)> fnAnswer;
    int iPassCode;
    // Indexed by EPN_Case, so the order matters: empty, invalid, exists on disk, open in the
    // window. For the template flow EPN_Invalid picks entry 1, which is alert 15.
    std::array<int, 4> aAlerts;
    // Set when the flow takes no location from the dialog; the row is then prepared in the user's
    // plug-ins folder.
    bool bFixedLocation;
    // Set when a folder of the typed name is no obstacle to the flow.
    bool bFolderPasses;
};

TEST_F(FlowChecksTest, ProjectNameTableAgainstTheThreeProjectFlows)
{
    // Slashes and dots are the rows to watch: a/b passes but a/ counts as empty, and so do a
    // single dot and .old, while two or three dots are invalid. An open project of the same name
    // blocks only in the window that asks.
    const std::vector<SProjectNameRow> vRows = {
        {"", ES_None, EPN_Empty},          {" \t \t", ES_None, EPN_Empty},   {"a:b", ES_None, EPN_Invalid},
        {"a?b", ES_None, EPN_Invalid},     {"a|b", ES_None, EPN_Invalid},    {"a\\b", ES_None, EPN_Invalid},
        {"a*b", ES_None, EPN_Invalid},     {"a\"b", ES_None, EPN_Invalid},   {"-a", ES_None, kPass},
        {"a b", ES_None, kPass},           {"\xc3\xa9", ES_None, kPass},     {"Site.old", ES_None, kPass},
        {".old", ES_None, EPN_Empty},      {"a/b", ES_None, kPass},          {"a/", ES_None, EPN_Empty},
        {".", ES_None, EPN_Empty},         {"..", ES_None, EPN_Invalid},     {"...", ES_None, EPN_Invalid},
        {"Site", ES_ProjectFile, EPN_ExistsInFS}, {"Site", ES_Folder, EPN_ExistsInFS},
        {"Site", ES_OpenHere, EPN_InInterface},   {"Site", ES_OpenElsewhere, kPass},
    };
    std::string sPlugins;
    ASSERT_TRUE(m_manager.GetUserPluginsFolder(sPlugins));
    const std::vector<SProjectFlow> vFlows = {
        {"template", [](ProjectManager& m) { return m.OnNewProjectFromTemplate(0); },
         [](ProjectManager& m, const std::string& n, const std::string& l)
         { return m.OnNewProjectFromTemplateDialogOK("Empty Project", n, l); },
         13, {14, 15, 16, 17}, false, false},
        {"plug-in", [](ProjectManager& m) { return m.OnNewPluginProject(0); },
         [](ProjectManager& m, const std::string& n, const std::string&) { return m.OnNewPluginProjectDialogOK(n); }, 27,
         {28, 29, 30, 31}, true, false},
        {"selection", [](ProjectManager& m) { return m.OnNewProjectFromSelection(0); },
         [](ProjectManager& m, const std::string& n, const std::string& l)
         { return m.OnNewProjectFromSelectionDialogOK(n, l); },
         34, {37, 38, 39, 40}, false, true},
    };
    const int iOtherWindow = m_build.Window();
    int iRow = 0;
    for (const SProjectFlow& flow : vFlows)
    {
        for (const SProjectNameRow& row : vRows)
        {
            SCOPED_TRACE(std::string(flow.pName) + " [" + row.sTyped + "] setup " + std::to_string(row.eSetup));
            // The counter runs on from flow to flow, so no folder is used twice: the 22 template
            // rows take 1 to 22 and the selection rows 23 to 44. The plug-in flow does not advance
            // it.
            const std::string sLocation = flow.bFixedLocation ? sPlugins : m_sDocuments + std::to_string(++iRow) + "/";
            // Plug-in rows share one folder, and a project made by an earlier row would make the
            // next one fail as existing on disk.
            RemoveTree(sPlugins);
            ASSERT_TRUE(Paths::MakeFolder(sPlugins, 0700));
            ASSERT_TRUE(Paths::MakeFolder(sLocation, 0700));
            if (row.eSetup == ES_ProjectFile)
                std::ofstream(sLocation + "Site.lwproj") << "<x/>";
            // WriteFile wants a path relative to the test root, so the root is cut off the front
            // of the absolute location.
            if (row.eSetup == ES_Folder)
                m_env.WriteFile(sLocation.substr(m_env.Root().size()) + "Site/index.html", "<p>mine</p>");
            // The project file lies in another folder, so only the name can clash and the disk
            // check has nothing to find.
            if (row.eSetup == ES_OpenHere || row.eSetup == ES_OpenElsewhere)
                m_build.Project(row.eSetup == ES_OpenHere ? 0 : iOtherWindow, "Site", "/elsewhere/Site.lwproj");
            ASSERT_TRUE(flow.fnOpen(m_manager));
            // Drops the codes of the opening, so that Outcome judges the answer alone.
            m_callback.Reset();
            flow.fnAnswer(m_manager, row.sTyped, sLocation);
            // The same row means another code in each flow: EPN_Invalid is 15 for the template, 29
            // for the plug-in and 38 for the selection.
            int iExpected = row.iCase == kPass ? kPass : flow.aAlerts[row.iCase];
            if (row.eSetup == ES_Folder && flow.bFolderPasses)
                iExpected = kPass;
            EXPECT_EQ(iExpected, Outcome(m_callback.Codes(), flow.aAlerts, flow.iPassCode));
            // Checked for refused and accepted names alike: a flow that goes ahead beside the
            // folder must still leave its contents alone.
            if (row.eSetup == ES_Folder)
                EXPECT_EQ("<p>mine</p>", ReadFileText(sLocation + "Site/index.html"));
            // Accepted rows leave a project open, and a later row with the same name would then
            // get the alert for a name in use.
            EmptyWindow(0);
            EmptyWindow(iOtherWindow);
        }
    }
}

TEST_F(FlowChecksTest, ExistsOnDiskAlertNamesWhatStandsThere)
{
    m_env.WriteFile("home/Documents/Site/index.html", "<p>mine</p>");
    ASSERT_TRUE(m_manager.OnNewProjectFromTemplate(0));
    m_callback.Reset();
    EXPECT_FALSE(m_manager.OnNewProjectFromTemplateDialogOK("Empty Project", "Site", m_sDocuments));
    ASSERT_NE(nullptr, m_callback.First<SShowAlert>(16));
    EXPECT_EQ(m_sDocuments + "Site already exists in your file system. Please write a different project name.",
              m_callback.First<SShowAlert>(16)->informativeText);
    // Now both the folder and the project file stand there, and the alert names the file, so the
    // file is reported ahead of the folder. The dialog is not reopened: a refused answer keeps its
    // request.
    std::ofstream(m_sDocuments + "Site.lwproj") << "<x/>";
    m_callback.Reset();
    EXPECT_FALSE(m_manager.OnNewProjectFromTemplateDialogOK("Empty Project", "Site", m_sDocuments));
    ASSERT_NE(nullptr, m_callback.First<SShowAlert>(16));
    EXPECT_EQ(m_sDocuments + "Site.lwproj already exists in your file system. Please write a different project name.",
              m_callback.First<SShowAlert>(16)->informativeText);
}

struct SItemNameRow
{
    std::string sName;
    int iCase; // EPN_Empty, EPN_Invalid or kPass
};

TEST_F(FlowChecksTest, BlanksAndCharactersAgainstTheFolderAndFileFlows)
{
    // Stricter than the project table on slashes and looser on dots: a/b is invalid here and .a is
    // a good name, while a single dot is invalid instead of empty.
    const std::vector<SItemNameRow> vRows = {
        {"", EPN_Empty},       {" \t\r\n", EPN_Empty}, {"a:b", EPN_Invalid}, {"a?b", EPN_Invalid},
        {"a|b", EPN_Invalid},  {"a\\b", EPN_Invalid},  {"a*b", EPN_Invalid}, {"a\"b", EPN_Invalid},
        {"a/b", EPN_Invalid},  {".", EPN_Invalid},     {"..", EPN_Invalid},  {"-a", kPass},
        {"a b", kPass},        {"\xc3\xa9", kPass},    {".a", kPass},        {"a.", kPass},
    };
    const int iProject = m_build.Project(0, "P", m_sDocuments + "P.lwproj");
    // Each flow gets a directory of its own, because an accepted name is really created. In a
    // shared one the folder -a would block the file -a two steps later.
    m_env.WriteFile("home/Documents/P/folders/.keep", "");
    m_env.WriteFile("home/Documents/P/files/.keep", "");
    m_env.WriteFile("home/Documents/nfi/.keep", "");
    const int iFolders = m_build.Folder(iProject, iProject, ENT_Project, m_sDocuments + "P/folders/");
    const int iFiles = m_build.Folder(iProject, iProject, ENT_Project, m_sDocuments + "P/files/");
    const std::string sNfi = m_sDocuments + "nfi";
    for (const SItemNameRow& row : vRows)
    {
        SCOPED_TRACE("[" + row.sName + "]");
        ASSERT_TRUE(m_manager.OnNewFolder(0, iProject, iFolders, ENT_Folder));
        m_callback.Reset();
        m_manager.OnNewFolderDialogOK(row.sName);
        // EPN_Empty is 0 and EPN_Invalid is 1, so the first alert of the flow plus the case gives
        // the code: 60 for blanks, 61 for a:b.
        EXPECT_EQ(row.iCase == kPass ? kPass : 60 + row.iCase, Outcome(m_callback.Codes(), {60, 61, 62, 63}, 184));

        ASSERT_TRUE(m_manager.OnNewFile(0));
        m_callback.Reset();
        m_manager.OnNewFileDialogOK("No Project", row.sName, sNfi, "Text File");
        // The base is 73 although the list starts at 72, because 72 is the alert for a missing
        // project choice and comes before the name cases.
        EXPECT_EQ(row.iCase == kPass ? kPass : 73 + row.iCase, Outcome(m_callback.Codes(), {72, 73, 74, 75}, 71));

        ASSERT_TRUE(m_manager.OnFolderNewFile(0, iProject, iFiles, ENT_Folder));
        m_callback.Reset();
        m_manager.OnFolderNewFileDialogOK(row.sName, "Text File");
        EXPECT_EQ(row.iCase == kPass ? kPass : 81 + row.iCase, Outcome(m_callback.Codes(), {81, 82, 83, 84}, 80));
    }
}

TEST_F(FlowChecksTest, NamesReachTheAlertsByteForByteUnderTheCLocale)
{
    // Copied into a string, because the next setlocale call may overwrite the text the returned
    // pointer leads to.
    const std::string sSaved = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    // Every name holds a colon and so is refused. They bring a two-byte UTF-8 letter, a format
    // mark that must not be filled in, and a byte that is not valid UTF-8.
    for (const std::string sName : {std::string("Caf\xc3\xa9:1"), std::string("50%s:off"), std::string("x\xff:y")})
    {
        SCOPED_TRACE(sName);
        // Both dialogs are open at once; each flow keeps its own request, so the second opening
        // does not disturb the first.
        ASSERT_TRUE(m_manager.OnNewProjectFromTemplate(0));
        ASSERT_TRUE(m_manager.OnNewFile(0));
        m_callback.Reset();
        EXPECT_FALSE(m_manager.OnNewProjectFromTemplateDialogOK("Empty Project", sName, m_sDocuments));
        EXPECT_FALSE(m_manager.OnNewFileDialogOK("No Project", sName, m_sDocuments, "Text File"));
        ASSERT_NE(nullptr, m_callback.First<SShowAlert>(15));
        ASSERT_NE(nullptr, m_callback.First<SShowAlert>(74));
        EXPECT_EQ(sName + " is not valid. Please write a valid project name.",
                  m_callback.First<SShowAlert>(15)->informativeText);
        EXPECT_EQ(sName + " is not valid. Please write a valid file name.", m_callback.First<SShowAlert>(74)->informativeText);
    }
    std::setlocale(LC_ALL, sSaved.c_str());
}

TEST(BlankBytesTest, OnlyTheSixAsciiBlanksAreBlank)
{
    for (int i = 0; i < 256; ++i)
    {
        // One space plus the five bytes 0x09 to 0x0D makes six. Bytes from 0x80 up must not count,
        // since they can be parts of UTF-8 letters, and the zero byte is not blank either.
        const bool bBlank = i == 0x20 || (i >= 0x09 && i <= 0x0D);
        EXPECT_EQ(bBlank, ProjectManager::IsEmptyOrSpaces(std::string(1, static_cast<char>(i)))) << i;
    }
    EXPECT_TRUE(ProjectManager::IsEmptyOrSpaces(""));
    EXPECT_FALSE(ProjectManager::IsEmptyOrSpaces(" \xa0 "));
}

TEST_F(FlowChecksTest, SecondOpeningReplacesTheRequestOfTheFirstWindow)
{
    const int iSecond = m_build.Window();
    ASSERT_TRUE(m_manager.OnNewProjectFromTemplate(0));
    // A flow holds one request, not one for each window, so this opening takes the place of the
    // one above.
    ASSERT_TRUE(m_manager.OnNewProjectFromTemplate(iSecond));
    m_callback.Reset();
    EXPECT_FALSE(m_manager.OnNewProjectFromTemplateDialogOK("Empty Project", "a:b", m_sDocuments));
    ASSERT_NE(nullptr, m_callback.First<SShowAlert>(15));
    EXPECT_EQ(iSecond, m_callback.First<SShowAlert>(15)->iInterfaceID);
    // Closing the alert leads back to the dialog, and that code must carry the second window too.
    EXPECT_TRUE(m_manager.On_NPFT_NotValidProjectName_OK());
    ASSERT_NE(nullptr, m_callback.First<SInterfaceRequest>(18));
    EXPECT_EQ(iSecond, m_callback.First<SInterfaceRequest>(18)->iInterfaceID);
}

TEST_F(FlowChecksTest, DefaultLocationTakesOnlyAnAbsoluteSetting)
{
    struct SRow
    {
        const char* pSetting;
        std::string sLocation;
    };
    // An absolute path gains its closing slash; an empty or relative one falls back to Documents.
    const std::vector<SRow> vRows = {{"", m_sDocuments}, {"/srv/x", "/srv/x/"}, {"relative", m_sDocuments}};
    for (const SRow& row : vRows)
    {
        SCOPED_TRACE(row.pSetting);
        ASSERT_TRUE(Settings()->SetProgramSetting("DefProjectLocation", row.pSetting, EDT_String));
        std::string sLocation, sSolution;
        ASSERT_TRUE(m_manager.GetDefaultProjectLocation(sLocation));
        EXPECT_EQ(row.sLocation, sLocation);
        ASSERT_TRUE(m_manager.GetSolutionFilePath(sSolution));
        // Keeps everything up to and including the last slash, which is the folder of the solution
        // file.
        EXPECT_EQ(row.sLocation, sSolution.substr(0, sSolution.rfind('/') + 1));
        m_callback.Reset();
        ASSERT_TRUE(m_manager.OnOpenFile(0));
        ASSERT_NE(nullptr, m_callback.First<SShowLocationDialog>(55));
        EXPECT_EQ(row.sLocation, m_callback.First<SShowLocationDialog>(55)->sLocation);
    }
}

TEST_F(FlowChecksTest, QuickAndSampleNamesPassOverWhatIsTaken)
{
    std::string sName;
    m_manager.GetQuickProjectName(0, m_sDocuments, sName);
    EXPECT_EQ("QuickProject1", sName);
    // Closed or not, a number is not given twice in a run.
    m_manager.GetQuickProjectName(0, m_sDocuments, sName);
    EXPECT_EQ("QuickProject2", sName);
    m_build.Project(0, "QuickProject3");
    const int iOther = m_build.Window();
    m_build.Project(iOther, "QuickProject4");
    // The count goes on at 3, which is open in this window, and stops at 4: the QuickProject4 of
    // the other window does not count.
    m_manager.GetQuickProjectName(0, m_sDocuments, sName);
    EXPECT_EQ("QuickProject4", sName);
    // Sample names have their own counter, untouched by the quick ones.
    m_manager.GetSampleProjectName(0, m_sDocuments, sName);
    EXPECT_EQ("SampleProject1", sName);

    // A new run: a leftover folder and a leftover project file.
    m_manager.Clear();
    m_manager.CreateFirstInterface();
    m_env.WriteFile("home/Documents/QuickProject1/index.html", "x");
    std::ofstream(m_sDocuments + "QuickProject2.lwproj") << "<mine/>";
    EXPECT_TRUE(m_manager.OnQuickNewProject(0));
    EXPECT_TRUE(Exists(m_sDocuments + "QuickProject3.lwproj"));
    EXPECT_EQ("<mine/>", ReadFileText(m_sDocuments + "QuickProject2.lwproj"));
    EXPECT_EQ("x", ReadFileText(m_sDocuments + "QuickProject1/index.html"));
}
} // namespace

namespace
{
TEST(AlertTextTest, FillsInOrderAndNeverReadsAValueAsAFormat)
{
    EXPECT_EQ("", AlertText::Translated(L""));
    EXPECT_EQ("New Folder 3", AlertText::Format(L"New Folder %d", {"3"}));
    // The first value contains %s and %d itself; they stay as text, and the next values go to the
    // marks of the pattern. The lone percent sign at the end is kept.
    EXPECT_EQ("a \"50%s%d\" in /x/ 7%", AlertText::FillIn("a \"%s\" in %s %d%", {"50%s%d", "/x/", "7"}));
    // A mark without a value stays as it is.
    EXPECT_EQ("100% of %s", AlertText::FillIn("100% of %s", {}));
    EXPECT_EQ("x\xff", AlertText::FillIn("x%s", {"\xff"}));
}

TEST_F(FlowChecksTest, NamesTooLongForTheDiskLeaveNothingHalfMade)
{
    // 300 bytes is over the 255 that common file systems allow for one name, so the name passes
    // the checks and fails only when it is created.
    const std::string sLong(300, 'n');
    ASSERT_TRUE(m_manager.OnNewProjectFromTemplate(0));
    m_callback.Reset();
    EXPECT_FALSE(m_manager.OnNewProjectFromTemplateDialogOK("Empty Project", sLong, m_sDocuments));
    // The project is taken out of the window again, with one general alert in place of a name
    // alert.
    EXPECT_EQ(1u, m_callback.Count(EPM_DelProject));
    EXPECT_EQ(1u, m_callback.Count(EPM_ShowGenericAlert));
    int iCount = -1;
    ASSERT_TRUE(m_manager.GetProjectsAmountInInterface(0, iCount));
    EXPECT_EQ(0, iCount);

    const int iProject = m_build.Project(0, "P", m_sDocuments + "P.lwproj");
    const int iFolder = m_build.Folder(iProject, iProject, ENT_Project, m_sDocuments);
    ASSERT_TRUE(m_manager.OnNewFolder(0, iProject, iFolder, ENT_Folder));
    ASSERT_TRUE(m_manager.OnNewFile(0));
    m_callback.Reset();
    EXPECT_FALSE(m_manager.OnNewFolderDialogOK(sLong));
    EXPECT_FALSE(m_manager.OnNewFileDialogOK("No Project", sLong, m_sDocuments, "Text File"));
    EXPECT_EQ(0u, m_callback.Count(EPM_AddFolder));
    EXPECT_EQ(0u, m_callback.Count(EPM_AddFile));
    // The new file dialog closes even though the file could not be made.
    EXPECT_EQ(1u, m_callback.Count(EPM_CloseNFIDialog));
}

TEST_F(FlowChecksTest, QuickFilesTakeTheNextFreeNumber)
{
    std::ofstream(m_sDocuments + "QuickFile1.txt") << "mine";
    // Open from another folder and in another letter case, it still uses up number 2. With number
    // 1 taken on disk, the two calls get 3 and 4.
    m_build.File(0, 0, ENT_Project, "/elsewhere/quickfile2.TXT", ENT_FileReference);
    EXPECT_TRUE(m_manager.OnQuickFile(0));
    EXPECT_TRUE(m_manager.OnQuickFile(0));
    EXPECT_TRUE(Exists(m_sDocuments + "QuickFile3.txt"));
    EXPECT_TRUE(Exists(m_sDocuments + "QuickFile4.txt"));
    EXPECT_EQ("mine", ReadFileText(m_sDocuments + "QuickFile1.txt"));
    EXPECT_EQ(2u, m_pNeighbours->Calls("BringInterfaceUp").size());
    EXPECT_TRUE(RecentFileEntries().empty());
    EXPECT_FALSE(m_manager.OnQuickFile(7));
}
} // namespace
