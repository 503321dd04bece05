// The real program ends cleanly however it was used: every window of the
// program opened and closed in one run, then Quit, ends with status 0, no
// sanitizer report and nothing of the program's left in the temporary
// folder or the user's folders; so does a Quit that comes while a search, a
// transfer, a package's unpacking or a big page's load is running.
#include "AppHarness.h"
#include "EFtpWorkerProtocols.h"
#include "GuiTest.h"
#include "Paths/Paths.h"
#include "ProjectXml.h"
#include "ServersInfo.h"
#include "TestSockets.h"
#include "TransferServers.h"
#include "ZipWriter.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// What the sanitizers print when they find a fault.
const char* const kReports[] = {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                                "WARNING: ThreadSanitizer", "terminate called"};

// The threads of the process that carry the program's own name: the main
// thread and those the program started itself (the toolkit names its own).
int ProgramThreads(pid_t pid)
{
    const std::string sTasks = "/proc/" + std::to_string(pid) + "/task/";
    int iCount = 0;
    if (DIR* pDir = opendir(sTasks.c_str()))
    {
        while (const dirent* pEntry = readdir(pDir))
        {
            if (pEntry->d_name[0] != '.' && ReadFileText(sTasks + pEntry->d_name + "/comm") == "loomwright\n")
                ++iCount;
        }
        closedir(pDir);
    }
    return iCount;
}

// The processes of the program still running with this HOME: the program
// itself and the web engine's, whose environment is the program's.
std::vector<std::string> ProgramProcesses(const std::string& sHome)
{
    std::vector<std::string> vFound;
    const std::string sVariable = std::string("HOME=") + sHome + '\0';
    if (DIR* pDir = opendir("/proc"))
    {
        while (const dirent* pEntry = readdir(pDir))
        {
            const std::string sProcess = std::string("/proc/") + pEntry->d_name;
            char szExe[4096];
            const ssize_t iLength = readlink((sProcess + "/exe").c_str(), szExe, sizeof(szExe) - 1);
            const std::string sExe(szExe, iLength > 0 ? static_cast<size_t>(iLength) : 0);
            const std::string sName = sExe.substr(sExe.rfind('/') + 1);
            if ((sName.rfind("loomwright", 0) == 0 || sName.rfind("WebKit", 0) == 0) &&
                ('\0' + ReadFileText(sProcess + "/environ")).find('\0' + sVariable) != std::string::npos)
                vFound.push_back(sName + " " + pEntry->d_name);
        }
        closedir(pDir);
    }
    return vFound;
}

// The program's own leftovers below the folder: part files of transfers,
// temporary files of atomic writes and unpacked packages' folders.
std::vector<std::string> Leftovers(const std::string& sFolder)
{
    std::vector<std::string> vFound;
    for (const std::string& sPath : FolderTree(sFolder))
    {
        const std::string sName = sPath.substr(sPath.rfind('/') + 1);
        if (sName.find(".lwpart") != std::string::npos || sName.find(".lwtmp") != std::string::npos ||
            sName.rfind("loomwright-package-", 0) == 0)
            vFound.push_back(sPath);
    }
    return vFound;
}

// A run of the program with its own temporary folder and its output kept.
class QuitEndToEndTest : public GuiTest
{
protected:
    void SetUp() override
    {
        m_sTemporary = m_env.Root() + "tmp/";
        ASSERT_EQ(0, mkdir(m_sTemporary.c_str(), 0700));
        m_env.SetVariable("TMPDIR", m_sTemporary);
        m_sOutput = m_env.Root() + "output.log";
        m_harness.KeepOutputIn(m_sOutput);
    }

    // The keys pressed in the window with this X id, as a user would.
    bool Keys(unsigned long window, const std::vector<std::string>& vKeys)
    {
        std::vector<std::string> vCommand{"xdotool", "windowactivate", "--sync", std::to_string(window),
                                          "key", "--clearmodifiers"};
        vCommand.insert(vCommand.end(), vKeys.begin(), vKeys.end());
        return m_harness.Run(vCommand);
    }

