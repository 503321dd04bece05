// The menu bar of the real program, driven by its shortcuts as a user would:
// a project opened by a second start, text typed into the main editor and
// saved with Ctrl+S, the edit keys acting once each, then Ctrl+Q ending the
// program.
#include "AppHarness.h"
#include "GuiTest.h"
#include "ProjectXml.h"

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace
{
using MenuEndToEndTest = GuiTest;

const SProjectXml kSiteProject{"Site", -1, {{ENT_File, "./index.html", ""}}, {"./index.html"}};

bool WaitForText(const std::string& path, const std::string& text, int iTimeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(iTimeoutMs);
    while (ReadFileText(path).find(text) == std::string::npos)
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

TEST_F(MenuEndToEndTest, TypedTextIsSavedWithCtrlSAndCtrlQEndsTheProgram)
{
    m_env.WriteFile("fixture/Site.lwproj", kSiteProject.Text());
    m_env.WriteFile("fixture/index.html", "<p>page</p>\n");
    AppHarness harness;
    ASSERT_TRUE(harness.Ready());
    ASSERT_TRUE(harness.CopyFixture(m_env.Root() + "fixture", "Site"));
    const pid_t pid = harness.Launch();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(harness.WaitForWindow("Loomwright", 60000));
    const pid_t later = harness.Launch({m_env.Home() + "Site/Site.lwproj"});
    ASSERT_GT(later, 0);
    const std::optional<int> status = harness.WaitForExit(later, 30000);
    ASSERT_TRUE(status.has_value()) << "the later start did not end";
    const std::string title = "Site - index.html";
    ASSERT_TRUE(harness.WaitForWindow(title, 30000));

    // The menu bar's own key gives the main editor the focus.
    ASSERT_TRUE(harness.SendKeys(title, {"ctrl+3"}));
    std::this_thread::sleep_for(std::chrono::seconds(1));
    ASSERT_TRUE(harness.TypeText(title, "typed"));
    ASSERT_TRUE(harness.SendKeys(title, {"ctrl+s"}));
    const std::string file = m_env.Home() + "Site/index.html";
    ASSERT_TRUE(WaitForText(file, "typed", 20000)) << ReadFileText(file);

    // The edit keys reach the editor through the menu, each once: undo and
    // redo, then the whole text cut and pasted twice.
    for (const char* szKey : {"ctrl+z", "ctrl+shift+z", "ctrl+a", "ctrl+x", "ctrl+v", "ctrl+v", "ctrl+s"})
    {
        ASSERT_TRUE(harness.SendKeys(title, {szKey}));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    const std::string twice = "typed<p>page</p>\ntyped<p>page</p>\n";
    EXPECT_TRUE(WaitForText(file, twice, 20000)) << ReadFileText(file);
    EXPECT_EQ(twice, ReadFileText(file));

    ASSERT_TRUE(harness.SendKeys(title, {"F10"}));
    EXPECT_TRUE(harness.Screenshot(title, AppHarness::ArtefactsFolder() + "menu-open.png", 30));
    ASSERT_TRUE(harness.SendKeys(title, {"Escape"}));

    ASSERT_TRUE(harness.SendKeys(title, {"ctrl+q"}));
    const std::optional<int> end = harness.WaitForExit(pid, 30000);
    ASSERT_TRUE(end.has_value()) << "the program did not end";
    EXPECT_TRUE(WIFEXITED(*end) && WEXITSTATUS(*end) == 0);
}
} // namespace
