// The program's main window with its find window over the real core and a
// real editor. End to end, driven with the mouse as a user would: Find in
// all project files, a double click on a hit, then Replace All; screenshots
// are kept as test artefacts.
#include "GuiTest.h"
#include "MainWindowCoreTest.h"

#include "AppHarness.h"
#include "EditorBinder.h"
#include "EditorBarView.h"
#include "EditorController.h"
#include "InterfaceBinder.h"
#include "PSearchResultTableView.h"
#include "PSplitView.h"
#include "ProjectBinder.h"
#include "ProjectController.h"
#include "ProjectManager.h"
#include "ProjectXml.h"
#include "SearchReplaceDialog.h"
#include "ScintillaQB.h"
#include "SearchResultController.h"

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/tglbtn.h>
#include <wx/uiaction.h>

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <csignal>
#include <map>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace
{
const SProjectXml kProject{
    "Site", -1, {{ENT_File, "./index.html", ""}, {ENT_File, "./about.html", ""}, {ENT_File, "./style.css", ""}}, {}};

const char kIndex[] = "<p>needle</p>\n<p>NEEDLE</p>\n";
const char kAbout[] = "<p>nothing here</p>\n";
const char kStyle[] = "/* needle */\n";

class FindInMainWindowTest : public MainWindowCoreTest
{
protected:
    void SetUp() override
    {
        MainWindowCoreTest::SetUp();
        WriteSite({{"index.html", kIndex}, {"about.html", kAbout}, {"style.css", kStyle}}, kProject.Text());
        m_pController->m_pMainWindow->Show();
    }

    // The project's files by name, once the core lists all three.
    bool OpenProject() { return MainWindowCoreTest::OpenProject(m_sSite + "Site.lwproj", 3); }

    SearchReplaceDialog& Find() const { return *m_pController->m_pSearchReplaceDialog; }

    std::string Status() const
    {
        const wxStaticText* pLabel = Find().notFoundLabel();
        return pLabel->IsShown() ? pLabel->GetLabelText().ToStdString(wxConvUTF8) : std::string();
    }

    // A real click (two for a double click) in the middle of a rectangle of
    // the window.
    static void ClickAt(wxWindow* pWindow, const wxRect& rect, bool bDouble)
    {
        MainWindowCoreTest::ClickAt(pWindow->ClientToScreen(rect.GetPosition() + wxSize(rect.width / 2, rect.height / 2)),
                                    bDouble);
    }

    static void Click(wxButton* pButton) { ClickAt(pButton, wxRect(pButton->GetClientSize()), false); }

    // The results row whose line reads so; -1 when there is none.
    int RowWithText(const std::string& sText) const
    {
        const SearchResultController& results = *Find().resultController();
        for (int i = 0; i < results.getSearchResults(); ++i)
            if (results.tableViewObjectValueForTableColumn("IDSearchResultText", i) == sText)
                return i;
        return -1;
    }

    void ClickRow(int iRow, bool bDouble)
    {
        PSearchResultTableView* pTable = Find().resultController()->tableView();
        pTable->Refresh();
        wxYield();
        auto* pModel = static_cast<wxDataViewVirtualListModel*>(pTable->GetModel());
        const wxDataViewItem item = pModel->GetItem(static_cast<unsigned int>(iRow));
        pTable->EnsureVisible(item);
        ClickAt(pTable, pTable->GetItemRect(item, pTable->GetColumn(2)), bDouble);
    }

    // Finds "needle" in all project files, then clicks the row of this line.
    bool FindAndClickRow(const std::string& sLine)
    {
        if (!OpenProject())
            return false;
        m_pController->showFindDlgWithText(std::string("needle"), 2);
        Find().findClick();
        const int iRow = PumpUntil([&] { return !Find().findRunning(); }) ? RowWithText(sLine) : -1;
        if (iRow >= 0)
            ClickRow(iRow, false);
        return iRow >= 0;
    }

    bool RowModified(int iFileId) const
    {
        ProjectController& panel = *m_pController->m_pProjectController;
        ProjectController::ProjectTreeNode* pProject = panel.findFirstProject();
        if (pProject == nullptr)
            return false;
        ProjectController::ProjectTreeNode* pRow = panel.fileNodeInProject((*pProject)->itemId(), iFileId);
        return pRow != nullptr && (*pRow)->isModified();
    }

    // The file ids of the rows selected in the project panel.
    std::vector<int> PanelSelection() const
    {
        std::vector<int> vIds;
        for (const ProjectController::ProjectTreeNode* pRow : m_pController->m_pProjectController->projectSelectedNodes())
            vIds.push_back((*pRow)->itemId());
        return vIds;
    }

    // Whether the editor shows the file with this text selected.
    bool EditorShows(const std::string& sName, const std::string& sSelected) const
    {
        int iFileId = -1;
        std::string sText;
        return EditorBinder::GetThis()->GetActiveEditorFileID(iFileId) && iFileId == m_mapIds.at(sName) &&
               EditorBinder::GetThis()->GetSelectedText(sText) && sText == sSelected;
    }


    // The whole screen once the window has painted, for people to look at.
    // The shot is taken by a program of its own while this one paints.
    static void KeepScreenshot(const wxTopLevelWindow* pWindow, const std::string& sName)
    {
        std::string sTitle = pWindow->GetTitle().utf8_string();
        std::string sOutput = AppHarness::ArtefactsFolder() + sName;
        std::string sTimeout = "30";
        std::string sProgram = LW_WINDOW_SHOT;
        char* argv[] = {sProgram.data(), sTitle.data(), sOutput.data(), sTimeout.data(), nullptr};
        pid_t pid = -1;
        ASSERT_EQ(posix_spawn(&pid, sProgram.c_str(), nullptr, nullptr, argv, environ), 0);
        int iStatus = 0;
        if (!PumpUntil([&] { return waitpid(pid, &iStatus, WNOHANG) == pid; }, 40000))
        {
            kill(pid, SIGKILL);
            waitpid(pid, &iStatus, 0);
        }
        EXPECT_TRUE(WIFEXITED(iStatus) && WEXITSTATUS(iStatus) == 0) << sOutput;
    }

    // The file in the main editor, which a click makes the active one.
    bool ShowInEditor(const std::string& sName)
    {
        const int iFileId = m_mapIds[sName];
        ProjectBinder::GetThis()->OnShowFile(Window(), iFileId, true, true);
        if (!PumpUntil([&] { return m_pController->m_pProjectController->curOpenFileId() == iFileId; }))
            return false;
        m_pController->m_pMainWindow->Raise();
        wxWindow* pEditor = m_pController->m_pMainEditorView;
        ClickAt(pEditor, wxRect(pEditor->GetClientSize()), false);
        return PumpUntil(
            [&]
            {
                int iActive = -1;
                return EditorBinder::GetThis()->GetActiveEditorID(iActive) && iActive != -1;
            });
    }

    std::string ModelText(const std::string& sName)
    {
        std::string sText;
        ProjectBinder::GetThis()->GetFileContent(m_mapIds[sName], sText);
        return sText;
    }

    std::string MainEditorText() const { return m_pController->m_pEditor->GetText().utf8_string(); }

    // The part of the find window's client area a control lies in, as the
    // screen shows it.
    static wxRect VisiblePart(const wxWindow* pControl)
    {
        const wxWindow* pWindow = wxGetTopLevelParent(const_cast<wxWindow*>(pControl));
        const wxRect client(pWindow->ClientToScreen(wxPoint(0, 0)), pWindow->GetClientSize());
        return client.Intersect(pControl->GetScreenRect());
    }

    // Whether every row of the find window shows whole, the status line
    // included: each control as tall as it needs to be, and all of it in the
    // window.
    bool AllRowsShow() const
    {
        const wxWindow* aControls[] = {Find().findField(), Find().replaceField(), Find().replaceAllButton(),
                                       Find().collapser(), Find().notFoundLabel()};
        for (const wxWindow* pControl : aControls)
        {
            const int iHeight = pControl->GetSize().GetHeight();
            if (iHeight < pControl->GetBestSize().GetHeight() || VisiblePart(pControl).GetHeight() < iHeight)
                return false;
        }
        return true;
    }

    // Whether the status line shows in its own row, below the buttons and
    // across the window, wide enough for all of its text.
    bool StatusShowsWhole() const
    {
        const wxStaticText* pLabel = Find().notFoundLabel();
        if (!pLabel->IsShownOnScreen())
            return false;
        const wxRect label = pLabel->GetScreenRect();
        const wxRect buttons = Find().replaceAllButton()->GetScreenRect();
        return label.GetTop() > buttons.GetBottom() && label.GetWidth() >= pLabel->GetTextExtent(pLabel->GetLabelText()).GetWidth() &&
               VisiblePart(pLabel) == label;
    }

    // Whether the window system has given the find window the size the
    // program set, so that what its rows show is final.
    bool FindWindowSizeTaken() const
    {
        const wxFrame* pFind = Find().window();
        GdkWindow* pGdk = gtk_widget_get_window(pFind->GetHandle());
        return pGdk != nullptr && gdk_window_get_width(pGdk) == pFind->GetClientSize().x &&
               gdk_window_get_height(pGdk) == pFind->GetClientSize().y;
    }
};

TEST_F(FindInMainWindowTest, AHitDoubleClickedIsSelectedInItsFileAndReplaceAllLeavesTheDiskAlone)
{
    ASSERT_TRUE(OpenProject());
    m_pController->showFindDlgWithText(std::string("needle"), 2);
    ASSERT_NE(m_pController->m_pSearchReplaceDialog, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return Find().window()->IsShownOnScreen(); }));
    Click(Find().button(ESB_Find));
    ASSERT_TRUE(PumpUntil([&] { return Status().rfind("Search Finished", 0) == 0; }));
    EXPECT_EQ(Status(), "Search Finished: Found \"needle\" - 3 occurrences");

    // The second hit of index.html, written in capitals: the selection shows
    // which occurrence the editor went to.
    const int iRow = RowWithText("<p>NEEDLE</p>");
    ASSERT_GE(iRow, 0);
    ClickRow(iRow, true);
    EXPECT_TRUE(PumpUntil([&] { return EditorShows("index.html", "NEEDLE"); }));
    EXPECT_EQ(m_pController->m_pProjectController->curOpenFileId(), m_mapIds["index.html"]);
    EXPECT_EQ(PanelSelection(), std::vector<int>{m_mapIds["index.html"]});
    KeepScreenshot(m_pDelegate->mainWindow(), "find-double-click.png");

    // The double click brought the main window forward: back to the find
    // window.
    Find().window()->Raise();
    Find().setTextToReplace("pin");
    Click(Find().replaceAllButton());
    ASSERT_TRUE(PumpUntil([&] { return Status().rfind("Replace all finished", 0) == 0; }));
    EXPECT_EQ(Status(), "Replace all finished: 3 replaced");
    ASSERT_TRUE(PumpUntil([&] { return RowModified(m_mapIds["index.html"]) && RowModified(m_mapIds["style.css"]); }));
    EXPECT_FALSE(RowModified(m_mapIds["about.html"]));
    EXPECT_EQ(ModelText("style.css"), "/* pin */\n");
    EXPECT_EQ(OnDisk("index.html"), kIndex);
    EXPECT_EQ(OnDisk("style.css"), kStyle);
    KeepScreenshot(Find().window(), "find-replace-all.png");
}

