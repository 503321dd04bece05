// The find window with real widgets: the Return table, the results area, and
// a search of all project files over the real core filling the table.
#include "CoreFixture.h"
#include "GuiTest.h"
#include "InterfaceBinder.h"
#include "MainThreadHop.h"
#include "ModelBuilder.h"
#include "ProjectBinder.h"
#include "SearchReplaceDialog.h"
#include "SearchResultController.h"
#include "SearchWorkers.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/stattext.h>

namespace
{
// Drives the find dialog through its own handlers, then reads back its status label, table state
// and result rows. Tests of the empty case run with no project, so searches end in "Not found";
// the others call OpenProject first, which starts the core and loads three small files whose
// matches can be counted by hand. Project-wide work finishes after the click returns, so a test
// pumps events until the dialog reports completion before checking results. The fixture shares one
// dialog and the file ids.
class FindWindowTest : public CoreTest
{
protected:
    // The dialog goes first, while the core still exists. The hop to the main thread is closed
    // before the workers are killed and waited for, and the core is torn down only after the last
    // worker has ended.
    void TearDown() override
    {
        m_pDialog.reset();
        MainThreadHop::Close();
        SearchWorkers::KillAll();
        SearchWorkers::WaitForAll();
        CoreTest::TearDown();
    }

    // The key event goes straight to the window's handler, so no real keyboard focus is needed,
    // and ProcessEvent returns after the handlers have run, letting the caller check the effect at
    // once.
    void PressReturn(bool bShift = false)
    {
        wxKeyEvent event(wxEVT_CHAR_HOOK);
        event.m_keyCode = WXK_RETURN;
        event.m_shiftDown = bShift;
        event.SetEventObject(m_pDialog->window());
        m_pDialog->window()->GetEventHandler()->ProcessEvent(event);
    }

    // A hidden label reads as an empty string, so tests can compare with "" to mean that no
    // message is shown, whatever text the label still holds.
    std::string Status() const
    {
        wxStaticText* pLabel = m_pDialog->notFoundLabel();
        return pLabel->IsShown() ? pLabel->GetLabelText().ToStdString(wxConvUTF8) : std::string();
    }

    std::string Title(ESB_Button eButton) const { return m_pDialog->button(eButton)->GetLabel().ToStdString(); }

    // Three files in one project of the active window.
    void OpenProject()
    {
        // A failed ASSERT leaves only this helper, not the calling test. The window has to exist
        // and be active before the project is added to it.
        ASSERT_TRUE(StartCore(m_recorder));
        ModelBuilder build(*ProjectBinder::GetThis()->GetManager());
        const int iWindow = build.Window();
        ASSERT_TRUE(InterfaceBinder::GetThis()->OnInterfaceActivate(iWindow));
        const std::string sSite = m_env.Root() + "Site/";
        const int iSite = build.Project(iWindow, "Site", sSite + "Site.lwproj");
        for (const auto& file : {std::make_pair("a.html", "<p>foo & <b>foo</b></p>\n"), std::make_pair("b.css", "p { }\n"),
                                 std::make_pair("c.js", "var foo;\n")})
        {
            // Each file is on disk before the model learns of it. "foo" occurs twice in a.html and
            // once in c.js, "var" once in c.js, and b.css has neither.
            m_env.WriteFile(std::string("Site/") + file.first, file.second);
            m_vFiles.push_back(build.File(iSite, iSite, ENT_Project, sSite + file.first));
        }
    }

