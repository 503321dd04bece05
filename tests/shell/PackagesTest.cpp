// Theme and plug-in packages opened from outside, on the real core with the
// test's own folders: what is imported or installed, what is said, and that
// nothing is left behind or written elsewhere.
#include "CoreFixture.h"
#include "ExpectAlert.h"
#include "GuiTest.h"
#include "ZipWriter.h"

#include "AppController.h"
#include "EPM_RefreshCode.h"
#include "Paths/Paths.h"
#include "ProjectBinder.h"
#include "SProjectCodeRecords.h"

#include <wx/app.h>
#include <wx/frame.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace
{
// The name goes into the XML as it is, so it must not hold characters that need escaping, such as
// an ampersand.
std::string Manifest(const std::string& sDisplayName)
{
    return "<?xml version=\"1.0\"?><quenbrook_theme_manifest version=\"2\"><description><display_name>" + sDisplayName +
           "</display_name></description></quenbrook_theme_manifest>";
}

class PackagesTest : public CoreTest
{
protected:
    void SetUp() override
    {
        m_sTemp = m_env.Root() + "tmp/";
        ASSERT_EQ(0, mkdir(m_sTemp.c_str(), 0700));
        // TMPDIR is set before the core starts and leads to a folder of the test's own, so
        // anything that unpacking leaves behind can be listed.
        m_env.SetVariable("TMPDIR", m_sTemp);
        // This file lies outside the temporary folder. The absolute path and the link in the
        // packages below point at it, so a changed text shows that an entry was written through.
        m_sSentinel = m_env.WriteFile("escape", "untouched");
        ASSERT_TRUE(StartCore(m_recorder));
        m_recorder.m_fnOnRefresh = [this](RecordingAppController::EManager eManager, int iCode, void* pRecord)
        {
            // The type behind pRecord depends on the manager and the code, so both are checked
            // before the cast.
            if (eManager == RecordingAppController::Project && iCode == EPM_ShowGenericAlert)
            {
                const auto* pAlert = static_cast<SShowGenericAlert*>(pRecord);
                // Both texts are joined into a new string here, so nothing refers to the record
                // once the call is over.
                m_vAlerts.push_back(pAlert->messageText + " / " + pAlert->informativeText);
            }
        };
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "main", wxPoint(40, 40), wxSize(600, 400));
        m_pFrame->Show();
        m_controller.m_pMainWindow = m_pFrame;
        m_sPackage = m_env.Root() + "package.qbt";
    }

    void TearDown() override
    {
        m_pFrame->Destroy();
        CoreTest::TearDown();
    }

    void ExpectNothingLeft()
    {
        // The private folder made for the unpacking must be gone too, not just its contents.
        EXPECT_TRUE(FolderTree(m_sTemp).empty());
        EXPECT_EQ("untouched", ReadFileText(m_sSentinel));
    }

    std::string PluginsFolder()
    {
        std::string folder;
        ProjectBinder::GetThis()->GetUserPluginsFolder(folder);
        // The result ends in a slash either way, so that the tests can append a name directly.
        return folder.back() == '/' ? folder : folder + "/";
    }

    // Opens the theme package and waits for what it says; the unpacking
    // leaves the main thread free.
    void ImportTheme()
    {
        // An alert left from an earlier package would end the wait below at once.
        m_vAlerts.clear();
        m_controller.unzipMarrowbyTheme(m_sPackage);
        // The outcome may only arrive while events are pumped. An alert that is already here would
        // mean that the call did the work before it returned.
        EXPECT_TRUE(m_vAlerts.empty()) << "unpacked on the main thread";
        PumpUntil([&] { return !m_vAlerts.empty(); });
    }

    // Opens the plug-in package; the alert's text, or "" when none came. Its
    // private folder goes once it is done.
    std::string InstallPlugin()
    {
        // A successful install says nothing, so the wait ends either with an alert or when the
        // temporary folder is empty. That works because the private folder already exists when
        // unzipLwPlugin returns; otherwise the wait would be over before the work began. The
        // expected dialog is optional for the same reason.
        SShownAlert shown;
        bool bAlert = false;
        {
            wxTEST_DIALOG(
                {
                    m_controller.unzipLwPlugin(m_sPackage);
                    PumpUntil([&] { return shown.bShown || FolderTree(m_sTemp).empty(); });
                },
                wxExpectModal<AlertSheet>(AlertSheet::EAS_DefaultId, &shown).Optional());
            bAlert = shown.bShown;
        }
        if (bAlert)
            EXPECT_EQ("Plugin Alert.", shown.messageText);
        return bAlert ? shown.informativeText : std::string();
    }

    // The core reports to m_recorder, not to this controller. Theme outcomes therefore end up in
    // m_vAlerts, while plug-in outcomes appear as alert sheets.
    AppController m_controller;
    wxFrame* m_pFrame = nullptr;
    std::string m_sTemp;
    std::string m_sSentinel;
    std::string m_sPackage;
    std::vector<std::string> m_vAlerts;
};