// Space on a row shows its hit but leaves the project panel's selection.
// Opening the project reads no file's text into the model, and a find reads
// the files that are not open without leaving their texts there.
TEST_F(FindInMainWindowTest, OnlyOpenFilesKeepTheirTextsThroughOpeningAndFinding)
{
    ASSERT_TRUE(OpenProject());
    const auto heldTexts = [this]
    {
        std::vector<SFileInfo> vOpen;
        Manager().GetAllOpenEditableFiles(vOpen);
        std::vector<std::string> vHeld;
        for (const auto& [sName, iFileId] : m_mapIds)
        {
            std::string sText;
            std::string sPath;
            bool bHeld = false;
            const bool bOpen = std::any_of(vOpen.begin(), vOpen.end(),
                                           [iFileId = iFileId](const SFileInfo& file) { return file.iFileID == iFileId; });
            if (Manager().GetFileTextOrPath(iFileId, sText, sPath, bHeld) && bHeld && !bOpen)
                vHeld.push_back(sName);
        }
        return vHeld;
    };
    EXPECT_EQ(heldTexts(), std::vector<std::string>{}) << "opened";
    m_pController->showFindDlgWithText(std::string("needle"), 2);
    Find().findClick();
    ASSERT_TRUE(PumpUntil([&] { return !Find().findRunning(); }));
    EXPECT_EQ(Status(), "Search Finished: Found \"needle\" - 3 occurrences");
    EXPECT_EQ(heldTexts(), std::vector<std::string>{}) << "searched";
}

