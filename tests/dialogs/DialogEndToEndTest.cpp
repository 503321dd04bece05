// The real program under a display of its own, driven as a user would with
// clicks and keys: a new file made through the new-file panel, then saved
// under another name, and the window title following the shown file; a new
// project saved under the name and folder proposed on a fresh profile. The
// panel is reached through the project column's menu ("New File...") and the
// file's own menu ("Save As...").
#include "AppHarness.h"
#include "GuiTest.h"

#include <wx/filename.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace
{
using DialogEndToEndTest = GuiTest;

const char* const kMain = "Loomwright";
// The main window's menu bar, above its content, on the test display's theme.
const int kMenuBarHeight = 25;

// A right click at a point of the main window, then keys for the menu it
// brings up, once it is up: keys sent before would go to the window.
bool MenuAt(AppHarness& harness, const std::string& title, int iX, int iY, const std::vector<std::string>& vKeys)
{
    if (!harness.Click(title, iX, iY, {"3"}) || !harness.WaitForOpenMenu(30000))
        return false;
    std::vector<std::string> vCommand{"xdotool", "key"};
    vCommand.insert(vCommand.end(), vKeys.begin(), vKeys.end());
    return harness.Run(vCommand);
}

bool WaitForFile(const std::string& path, int iTimeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(iTimeoutMs);
    while (!Exists(path))
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

// Types over the panel's name and confirms it with Return.
bool Enter(AppHarness& harness, const std::string& title, const std::string& name)
{
    return harness.SendKeys(title, {"ctrl+a"}) && harness.TypeText(title, name) && harness.SendKeys(title, {"Return"});
}

// The program started, once its main window is up; -1 when it is not.
pid_t Start(AppHarness& harness)
{
    if (!harness.Ready())
        return -1;
    const pid_t pid = harness.Launch();
    return pid > 0 && harness.WaitForWindow(kMain, 60000) ? pid : -1;
}

// The same with a documents folder.
pid_t StartWithDocuments(AppHarness& harness, const std::string& documents)
{
    return wxFileName::Mkdir(wxString::FromUTF8(documents), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL) ? Start(harness) : -1;
}

TEST_F(DialogEndToEndTest, NewFileThenSaveAsUnderAnotherName)
{
    const std::string documents = m_env.Home() + "Documents";
    AppHarness harness;
    const pid_t pid = StartWithDocuments(harness, documents);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(harness.Resize(kMain, 1000, 700));
    std::this_thread::sleep_for(std::chrono::seconds(1));

    // The empty space of the project column: New File... is its fifth item.
    ASSERT_TRUE(MenuAt(harness, kMain, 100, 600 + kMenuBarHeight, {"Down", "Down", "Down", "Down", "Down", "Return"}));
    ASSERT_TRUE(harness.WaitForWindow("New File", 20000));
    EXPECT_TRUE(harness.Screenshot("New File", AppHarness::ArtefactsFolder() + "new-file-panel.png", 30));
    ASSERT_TRUE(Enter(harness, "New File", "first.html"));
    ASSERT_TRUE(WaitForFile(documents + "/first.html", 20000));
    EXPECT_TRUE(harness.WaitForNoWindow("New File", 5000));
    ASSERT_TRUE(harness.WaitForWindow("first.html", 20000)) << "the new file is shown";

    // Its row, the first below "Non-Project Files": Save As... is the third
    // item of its menu.
    ASSERT_TRUE(MenuAt(harness, "first.html", 96, 108 + kMenuBarHeight, {"Down", "Down", "Down", "Return"}));
    ASSERT_TRUE(harness.WaitForWindow("Save As", 20000));
    ASSERT_TRUE(Enter(harness, "Save As", "second.html"));
    ASSERT_TRUE(WaitForFile(documents + "/second.html", 20000));
    EXPECT_TRUE(Exists(documents + "/first.html"));
    EXPECT_TRUE(harness.WaitForNoWindow("Save As", 5000));

    // The copy is listed but not opened: the title still names the shown
    // file until the copy's row, below first.html, is opened.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_TRUE(harness.HasWindow("first.html"));
    EXPECT_FALSE(harness.HasWindow("second.html"));
    ASSERT_TRUE(harness.Click("first.html", 108, 131 + kMenuBarHeight, {"--repeat", "2", "--delay", "80", "1"}));
    EXPECT_TRUE(harness.WaitForWindow("second.html", 20000)) << "the title follows the shown file";

    EXPECT_FALSE(harness.WaitForExit(pid, 0)) << "the program ended";
    harness.Stop(pid);
}

// The panels come up with the name before its extension selected: a typed
// name keeps the template's extension, in the new-file panel and in Save As.
TEST_F(DialogEndToEndTest, ATypedNameKeepsTheExtension)
{
    const std::string documents = m_env.Home() + "Documents";
    AppHarness harness;
    const pid_t pid = StartWithDocuments(harness, documents);
    ASSERT_GT(pid, 0);

    ASSERT_TRUE(harness.SendKeys(kMain, {"ctrl+n"}));
    ASSERT_TRUE(harness.WaitForWindow("New File", 20000));
    ASSERT_TRUE(harness.TypeText("New File", "index") && harness.SendKeys("New File", {"Return"}));
    ASSERT_TRUE(WaitForFile(documents + "/index.html", 20000));
    EXPECT_FALSE(Exists(documents + "/index"));
    ASSERT_TRUE(harness.WaitForWindow("index.html", 20000));

    ASSERT_TRUE(harness.SendKeys("index.html", {"ctrl+shift+s"}));
    ASSERT_TRUE(harness.WaitForWindow("Save As", 20000));
    ASSERT_TRUE(harness.TypeText("Save As", "about") && harness.SendKeys("Save As", {"Return"}));
    ASSERT_TRUE(WaitForFile(documents + "/about.html", 20000));
    EXPECT_FALSE(Exists(documents + "/about"));
    harness.Stop(pid);
}
// A fresh profile has no documents folder yet: the New Project panel's
// proposed name and folder are an answer as they stand, and Save makes the
// project there.
TEST_F(DialogEndToEndTest, TheNewProjectPanelTakesItsProposalOnAFreshProfile)
{
    const std::string documents = m_env.Home() + "Documents";
    ASSERT_FALSE(Exists(documents));
    AppHarness harness;
    const pid_t pid = Start(harness);
    ASSERT_GT(pid, 0);

    ASSERT_TRUE(harness.SendKeys(kMain, {"ctrl+shift+n"}));
    ASSERT_TRUE(harness.WaitForWindow("New Project", 20000));
    EXPECT_TRUE(harness.Screenshot("New Project", AppHarness::ArtefactsFolder() + "new-project-panel.png", 30));
    ASSERT_TRUE(harness.SendKeys("New Project", {"Return"}));
    EXPECT_TRUE(WaitForFile(documents + "/Untitled", 20000));
    EXPECT_TRUE(harness.WaitForNoWindow("New Project", 20000));
    harness.Stop(pid);
}

// A panel over the Preferences window: Escape ends the panel, and the
// window's own Escape then closes the window, whose keys go through the
// control that had the focus before the panel came.
TEST_F(DialogEndToEndTest, EscapeEndsAPanelOverPreferencesThenClosesTheWindow)
{
    AppHarness harness;
    const pid_t pid = Start(harness);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(harness.SendKeys(kMain, {"ctrl+comma"}));
    ASSERT_TRUE(harness.WaitForWindow("Preferences", 30000));
    // "Choose..." follows the General pane's five boxes and the location field.
    ASSERT_TRUE(harness.SendKeys("Preferences", {"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "space"}));
    const char* const pszPanel = "Choose the default project location";
    ASSERT_TRUE(harness.WaitForWindow(pszPanel, 30000));
    EXPECT_TRUE(harness.Screenshot(pszPanel, AppHarness::ArtefactsFolder() + "location-panel.png", 30));
    ASSERT_TRUE(harness.SendKeys(pszPanel, {"Escape"}));
    ASSERT_TRUE(harness.WaitForNoWindow(pszPanel, 20000));
    ASSERT_TRUE(harness.SendKeys("Preferences", {"Escape"}));
    EXPECT_TRUE(harness.WaitForNoWindow("Preferences", 20000));
    harness.Stop(pid);
}
} // namespace