TEST_F(PackagesTest, AThemePackageBecomesATemplate)
{
    // Mode 040755 makes the first entry a folder. The alert must give the manifest's display name,
    // "Clean Blue", and not the folder's name, "blue".
    ASSERT_TRUE(WriteZip(m_sPackage, {{"blue/", "", 040755},
                                      {"blue/manifest.xml", Manifest("Clean Blue")},
                                      {"blue/html/index.html", "<p>blue</p>"},
                                      {"blue/html/stylesheets/default.css", "p{}"}}));
    ImportTheme();
    ASSERT_EQ(1u, m_vAlerts.size());
    EXPECT_EQ("HTML Theme Unpacked. / Marrowby theme \"Clean Blue\" unpacked successfully.", m_vAlerts[0]);
    ExpectNothingLeft();
}

TEST_F(PackagesTest, BadThemePackagesSayWhyAndLeaveNothing)
{
    const struct
    {
        const char* what;
        // An entry holds a path and its content, then optionally a Unix mode, a password and the
        // size it states. Mode 0120777 is a symbolic link whose content is its target, and 060644
        // is a block device.
        std::vector<SZipEntry> vEntries;
        std::string expected;
    } cases[] = {
        {"a top-level file", {{"manifest.xml", Manifest("Flat")}}, "HTML Theme Error. / Problem reading the manifest file."},
        {"parent", {{"t/ok", "x"}, {"../escape", "bad"}}, "Can't read"},
        {"absolute", {{"t/ok", "x"}, {m_sSentinel, "bad"}}, "Can't read"},
        {"inner parent", {{"t/ok", "x"}, {"a/../../b", "bad"}}, "Can't read"},
        {"backslashes", {{"t/ok", "x"}, {"a\\..\\..\\b", "bad"}}, "Can't read"},
        {"link", {{"t/ok", "x"}, {"t/link", m_sSentinel, 0120777}}, "Can't read"},
        {"device", {{"t/ok", "x"}, {"t/dev", "", 060644}}, "Can't read"},
        {"encrypted", {{"t/secret", "x", 0100644, "pass"}}, "Can't read"},
    };
    // From "parent" to "device" the bad entry follows a good one, so whatever was unpacked before
    // the refusal has to be removed as well.
    for (const auto& c : cases)
    {
        ASSERT_TRUE(WriteZip(m_sPackage, c.vEntries)) << c.what;
        ImportTheme();
        ASSERT_EQ(1u, m_vAlerts.size()) << c.what;
        EXPECT_NE(std::string::npos, m_vAlerts[0].find(c.expected)) << c.what << ": " << m_vAlerts[0];
        ExpectNothingLeft();
    }
    // This replaces the package with something that is no archive, which fails on opening and so
    // gives another text than a bad entry does.
    m_env.WriteFile("package.qbt", "a text file");
    ImportTheme();
    ASSERT_EQ(1u, m_vAlerts.size());
    EXPECT_NE(std::string::npos, m_vAlerts[0].find("Can't open")) << m_vAlerts[0];
    ExpectNothingLeft();
}

