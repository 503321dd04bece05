// The quick file search on real widgets: the toolbar field, the table in the
// project panel's search page or in the pop-up, the keys and the focus.
#include "AppController.h"
#include "FileSearchTableView.h"
#include "GuiTest.h"
#include "PSearchField.h"
#include "SearchController.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/simplebook.h>
#include <wx/sizer.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
const std::string kDecomposedE = "e\xCC\x81";
const std::string kPrecomposedE = "\xC3\xA9";

// The controller with the core's answers replaced by the test's.
class TestSearchController : public SearchController
{
public:
    FilesInfoMap m_files;
    int m_iTakes = 0;
    std::vector<int> m_vShown;
    bool m_bAlphabetical = true;

    void add(int iId, const std::string& sPath, long lTime = 0)
    {
        SFileInfoExt file;
        file.iFileID = iId;
        file.sFilePath = sPath;
        file.sFileName = sPath.substr(sPath.rfind('/') + 1);
        file.lFileSystemLastSave = lTime;
        m_files[file.sFileName].push_back(file);
    }

protected:
    bool takeManagedFiles(int&, std::vector<SFileInfoExt>& vFiles, std::map<int, std::string>&,
                          QuickSearchRows::DiskTime&) override
    {
        ++m_iTakes;
        for (const auto& [sName, files] : m_files)
            vFiles.insert(vFiles.end(), files.begin(), files.end());
        return true;
    }
    void readSearchOptions(bool& bCaseSensitive, bool& bAlphabetical) override
    {
        bCaseSensitive = false;
        bAlphabetical = m_bAlphabetical;
    }
    void showFile(int iFileId) override { m_vShown.push_back(iFileId); }
};

wxPanel* Page(wxSimplebook* pBook, const char* pszName)
{
    auto* pPage = new wxPanel(pBook);
    pPage->SetName(pszName);
    pPage->SetSizer(new wxBoxSizer(wxVERTICAL));
    pBook->AddPage(pPage, wxString());
    return pPage;
}

class QuickSearchTest : public GuiTest
{
protected:
    QuickSearchTest() : m_pFrame(new wxFrame(nullptr, wxID_ANY, "quick search", wxPoint(50, 50), wxSize(700, 500)))
    {
        m_pField = new PSearchField(m_pFrame);
        m_pBook = new wxSimplebook(m_pFrame);
        m_pTreePage = Page(m_pBook, "IDProjectTreeView");
        m_pSearchPage = Page(m_pBook, "IDSearchView");
        auto* pSizer = new wxBoxSizer(wxVERTICAL);
        pSizer->Add(m_pField, 0, wxEXPAND);
        pSizer->Add(m_pBook, 1, wxEXPAND);
        m_pFrame->SetSizer(pSizer);
        // Never shown, so that the display's own focus changes stay out of
        // the test; the field's focus comes from the test alone.
        m_pFrame->Layout();
        m_search.setViews(m_pField, m_pBook, m_pFrame);
        m_search.setProjectCodeCount([this] { return m_ulCodes; });
    }

    ~QuickSearchTest() override
    {
        DestroyAndWait({m_pFrame});
    }

    void type(const std::string& sText)
    {
        m_pField->SetValue(wxString::FromUTF8(sText));
        wxTheApp->Yield(true);
    }

    bool key(int iWxKey, int iModifiers = wxMOD_NONE)
    {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = iWxKey;
        event.SetControlDown((iModifiers & wxMOD_CONTROL) != 0);
        event.SetShiftDown((iModifiers & wxMOD_SHIFT) != 0);
        event.SetAltDown((iModifiers & wxMOD_ALT) != 0);
        event.SetEventObject(m_pField);
        return m_pField->GetEventHandler()->ProcessEvent(event);
    }

    // The focus comes to the field, or leaves it for another view of the
    // window or, with pTo null, for another program.
    void focus(wxEventType type, wxWindow* pTo = nullptr)
    {
        wxFocusEvent event(type, m_pField->GetId());
        event.SetEventObject(m_pField);
        event.SetWindow(type == wxEVT_KILL_FOCUS && pTo == nullptr ? m_pTreePage : pTo);
        m_pField->GetEventHandler()->ProcessEvent(event);
    }

