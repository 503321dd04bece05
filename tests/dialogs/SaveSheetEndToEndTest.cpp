// The real program under a display of its own: a file is opened and typed
// into, then its window is closed, or the program quit. The save sheet asks;
// Don't Save leaves the file's bytes on disk as they were, Save writes them.
#include "AppHarness.h"
#include "GuiTest.h"

#include <wx/filename.h>

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

namespace
{
// The program started on a page whose text was then typed into.
class SaveSheetEndToEndTest : public GuiTest
{
protected:
    // Types at the start of the page's text; the editor fills the right of
    // the window. The program's id, or -1.
    pid_t StartAndType()
    {
        if (!wxFileName::Mkdir(wxString::FromUTF8(m_env.Home() + "Documents"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
            return -1;
        m_sPage = m_env.WriteFile("site/page.html", "<p>disk</p>\n");
        const pid_t pid = m_harness.Ready() ? m_harness.Launch({m_sPage}) : -1;
        if (pid <= 0 || !m_harness.WaitForWindow("page.html", 60000) || !m_harness.Resize("page.html", 1000, 700))
            return -1;
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const bool bTyped = m_harness.Click("page.html", 700, 300) && m_harness.SendKeys("page.html", {"ctrl+Home"}) &&
                            m_harness.TypeText("page.html", "typed ");
        return bTyped ? pid : -1;
    }

    AppHarness m_harness;
    std::string m_sPage;
};

TEST_F(SaveSheetEndToEndTest, ClosingWithAnEditedFileAsksAndDontSaveKeepsTheDisk)
{
    const pid_t pid = StartAndType();
    ASSERT_GT(pid, 0) << "the file is shown and typed into";
    ASSERT_TRUE(m_harness.SendKeys("page.html", {"alt+F4"}));
    ASSERT_TRUE(m_harness.WaitForWindow("Save Changes", 30000)) << "the save sheet asks";
    EXPECT_TRUE(m_harness.Screenshot("Save Changes", AppHarness::ArtefactsFolder() + "save-changes-sheet.png", 30));

    ASSERT_TRUE(m_harness.SendKeys("Save Changes", {"alt+d"}));
    EXPECT_TRUE(m_harness.WaitForNoWindow("Save Changes", 20000));
    EXPECT_TRUE(m_harness.WaitForNoWindow("page.html", 20000)) << "the window closes";
    EXPECT_EQ(ReadFileText(m_sPage), "<p>disk</p>\n");
    m_harness.Stop(pid);
}

// Quit lists the edited file, picked; Return saves it and the program ends.
TEST_F(SaveSheetEndToEndTest, QuitWithAnEditedFileAsksAndSaveWritesItThenEnds)
{
    const pid_t pid = StartAndType();
    ASSERT_GT(pid, 0) << "the file is shown and typed into";
    ASSERT_TRUE(m_harness.SendKeys("page.html", {"ctrl+q"}));
    ASSERT_TRUE(m_harness.WaitForWindow("Save Changes", 30000)) << "the save sheet asks";
    ASSERT_TRUE(m_harness.SendKeys("Save Changes", {"Return"}));

    const std::optional<int> status = m_harness.WaitForExit(pid, 30000);
    ASSERT_TRUE(status.has_value()) << "the program ends";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
    EXPECT_EQ(ReadFileText(m_sPage), "typed <p>disk</p>\n");
}
} // namespace
