// The real program under a display of its own: a file is opened and typed
// into, then its window is closed with the window manager's close key. The
// save sheet asks; Don't Save leaves the file's bytes on disk as they were.
// The main menu is not built yet, so the window's close box stands in for
// Quit: both go through the same sheet.
#include "AppHarness.h"
#include "GuiTest.h"

#include <wx/filename.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace
{
using SaveSheetEndToEndTest = GuiTest;

TEST_F(SaveSheetEndToEndTest, ClosingWithAnEditedFileAsksAndDontSaveKeepsTheDisk)
{
    ASSERT_TRUE(wxFileName::Mkdir(wxString::FromUTF8(m_env.Home() + "Documents"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    const std::string sPage = m_env.WriteFile("site/page.html", "<p>disk</p>\n");
    AppHarness harness;
    ASSERT_TRUE(harness.Ready());
    const pid_t pid = harness.Launch({sPage});
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(harness.WaitForWindow("page.html", 60000)) << "the file is shown";
    ASSERT_TRUE(harness.Resize("page.html", 1000, 700));
    std::this_thread::sleep_for(std::chrono::seconds(1));

    // The editor fills the right of the window.
    ASSERT_TRUE(harness.Click("page.html", 700, 300));
    ASSERT_TRUE(harness.TypeText("page.html", "typed "));
    ASSERT_TRUE(harness.SendKeys("page.html", {"alt+F4"}));
    ASSERT_TRUE(harness.WaitForWindow("Save Changes", 30000)) << "the save sheet asks";
    EXPECT_TRUE(harness.Screenshot("Save Changes", AppHarness::ArtefactsFolder() + "save-changes-sheet.png", 30));

    ASSERT_TRUE(harness.SendKeys("Save Changes", {"alt+d"}));
    EXPECT_TRUE(harness.WaitForNoWindow("Save Changes", 20000));
    EXPECT_TRUE(harness.WaitForNoWindow("page.html", 20000)) << "the window closes";
    EXPECT_EQ(ReadFileText(sPage), "<p>disk</p>\n");
    harness.Stop(pid);
}
} // namespace
