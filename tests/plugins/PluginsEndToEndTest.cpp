// The real program with its shipped plug-in: "Installed Plugins", chosen from
// the Plugins menu by the keyboard as a user would, comes up in a window of
// its own, titled with its menu title, at the size its manifest asks for.
#include "AppHarness.h"
#include "GuiTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace
{
using PluginsEndToEndTest = GuiTest;

const char* const kMain = "Loomwright";
// The manifest's outer size.
const int kWidth = 520;
const int kHeight = 420;

bool WaitForOuterSize(const AppHarness& harness, unsigned long window, int& iWidth, int& iHeight)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (harness.OuterSize(window, iWidth, iHeight) && (iWidth != kWidth || iHeight != kHeight))
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return iWidth == kWidth && iHeight == kHeight;
}

TEST_F(PluginsEndToEndTest, TheSamplePluginChosenFromThePluginsMenuComesUpInAWindowOfItsOwn)
{
    AppHarness harness;
    ASSERT_TRUE(harness.Ready());
    const pid_t pid = harness.Launch();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(harness.WaitForWindow(kMain, 60000));
    const std::vector<unsigned long> vBefore = harness.ClientWindows(pid);
    ASSERT_FALSE(vBefore.empty());

    // File, Edit, Find, View, Remote, then Plugins, opened with nothing
    // chosen; its first item is the only installed plug-in. A menu that missed its keys on a slow machine
    // is closed and the keys are given again; a second run shows the same
    // window.
    unsigned long window = 0;
    for (int iTry = 0; iTry < 3 && window == 0; ++iTry)
    {
        if (iTry > 0)
            ASSERT_TRUE(harness.SendKeys(kMain, {"Escape", "Escape", "Escape"}));
        ASSERT_TRUE(
            harness.SendKeys(kMain, {"F10", "Right", "Right", "Right", "Right", "Right", "Down", "Return"}));
        window = harness.WaitForNewWindow(pid, vBefore, 20000);
    }
    ASSERT_NE(0u, window) << "the plug-in's window did not come up";
    int iWidth = 0;
    int iHeight = 0;
    EXPECT_TRUE(WaitForOuterSize(harness, window, iWidth, iHeight)) << iWidth << "x" << iHeight;
    EXPECT_EQ(vBefore.size() + 1, harness.ClientWindows(pid).size());
    EXPECT_TRUE(harness.WaitForWindow("Installed Plugins", 20000));
    EXPECT_EQ(window, harness.WindowId("Installed Plugins"));

    // The whole screen, the plug-in's window over the main one.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_TRUE(harness.Screenshot(kMain, AppHarness::ArtefactsFolder() + "installed-plugins.png", 30));

    EXPECT_FALSE(harness.WaitForExit(pid, 0)) << "the program ended";
    harness.Stop(pid);
}
} // namespace
