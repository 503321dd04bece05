// The real program: text typed into the main editor reaches the preview
// without a save. The pictures are kept, not compared.
#include "AppHarness.h"
#include "GuiTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace
{
using PreviewEndToEndTest = GuiTest;

TEST_F(PreviewEndToEndTest, TypingShowsInThePreviewWithoutASave)
{
    const std::string sSaved = "<html><head><title>fixture</title></head><body>\n<h1>Saved heading</h1>\n</body></html>\n";
    m_env.WriteFile("fixture/page.html", sSaved);
    AppHarness harness;
    ASSERT_TRUE(harness.Ready());
    ASSERT_TRUE(harness.CopyFixture(m_env.Root() + "fixture", "site"));
    const std::string sFolder = m_env.Home() + "site";
    const pid_t pid = harness.Launch({"page.html"}, sFolder);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(harness.WaitForWindow("page.html", 60000));
    ASSERT_TRUE(harness.Screenshot("page.html", AppHarness::ArtefactsFolder() + "preview-before.png", 60));
    ASSERT_TRUE(harness.Click("page.html", 800, 300));
    ASSERT_TRUE(harness.SendKeys("page.html", {"ctrl+End"}));
    ASSERT_TRUE(harness.TypeText("page.html", "<h2 id=\"fresh\">Unsaved</h2>"));
    std::this_thread::sleep_for(std::chrono::seconds(3));
    // The typed text is not saved: the title carries the edited mark.
    ASSERT_TRUE(harness.Screenshot("*page.html", AppHarness::ArtefactsFolder() + "preview-after.png", 60));
    EXPECT_EQ(sSaved, ReadFileText(sFolder + "/page.html"));
    harness.Stop(pid);
}
} // namespace
