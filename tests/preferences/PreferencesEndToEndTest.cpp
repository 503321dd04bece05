// The real program with a page open: Preferences opened by the menu's key, the Colours pane,
// the Midnight theme picked in the pop-up, then OK, each clicked where the
// window shows it; the settings database holds Midnight's place in the theme
// list, and the editor in its colours is kept as a picture.
#include "AppHarness.h"
#include "GuiTest.h"
#include "ProjectXml.h"
#include "StoredSetting.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using PreferencesEndToEndTest = GuiTest;

// One page open in the main editor, so that the picture shows its colours.
const SProjectXml kSiteProject{"Site", -1, {{ENT_File, "./index.html", ""}}, {"./index.html"}};
const char kMainTitle[] = "Site - index.html";

int WindowHeight(const AppHarness& harness, const std::string& sTitle)
{
    const auto size = harness.WindowSize(sTitle);
    return size ? size->second : 0;
}

TEST_F(PreferencesEndToEndTest, MidnightPickedInTheColoursPaneIsStoredByOK)
{
    m_env.WriteFile("fixture/Site.lwproj", kSiteProject.Text());
    m_env.WriteFile("fixture/index.html", "<!-- a page -->\n<p class=\"x\">page &amp; text</p>\n");
    AppHarness harness;
    ASSERT_TRUE(harness.Ready());
    ASSERT_TRUE(harness.ListWidgets());
    ASSERT_TRUE(harness.CopyFixture(m_env.Root() + "fixture", "Site"));
    const pid_t pid = harness.Launch();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(harness.WaitForWindow("Loomwright", 60000));
    const pid_t later = harness.Launch({m_env.Home() + "Site/Site.lwproj"});
    ASSERT_GT(later, 0);
    ASSERT_TRUE(harness.WaitForExit(later, 30000).has_value()) << "the later start did not end";
    ASSERT_TRUE(harness.WaitForWindow(kMainTitle, 30000));
    ASSERT_TRUE(harness.SendKeys(kMainTitle, {"ctrl+comma"}));
    ASSERT_TRUE(harness.WaitForWindow("Preferences", 30000));
    harness.Screenshot("Preferences", AppHarness::ArtefactsFolder() + "preferences-general.png", 30);

    // The Colours pane is taller than the General one: the window grows.
    const int iGeneralHeight = WindowHeight(harness, "Preferences");
    ASSERT_GT(iGeneralHeight, 0);
    ASSERT_TRUE(harness.ClickWidget("Preferences", "radio button", "Colors", 30000));
    ASSERT_TRUE(PumpUntil([&] { return WindowHeight(harness, "Preferences") > iGeneralHeight; }, 30000));
    harness.Screenshot("Preferences", AppHarness::ArtefactsFolder() + "preferences-colours.png", 30);
    // The theme pop-up is named after the theme it shows.
    ASSERT_TRUE(harness.ClickWidget("Preferences", "combo box", "Light", 30000));
    ASSERT_TRUE(harness.WaitForOpenMenu(30000)) << "the theme pop-up did not open";
    ASSERT_TRUE(harness.SendKeys("Preferences", {"Down", "Return"}));
    ASSERT_TRUE(harness.WaitForWidget("Preferences", "combo box", "Midnight", 30000)) << "Midnight was not picked";
    harness.Screenshot("Preferences", AppHarness::ArtefactsFolder() + "preferences-midnight.png", 30);
    ASSERT_TRUE(harness.ClickWidget("Preferences", "push button", "OK", 30000));
    ASSERT_TRUE(harness.WaitForNoWindow("Preferences", 30000));

    EXPECT_TRUE(PumpUntil([] { return StoredSetting("CurrentTheme") == 1; }, 30000))
        << "CurrentTheme is " << StoredSetting("CurrentTheme");
    // A picture for the reader only: the title follows the active editor,
    // which the focus decides once the window is back.
    harness.Screenshot(kMainTitle, AppHarness::ArtefactsFolder() + "editor-midnight.png", 30);
    harness.Stop(pid);
}
} // namespace