TEST_F(FindInMainWindowTest, SpaceOnARowShowsItsHitAndLeavesThePanel)
{
    ASSERT_TRUE(FindAndClickRow("/* needle */"));
    wxUIActionSimulator().Char(WXK_SPACE);
    EXPECT_TRUE(PumpUntil([&] { return EditorShows("style.css", "needle"); }));
    EXPECT_EQ(PanelSelection(), std::vector<int>{});
}

// Return on a row does what a double click does: the hit shown, its file
// selected in the project panel, and the main window brought over the find
// window.
TEST_F(FindInMainWindowTest, ReturnOnARowActsAsADoubleClickAndBringsTheMainWindowForward)
{
    ASSERT_TRUE(FindAndClickRow("/* needle */"));
    const wxTopLevelWindow* pMain = m_pDelegate->mainWindow();
    ASSERT_EQ(PanelSelection(), std::vector<int>{});
    ASSERT_TRUE(PumpUntil([&] { return AppHarness::StackedAbove("Find", pMain->GetTitle().utf8_string()); }));
    wxUIActionSimulator().Char(WXK_RETURN);
    EXPECT_TRUE(PumpUntil([&] { return PanelSelection() == std::vector<int>{m_mapIds["style.css"]}; }));
    // The hit is selected in the editor the file went to, which stays the
    // active one, though the other editor shows index.html.
    EXPECT_TRUE(PumpUntil([&] { return EditorShows("style.css", "needle"); }));
    EXPECT_TRUE(PumpUntil([&] { return AppHarness::StackedAbove(pMain->GetTitle().utf8_string(), "Find"); }));
}