// Packages whose entries state more than any theme or plug-in needs, or
// that hold more than they state: refused with a clear alert, nothing kept.
TEST_F(PackagesTest, PackagesBeyondTheBoundOrMisstatingTheirSizesAreRefused)
{
    // Six of these are 600 MiB, over the bound of 512. Two entries of 300 MiB each stay below it
    // alone and pass it only as a sum.
    const int64_t iHundredMiB = int64_t(100) << 20;
    const struct
    {
        const char* what;
        // The large sizes are only stated; the content is one byte. The last case is the reverse:
        // 4 MiB of zeros stated as 1000 bytes, far below the bound, so it must be refused for the
        // mismatch.
        std::vector<SZipEntry> vEntries;
    } cases[] = {
        {"one entry beyond the bound", {{"t/manifest.xml", Manifest("Big")}, {"t/big.bin", "x", 0100644, nullptr, iHundredMiB * 6}}},
        {"entries beyond the bound together",
         {{"t/manifest.xml", Manifest("Many")},
          {"t/a.bin", "a", 0100644, nullptr, iHundredMiB * 3},
          {"t/b.bin", "b", 0100644, nullptr, iHundredMiB * 3}}},
        {"an entry holding more than it states",
         {{"t/manifest.xml", Manifest("Liar")}, {"t/zeros.bin", std::string(4u << 20, '\0'), 0100644, nullptr, 1000}}},
    };
    // Taken before the first package, so that each refusal can be checked to have added nothing.
    const std::vector<std::string> vPlugins = FolderTree(PluginsFolder());
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(WriteZip(m_sPackage, c.vEntries));
        ImportTheme();
        ASSERT_EQ(1u, m_vAlerts.size());
        EXPECT_EQ("Theme Alert. / The theme package \"" + m_sPackage +
                      "\" was not unpacked: it would unpack to more than 512 MB, or holds files other than it states.",
                  m_vAlerts[0]);
        ExpectNothingLeft();

        // The same package now goes the plug-in way, which has the same limits but its own
        // wording.
        EXPECT_EQ("The plugin package \"" + m_sPackage +
                      "\" was not installed: it would unpack to more than 512 MB, or holds files other than it states.",
                  InstallPlugin());
        EXPECT_EQ(vPlugins, FolderTree(PluginsFolder()));
        ExpectNothingLeft();
    }
}

TEST_F(PackagesTest, APluginPackageIsInstalledOnce)
{
    ASSERT_TRUE(WriteZip(m_sPackage, {{"Tidy/data.json", "{\"name\":\"Tidy\"}"}, {"Tidy/main.js", "run()"}}));
    EXPECT_EQ("", InstallPlugin());
    const std::string plugins = PluginsFolder();
    EXPECT_EQ("run()", ReadFileText(plugins + "Tidy/main.js"));
    ExpectNothingLeft();

    // The folder is again "Tidy" but the name inside is "Other", so the clash is found by the
    // folder and not by what data.json says.
    ASSERT_TRUE(WriteZip(m_sPackage, {{"Tidy/data.json", "{\"name\":\"Other\"}"}, {"Tidy/evil.js", "x"}}));
    EXPECT_EQ("A plugin named \"Tidy\" is already installed.", InstallPlugin());
    EXPECT_EQ("{\"name\":\"Tidy\"}", ReadFileText(plugins + "Tidy/data.json")) << "the installed one stays";
    // The second package must not be merged into the installed folder either.
    EXPECT_FALSE(Exists(plugins + "Tidy/evil.js"));
    ExpectNothingLeft();
}

