// The real program on a display of its own, seen from outside: its main
// window and the start-up error.
#include "AppHarness.h"
#include "GuiTest.h"
#include "Paths/Paths.h"
#include "StoredRecentFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/wait.h>

namespace
{
using EndToEndTest = GuiTest;

// Started from a folder, under the C locale, with relative names of which
// one is not valid UTF-8 and one does not exist: the window comes up and the
// program keeps running, also once its window has been closed.
TEST_F(EndToEndTest, TheMainWindowComesUpWhateverPathsTheCommandLineHolds)
{
    const std::vector<std::string> vNames{"page.html", "caf\xc3\xa9.css", "\xff\xfe.txt", "-x.html"};
    for (const std::string& sName : vNames)
        m_env.WriteFile("fixture/" + sName, "text");
    m_env.SetVariable("LC_ALL", "C");
    m_env.SetVariable("LANG", std::nullopt);
    AppHarness harness;
    ASSERT_TRUE(harness.Ready());
    ASSERT_TRUE(harness.CopyFixture(m_env.Root() + "fixture", "site"));
    const std::string sFolder = m_env.Home() + "site";
    ASSERT_EQ("text", ReadFileText(sFolder + "/" + vNames[2]));

    const pid_t pid = harness.Launch({vNames[0], vNames[1], "missing.html", vNames[2], vNames[3], "",
                                      std::string(5000, 'a'), m_env.Root()},
                                     sFolder);
    ASSERT_GT(pid, 0);
    // The last file given is the one shown, and the title names it.
    ASSERT_TRUE(harness.Screenshot(vNames[3], AppHarness::ArtefactsFolder() + "main-window.png", 60));
    EXPECT_FALSE(harness.WaitForExit(pid, 0)) << "the program ended";
    // The files that exist were opened under their absolute paths, byte for byte.
    std::string sSettings;
    ASSERT_TRUE(Paths::GetSharedSettingsFile(sSettings));
    const std::vector<std::string> vRecent = StoredRecentFiles(sSettings);
    for (const std::string& sName : vNames)
        EXPECT_NE(vRecent.end(), std::find(vRecent.begin(), vRecent.end(), sFolder + "/" + sName)) << sName;
    // Closing the main window does not quit.
    ASSERT_TRUE(harness.SendKeys(vNames[3], {"alt+F4"}));
    EXPECT_FALSE(harness.WaitForExit(pid, 2000)) << "the program ended";
    harness.Stop(pid);
}

// Without its settings folder the program cannot start: it says so in a
// window of its own, builds no main window, and Return ends it with 1.
TEST_F(EndToEndTest, ASettingsFolderThatIsAFileShowsTheErrorAndEndsWithStatusOne)
{
    const std::string sData = m_env.Home() + ".local/share";
    const std::string sCommon = m_env.WriteFile("home/.local/share/Quenbrook Software/Common", "not a folder");
    const std::vector<std::string> vBefore = FolderTree(sData);
    AppHarness harness;
    ASSERT_TRUE(harness.Ready());

    const pid_t pid = harness.Launch();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(harness.WaitForWindow("Error", 60000));
    EXPECT_FALSE(harness.HasWindow("Loomwright"));
    harness.Screenshot("Error", AppHarness::ArtefactsFolder() + "startup-error.png", 10);
    EXPECT_FALSE(harness.HasWindow("Loomwright"));
    ASSERT_TRUE(harness.SendKeys("Error", {"Return"}));
    const std::optional<int> status = harness.WaitForExit(pid, 20000);
    ASSERT_TRUE(status) << "the program did not end";
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
    EXPECT_EQ(1, WEXITSTATUS(*status));
    EXPECT_EQ("not a folder", ReadFileText(sCommon));
    EXPECT_EQ(vBefore, FolderTree(sData));
}

// A settings file that is not a database: the program moves it aside, starts
// on a new one and says so, naming where the old file went, before the
// first-start windows that the new file brings.
TEST_F(EndToEndTest, AnUnreadableSettingsFileIsMovedAsideAndTheWindowSaysSo)
{
    std::string sSettings;
    ASSERT_TRUE(Paths::GetSharedSettingsFile(sSettings));
    const std::string sFolder = sSettings.substr(0, sSettings.rfind('/') + 1);
    const std::string sGarbage(8192, 'g');
    m_env.WriteFile(sSettings.substr(m_env.Root().size()), sGarbage);
    AppHarness harness;
    ASSERT_TRUE(harness.Ready());

    const pid_t pid = harness.Launch();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(harness.WaitForWindow("Settings File Replaced", 60000)) << "no alert";
    harness.Screenshot("Settings File Replaced", AppHarness::ArtefactsFolder() + "settings-replaced.png", 10);
    std::vector<std::string> vMoved;
    for (const std::string& sName : FolderTree(sFolder))
    {
        if (sName.rfind("SharedSettings.qbs.unreadable-", 0) == 0)
            vMoved.push_back(sName);
    }
    ASSERT_EQ(1u, vMoved.size());
    EXPECT_EQ(sGarbage, ReadFileText(sFolder + vMoved[0]));
    EXPECT_NE(sGarbage, ReadFileText(sSettings));
    EXPECT_FALSE(harness.HasWindow("User Agreement"));
    ASSERT_TRUE(harness.SendKeys("Settings File Replaced", {"Return"}));
    EXPECT_TRUE(harness.WaitForWindow("User Agreement", 30000)) << "the start went on";
    EXPECT_FALSE(harness.WaitForExit(pid, 0)) << "the program ended";
    harness.Stop(pid);
}
} // namespace