// In the current document Replace All works through the editor and always
// reports its count, none included.
TEST_F(FindInMainWindowTest, ReplaceAllInTheCurrentDocumentReportsItsCount)
{
    ASSERT_TRUE(OpenProject());
    m_pController->showFindDlgWithText(std::string("needle"), 0);
    Find().setTextToReplace("pin");
    for (const auto& [sName, sStatus] : {std::make_pair("about.html", "Replace all finished: 0 replaced"),
                                         std::make_pair("index.html", "Replace all finished: 2 replaced")})
    {
        ASSERT_TRUE(ShowInEditor(sName));
        Find().repAllClick();
        EXPECT_EQ(Status(), sStatus) << sName;
    }
    EXPECT_EQ(ModelText("index.html"), "<p>pin</p>\n<p>pin</p>\n");
    EXPECT_EQ(ModelText("about.html"), kAbout);
}

// With no rows yet, Replace & Find in a files scope only starts the search:
// the text at the caret is neither overwritten nor inserted into.
TEST_F(FindInMainWindowTest, ReplaceAndFindWithNoRowsLeavesTheDocumentAndSearches)
{
    ASSERT_TRUE(OpenProject());
    ASSERT_TRUE(ShowInEditor("about.html"));
    m_pController->showFindDlgWithText(std::string("needle"), 2);
    Find().setTextToReplace("pin");
    Find().repAndFindClick();
    EXPECT_TRUE(Find().findRunning());
    ASSERT_TRUE(PumpUntil([&] { return !Find().findRunning(); }));
    EXPECT_EQ(Status(), "Search Finished: Found \"needle\" - 3 occurrences");
    EXPECT_EQ(ModelText("about.html"), kAbout);
    EXPECT_EQ(ModelText("index.html"), kIndex);
}
// Rows that come while the search goes on are added below those shown: the
// row the user selected meanwhile stays selected.
TEST_F(FindInMainWindowTest, ARowSelectedWhileTheSearchGoesOnStaysSelectedAsMoreRowsCome)
{
    std::vector<std::pair<std::string, std::string>> vFiles;
    for (int i = 0; i < 6000; ++i)
        vFiles.emplace_back("site/p" + std::to_string(i) + ".html", "<p>needle " + std::to_string(i) + "</p>\n");
    WriteSite(vFiles, SProjectXml{"Site", -1, {{ENT_Folder, "./site/", ""}}, {}}.Text());
    ASSERT_TRUE(MainWindowCoreTest::OpenProject(m_sSite + "Site.lwproj", vFiles.size()));
    m_pController->showFindDlgWithText(std::string("needle"), 2);
    SearchResultController& results = *Find().resultController();
    Find().findClick();
    ASSERT_TRUE(PumpUntil([&] { return results.getSearchResults() > 0; }, 30000));
    ASSERT_TRUE(Find().findRunning());
    PSearchResultTableView* pTable = results.tableView();
    const wxDataViewItem first = static_cast<wxDataViewVirtualListModel*>(pTable->GetModel())->GetItem(0);
    pTable->Select(first);
    ASSERT_EQ(pTable->GetSelection(), first);

    const int iShown = results.getSearchResults();
    ASSERT_TRUE(PumpUntil([&] { return results.getSearchResults() > iShown || !Find().findRunning(); }, 30000));
    ASSERT_TRUE(Find().findRunning()) << "the search ended before it handed more rows over";
    EXPECT_EQ(pTable->GetSelection(), first);
    EXPECT_TRUE(PumpUntil([&] { return !Find().findRunning(); }, 60000));
}