    // A menu of the menu bar opened by its key; once it is up, an item is
    // reached with the moves and chosen.
    bool MenuItem(unsigned long window, const std::string& sMenuKey, const std::vector<std::string>& vMoves)
    {
        if (!Keys(window, {sMenuKey}) || !m_harness.WaitForOpenMenu(20000))
            return false;
        std::vector<std::string> vCommand{"xdotool", "key"};
        vCommand.insert(vCommand.end(), vMoves.begin(), vMoves.end());
        vCommand.push_back("Return");
        return m_harness.Run(vCommand);
    }

    // The window asked for by the keys in the window with this X id, asked
    // again while it does not come: a window still busy with its start
    // (a project being opened) may lose the first keys.
    bool Open(unsigned long window, const std::vector<std::string>& vKeys, const std::string& sTitle)
    {
        for (int i = 0; i < 6; ++i)
        {
            if (Keys(window, vKeys) && m_harness.WaitForWindow(sTitle, 10000))
                return true;
        }
        return false;
    }

    // Escape, pressed again while a page in the window still takes the keys;
    // the window manager's close as the last resort.
    bool Close(const std::string& sTitle)
    {
        for (int i = 0; i < 5; ++i)
        {
            if (!m_harness.HasWindow(sTitle))
                return true;
            m_harness.SendKeys(sTitle, {"Escape"});
            if (m_harness.WaitForNoWindow(sTitle, 3000))
                return true;
        }
        m_harness.SendKeys(sTitle, {"alt+F4"});
        return m_harness.WaitForNoWindow(sTitle, 10000);
    }

    // Ctrl+Q in the main window, pressed again when a busy window lost it;
    // the program's exit status.
    std::optional<int> Quit(pid_t pid, unsigned long window)
    {
        for (int i = 0; i < 3; ++i)
        {
            Keys(window, {"ctrl+q"});
            if (std::optional<int> status = m_harness.WaitForExit(pid, 20000))
                return status;
        }
        return m_harness.WaitForExit(pid, 30000);
    }

    // Status 0, nothing printed by a sanitizer, nothing left behind.
    void ExpectCleanEnd(const std::optional<int>& status)
    {
        const std::string sPrinted = ReadFileText(m_sOutput);
        ASSERT_TRUE(status.has_value()) << "the program did not end\n" << sPrinted;
        const bool bReported = std::any_of(std::begin(kReports), std::end(kReports), [&](const char* szReport)
                                           { return sPrinted.find(szReport) != std::string::npos; });
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0 && !bReported)
            << (WIFEXITED(*status) ? "status " + std::to_string(WEXITSTATUS(*status))
                                   : "signal " + std::to_string(WTERMSIG(*status)))
            << "\n"
            << sPrinted;
        EXPECT_EQ(std::vector<std::string>(), FolderTree(m_sTemporary));
        EXPECT_EQ(std::vector<std::string>(), Leftovers(m_env.Root()));
        // The engine's processes end once they find the program gone.
        std::vector<std::string> vLeft;
        EXPECT_TRUE(PumpUntil([&] { return (vLeft = ProgramProcesses(m_env.Home())).empty(); }, 30000)) << vLeft[0];
    }

    AppHarness m_harness;
    std::string m_sTemporary;
    std::string m_sOutput;
};

// A window of the program and how the main window opens it: the keys, or a
// menu of the menu bar and the moves to its item.
struct SWindow
{
    const char* szTitle;
    const char* szMenuKey;
    std::vector<std::string> vKeys;
};

const std::vector<std::string> kDown4{"Down", "Down", "Down", "Down"};

// Every window the menus and shortcuts reach without a project, in the order
// of the gallery.
const SWindow kWindowsWithoutProject[] = {
    {"Welcome", "alt+f", {"Up", "Up"}},
    {"Preferences", "", {"ctrl+comma"}},
    {"Find", "", {"ctrl+f"}},
    {"Lexarium", "", {"ctrl+shift+r"}},
    {"Bookmarks", "", {"ctrl+shift+k"}},
    {"New File", "", {"ctrl+n"}},
    {"New Project", "", {"ctrl+shift+n"}},
    {"Open File", "", {"ctrl+o"}},
    {"Servers", "alt+r", {}},
    {"Keyboard Shortcuts", "alt+h", {"Down", "Down", "Down"}},
    {"Tip of the Day", "alt+h", kDown4},
    {"Plugins Manager", "alt+h", {"Down", "Down", "Down", "Down", "Down", "Down"}},
    {"Command-Line Launcher", "alt+h", {"Down", "Down", "Down", "Down", "Down", "Down", "Down"}},
    {"About Loomwright", "alt+h", {"Up"}},
    {"New Plugin", "alt+p", {"Up", "Up", "Up"}},
    {"Plugin Errors", "alt+p", {"Up"}},
    {"Installed Plugins", "alt+p", {}},
};

