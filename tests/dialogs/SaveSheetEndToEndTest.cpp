// The real program under a display of its own: a file is opened and typed
// into, then its window is closed, or the program quit. The save sheet asks;
// Don't Save leaves the file's bytes on disk as they were, Save writes them.
// A sheet or panel over the page that ends without its action leaves the
// keyboard in the page, its caret where it was.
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
        // Under HOME, which a step's text names "~/".
        m_sPage = m_env.WriteFile("home/site/page.html", "<p>disk</p>\n");
        const pid_t pid = m_harness.Ready() && m_harness.ListWidgets() ? m_harness.Launch({m_sPage}) : -1;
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

// One step of a user in a window: once the window is up (and shows the
// button named to tell it from an earlier one of the same title), a click on
// one of its buttons, or keys pressed and text typed in it.
struct SStep
{
    const char* szWindow;
    const char* szShowing;
    const char* szButton;
    std::vector<std::string> vKeys;
    const char* szText;
};

// Keys in the page's window bring windows up; the steps end them.
struct SEnding
{
    const char* szName;
    std::vector<std::string> vKeys;
    std::vector<SStep> vSteps;
};

class SheetEndingEndToEndTest : public SaveSheetEndToEndTest, public ::testing::WithParamInterface<SEnding>
{
protected:
    bool Do(const SStep& step)
    {
        if (!m_harness.WaitForWindow(step.szWindow, 30000) ||
            (*step.szShowing != '\0' && !m_harness.WaitForWidget(step.szWindow, "push button", step.szShowing, 30000)))
            return false;
        if (*step.szButton != '\0')
            return m_harness.ClickWidget(step.szWindow, "push button", step.szButton, 30000);
        std::string sText = step.szText;
        if (sText.rfind("~/", 0) == 0)
            sText.replace(0, 2, m_env.Home());
        return (step.vKeys.empty() || m_harness.SendKeys(step.szWindow, step.vKeys)) &&
               (sText.empty() || m_harness.TypeText(step.szWindow, sText));
    }

    // Saves the page with Ctrl+S; its text on disk once it is this.
    bool SavedAs(const std::string& sText)
    {
        return m_harness.SendKeys("page.html", {"ctrl+s"}) &&
               PumpUntil([&] { return ReadFileText(m_sPage) == sText; }, 20000);
    }
};

// After the windows have gone, a letter typed lands at the caret, and Ctrl+Z
// takes it back: the page has had the keyboard back all along. The editor
// keeps typing at one place as one step, the letter with the text before it.
TEST_P(SheetEndingEndToEndTest, TheLetterTypedNextLandsAtTheCaretAndCtrlZTakesItBack)
{
    const pid_t pid = StartAndType();
    ASSERT_GT(pid, 0) << "the file is shown and typed into";
    ASSERT_TRUE(m_harness.SendKeys("page.html", GetParam().vKeys));
    for (const SStep& step : GetParam().vSteps)
        ASSERT_TRUE(Do(step)) << step.szWindow;
    ASSERT_TRUE(m_harness.WaitForNoWindow(GetParam().vSteps.back().szWindow, 30000));
    ASSERT_TRUE(m_harness.TypeText("page.html", "w"));
    EXPECT_TRUE(SavedAs("typed w<p>disk</p>\n")) << ReadFileText(m_sPage);
    ASSERT_TRUE(m_harness.SendKeys("page.html", {"ctrl+z"}));
    EXPECT_TRUE(SavedAs("<p>disk</p>\n")) << ReadFileText(m_sPage);
    EXPECT_FALSE(m_harness.WaitForExit(pid, 0)) << "the program ended";
    m_harness.Stop(pid);
}

const char* const kSaveChanges = "Save Changes";
const char* const kFromFiles = "New Project from Files and Folders";
// File > New Project > From Files and Folders.
const std::vector<std::string> kNewProjectFromFiles{"alt+f", "Down", "Down", "Right", "Down", "Down", "Return"};

const SEnding kEndings[] = {
    {"QuitCancelled", {"ctrl+q"}, {{kSaveChanges, "", "Cancel", {}, ""}}},
    {"QuitEscaped", {"ctrl+q"}, {{kSaveChanges, "", "", {"Escape"}, ""}}},
    {"CloseBoxCancelled", {"alt+F4"}, {{kSaveChanges, "", "Cancel", {}, ""}}},
    {"CloseBoxEscaped", {"alt+F4"}, {{kSaveChanges, "", "", {"Escape"}, ""}}},
    // A line typed, then Escape: the caret stays where it was.
    {"GoToLineEscaped", {"ctrl+l"}, {{"Go to Line", "", "", {"ctrl+a", "2", "Escape"}, ""}}},
    // The proposed name, then the page chosen by its path: the new project
    // holds it, and the page keeps the keyboard.
    {"NewProjectFromFilesAndFolders",
     kNewProjectFromFiles,
     {{kFromFiles, "Next", "", {"Return"}, ""},
      {kFromFiles, "OK", "", {"ctrl+l"}, "~/site/page.html"},
      {kFromFiles, "OK", "OK", {}, ""}}},
};

INSTANTIATE_TEST_SUITE_P(Endings, SheetEndingEndToEndTest, ::testing::ValuesIn(kEndings),
                         [](const auto& info) { return std::string(info.param.szName); });
} // namespace