    std::vector<std::string> labels() const
    {
        std::vector<std::string> vLabels;
        for (int i = 0; i < m_search.numberOfRowsInTableView(); ++i)
            vLabels.push_back(m_search.rowAt(i)->label());
        return vLabels;
    }

    int selected() const { return m_search.tableView()->GetSelection(); }
    wxWindow* shownPage() const { return m_pBook->GetCurrentPage(); }

    wxFrame* m_pFrame;
    PSearchField* m_pField;
    wxSimplebook* m_pBook;
    wxPanel* m_pTreePage;
    wxPanel* m_pSearchPage;
    TestSearchController m_search;
    unsigned long m_ulCodes = 0;
};
} // namespace

// Typing shows the rows in the search page; emptying the field goes back to
// the trees; "*" lists every name in the chosen order and stays selected, so
// the next key replaces it.
TEST_F(QuickSearchTest, TypingShowsTheSearchPageAndEmptyingHidesIt)
{
    m_search.add(1, "/p/zeta.css", 10);
    m_search.add(2, "/p/alpha.html", 30);
    m_search.add(3, "/p/mid.js", 20);
    type("a");
    EXPECT_TRUE(m_search.isSearchTableActive());
    EXPECT_EQ(shownPage(), m_pSearchPage);
    EXPECT_EQ(m_search.tableView()->GetItemCount(), 2u);
    EXPECT_EQ(selected(), 0);
    type("");
    EXPECT_FALSE(m_search.isSearchTableActive());
    EXPECT_EQ(shownPage(), m_pTreePage);

    type("*");
    EXPECT_EQ(labels(), (std::vector<std::string>{"alpha.html", "mid.js", "zeta.css"}));
    long lFrom = -1, lTo = -1;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            m_pField->GetSelection(&lFrom, &lTo);
            return lFrom == 0 && lTo == 1;
        },
        2000));
    m_search.m_bAlphabetical = false;
    type("");
    type("*");
    EXPECT_EQ(labels(), (std::vector<std::string>{"alpha.html", "mid.js", "zeta.css"}));
    ++m_ulCodes;
    m_search.m_files["alpha.html"].front().lFileSystemLastSave = 5;
    type("");
    type("*");
    EXPECT_EQ(labels(), (std::vector<std::string>{"mid.js", "zeta.css", "alpha.html"}));
}

// Project code 193 empties the field and hides the rows.
TEST_F(QuickSearchTest, ProjectCodeClearsTheField)
{
    m_search.add(1, "/p/index.html");
    type("ind");
    ASSERT_TRUE(m_search.isSearchTableActive());
    AppController app;
    app.m_pSearchController = &m_search;
    app.m_pToolBarSearchField = m_pField;
    app.refreshProjectManagerWithIUserParam(193, nullptr);
    EXPECT_TRUE(m_pField->GetValue().empty());
    EXPECT_FALSE(m_search.isSearchTableActive());
    EXPECT_EQ(shownPage(), m_pTreePage);
    app.m_pSearchController = nullptr;
    app.m_pToolBarSearchField = nullptr;
}

// The no-results row is never selected and opens nothing, by key or click.
TEST_F(QuickSearchTest, NoResultsRowCannotBeSelectedOrOpened)
{
    m_search.add(1, "/p/index.html");
    type("qqq");
    EXPECT_EQ(labels(), (std::vector<std::string>{"No Results Found"}));
    EXPECT_EQ(selected(), wxNOT_FOUND);
    EXPECT_TRUE(key(WXK_DOWN));
    EXPECT_EQ(selected(), wxNOT_FOUND);
    EXPECT_TRUE(key(WXK_RETURN));
    m_search.tableClick(0);
    EXPECT_TRUE(m_search.m_vShown.empty());
    EXPECT_FALSE(m_search.tableViewShouldSelectRow(0));
}