// Replace All in a files scope is one step that Ctrl+Z in the editor showing
// the changed file takes back, and the project model follows the editor.
TEST_F(FindInMainWindowTest, ReplaceAllInFilesIsOneStepTheEditorUndoes)
{
    ASSERT_TRUE(OpenProject());
    // Only the second scope reaches the style sheet, which is not open.
    for (const auto& [iScope, pszStyle] : {std::make_pair(1, kStyle), std::make_pair(2, "/* pin */\n")})
    {
        SCOPED_TRACE(iScope);
        ASSERT_TRUE(ShowInEditor("index.html"));
        m_pController->showFindDlgWithText(std::string("needle"), iScope);
        Find().setTextToReplace("pin");
        Click(Find().replaceAllButton());
        ASSERT_TRUE(PumpUntil([&] { return Status().rfind("Replace all finished", 0) == 0; }));
        ASSERT_TRUE(PumpUntil([&] { return MainEditorText() == "<p>pin</p>\n<p>pin</p>\n"; })) << MainEditorText();

        ASSERT_TRUE(ShowInEditor("index.html"));
        wxUIActionSimulator().Char('z', wxMOD_CONTROL);
        EXPECT_TRUE(PumpUntil([&] { return MainEditorText() == kIndex; })) << MainEditorText();
        EXPECT_EQ(ModelText("index.html"), kIndex);
        EXPECT_EQ(ModelText("style.css"), pszStyle);
    }
}

// Find Next in the current document acts on the editor the user was in, also
// after the layout button at the far right of the editor bar was used.
TEST_F(FindInMainWindowTest, FindNextAfterTheLayoutButtonFindsInTheActiveEditor)
{
    ASSERT_TRUE(OpenProject());
    ASSERT_TRUE(ShowInEditor("index.html"));
    m_pController->showFindDlgWithText(std::string("needle"), 0);
    ASSERT_TRUE(PumpUntil([&] { return Find().window()->IsShownOnScreen(); }));
    Click(Find().button(ESB_FindNext));
    ASSERT_TRUE(PumpUntil([&] { return EditorShows("index.html", "needle"); }));

    wxWindow* pLayout = m_pController->m_pEditorController->barView()->splitButton();
    for (bool bStacked : {true, false})
    {
        m_pController->m_pMainWindow->Raise();
        ClickAt(pLayout, wxRect(pLayout->GetClientSize()), false);
        ASSERT_TRUE(PumpUntil([&] { return m_pController->m_pEditorSplitView->isVertical() != bStacked; }));
    }
    Find().window()->Raise();
    Click(Find().button(ESB_FindNext));
    EXPECT_TRUE(PumpUntil([&] { return EditorShows("index.html", "NEEDLE"); }));
    EXPECT_EQ(Status(), "");
}