// Those that need a project, once the sample project shows its page; the
// last one with the project's row chosen.
const SWindow kWindowsWithProject[] = {
    {"Open Files", "", {"ctrl+shift+e"}},
    {"Save As", "", {"ctrl+shift+s"}},
    {"Project Server Configuration", "alt+r", {"Up"}},
};

// One start: the agreement and the tip, then each window in turn, opened and
// closed; the main window closed and brought back by a later start that
// hands a page over; then Quit.
TEST_F(QuitEndToEndTest, EveryWindowOpenedAndClosedInOneRunThenQuitEndsCleanly)
{
    // A plug-in whose manifest does not parse, for the Plugin Errors window.
    const std::string sPlugins = m_env.Home() + ".local/share/Quenbrook Software/Loomwright/Plugins/Broken Sample/";
    m_env.WriteFile(sPlugins.substr(m_env.Root().size()) + "info.json", "{ \"menu_name\": \"Broken Sample\", \n");
    m_env.WriteFile(sPlugins.substr(m_env.Root().size()) + "index.html", "<html><body>broken</body></html>\n");
    const std::string sPage = m_env.WriteFile("page.html", "<html><body><p>A page</p></body></html>\n");
    ASSERT_TRUE(m_harness.Ready());
    m_harness.KeepAgreementDue();
    const pid_t pid = m_harness.Launch();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(m_harness.WaitForWindow("User Agreement", 60000));
    ASSERT_TRUE(m_harness.SendKeys("User Agreement", {"Return"}));
    ASSERT_TRUE(m_harness.WaitForWindow("Tip of the Day", 30000));
    ASSERT_TRUE(Close("Tip of the Day"));
    // A first start shows the welcome window after the agreement.
    ASSERT_TRUE(m_harness.WaitForWindow("Welcome", 30000));
    ASSERT_TRUE(Close("Welcome"));
    ASSERT_TRUE(m_harness.WaitForWindow("Loomwright", 30000));
    // Known by its id from here on: its title follows the open project.
    const unsigned long main = m_harness.WindowId("Loomwright");

    auto openAndClose = [&](const SWindow& window)
    {
        SCOPED_TRACE(window.szTitle);
        if (*window.szMenuKey == '\0')
            ASSERT_TRUE(Open(main, window.vKeys, window.szTitle));
        else
            ASSERT_TRUE(PumpUntil(
                [&]
                {
                    return MenuItem(main, window.szMenuKey, window.vKeys) &&
                           m_harness.WaitForWindow(window.szTitle, 10000);
                },
                60000));
        ASSERT_TRUE(Close(window.szTitle));
    };
    for (const SWindow& window : kWindowsWithoutProject)
    {
        openAndClose(window);
        ASSERT_FALSE(HasFatalFailure());
    }

    // Help > the sample project.
    ASSERT_TRUE(MenuItem(main, "alt+h", {"Down", "Down", "Down", "Down", "Down"}));
    ASSERT_TRUE(PumpUntil([&] { return !m_harness.HasWindow("Loomwright"); }, 30000)) << "no project came";
    for (const SWindow& window : kWindowsWithProject)
    {
        // The project panel's first row, the project's own, chosen from the keyboard.
        if (&window == &kWindowsWithProject[std::size(kWindowsWithProject) - 1])
            ASSERT_TRUE(Keys(main, {"ctrl+1", "Home"}));
        openAndClose(window);
        ASSERT_FALSE(HasFatalFailure());
    }

    // The close box asks about the sample project, which was never saved,
    // then hides the main window; a later start brings it back.
    ASSERT_TRUE(Keys(main, {"alt+F4"}));
    ASSERT_TRUE(m_harness.WaitForWindow("Save Changes", 30000));
    ASSERT_TRUE(m_harness.SendKeys("Save Changes", {"alt+d"}));
    auto shown = [&]
    {
        const std::vector<unsigned long> vShown = m_harness.ClientWindows(pid);
        return std::find(vShown.begin(), vShown.end(), main) != vShown.end();
    };
    ASSERT_TRUE(PumpUntil([&] { return !shown(); }, 30000));
    m_harness.KeepOutputIn(m_env.Root() + "later.log");
    const pid_t later = m_harness.Launch({sPage});
    ASSERT_GT(later, 0);
    const std::optional<int> laterStatus = m_harness.WaitForExit(later, 60000);
    ASSERT_TRUE(laterStatus.has_value()) << "the later start did not end";
    EXPECT_TRUE(WIFEXITED(*laterStatus) && WEXITSTATUS(*laterStatus) == 0);
    ASSERT_TRUE(PumpUntil(shown, 30000));

    ExpectCleanEnd(Quit(pid, main));
    // The run went through the menus with a quick project open, and chose
    // no solution: none was written.
    for (const std::string& sName : FolderTree(m_env.Home()))
        EXPECT_EQ(std::string::npos, sName.find(".lwsln")) << sName;
}

