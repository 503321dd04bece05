// The real program from outside: the agreement and the welcome window at the
// first start and the tip above the main window at the next, the main
// window's frame kept from one run to the next, the Lexarium inserting into
// the page a project opened with, the Help menu's windows.
#include "AppHarness.h"
#include "GuiTest.h"
#include "SiteFixture.h"
#include "StoredSetting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <sys/wait.h>
#include <thread>

namespace
{
using WindowsEndToEndTest = GuiTest;

// The first tag of the HTML tree, and a point of its row in the Lexarium:
// the tree starts 82 pixels down, below the selector and the language list,
// and its rows are 23 pixels high on the test display's theme.
const char kFirstTag[] = "<a></a>";
const int kFirstRowX = 80;
const int kFirstRowY = 82 + 13;

// Waits for a condition that the program brings about on its own time.
bool WaitFor(const std::function<bool()>& done, int iTimeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(iTimeoutMs);
    while (!done())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

// Opens the Help menu from the keyboard and, once it is up, moves to an item
// and chooses it.
bool HelpMenuItem(AppHarness& harness, const std::string& title, const std::vector<std::string>& vMoves)
{
    if (!harness.SendKeys(title, {"alt+h"}) || !harness.WaitForOpenMenu(20000))
        return false;
    std::vector<std::string> vCommand{"xdotool", "key"};
    vCommand.insert(vCommand.end(), vMoves.begin(), vMoves.end());
    vCommand.push_back("Return");
    return harness.Run(vCommand);
}

// The first start asks for the agreement over a disabled main window; once
// accepted the welcome window, its four choices named by their titles, and
// the tips follow, and the next start goes straight to the window.
TEST_F(WindowsEndToEndTest, TheFirstStartAsksForTheAgreementAndAfterAcceptTheNextDoesNot)
{
    AppHarness harness;
    ASSERT_TRUE(harness.Ready());
    ASSERT_TRUE(harness.ListWidgets());
    harness.KeepAgreementDue();
    pid_t pid = harness.Launch();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(harness.Screenshot("User Agreement", AppHarness::ArtefactsFolder() + "user-agreement.png", 60));
    ASSERT_TRUE(harness.SendKeys("User Agreement", {"Return"}));
    ASSERT_TRUE(PumpUntil([&] { return !harness.HasWindow("User Agreement"); }, 30000));
    EXPECT_TRUE(harness.WaitForWindow("Welcome", 30000));
    for (const char* pTitle : {"Create Empty Project", "Open our Sample Project", "New project from Files and Folders",
                               "New Project from Theme"})
        EXPECT_TRUE(harness.WaitForWidget("Welcome", "push button", pTitle, 30000)) << pTitle;
    harness.Screenshot("Welcome", AppHarness::ArtefactsFolder() + "welcome.png", 30);
    EXPECT_TRUE(harness.WaitForWindow("Tip of the Day", 30000));
    harness.Screenshot("Tip of the Day", AppHarness::ArtefactsFolder() + "daily-tips.png", 30);
    EXPECT_TRUE(PumpUntil([] { return StoredSetting("ShowUserAgreement") == 0; }, 30000));
    harness.Stop(pid);

    pid = harness.Launch();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(harness.WaitForWindow("Loomwright", 60000));
    EXPECT_FALSE(harness.WaitForWindow("User Agreement", 3000));
    harness.Stop(pid);
}

// A small project that shows its page in the main editor when opened.
std::string ProjectShowingItsPage(TestEnvironment& env)
{
    const std::string project = SiteFixture::WriteSmallProject(env, "Site");
    std::string xml = ReadFileText(project);
    const std::string empty = "<ShowedFiles />";
    if (xml.find(empty) == std::string::npos)
        return std::string();
    xml.replace(xml.find(empty), empty.size(),
                "<ShowedFiles><ShowedFileEditor1 FirstVisibleLine=\"0\" CursorPosition=\"0\">./Site.html"
                "</ShowedFileEditor1></ShowedFiles>");
    env.WriteFile("Site/Site.lwproj", xml);
    return project;
}

// The ways a project comes into the program: on the command line of the
// first start, handed over by a later start (as lw does) to the running
// program, or reopened by a start set to open the last project.
enum EOpeningWay
{
    EOW_CommandLine,
    EOW_HandedOver,
    EOW_ReopenedAtStart,
};

struct SOpening
{
    const char* szWay;
    EOpeningWay eWay;
};

class ProjectOpeningEndToEndTest : public GuiTest, public ::testing::WithParamInterface<SOpening>
{
protected:
    // The running program once it shows the project's page; -1 when it does not.
    pid_t Open(AppHarness& harness, const std::string& project, const std::string& title)
    {
        pid_t pid = -1;
        switch (GetParam().eWay)
        {
        case EOW_CommandLine:
            pid = harness.Launch({project});
            break;
        case EOW_HandedOver:
            pid = harness.Launch();
            if (pid > 0 && harness.WaitForWindow("Loomwright", 60000))
            {
                const pid_t later = harness.Launch({project});
                if (later <= 0 || !harness.WaitForExit(later, 60000))
                    return -1;
            }
            break;
        case EOW_ReopenedAtStart:
            pid = harness.Launch({project});
            if (pid <= 0 || !harness.WaitForWindow(title, 60000))
                return -1;
            harness.Stop(pid);
            if (!ExecuteOnSettings("DELETE FROM TExtraSettings WHERE ESName = 'InitialSituation';"
                                   "INSERT INTO TExtraSettings (IDApp, ESName, ESValue, ESFormat) "
                                   "VALUES (1, 'InitialSituation', '2', 0)"))
                return -1;
            pid = harness.Launch();
            break;
        }
        return pid > 0 && harness.WaitForWindow(title, 60000) ? pid : -1;
    }
};

// However the project came in, the editor showing its page is the active
// one: Ctrl+Shift+R brings up the Lexarium on the page's language, a double
// click on a tag inserts it at the caret, and Ctrl+S writes it to disk. The
// keys of one Ctrl+S may come before the click's insertion has reached the
// editor: it is pressed again until the file shows the tag.
TEST_P(ProjectOpeningEndToEndTest, TheLexariumInsertsATagIntoThePageTheProjectOpenedWith)
{
    const std::string project = ProjectShowingItsPage(m_env);
    ASSERT_FALSE(project.empty());
    const std::string file = m_env.Root() + "Site/Site.html";
    AppHarness harness;
    ASSERT_TRUE(harness.Ready());
    const std::string title = "Site - Site.html";
    const pid_t pid = Open(harness, project, title);
    ASSERT_GT(pid, 0);

    ASSERT_TRUE(harness.SendKeys(title, {"ctrl+shift+r"}));
    ASSERT_TRUE(harness.WaitForWindow("Lexarium", 30000));
    EXPECT_TRUE(harness.Screenshot("Lexarium", AppHarness::ArtefactsFolder() + "lexarium.png", 30));
    ASSERT_TRUE(harness.Click("Lexarium", kFirstRowX, kFirstRowY, {"--repeat", "2", "--delay", "80", "1"}));

    const std::string expected = std::string(kFirstTag) + "<p>Site</p>\n";
    EXPECT_TRUE(WaitFor(
        [&] { return harness.SendKeys(title, {"ctrl+s"}) && WaitFor([&] { return ReadFileText(file) == expected; }, 2000); },
        30000))
        << ReadFileText(file);
    harness.Stop(pid);
}

const SOpening kOpenings[] = {{"OnTheCommandLine", EOW_CommandLine},
                              {"HandedOverToTheRunningProgram", EOW_HandedOver},
                              {"ReopenedAtStart", EOW_ReopenedAtStart}};

INSTANTIATE_TEST_SUITE_P(Ways, ProjectOpeningEndToEndTest, ::testing::ValuesIn(kOpenings),
                         [](const auto& info) { return std::string(info.param.szWay); });

// At a start with the agreement accepted and the tips on, the tip comes up
// above the main window and stays there once the start is over.
TEST_F(WindowsEndToEndTest, TheTipOfTheDayComesUpAboveTheMainWindow)
{
    AppHarness harness;
    ASSERT_TRUE(harness.Ready());
    pid_t pid = harness.Launch();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(harness.WaitForWindow("Loomwright", 60000));
    harness.Stop(pid);
    ASSERT_TRUE(ExecuteOnSettings("UPDATE TExtraSettings SET ESValue = '1' WHERE ESName = 'ShowDailyTips'"));

    pid = harness.Launch();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(harness.WaitForWindow("Tip of the Day", 60000));
    ASSERT_TRUE(harness.WaitForWindow("Loomwright", 60000));
    // The main window's placement, asked for again once it is up, is the
    // start's last step.
    const unsigned long window = harness.WindowId("Loomwright");
    const std::optional<std::pair<int, int>> screen = harness.ScreenSize();
    ASSERT_TRUE(screen.has_value());
    EXPECT_TRUE(WaitFor(
        [&]
        {
            const std::vector<int> frame = harness.FrameOnScreen(window).value_or(std::vector<int>{});
            return frame.size() == 4 && std::abs(frame[0] + frame[2] / 2 - screen->first / 2) <= 16;
        },
        10000));
    EXPECT_TRUE(WaitFor([&] { return harness.ClientAbove("Tip of the Day", "Loomwright"); }, 10000));
    harness.Screenshot("Tip of the Day", AppHarness::ArtefactsFolder() + "tip-over-main-window.png", 30);
    EXPECT_TRUE(harness.ClientAbove("Tip of the Day", "Loomwright"));
    harness.Stop(pid);
}

// With the welcome window up at the start, Ctrl+Q ends it as its Close
// button does and quits.
TEST_F(WindowsEndToEndTest, CtrlQWithTheWelcomeWindowUpAtTheStartQuits)
{
    AppHarness harness;
    ASSERT_TRUE(harness.Ready());
    harness.SeedAcceptedAgreement();
    ASSERT_TRUE(ExecuteOnSettings("UPDATE TExtraSettings SET ESValue = '0' WHERE ESName = 'InitialSituation'"));
    const pid_t pid = harness.Launch();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(harness.WaitForWindow("Welcome", 60000));
    ASSERT_TRUE(harness.SendKeys("Welcome", {"ctrl+q"}));
    const std::optional<int> status = harness.WaitForExit(pid, 60000);
    ASSERT_TRUE(status.has_value()) << "the program did not end";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
}

// Escape in the quick file search empties the field, which gives the project
// column back: letters typed next search on their own, and Return opens the
// file they find.
TEST_F(WindowsEndToEndTest, EscapeInTheQuickFileSearchEmptiesIt)
{
    const std::string project = ProjectShowingItsPage(m_env);
    ASSERT_FALSE(project.empty());
    AppHarness harness;
    ASSERT_TRUE(harness.Ready());
    const std::string title = "Site - Site.html";
    const pid_t pid = harness.Launch({project});
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(harness.WaitForWindow(title, 60000));
    ASSERT_TRUE(harness.SendKeys(title, {"ctrl+alt+o"}));
    ASSERT_TRUE(harness.TypeText(title, "sith"));
    ASSERT_TRUE(harness.SendKeys(title, {"Escape"}));
    ASSERT_TRUE(harness.TypeText(title, "a.c"));
    ASSERT_TRUE(harness.SendKeys(title, {"Return"}));
    EXPECT_TRUE(harness.WaitForWindow("Site - a.css", 30000));
    harness.Stop(pid);
}

// The main window's frame as the settings hold it for the next start:
// left, top, width, height; empty when none is held.
std::vector<int> StoredMainFrame()
{
    const std::string sRows = SettingsRows()["tWindows"];
    // IDWin|IDApp|wxID|topPos|leftPos|width|height|
    for (size_t uStart = 0, uEnd = sRows.find('\n'); uEnd != std::string::npos; uStart = uEnd + 1, uEnd = sRows.find('\n', uStart))
    {
        std::vector<int> vFields;
        std::stringstream row(sRows.substr(uStart, uEnd - uStart));
        for (std::string sField; std::getline(row, sField, '|');)
            vFields.push_back(std::atoi(sField.c_str()));
        if (vFields.size() == 7 && vFields[2] == 1)
            return {vFields[4], vFields[3], vFields[5], vFields[6]};
    }
    return {};
}

// Quits with Ctrl+Q and waits for the program to end.
bool Quit(AppHarness& harness, pid_t pid)
{
    return harness.SendKeys("Loomwright", {"ctrl+q"}) && harness.WaitForExit(pid, 60000).has_value();
}

// Quit and start again: the main window comes back where it was, at the size
// it had, and maximised when it was.
TEST_F(WindowsEndToEndTest, TheMainWindowComesBackAsItWasLeft)
{
    AppHarness harness;
    ASSERT_TRUE(harness.Ready());
    pid_t pid = harness.Launch();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(harness.WaitForWindow("Loomwright", 60000));
    ASSERT_TRUE(harness.Resize("Loomwright", 900, 600));
    ASSERT_TRUE(harness.Move("Loomwright", 70, 60));
    std::vector<int> vLeft;
    // The frame is kept once it has settled.
    EXPECT_TRUE(WaitFor(
        [&]
        {
            vLeft = harness.FrameOnScreen(harness.WindowId("Loomwright")).value_or(std::vector<int>{});
            return !vLeft.empty() && StoredMainFrame() == vLeft;
        },
        20000))
        << "stored " << ::testing::PrintToString(StoredMainFrame()) << ", shown " << ::testing::PrintToString(vLeft);
    ASSERT_TRUE(Quit(harness, pid));

    pid = harness.Launch();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(harness.WaitForWindow("Loomwright", 60000));
    unsigned long window = harness.WindowId("Loomwright");
    std::vector<int> vBack;
    EXPECT_TRUE(WaitFor(
        [&]
        {
            vBack = harness.FrameOnScreen(window).value_or(std::vector<int>{});
            return vBack == vLeft;
        },
        20000))
        << "left " << ::testing::PrintToString(vLeft) << ", back " << ::testing::PrintToString(vBack);

    ASSERT_TRUE(harness.Maximize(window));
    ASSERT_TRUE(WaitFor([&] { return harness.IsMaximized(window); }, 20000));
    EXPECT_TRUE(WaitFor([] { return StoredSetting("MainWindowMaximized") == 1; }, 20000));
    ASSERT_TRUE(Quit(harness, pid));

    pid = harness.Launch();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(harness.WaitForWindow("Loomwright", 60000));
    window = harness.WindowId("Loomwright");
    EXPECT_TRUE(WaitFor([&] { return harness.IsMaximized(window); }, 20000)) << "not maximised again";
    harness.Screenshot("Loomwright", AppHarness::ArtefactsFolder() + "main-window-maximised-again.png", 30);
    harness.Stop(pid);
}

// Help > Keyboard Shortcuts and Help > About Loomwright through the menu bar.
TEST_F(WindowsEndToEndTest, TheHelpMenuOpensTheShortcutListAndTheAboutBox)
{
    AppHarness harness;
    ASSERT_TRUE(harness.Ready());
    const pid_t pid = harness.Launch();
    ASSERT_GT(pid, 0);
    const std::string title = "Loomwright";
    ASSERT_TRUE(harness.WaitForWindow(title, 60000));

    // The menu comes up with its first item, Loomwright Help, chosen.
    ASSERT_TRUE(HelpMenuItem(harness, title, {"Down", "Down", "Down"}));
    ASSERT_TRUE(harness.WaitForWindow("Keyboard Shortcuts", 30000));
    EXPECT_TRUE(harness.Screenshot("Keyboard Shortcuts", AppHarness::ArtefactsFolder() + "keyboard-shortcuts.png", 30));

    // Up from the first item wraps to the last.
    ASSERT_TRUE(HelpMenuItem(harness, title, {"Up"}));
    ASSERT_TRUE(harness.WaitForWindow("About Loomwright", 30000));
    EXPECT_TRUE(harness.Screenshot("About Loomwright", AppHarness::ArtefactsFolder() + "about-box.png", 30));
    harness.Stop(pid);
}

// A first start opens the main window centred inside the screen, at a share
// of it that leaves room around, and gives it the program's icon in every
// size the desktop may draw.
TEST_F(WindowsEndToEndTest, AFirstStartOpensTheMainWindowCentredInsideTheScreenWithItsIcon)
{
    AppHarness harness;
    ASSERT_TRUE(harness.Ready());
    const pid_t pid = harness.Launch();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(harness.WaitForWindow("Loomwright", 60000));
    const unsigned long window = harness.WindowId("Loomwright");
    const std::optional<std::pair<int, int>> screen = harness.ScreenSize();
    ASSERT_TRUE(screen.has_value());
    const int iWidth = screen->first, iHeight = screen->second;
    std::vector<int> frame;
    // The window manager frames the window a moment after it is mapped.
    const bool bPlaced = WaitFor(
        [&]
        {
            frame = harness.FrameOnScreen(window).value_or(std::vector<int>{});
            return frame.size() == 4 && std::abs(frame[0] + frame[2] / 2 - iWidth / 2) <= 16 &&
                   std::abs(frame[1] + frame[3] / 2 - iHeight / 2) <= 16;
        },
        10000);
    ASSERT_EQ(frame.size(), 4u);
    EXPECT_TRUE(bPlaced) << frame[0] << "," << frame[1] << " " << frame[2] << "x" << frame[3];
    EXPECT_GE(frame[0], 0);
    EXPECT_GE(frame[1], 0);
    EXPECT_LE(frame[0] + frame[2], iWidth);
    EXPECT_LE(frame[1] + frame[3], iHeight);
    EXPECT_GE(frame[2], iWidth * 2 / 3);
    EXPECT_GE(frame[3], iHeight * 2 / 3);

    std::vector<int> vIcons = harness.IconWidths(window);
    std::sort(vIcons.begin(), vIcons.end());
    EXPECT_EQ(vIcons, (std::vector<int>{16, 24, 32, 48, 64, 128, 256}));
    harness.Stop(pid);
}
// What the program printed at the toolkit's warning and critical levels.
void ExpectNoToolkitWarnings(const std::string& sOutput)
{
    const std::string printed = ReadFileText(sOutput);
    for (const char* pszLevel : {"-WARNING", "-CRITICAL"})
        EXPECT_EQ(printed.find(pszLevel), std::string::npos) << printed;
}

// The toolkit warns of nothing when the main window comes up for the first
// time under a window manager and when the New File panel opens over it: no
// control is laid out smaller than its content.
TEST_F(WindowsEndToEndTest, TheFirstStartAndTheNewFilePanelLeaveTheToolkitNothingToWarnOf)
{
    AppHarness harness;
    ASSERT_TRUE(harness.Ready());
    const std::string output = std::string(std::getenv("HOME")) + "/loomwright-output.log";
    harness.KeepOutputIn(output);
    const pid_t pid = harness.Launch();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(harness.Screenshot("Loomwright", AppHarness::ArtefactsFolder() + "first-start.png", 60));
    ASSERT_TRUE(harness.SendKeys("Loomwright", {"ctrl+n"}));
    ASSERT_TRUE(harness.Screenshot("New File", AppHarness::ArtefactsFolder() + "first-start-new-file.png", 30));
    harness.Stop(pid);
    ExpectNoToolkitWarnings(output);
}

// A real first start with a page named: the agreement comes up over a main
// window whose preview is too narrow for all its tools, so the toolbar shows
// its overflow arrow while the window is laid out; the toolkit warns of
// nothing there either.
TEST_F(WindowsEndToEndTest, AFirstStartWithAPageBehindTheAgreementLeavesTheToolkitNothingToWarnOf)
{
    const std::string page = m_env.WriteFile("page.html", "<html><body><p>A page</p></body></html>");
    AppHarness harness;
    ASSERT_TRUE(harness.Ready());
    harness.KeepAgreementDue();
    const std::string output = std::string(std::getenv("HOME")) + "/loomwright-output.log";
    harness.KeepOutputIn(output);
    const pid_t pid = harness.Launch({page});
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(harness.WaitForWindow("page.html", 60000));
    ASSERT_TRUE(harness.Screenshot("User Agreement", AppHarness::ArtefactsFolder() + "first-start-page.png", 60));
    harness.Stop(pid);
    ExpectNoToolkitWarnings(output);
}
} // namespace