// The find window opens over the main window at a size that shows all its
// rows, its status line included, and keeps them at its minimum size.
TEST_F(FindInMainWindowTest, TheFindWindowOpensOverTheMainWindowShowingItsStatusLine)
{
    wxFrame* pMain = m_pController->m_pMainWindow;
    pMain->SetSize(300, 120, 1000, 700);
    ASSERT_TRUE(OpenProject());
    ASSERT_TRUE(ShowInEditor("about.html"));
    m_pController->showFindDlgWithText(std::string("needle"), 0);
    wxFrame* pFind = Find().window();
    ASSERT_TRUE(PumpUntil([&] { return pFind->IsShownOnScreen(); }));
    EXPECT_TRUE(pMain->GetScreenRect().Contains(pFind->GetScreenRect()))
        << pFind->GetScreenRect().x << "," << pFind->GetScreenRect().y;

    Click(Find().button(ESB_FindNext));
    ASSERT_TRUE(PumpUntil([&] { return Status() == "Not found"; }));
    EXPECT_TRUE(PumpUntil([&] { return StatusShowsWhole(); }));
    EXPECT_TRUE(PumpUntil([&] { return AllRowsShow(); })) << pFind->GetClientSize().y;

    pFind->SetSize(pFind->GetMinSize());
    pFind->SetSize(1, 1);
    ASSERT_TRUE(PumpUntil([&] { return FindWindowSizeTaken(); })) << pFind->GetClientSize().y;
    EXPECT_TRUE(PumpUntil([&] { return AllRowsShow(); })) << pFind->GetClientSize().y;
}

// Every status the window gives, clicked for with the mouse, shows whole in
// its own row below the buttons; each button is titled by what it does.
TEST_F(FindInMainWindowTest, EachStatusShowsWholeInItsRowAndEachButtonSaysWhatItDoes)
{
    ASSERT_TRUE(OpenProject());
    m_pController->showFindDlgWithText(std::string("needle"), 2);
    ASSERT_TRUE(PumpUntil([&] { return Find().window()->IsShownOnScreen(); }));
    std::vector<std::string> vTitles = {"Find", "Find Next", "Find Previous", "Replace & Find", "Replace All",
                                              "Expand"};
    const auto titles = [&]
    {
        return std::vector<std::string>{Find().button(ESB_Find)->GetLabelText().utf8_string(),
                                        Find().button(ESB_FindNext)->GetLabelText().utf8_string(),
                                        Find().button(ESB_FindPrevious)->GetLabelText().utf8_string(),
                                        Find().button(ESB_ReplaceAndFind)->GetLabelText().utf8_string(),
                                        Find().replaceAllButton()->GetLabelText().utf8_string(),
                                        Find().collapser()->GetLabelText().utf8_string()};
    };
    EXPECT_EQ(titles(), vTitles);

    struct SCase
    {
        int iScope;
        const char* pszShown;
        bool bReplaceAll;
        const char* pszStatus;
    };
    // In this order: the current document's Replace All leaves only the
    // style sheet's hit to the last one.
    const SCase aCases[] = {
        {2, nullptr, false, "Search Finished: Found \"needle\" - 3 occurrences"},
        {0, "about.html", false, "Not found"},
        {0, "index.html", true, "Replace all finished: 2 replaced"},
        {2, nullptr, true, "Replace all finished: 1 replaced"},
    };
    for (const SCase& test : aCases)
    {
        SCOPED_TRACE(test.pszStatus);
        if (test.pszShown != nullptr)
        {
            ASSERT_TRUE(ShowInEditor(test.pszShown));
        }
        m_pController->showFindDlgWithText(std::string("needle"), test.iScope);
        Find().setTextToReplace("pin");
        ASSERT_TRUE(PumpUntil([&] { return Find().window()->IsShownOnScreen(); }));
        Find().window()->Raise();
        Click(test.bReplaceAll ? Find().replaceAllButton() : Find().button(test.iScope == 0 ? ESB_FindNext : ESB_Find));
        EXPECT_TRUE(PumpUntil([&] { return Status() == test.pszStatus && StatusShowsWhole(); })) << Status();
    }
    vTitles.back() = "Collapse";
    EXPECT_EQ(titles(), vTitles);
}