// The exit path stops a package still being unpacked: its thread joined,
// its folder gone, and no outcome of it comes afterwards.
TEST_F(PackagesTest, TheExitPathStopsAnUnpackWhichLeavesNothingAndSaysNothing)
{
    // Four files of 16 MiB make 64 MiB: enough work to be interrupted, yet well within the bound,
    // so the size is no reason to refuse it.
    const std::string sZeros(16u << 20, '\0');
    std::vector<SZipEntry> vEntries;
    for (int i = 0; i < 4; ++i)
        vEntries.push_back({"Big/part" + std::to_string(i) + ".bin", sZeros});
    ASSERT_TRUE(WriteZip(m_sPackage, vEntries));
    const std::vector<std::string> vPlugins = FolderTree(PluginsFolder());
    m_controller.unzipLwPlugin(m_sPackage);
    // The private folder is there as soon as the call returns, which shows that there is something
    // for stopUnpacking to clean up.
    EXPECT_FALSE(FolderTree(m_sTemp).empty());
    m_controller.stopUnpacking();
    // No events are pumped in between, so the folder must be gone by the time stopUnpacking
    // returns.
    ExpectNothingLeft();
    SShownAlert shown;
    // An outcome that was already queued would run here and show its alert, which the optional
    // expectation would record.
    wxTEST_DIALOG({ wxTheApp->ProcessPendingEvents(); },
                  wxExpectModal<AlertSheet>(AlertSheet::EAS_DefaultId, &shown).Optional());
    EXPECT_FALSE(shown.bShown) << shown.informativeText;
    EXPECT_EQ(vPlugins, FolderTree(PluginsFolder()));
}

TEST_F(PackagesTest, PluginPackagesThatCannotBeInstalledChangeNothing)
{
    // A folder called "Snippets" is refused as a plug-in, and so is a file that lies in no folder.
    const struct
    {
        const char* what;
        std::vector<SZipEntry> vEntries;
        const char* szExpected;
    } cases[] = {
        {"snippets", {{"Snippets/a.txt", "x"}}, "Can't read"},
        {"a top-level file", {{"main.js", "x"}}, "Can't read"},
        {"an escape", {{"P/a", "x"}, {"../escape", "bad"}}, "Can't read"},
    };
    const std::vector<std::string> vBefore = FolderTree(PluginsFolder());
    for (const auto& c : cases)
    {
        ASSERT_TRUE(WriteZip(m_sPackage, c.vEntries)) << c.what;
        EXPECT_NE(std::string::npos, InstallPlugin().find(c.szExpected)) << c.what;
        EXPECT_EQ(vBefore, FolderTree(PluginsFolder())) << c.what;
        ExpectNothingLeft();
    }
    m_env.WriteFile("package.qbt", "not a zip");
    EXPECT_NE(std::string::npos, InstallPlugin().find("Can't open"));
}
} // namespace

namespace
{
TEST_F(PackagesTest, TheLauncherIsLinkedIntoTheUsersBinFolder)
{
    m_env.SetVariable("PATH", std::string("/usr/bin:/bin:") + m_env.Home() + ".local/bin");
    // Starts as the opposite of the expected answer, so the query has to write it.
    bool bCreated = true;
    m_controller.isTheLwSymbolicLinkCreated(bCreated);
    EXPECT_FALSE(bCreated);
    SShownAlert shown;
    wxTEST_DIALOG(
        {
            m_controller.createLwSymbolicLink();
            PumpUntil([&] { return shown.bShown; }, 1000);
        },
        wxExpectModal<AlertSheet>(AlertSheet::EAS_DefaultId, &shown).Optional());
    EXPECT_FALSE(shown.bShown) << shown.informativeText;
    m_controller.isTheLwSymbolicLinkCreated(bCreated);
    EXPECT_TRUE(bCreated);
    std::string lw;
    ASSERT_TRUE(Paths::GetToolPath("lw", lw));
    char buffer[4096];
    // readlink adds no terminating zero, so the string is built from the returned length. On
    // failure it returns -1, which becomes an empty string and fails the comparison.
    const ssize_t n = readlink((m_env.Home() + ".local/bin/lw").c_str(), buffer, sizeof(buffer));
    EXPECT_EQ(lw, std::string(buffer, n > 0 ? static_cast<size_t>(n) : 0));
}
} // namespace