// Work that runs beside the window, each kind set going as a user would.
enum EWork
{
    EW_Search,
    EW_Transfer,
    EW_Unpack,
    EW_BigPage,
};

struct SWork
{
    const char* szName;
    EWork eWork;
};

class QuitDuringWorkEndToEndTest : public QuitEndToEndTest, public ::testing::WithParamInterface<SWork>
{
protected:
    // The running program with the work under way; -1 when either failed.
    // m_main is its main window.
    pid_t StartWork()
    {
        switch (GetParam().eWork)
        {
        case EW_Search: return StartSearch();
        case EW_Transfer: return StartTransfer();
        case EW_Unpack: return StartUnpack();
        case EW_BigPage: return StartBigPage();
        }
        return -1;
    }

    // A project and its page shown; its main window's id is kept.
    pid_t LaunchShowing(const std::vector<std::string>& vArguments, const std::string& sTitle)
    {
        const pid_t pid = m_harness.Launch(vArguments);
        if (pid <= 0 || !m_harness.WaitForWindow(sTitle, 120000))
            return -1;
        m_main = m_harness.WindowId(sTitle);
        return pid;
    }

    // Find in All Files over many pages, quit while their hits come in.
    pid_t StartSearch()
    {
        std::string sPage;
        for (int i = 0; i < 2000; ++i)
            sPage += i % 40 == 0 ? "<p>hay needle hay</p>\n" : "<p>hay hay hay hay hay hay hay hay hay hay hay</p>\n";
        for (int i = 0; i < 600; ++i)
            m_env.WriteFile("Site/pages/page" + std::to_string(i) + ".html", sPage);
        m_env.WriteFile("Site/index.html", "<p>needle</p>\n");
        const std::string sProject = m_env.WriteFile(
            "Site/Site.lwproj",
            SProjectXml{"Site", -1, {{ENT_File, "./index.html", ""}, {ENT_Folder, "./pages/", ""}}, {"./index.html"}}
                .Text());
        const pid_t pid = LaunchShowing({sProject}, "Site - index.html");
        if (pid <= 0 || !Open(m_main, {"ctrl+shift+f"}, "Find") ||
            !m_harness.TypeText("Find", "needle"))
            return -1;
        const int iBefore = ProgramThreads(pid);
        if (!m_harness.SendKeys("Find", {"Return"}))
            return -1;
        return PumpUntil([&] { return ProgramThreads(pid) > iBefore; }, 30000) ? pid : -1;
    }