    std::unique_ptr<SearchReplaceDialog> m_pDialog = std::make_unique<SearchReplaceDialog>();
    // Ids in the order the files are added: 0 is a.html, 1 is b.css, 2 is c.js.
    std::vector<int> m_vFiles;
};

TEST_F(FindWindowTest, EachScopeKeepsTheButtonTitlesAndReturnPressesOneButton)
{
    m_pDialog->showWindow();
    m_pDialog->setTextToFind("foo");
    m_pDialog->setDocumentSelIndex(0);
    EXPECT_EQ(Title(ESB_Find), "Find");
    EXPECT_EQ(Title(ESB_FindNext), "Find Next");
    // Find Next in the current document leaves the results area alone.
    m_pDialog->showTableView();
    PressReturn();
    EXPECT_EQ(Status(), "Not found");
    EXPECT_TRUE(m_pDialog->collapser()->IsEnabled());
    EXPECT_FALSE(m_pDialog->tableCollapsed());
    PressReturn(true);
    EXPECT_EQ(Status(), "Not found");
    // Find in the current document collapses it.
    m_pDialog->findClick();
    EXPECT_TRUE(m_pDialog->tableCollapsed());
    EXPECT_FALSE(m_pDialog->collapser()->IsEnabled());

    for (int iScope : {1, 2})
    {
        m_pDialog->setDocumentSelIndex(iScope);
        EXPECT_EQ(Title(ESB_Find), "Find");
        // The label still shows "Not found" from the step before; hiding it makes an empty status
        // proof that Shift+Return started nothing.
        m_pDialog->hideNotFoundLabel();
        PressReturn(true);
        EXPECT_EQ(Status(), "") << "Shift+Return presses nothing here";
        PressReturn();
        EXPECT_EQ(Status(), "Searching, please wait...");
        EXPECT_FALSE(m_pDialog->tableCollapsed());
        // The waiting message above is read before any pumping; the final one appears only once
        // events have run.
        ASSERT_TRUE(PumpUntil([&] { return !m_pDialog->findRunning(); }));
        EXPECT_EQ(Status(), "Not found");
    }
}

TEST_F(FindWindowTest, ReturnInTheReplaceFieldIsReplaceAndFindWhichOnlySearchesWithNoRows)
{
    m_pDialog->showWindow();
    m_pDialog->setTextToFind("foo");
    m_pDialog->setDocumentSelIndex(2);
    // Tells the dialog directly that the replace field is the active one, which is what changes
    // the meaning of Return.
    m_pDialog->textFieldDidBecomeFirstResponder(m_pDialog->replaceField());
    PressReturn();
    EXPECT_TRUE(m_pDialog->findRunning());
    EXPECT_EQ(Status(), "Searching, please wait...");
    ASSERT_TRUE(PumpUntil([&] { return !m_pDialog->findRunning(); }));
}

TEST_F(FindWindowTest, AWordModeOrMatchCaseChangeSearchesOnlyWithAText)
{
    m_pDialog->showWindow();
    m_pDialog->setDocumentSelIndex(1);
    // With no text the mode is stored but no search starts; the same call below, with "foo" set,
    // starts one.
    m_pDialog->setMenuSelIndex(2);
    EXPECT_EQ(Status(), "");
    EXPECT_FALSE(m_pDialog->findRunning());
    EXPECT_EQ(m_pDialog->menuSelIndex(), 2);
    m_pDialog->setTextToFind("foo");
    m_pDialog->setMenuSelIndex(1);
    EXPECT_EQ(m_pDialog->menuSelIndex(), 1);
    EXPECT_EQ(Status(), "Searching, please wait...");
    ASSERT_TRUE(PumpUntil([&] { return !m_pDialog->findRunning(); }));
}

TEST_F(FindWindowTest, FindInAllProjectFilesFillsTheTableAndSelectsTheFirstRow)
{
    OpenProject();
    m_pDialog->showWindow();
    m_pDialog->setDocumentSelIndex(2);
    m_pDialog->setTextToFind("foo");
    // There is no findClick here: changing the mode with a text present is what launches the
    // search.
    m_pDialog->setMenuSelIndex(2);
    ASSERT_TRUE(PumpUntil([&] { return !m_pDialog->findRunning(); }));
    EXPECT_EQ(Status(), "Search Finished: Found \"foo\" - 3 occurrences");
    SearchResultController* pResults = m_pDialog->resultController();
    ASSERT_EQ(pResults->getSearchResults(), 3);
    EXPECT_EQ(pResults->getSelectedSearchResult(), 0);
    // Rows 0 and 1 are the two matches in a.html and row 2 is the one in c.js, so row 1 still
    // names a.html.
    EXPECT_EQ(pResults->tableViewObjectValueForTableColumn("IDSearchResultLocation", 1), " a.html");
    EXPECT_EQ(pResults->tableViewObjectValueForTableColumn("IDSearchResultLine", 2), "1");
    EXPECT_EQ(pResults->tableViewObjectValueForTableColumn("IDSearchResultText", 0), "<p>foo & <b>foo</b></p>");
    m_pDialog->nextClick();
    EXPECT_EQ(pResults->getSelectedSearchResult(), 1);
    m_pDialog->prevClick();
    // The selection goes from 1 to 0, and the second step stays at 0 instead of wrapping to row 2.
    m_pDialog->prevClick();
    EXPECT_EQ(pResults->getSelectedSearchResult(), 0);

    // Replace All changes the model, marks the rows of changed files, and
    // enables its button again.
    m_pDialog->setTextToReplace("bar");
    m_pDialog->repAllClick();
    EXPECT_FALSE(m_pDialog->replaceAllButton()->IsEnabled());
    // The button being enabled again is the sign that the replacement has finished.
    ASSERT_TRUE(PumpUntil([&] { return m_pDialog->replaceAllButton()->IsEnabled(); }));
    EXPECT_EQ(Status(), "Replace all finished: 3 replaced");
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(pResults->rows().Row(i).position(), -1);
    std::string sText;
    // Reads the text held by the project, not the file on disk.
    ASSERT_TRUE(ProjectBinder::GetThis()->GetFileContent(m_vFiles[2], sText));
    EXPECT_EQ(sText, "var bar;\n");
}

TEST_F(FindWindowTest, ASecondFindWhileSearchingRestartsWithTheNewText)
{
    OpenProject();
    m_pDialog->showWindow();
    m_pDialog->setDocumentSelIndex(2);
    m_pDialog->setTextToFind("foo");
    m_pDialog->findClick();
    m_pDialog->setTextToFind("var");
    m_pDialog->findClick();
    // Matches only a status that begins with "Search Finished". Results of the first search would
    // show 3 occurrences of "foo" instead of 1 of "var".
    ASSERT_TRUE(PumpUntil([&] { return Status().rfind("Search Finished", 0) == 0; }));
    EXPECT_EQ(Status(), "Search Finished: Found \"var\" - 1 occurrences");
    ASSERT_EQ(m_pDialog->resultController()->getSearchResults(), 1);
}
} // namespace