// Equal names show their folders; a name stored decomposed is found by the
// precomposed letter, which is painted bold.
TEST_F(QuickSearchTest, RowsTellEqualNamesApartAndBoldTheTypedLetters)
{
    m_search.add(1, "/s/a/site/index.html");
    m_search.add(2, "/s/b/site/index.html");
    m_search.add(3, "/s/x/same.css");
    m_search.add(4, "/s/x/same.css");
    m_search.add(5, "/s/men" + kDecomposedE + ".html");
    type("index");
    EXPECT_EQ(labels(), (std::vector<std::string>{"index.html - a/site", "index.html - b/site"}));
    type("same");
    EXPECT_EQ(labels(), (std::vector<std::string>{"same.css - /s/x", "same.css - /s/x"}));
    type("n" + kPrecomposedE);
    ASSERT_EQ(labels(), (std::vector<std::string>{"men" + kPrecomposedE + ".html"}));
    const auto runs = FileSearchTableView::Runs(*m_search.rowAt(0));
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0], std::make_pair(wxString("me"), false));
    EXPECT_EQ(runs[1], std::make_pair(wxString::FromUTF8("n" + kPrecomposedE), true));
    EXPECT_EQ(runs[2], std::make_pair(wxString(".html"), false));
    m_search.tableView()->Update();
}

// The keys typed in the field move through the rows and open one, only while
// the rows show; other keys go on to the field.
TEST_F(QuickSearchTest, KeysMoveAndOpenWhileTheRowsShow)
{
    for (int i = 0; i < 12; ++i)
        m_search.add(100 + i, "/p/f" + std::string(1, static_cast<char>('a' + i)) + ".txt");
    EXPECT_FALSE(key(WXK_DOWN));
    type("f");
    struct SStep
    {
        int iKey, iModifiers, iSelected;
    };
    const SStep steps[] = {
        {WXK_UP, wxMOD_NONE, 0},     {WXK_DOWN, wxMOD_NONE, 1},    {WXK_PAGEDOWN, wxMOD_NONE, 6},
        {WXK_PAGEDOWN, wxMOD_NONE, 11}, {WXK_PAGEUP, wxMOD_NONE, 6}, {WXK_HOME, wxMOD_NONE, 0},
        {WXK_END, wxMOD_NONE, 11},   {WXK_UP, wxMOD_CONTROL, 0},   {WXK_RIGHT, wxMOD_CONTROL, 11},
    };
    for (const SStep& step : steps)
    {
        EXPECT_TRUE(key(step.iKey, step.iModifiers)) << step.iKey;
        EXPECT_EQ(selected(), step.iSelected) << step.iKey;
    }
    EXPECT_FALSE(key(WXK_LEFT));
    EXPECT_FALSE(key('a'));
    EXPECT_FALSE(key(WXK_RETURN, wxMOD_CONTROL));
    EXPECT_TRUE(m_search.m_vShown.empty());
    EXPECT_TRUE(key(WXK_RETURN));
    EXPECT_EQ(m_search.m_vShown, (std::vector<int>{111}));
    EXPECT_TRUE(m_search.isSearchTableActive());
}