    // The project uploaded to the fixture's WebDAV server through a slow
    // link; quit once its bytes flow.
    pid_t StartTransfer()
    {
        if (!TransferServers::Load())
            return -1;
        m_sRemote = TransferServers::UniqueFolder();
        if (mkdir(TransferServers::OnDisk(m_sRemote).c_str(), 0777) != 0 ||
            chmod(TransferServers::OnDisk(m_sRemote).c_str(), 0777) != 0)
            return -1;
        m_pProxy = std::make_unique<ForwardingProxy>(TransferServers::Port(EFWP_Http), 4u << 20,
                                                     [this](size_t iUpstream, const std::string&, bool)
                                                     {
                                                         m_iSent = iUpstream;
                                                         return false;
                                                     });
        ServerInfo server = TransferServers::Server(EFWP_Http);
        server.IDServer = -1;
        server.port = m_pProxy->Port();
        std::string sSettings;
        m_harness.SeedAcceptedAgreement();
        ServersInfo servers;
        if (!Paths::GetSharedSettingsFile(sSettings))
            return -1;
        servers.OpenDB(sSettings);
        if (!servers.SetServerList({server}) || !servers.WriteToDB() || servers.GetServerList(true).size() != 1)
            return -1;
        const int iServer = servers.GetServerList(false)[0].IDServer;
        std::string sProject =
            SProjectXml{"Site", iServer, {{ENT_File, "./index.html", ""}, {ENT_File, "./big.bin", ""}}, {"./index.html"}}
                .Text();
        const std::string sNoPath = "\"></ServerInfo>";
        sProject.replace(sProject.find(sNoPath), sNoPath.size(), "\">" + m_sRemote + "</ServerInfo>");
        m_env.WriteFile("Site/index.html", "<p>page</p>\n");
        m_env.WriteFile("Site/big.bin", std::string(64u << 20, 'b'));
        const pid_t pid = LaunchShowing({m_env.WriteFile("Site/Site.lwproj", sProject)}, "Site - index.html");
        // The project's row, the panel's first, then Remote > Upload.
        const bool bFlowing = pid > 0 && PumpUntil(
                                             [&]
                                             {
                                                 return Keys(m_main, {"ctrl+1", "Home", "ctrl+alt+u"}) &&
                                                        PumpUntil([&] { return m_iSent > (1u << 20); }, 10000);
                                             },
                                             60000);
        return bFlowing ? pid : -1;
    }

    // A plug-in package far larger unpacked than packed, handed over by a
    // later start; quit once its private folder is there.
    pid_t StartUnpack()
    {
        const std::string sZeros(40u << 20, '\0');
        std::vector<SZipEntry> vEntries;
        for (int i = 0; i < 12; ++i)
            vEntries.push_back(SZipEntry{"Big/part" + std::to_string(i) + ".bin", sZeros});
        const std::string sPackage = m_env.Root() + "Big.lwplg";
        if (!WriteZip(sPackage, vEntries))
            return -1;
        const pid_t pid = LaunchShowing({}, "Loomwright");
        if (pid <= 0)
            return -1;
        m_harness.KeepOutputIn(m_env.Root() + "later.log");
        const pid_t later = m_harness.Launch({sPackage});
        if (later <= 0 || !m_harness.WaitForExit(later, 60000))
            return -1;
        return PumpUntil([&] { return !FolderTree(m_sTemporary).empty(); }, 30000) ? pid : -1;
    }

    // A page of many megabytes named on the command line: quit as soon as
    // it is the window's, while its text is still being filled in.
    pid_t StartBigPage()
    {
        std::string sPage = "<html><body>\n";
        while (sPage.size() < (48u << 20))
            sPage += "<p class=\"line\">A line of the big page, <b>with a tag</b> in it.</p>\n";
        return LaunchShowing({m_env.WriteFile("big.html", sPage + "</body></html>\n")}, "big.html");
    }

    unsigned long m_main = 0;
    std::string m_sRemote;
    std::atomic<size_t> m_iSent{0};
    std::unique_ptr<ForwardingProxy> m_pProxy;
};

TEST_P(QuitDuringWorkEndToEndTest, QuitWhileTheWorkRunsEndsCleanly)
{
    ASSERT_TRUE(m_harness.Ready());
    const pid_t pid = StartWork();
    ASSERT_GT(pid, 0) << "the work did not start\n" << ReadFileText(m_sOutput);
    ExpectCleanEnd(Quit(pid, m_main));
    if (!m_sRemote.empty())
        EXPECT_EQ(std::vector<std::string>(), Leftovers(TransferServers::OnDisk(m_sRemote)));
}

const SWork kWorks[] = {
    {"Search", EW_Search},
    {"Transfer", EW_Transfer},
    {"PackageUnpack", EW_Unpack},
    {"BigPageLoad", EW_BigPage},
};

INSTANTIATE_TEST_SUITE_P(Works, QuitDuringWorkEndToEndTest, ::testing::ValuesIn(kWorks),
                         [](const auto& info) { return std::string(info.param.szName); });
} // namespace