namespace
{
TEST_F(FindWindowTest, AfterReplaceAllTheRowsOfAChangedFileOpenNothing)
{
    OpenProject();
    m_pDialog->showWindow();
    m_pDialog->setDocumentSelIndex(2);
    m_pDialog->setTextToFind("foo");
    m_pDialog->findClick();
    ASSERT_TRUE(PumpUntil([&] { return !m_pDialog->findRunning(); }));
    SearchResultController* pResults = m_pDialog->resultController();
    ASSERT_EQ(pResults->getSearchResults(), 3);

    // Only c.js holds "var": its row is stale afterwards.
    m_pDialog->setTextToFind("var");
    // No new search is run, so the table keeps its three "foo" rows while the replacement turns
    // c.js into "let foo;".
    m_pDialog->setTextToReplace("let");
    m_pDialog->repAllClick();
    ASSERT_TRUE(PumpUntil([&] { return m_pDialog->replaceAllButton()->IsEnabled(); }));
    EXPECT_EQ(Status(), "Replace all finished: 1 replaced");

    // The recorder's call count is the probe for opening a file: it must stay equal for row 2 in
    // c.js and grow for row 0 in a.html.
    const size_t nBefore = m_recorder.Calls().size();
    pResults->selectSearchResult(2);
    EXPECT_EQ(m_recorder.Calls().size(), nBefore) << "the stale row opens nothing";
    pResults->selectSearchResult(0);
    EXPECT_GT(m_recorder.Calls().size(), nBefore) << "a row of an unchanged file still opens its file";
    EXPECT_EQ(pResults->getSelectedSearchResult(), 0);
}
} // namespace