// With the panel collapsed the rows show in a pop-up at most 25 rows high;
// opening a row, moving the main window or leaving the field hides it, and
// coming back to the field shows the last search again.
TEST_F(QuickSearchTest, CollapsedPanelShowsAPopupThatHides)
{
    for (int i = 0; i < 30; ++i)
        m_search.add(i, "/p/page" + std::to_string(i) + ".html");
    m_search.projectViewCollapsed();
    type("page");
    ASSERT_TRUE(m_search.popupWindow()->IsShown());
    EXPECT_EQ(m_search.tableView()->GetParent(), m_search.popupWindow());
    EXPECT_EQ(m_search.popupWindow()->GetSize().y, 25 * FileSearchTableView::kRowHeight + 1);
    EXPECT_EQ(m_search.popupWindow()->GetSize().x, m_pBook->GetSize().x - 1);
    type("page29");
    EXPECT_EQ(m_search.popupWindow()->GetSize().y, 1 * FileSearchTableView::kRowHeight + 1);
    m_search.mainWindowMoved();
    EXPECT_FALSE(m_search.popupWindow()->IsShown());

    focus(wxEVT_SET_FOCUS);
    EXPECT_TRUE(m_search.popupWindow()->IsShown());
    focus(wxEVT_KILL_FOCUS, m_search.popupWindow());
    EXPECT_TRUE(m_search.popupWindow()->IsShown());
    EXPECT_TRUE(m_search.popupWindow()->IsShown());
    focus(wxEVT_KILL_FOCUS);
    EXPECT_FALSE(m_search.popupWindow()->IsShown());
    focus(wxEVT_SET_FOCUS);
    key(WXK_RETURN);
    EXPECT_EQ(m_search.m_vShown, (std::vector<int>{29}));
    EXPECT_FALSE(m_search.popupWindow()->IsShown());
    focus(wxEVT_KILL_FOCUS);

    m_search.projectViewExpanded();
    EXPECT_EQ(m_search.tableView()->GetParent(), m_pSearchPage);
    type("page1");
    m_search.mainWindowMoved();
    focus(wxEVT_KILL_FOCUS);
    EXPECT_TRUE(m_search.isSearchTableActive());
    EXPECT_EQ(shownPage(), m_pSearchPage);
}

// A Return before the focus left keeps the pop-up; Tab does not.
TEST_F(QuickSearchTest, ReturnBeforeLeavingKeepsThePopup)
{
    m_search.add(1, "/p/a.html");
    m_search.projectViewCollapsed();
    focus(wxEVT_SET_FOCUS);
    type("zzz");
    EXPECT_TRUE(key(WXK_RETURN));
    focus(wxEVT_KILL_FOCUS);
    EXPECT_TRUE(m_search.popupWindow()->IsShown());
    focus(wxEVT_SET_FOCUS);
    EXPECT_FALSE(key(WXK_TAB));
    focus(wxEVT_KILL_FOCUS);
    EXPECT_FALSE(m_search.popupWindow()->IsShown());
    EXPECT_TRUE(m_search.m_vShown.empty());
}

// The names are taken ahead of the first keystroke once the project codes
// pause: a large project's names take a while.
TEST_F(QuickSearchTest, NamesAreTakenAheadOfTheKeystrokeOnceTheCodesPause)
{
    m_search.add(1, "/p/index.html");
    ASSERT_TRUE(PumpUntil([&] { return m_search.m_iTakes == 1; }));
    ++m_ulCodes;
    ASSERT_TRUE(PumpUntil([&] { return m_search.m_iTakes == 2; }));
    type("ind");
    EXPECT_EQ(m_search.m_iTakes, 2);
    EXPECT_EQ(labels(), (std::vector<std::string>{"index.html"}));
}

// The managed files are taken once while no project code comes; a code that
// only shows, selects or reports (a file shown, a task-bar message) leaves
// them as they were, and one that may change them (here 188, a file added)
// makes the next keystroke take them anew.
TEST_F(QuickSearchTest, ManagedFilesAreTakenAgainOnlyAfterAProjectCode)
{
    m_search.add(1, "/p/index.html");
    AppController app;
    m_search.setProjectCodeCount([&app] { return app.projectCodeCount(); });
    type("i");
    type("in");
    type("ind");
    EXPECT_EQ(m_search.m_iTakes, 1);
    m_search.add(2, "/p/indent.css");
    for (const int iCode : {190, 196, 9})
    {
        SCOPED_TRACE(iCode);
        app.refreshProjectManagerWithIUserParam(iCode, nullptr);
        type("in");
        EXPECT_EQ(m_search.m_iTakes, 1);
    }
    EXPECT_EQ(labels(), (std::vector<std::string>{"index.html"}));
    app.refreshProjectManagerWithIUserParam(188, nullptr);
    type("ind");
    EXPECT_EQ(m_search.m_iTakes, 2);
    EXPECT_EQ(labels(), (std::vector<std::string>{"indent.css", "index.html"}));
}