// Each way of showing a file leaves the window's title naming the project
// and the file of the active editor; unsaved changes put "*" before it.
enum ETitleWay
{
    ETW_ProjectTree,
    ETW_HitShownBySpace,
    ETW_FindNextInAnotherFile,
    ETW_Typing,
    ETW_GivenToTheRunningProgram,
    ETW_NewProjectFromTemplate,
    ETW_FirstProjectBesideANewOne,
};

struct STitleCase
{
    const char* szWay;
    ETitleWay eWay;
    const char* szTitle;
};

class WindowTitleTest : public FindInMainWindowTest, public ::testing::WithParamInterface<STitleCase>
{
protected:
    // A second project beside the site, whose main file has the name of one
    // of the site's.
    bool NewProjectBeside()
    {
        ProjectBinder& binder = *ProjectBinder::GetThis();
        return OpenProject() && binder.OnNewProjectFromTemplate(Window()) &&
               binder.OnNewProjectFromTemplateDialogOK("Empty Project", "Shop", m_env.Root());
    }

    bool Show(ETitleWay eWay)
    {
        switch (eWay)
        {
        case ETW_ProjectTree:
            return OpenProject() && ShowInEditor("index.html") &&
                   ProjectBinder::GetThis()->OnShowFile(Window(), m_mapIds["style.css"], true, true);
        case ETW_HitShownBySpace:
            if (!FindAndClickRow("/* needle */"))
                return false;
            wxUIActionSimulator().Char(WXK_SPACE);
            return true;
        case ETW_FindNextInAnotherFile:
            if (!OpenProject() || !ShowInEditor("about.html"))
                return false;
            m_pController->showFindDlgWithText(std::string("needle"), 2);
            Find().findClick();
            return PumpUntil([&] { return !Find().findRunning(); }) && InterfaceBinder::GetThis()->FindNextClick();
        case ETW_Typing:
            if (!OpenProject() || !ShowInEditor("index.html"))
                return false;
            wxUIActionSimulator().Text("x");
            return true;
        case ETW_GivenToTheRunningProgram:
            return OpenProject() && ShowInEditor("index.html") && m_pDelegate->application(m_sSite + "style.css");
        case ETW_NewProjectFromTemplate:
            return NewProjectBeside();
        case ETW_FirstProjectBesideANewOne:
            return NewProjectBeside() && ShowInEditor("index.html");
        }
        return false;
    }
};

TEST_P(WindowTitleTest, NamesTheProjectAndTheFileOfTheActiveEditor)
{
    ASSERT_TRUE(Show(GetParam().eWay));
    const wxTopLevelWindow* pMain = m_pDelegate->mainWindow();
    EXPECT_TRUE(PumpUntil([&] { return pMain->GetTitle() == GetParam().szTitle; })) << pMain->GetTitle();
}

const STitleCase kTitleCases[] = {
    {"ProjectTree", ETW_ProjectTree, "Site - style.css"},
    {"HitShownBySpace", ETW_HitShownBySpace, "Site - style.css"},
    {"FindNextInAnotherFile", ETW_FindNextInAnotherFile, "Site - index.html"},
    {"Typing", ETW_Typing, "*Site - index.html"},
    {"GivenToTheRunningProgram", ETW_GivenToTheRunningProgram, "Site - style.css"},
    {"NewProjectFromTemplate", ETW_NewProjectFromTemplate, "Shop - index.html"},
    {"FirstProjectBesideANewOne", ETW_FirstProjectBesideANewOne, "Site - index.html"},
};

INSTANTIATE_TEST_SUITE_P(Ways, WindowTitleTest, ::testing::ValuesIn(kTitleCases),
                         [](const auto& info) { return std::string(info.param.szWay); });
} // namespace
