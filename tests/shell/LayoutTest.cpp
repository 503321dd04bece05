// The main window's layout on real split views, with the real core: areas
// collapsed and restored by the core's codes, the user's collapses, the
// dividers' limits, the layout and split modes and the live-resize ratio.
#include "AppController.h"
#include "AppDelegate.h"
#include "CoreFixture.h"
#include "BackgroundView.h"
#include "EEM_RefreshCode.h"
#include "EIM_RefreshCode.h"
#include "EPM_RefreshCode.h"
#include "EditorFocusIndicator.h"
#include "GuiTest.h"
#include "InterfaceBinder.h"
#include "MasterBinder.h"
#include "MainWindow.h"
#include "MenuController.h"
#include "OpenFilesDialog.h"
#include "PSplitView.h"
#include "PView.h"
#include "PreferencesDialog.h"
#include "ProjectController.h"
#include "ScintillaQB.h"
#include "SearchController.h"
#include "SplitGeometry.h"

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/simplebook.h>
#include <wx/srchctrl.h>
#include <wx/statbmp.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The recorders below share this one list, so a test can compare the order of calls across several
// receivers. It is static and outlives each fixture, which is why SetUp clears it.
std::vector<std::string>& Log()
{
    static std::vector<std::string> s_vLog;
    return s_vLog;
}

// Stands in for the menu and writes one line per call. A bool goes through std::to_string, so true
// reads "1" and false "0" in the expected logs.
class RecMenu : public MenuController
{
public:
    void setLayoutModeState(int iLayout) override { Log().push_back("menu layout " + std::to_string(iLayout)); }
    void mainWindowBecomeKey(bool bKey) override { Log().push_back("menu key " + std::to_string(bKey)); }
    void setSplitEditorState(const SChangeSplitEditorMode& mode) override
    {
        Log().push_back(std::string("menu split ") + (mode.bSplitHorizontal ? "horizontal" : "vertical"));
    }
};

class RecSearch : public SearchController
{
public:
    void mainWindowMoved() override { Log().push_back("search moved"); }
};

class RecProject : public ProjectController
{
public:
    void mainWindowResized() override { Log().push_back("project resized"); }
};

class RecOpenFiles : public OpenFilesDialog
{
public:
    void splitEditorArea(bool bHorizontal) override { Log().push_back("open files " + std::to_string(bHorizontal)); }
};

class RecPreferences : public PreferencesDialog
{
public:
    void splitEditorArea(bool bHorizontal) override { Log().push_back("preferences " + std::to_string(bHorizontal)); }
};

// The real controller, counting the interface codes it handles.
class CountingController : public AppController
{
public:
    // Records the code, then lets the real controller handle it, so the layout still changes as in
    // the program.
    void refreshInterfaceManagerWithIUserParam(int iCode, void* pRecord) override
    {
        // Noted before the base class runs: codes raised while this one is handled come after it
        // in the list.
        m_vCodes.push_back(iCode);
        AppController::refreshInterfaceManagerWithIUserParam(iCode, pRecord);
    }

    int Count(int iCode) const { return static_cast<int>(std::count(m_vCodes.begin(), m_vCodes.end(), iCode)); }

    std::vector<int> m_vCodes;
};

// An app object that is never run. The using-declaration lets the fixture call buildMainWindow,
// and the empty ExitMainLoop keeps the delegate's shutdown from ending the test program's own
// loop.
class TestDelegate : public AppDelegate
{
public:
    using AppDelegate::buildMainWindow;
    void ExitMainLoop() override {}
};

// Builds the main window with the real core and swaps in recorders for some receivers. Every test
// starts with all areas shown, the editors side by side, and an empty log and code list.
class LayoutTest : public CoreTest
{
protected:
    void SetUp() override
    {
        Log().clear();
        m_pDelegate = std::make_unique<TestDelegate>();
        // Constructing a second wxApp object makes it the current instance. The test's app is put
        // back because wxTheApp must be the one whose events are pumped.
        wxAppConsole::SetInstance(m_pTestApp);
        // A failure here leaves SetUp with m_pController still null. TearDown runs all the same
        // and checks for that.
        ASSERT_TRUE(MasterBinder::GetInstance()->InitPreInterface());
        m_pController = new CountingController();
        m_pDelegate->buildMainWindow(m_pController);
        // Set after the build and before the window is sized and shown, so the calls this brings
        // already go to the recorders.
        C().m_pMenuController = &m_menu;
        C().m_pOpenFilesDialog = &m_openFiles;
        C().m_pPreferencesDialog = &m_preferences;
        C().m_pMainWindow->SetSize(1200, 800);
        C().m_pMainWindow->Show();
        // The new size reaches the nested views through events, so the test pumps until the outer
        // split has really grown.
        PumpUntil([this] { return C().m_pGlobalSplitView->GetClientSize().x > 1000; }, 5000);
        Settle();
        // Every area shown, the editors side by side.
        for (auto pfnShow : {&InterfaceBinder::MainEditorClick, &InterfaceBinder::Editor2Click})
            (InterfaceBinder::GetThis()->*pfnShow)(true);
        InterfaceBinder::GetThis()->PreviewClick(true, true);
        // ShowProjectAreaClick is a toggle: called on a visible column it would hide it. So the
        // core is asked first.
        bool bCollapsed = false;
        InterfaceBinder::GetThis()->IsProjectAreaCollapsed(bCollapsed);
        if (bCollapsed)
            InterfaceBinder::GetThis()->ShowProjectAreaClick();
        C().changeLayout(0);
        Settle();
        // Cleared last, after Settle, because the set-up itself leaves traces: changeLayout(0)
        // alone logs "menu layout 0". Tests compare the whole log and count codes from zero.
        Log().clear();
        m_pController->m_vCodes.clear();
    }

    void TearDown() override
    {
        // False when SetUp stopped before the controller was made, or when the delegate no longer
        // holds it; then there are no pointers to take back.
        if (m_pController != nullptr && m_pController == m_pDelegate->m_pAppController)
            ForgetReceivers();
        m_pDelegate->applicationWillTerminate();
        m_pDelegate.reset();
        // Destroying a wxApp object clears the current instance, so the test's app must be set
        // again before the base class tears down.
        wxAppConsole::SetInstance(m_pTestApp);
        CoreTest::TearDown();
    }

    // The receivers belong to the test.
    void ForgetReceivers()
    {
        // They are members of the fixture and not heap objects, so a delete through the
        // controller's pointers would be invalid. The pointers are cleared before the delegate
        // terminates.
        C().m_pOpenFilesDialog = nullptr;
        C().m_pPreferencesDialog = nullptr;
        C().m_pSearchController = nullptr;
        C().m_pProjectController = nullptr;
        C().m_pMenuController = nullptr;
    }

    CountingController& C() { return *m_pController; }

    // Lets pending events run. Handling one size event can queue others, hence many rounds and not
    // one. It does not wait for time to pass; for a timer use PumpUntil.
    static void Settle()
    {
        // With true, a Yield made while another is running returns at once and raises no
        // assertion.
        for (int i = 0; i < 20; ++i)
            wxTheApp->Yield(true);
    }

    // The divider's position, counted from the left or top edge, which is also the size of the
    // first pane.
    static int Sash(PSplitView* pSplitView) { return pSplitView->GetSashPosition(); }
    // The split's length in the direction its panes follow: width when side by side, height when
    // stacked. The divider takes 3 of it, so the second pane has Extent - 3 - Sash.
    static int Extent(PSplitView* pSplitView) { return pSplitView->along(pSplitView->GetClientSize()); }

    // Asks the core's flag and not the widgets, so tests can check that both agree. Any name other
    // than the first three is taken as editor 2, so a misspelt name would go unnoticed.
    static bool Collapsed(const char* pszArea)
    {
        bool bCollapsed = false;
        InterfaceBinder* pBinder = InterfaceBinder::GetThis();
        const std::string area = pszArea;
        if (area == "project")
            pBinder->IsProjectAreaCollapsed(bCollapsed);
        else if (area == "preview")
            pBinder->IsPreviewAreaCollapsed(bCollapsed);
        else if (area == "main")
            pBinder->IsMainEditorAreaCollapsed(bCollapsed);
        else
            pBinder->IsEditor2AreaCollapsed(bCollapsed);
        return bCollapsed;
    }

    // Read when the fixture is constructed, before SetUp makes the delegate and with it a second
    // app object.
    wxAppConsole* m_pTestApp = wxAppConsole::GetInstance();
    std::unique_ptr<TestDelegate> m_pDelegate;
    // Not owned here: it is handed to the delegate in buildMainWindow and must not be deleted by
    // the test.
    CountingController* m_pController = nullptr;
    RecMenu m_menu;
    RecOpenFiles m_openFiles;
    RecPreferences m_preferences;
    // This one and m_project are put in place only by the test of the window's events; the other
    // tests work with what the build made.
    RecSearch m_search;
    RecProject m_project;
};

// Codes 24 to 27 through the core's own toggles: each area hides and comes
// back within its minimums.
TEST_F(LayoutTest, TheCoresCodesCollapseAndRestoreEachArea)
{
    // Pointers to members let one loop run the same steps on four areas. They are applied to the
    // controller inside the loop.
    const struct
    {
        const char* name;
        bool (InterfaceBinder::*pfnToggle)();
        PSplitView* AppController::*pSplit;
        wxWindow* AppController::*pPane;
        int iCode;
    } cases[] = {
        {"project", &InterfaceBinder::ShowProjectAreaClick, &AppController::m_pGlobalSplitView, &AppController::m_pProjectView,
         EIM_ShowProjectArea},
        {"preview", &InterfaceBinder::ShowPreviewAreaClick, &AppController::m_pPreviewEditorSplitView,
         &AppController::m_pPreviewView, EIM_ShowPreviewArea},
        {"main", &InterfaceBinder::ShowMainEditorAreaClick, &AppController::m_pEditorSplitView, &AppController::m_pMainEditorView,
         EIM_ShowMainEditorArea},
        {"editor 2", &InterfaceBinder::ShowEditor2AreaClick, &AppController::m_pEditorSplitView, &AppController::m_pEditor2View,
         EIM_ShowEditor2Area},
    };
    for (const auto& c : cases)
    {
        PSplitView* pSplit = C().*c.pSplit;
        wxWindow* pPane = C().*c.pPane;
        // The position to come back to. It has to meet the area's minimum, as a smaller area is
        // restored to half instead.
        const int iBefore = Sash(pSplit);
        (InterfaceBinder::GetThis()->*c.pfnToggle)();
        Settle();
        // The count adds up over the whole test, but each case has a code of its own, so no reset
        // is needed between cases.
        EXPECT_EQ(1, C().Count(c.iCode)) << c.name;
        EXPECT_FALSE(pPane->IsShown()) << c.name;
        // A hidden pane leaves the split with one child and no divider; hiding the pane alone
        // would leave a gap.
        EXPECT_FALSE(pSplit->IsSplit()) << c.name;
        (InterfaceBinder::GetThis()->*c.pfnToggle)();
        Settle();
        EXPECT_TRUE(pPane->IsShown()) << c.name;
        EXPECT_TRUE(pSplit->IsSplit()) << c.name;
        EXPECT_EQ(iBefore, Sash(pSplit)) << c.name;
        // The core's flag must end in step with the widgets, or the next toggle would go the wrong
        // way.
        EXPECT_FALSE(Collapsed(c.name)) << c.name;
    }
}

// The collapsed project column's controls show in the bottom bar only while
// it is collapsed.
TEST_F(LayoutTest, TheBottomBarShowsTheColumnsControlsWhileTheColumnIsCollapsed)
{
    EXPECT_FALSE(C().m_pOpenFilesRightPopupButton->IsShown());
    InterfaceBinder::GetThis()->ShowProjectAreaClick();
    Settle();
    EXPECT_TRUE(C().m_pOpenFilesRightPopupButton->IsShown());
    EXPECT_TRUE(C().m_pMoreRightPopupButton->IsShown());
    EXPECT_LT(C().m_pOpenFilesRightPopupButton->GetPosition().x, C().m_pCollapseProjectButton->GetPosition().x);
    InterfaceBinder::GetThis()->ShowProjectAreaClick();
    Settle();
    EXPECT_FALSE(C().m_pOpenFilesRightPopupButton->IsShown());
    EXPECT_FALSE(C().m_pMoreRightImage->IsShown());
    // The search field follows the column's width.
    EXPECT_EQ(Sash(C().m_pGlobalSplitView) - 10, C().m_pToolBarSearchField->GetSize().x);
}

// The column's pages: the trees, labelled, and the search results, each
// chosen by its identifier.
TEST_F(LayoutTest, TheProjectColumnsPagesAreChosenByIdentifier)
{
    wxSimplebook* pPages = C().m_pProjectTabView;
    EXPECT_EQ("Projects", pPages->GetPageText(0));
    // An array and not a literal, because the parameter is a void pointer and a string literal is
    // const.
    char szSearch[] = "IDSearchView";
    C().refreshInterfaceManagerWithIUserParam(EIM_ChangeProjectAreaTab, szSearch);
    EXPECT_EQ(1, pPages->GetSelection());
    char szTrees[] = "IDProjectTreeView";
    C().refreshInterfaceManagerWithIUserParam(EIM_ChangeProjectAreaTab, szTrees);
    EXPECT_EQ(0, pPages->GetSelection());
    EXPECT_EQ(C().m_pProjectTreeView, pPages->GetPage(0));
    // The first page is the common parent of the tree containers, so choosing it brings back
    // whichever tree was shown.
    EXPECT_EQ(C().m_pOutlineviewScrollview->GetParent(), C().m_pProjectTreeView);
}

// The project panel's views fill the column's four tree containers, only the
// project tree's shown; the tree buttons sit in the bar above them; the
// progress codes reach the panel's rows.
TEST_F(LayoutTest, TheProjectPanelFillsTheTreeContainersAndGetsTheProgressCodes)
{
    ProjectController& panel = *C().m_pProjectController;
    // Each view of the panel with the container the layout made for it.
    const std::pair<wxWindow*, wxWindow*> views[] = {
        {panel.m_pProjectOutlineView, C().m_pOutlineviewScrollview},
        {panel.m_pFileTypeOutlineView, C().m_pFileTypeOutlineviewScrollview},
        {panel.m_pOpenFilesOutlineView, C().m_pOpenFilesOutlineviewScrollview},
        {panel.m_pBookmarksOutlineView, C().m_pBookmarksOutlineviewScrollview},
    };
    for (const auto& [pView, pContainer] : views)
    {
        ASSERT_NE(pView, nullptr);
        EXPECT_EQ(pView->GetParent(), pContainer);
        // Both sides are booleans: for the project tree's container true is expected, for the
        // other three false.
        EXPECT_EQ(pContainer->IsShown(), pContainer == C().m_pOutlineviewScrollview);
    }
    // IsShown looks at a window's own flag alone; this also needs every parent to be shown.
    EXPECT_TRUE(panel.m_pProjectOutlineView->IsShownOnScreen());
    for (wxAnyButton* pButton : {panel.m_pShowProjectTreeButton, panel.m_pShowFilesByTypeTreeButton,
                                 panel.m_pShowOpenFilesTreeButton, panel.m_pShowBookmarksTreeButton})
    {
        ASSERT_NE(pButton, nullptr);
        EXPECT_EQ(pButton->GetParent(), C().m_pProjTopButtonsView);
    }
    // The panel and the controller must hold the same widgets, not copies, since both act on them.
    EXPECT_EQ(panel.m_pProjectAreaButton, C().m_pCollapseProjectButton);
    EXPECT_EQ(panel.m_pOpenFilesButton, C().m_pOpenFilesRightPopupButton);
    EXPECT_EQ(C().m_pOpenFilesMenu, panel.openFilesMenu());
    EXPECT_EQ(panel.m_pMainWindow, C().m_pMainWindow);

    SAddProject project;
    // The project has to be in the tree first, because the progress record finds its row by id.
    // For the project's own row the node id equals the project id.
    project.iProjectID = 9001;
    project.sProjectName = "progress";
    panel.addProject(project);
    const ProjectController::ProjectTreeNode* pRow = panel.projectNodeWithId(9001);
    ASSERT_NE(pRow, nullptr);
    SProgressForItem progress;
    progress.iProjectID = 9001;
    progress.iNodeID = 9001;
    progress.nodeType = ENT_Project;
    C().refreshProjectManagerWithIUserParam(EPM_ShowAndStartProgressForItem, &progress);
    EXPECT_TRUE((*pRow)->showProgress());
    C().refreshProjectManagerWithIUserParam(EPM_HideAndStopProgressForItem, &progress);
    EXPECT_FALSE((*pRow)->showProgress());
}

// Restored areas follow the restore rules: below its minimum the area gets
// half; editor 2 keeps its top edge.
TEST_F(LayoutTest, RestoredAreasTakeHalfBelowTheirMinimumAndEditorTwoKeepsItsEdge)
{
    PSplitView* pPreviewSplit = C().m_pPreviewEditorSplitView;
    // A width too small to be restored, so the preview must come back at half and not at 150.
    pPreviewSplit->SetSashPosition(150);
    Settle();
    C().collapsePreviewView();
    C().uncollapsePreviewView();
    Settle();
    // Half of what the divider leaves, rounded down: an extent of 900 gives (900 - 3) / 2 = 448.
    EXPECT_EQ((Extent(pPreviewSplit) - 3) / 2, Sash(pPreviewSplit));

    C().changeLayout(1);
    PSplitView* pEditorSplit = C().m_pEditorSplitView;
    ASSERT_FALSE(pEditorSplit->isVertical());
    // Room for both editors: with 220 for editor 2 and 3 for the divider, at least 277 stay for
    // the main editor.
    ASSERT_GE(Extent(pEditorSplit), 500);
    // Leaves editor 2 exactly 220 high, above the 200 it needs, so the rule of halves does not
    // step in.
    pEditorSplit->SetSashPosition(Extent(pEditorSplit) - 3 - 220);
    Settle();
    const int iTopEdge = C().m_pEditor2View->GetPosition().y;
    C().collapseEditor2View();
    Settle();
    C().uncollapseEditor2View();
    Settle();
    EXPECT_EQ(iTopEdge, C().m_pEditor2View->GetPosition().y);
}

// The view guards the two editors itself, whatever the core asks.
TEST_F(LayoutTest, CollapsingTheMainEditorWhileEditorTwoIsCollapsedDoesNothing)
{
    // These calls go to the controller directly, so the core cannot refuse them first. The second
    // half swaps the roles: with the main editor gone, editor 2 has to stay.
    C().collapseEditor2View();
    C().collapseMainEditorView();
    EXPECT_TRUE(C().m_pMainEditorView->IsShown());
    C().uncollapseEditor2View();
    C().collapseMainEditorView();
    C().collapseEditor2View();
    EXPECT_TRUE(C().m_pEditor2View->IsShown());
    EXPECT_FALSE(C().m_pMainEditorView->IsShown());
}

// Codes 28 and 29 put each editor's box into its view or take it out, once.
// Code 3 builds each editor once, in the box the layout made on its
// background view, with its focus strip under it, and shows the box.
TEST_F(LayoutTest, CodeThreeBuildsEachEditorInItsBoxAboveItsStrip)
{
    // A negative id means none has been given yet. Code 3 names its editor by id, so the two need
    // different ones.
    if (C().m_iMainEditorId < 0)
    {
        C().m_iMainEditorId = 0;
        C().m_iEditor2Id = 1;
    }
    const struct
    {
        int iId;
        ScintillaQB* AppController::*pEditor;
        wxWindow* AppController::*pBox;
        EditorFocusIndicator* AppController::*pStrip;
        BackgroundView* AppController::*pBack;
        wxWindow* AppController::*pView;
    } cases[] = {
        {C().m_iMainEditorId, &AppController::m_pEditor, &AppController::m_pMainEditorBox,
         &AppController::m_pMainEditorFocusIndicator, &AppController::m_pMainEditorBackView,
         &AppController::m_pMainEditorView},
        {C().m_iEditor2Id, &AppController::m_pEditor2, &AppController::m_pEditor2Box,
         &AppController::m_pEditor2FocusIndicator, &AppController::m_pEditor2BackView, &AppController::m_pEditor2View},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.iId);
        wxWindow* pBox = C().*c.pBox;
        ASSERT_NE(nullptr, pBox);
        // Sent twice to show that the second call builds nothing new. The id itself travels in the
        // pointer's value; it is not an address and must not be dereferenced.
        for (int iTimes = 0; iTimes < 2; ++iTimes)
            C().refreshEditorManagerWithIUserParam(EEM_SetUpEditor, reinterpret_cast<void*>(static_cast<intptr_t>(c.iId)));
        Settle();
        ScintillaQB* pEditor = C().*c.pEditor;
        EditorFocusIndicator* pStrip = C().*c.pStrip;
        ASSERT_NE(nullptr, pEditor);
        ASSERT_NE(nullptr, pStrip);
        EXPECT_EQ(pBox, C().*c.pBox) << "the layout's box is kept";
        EXPECT_EQ(pBox, pEditor->GetParent());
        EXPECT_EQ(pBox, pStrip->GetParent());
        EXPECT_EQ(static_cast<wxWindow*>(C().*c.pBack), pBox->GetParent());
        EXPECT_EQ(C().*c.pView, (C().*c.pBack)->GetParent());
        EXPECT_TRUE(pBox->IsShown());
        EXPECT_EQ(3, pStrip->GetSize().y);
        // GetBottom is the last row inside the rectangle: an editor at 0 with height 100 has
        // bottom 99, and the strip starts at 100.
        EXPECT_EQ(pEditor->GetRect().GetBottom() + 1, pStrip->GetPosition().y) << "the strip lies under the editor";
        // Editor and strip together fill the box, with no gap and no overlap.
        EXPECT_EQ(pBox->GetClientSize().y, pEditor->GetSize().y + 3);
        EXPECT_EQ(2u, pBox->GetChildren().size()) << "one editor and its strip, built once";
    }
}

// The code's parameter is the address of a bool. The box and the controller's own visible flag
// must both follow it.
TEST_F(LayoutTest, CodesTwentyEightAndTwentyNineShowAndHideTheEditorsBoxes)
{
    const struct
    {
        int iCode;
        wxWindow* AppController::*pBox;
        bool AppController::*pVisible;
    } cases[] = {
        {EIM_ShowMainEditor, &AppController::m_pMainEditorBox, &AppController::m_bMainEditorVisible},
        {EIM_ShowEditor2, &AppController::m_pEditor2Box, &AppController::m_bEditor2Visible},
    };
    for (const auto& c : cases)
    {
        wxWindow* pBox = C().*c.pBox;
        // Repeats each value to show that a second identical request changes nothing, and ends
        // with true so the size can be checked on a visible box.
        for (bool bShow : {true, true, false, false, true})
        {
            C().refreshInterfaceManagerWithIUserParam(c.iCode, &bShow);
            EXPECT_EQ(bShow, pBox->IsShown()) << c.iCode;
            EXPECT_EQ(bShow, C().*c.pVisible) << c.iCode;
        }
        Settle();
        EXPECT_EQ(pBox->GetParent()->GetClientSize(), pBox->GetSize()) << c.iCode;
    }
}

// A double click on a divider collapses the pane of its split, and the core
// hears of it.
TEST_F(LayoutTest, ADoubleClickOnADividerCollapsesTheNamedPane)
{
    const struct
    {
        const char* name;
        PSplitView* AppController::*pSplit;
        wxWindow* AppController::*pPane;
    } cases[] = {
        {"project", &AppController::m_pGlobalSplitView, &AppController::m_pProjectView},
        {"preview", &AppController::m_pPreviewEditorSplitView, &AppController::m_pPreviewView},
        {"editor 2", &AppController::m_pEditorSplitView, &AppController::m_pEditor2View},
    };
    for (const auto& c : cases)
    {
        PSplitView* pSplit = C().*c.pSplit;
        // The event is made by hand and handled at once, with no mouse involved. The panes stay
        // collapsed from case to case; the main editor is never among them, so editor 2 may go.
        wxSplitterEvent event(wxEVT_SPLITTER_DOUBLECLICKED, pSplit);
        pSplit->ProcessWindowEvent(event);
        EXPECT_FALSE((C().*c.pPane)->IsShown()) << c.name;
        EXPECT_TRUE(Collapsed(c.name)) << c.name;
    }
    // Still true from the first case, as nothing has restored the project column since.
    EXPECT_TRUE(C().m_pOpenFilesRightPopupButton->IsShown());
}

// The core hears of a collapse by the user only when its own flag differs.
TEST_F(LayoutTest, AUserCollapseReachesTheCoreOnlyWhenItsFlagDiffers)
{
    PSplitView* pGlobal = C().m_pGlobalSplitView;
    // Nothing has moved yet, so the view and the core's flag agree and no code may follow.
    wxSplitterEvent moved(wxEVT_SPLITTER_SASH_POS_CHANGED, pGlobal);
    pGlobal->ProcessWindowEvent(moved);
    EXPECT_EQ(0, C().Count(EIM_ShowVerticalProjectView));

    // The pane is taken away first and the event sent after, so the handler finds the split
    // already without its column.
    pGlobal->Unsplit(C().m_pProjectView);
    wxSplitterEvent unsplit(wxEVT_SPLITTER_UNSPLIT, pGlobal);
    pGlobal->ProcessWindowEvent(unsplit);
    // By now the core's flag says collapsed, so this further event must not raise the code again:
    // the count stays at 1.
    pGlobal->ProcessWindowEvent(moved);
    EXPECT_EQ(1, C().Count(EIM_ShowVerticalProjectView));
    EXPECT_TRUE(Collapsed("project"));
    EXPECT_TRUE(C().m_pOpenFilesRightPopupButton->IsShown());
}

// A dragged divider stops at its limits; dragged well past the minimum it
// goes to the edge, where the split takes the pane away.
TEST_F(LayoutTest, ADraggedDividerIsKeptWithinItsLimits)
{
    const struct
    {
        const char* name;
        PSplitView* AppController::*pSplit;
        int iFromEnd; // the proposed position, from the far end when negative
        // Negative values count from the far end. Zero means the edge nearest the proposed
        // position, as -0 is the same int as 0 and cannot carry the side.
        int iExpectedFromEnd;
    } cases[] = {
        {"project column at its minimum", &AppController::m_pGlobalSplitView, 150, 200},
        {"project column collapses", &AppController::m_pGlobalSplitView, 40, 0},
        {"420 kept to the right", &AppController::m_pGlobalSplitView, -100, -423},
        {"editor 2 keeps 200", &AppController::m_pEditorSplitView, -150, -203},
        {"editor 2 collapses", &AppController::m_pEditorSplitView, -50, -0},
    };
    for (const auto& c : cases)
    {
        PSplitView* pSplit = C().*c.pSplit;
        const int iExtent = Extent(pSplit);
        // While a divider is dragged the handler may rewrite the position in the event. The test
        // reads the answer from there; the divider itself is not moved.
        wxSplitterEvent event(wxEVT_SPLITTER_SASH_POS_CHANGING, pSplit);
        event.SetSashPosition(c.iFromEnd < 0 ? iExtent + c.iFromEnd : c.iFromEnd);
        pSplit->ProcessWindowEvent(event);
        // With an extent of 1200, a proposal of -100 is 1100 and must become 1200 - 423 = 777,
        // leaving 420 after the divider. A proposal of -50 goes to 1200, while 40 goes to 0.
        const int iExpected = c.iExpectedFromEnd < 0 || (c.iFromEnd < 0 && c.iExpectedFromEnd == 0) ? iExtent + c.iExpectedFromEnd
                                                                                                    : c.iExpectedFromEnd;
        EXPECT_EQ(iExpected, event.GetSashPosition()) << c.name;
    }
}

// Mode 0 puts the editors side by side and mode 1 stacks them. Mode 2 must leave direction and
// divider as they are, yet the menu hears of it.
TEST_F(LayoutTest, TheLayoutModeTurnsTheEditorsAndAnyOtherModeOnlyReachesTheMenu)
{
    PSplitView* pEditorSplit = C().m_pEditorSplitView;
    const int iSash = Sash(pEditorSplit);
    C().changeLayout(2);
    EXPECT_TRUE(pEditorSplit->isVertical());
    EXPECT_EQ(iSash, Sash(pEditorSplit));
    C().changeLayout(1);
    EXPECT_FALSE(pEditorSplit->isVertical());
    C().changeLayout(0);
    EXPECT_TRUE(pEditorSplit->isVertical());
    EXPECT_EQ((std::vector<std::string>{"menu layout 2", "menu layout 1", "menu layout 0"}), Log());
}

// A horizontal split means stacked editors, so isVertical is false for it. Each call has to tell
// the menu, the open files dialog and the preferences, in that order.
TEST_F(LayoutTest, TheSplitModeEndsWithTheEditorsAcrossItsFlagAndReachesTheWindows)
{
    SChangeSplitEditorMode mode;
    mode.bSplitHorizontal = true;
    C().splitEditorArea(mode);
    EXPECT_FALSE(C().m_pEditorSplitView->isVertical());
    mode.bSplitHorizontal = false;
    C().splitEditorArea(mode);
    EXPECT_TRUE(C().m_pEditorSplitView->isVertical());
    EXPECT_EQ((std::vector<std::string>{"menu split horizontal", "open files 1", "preferences 1", "menu split vertical",
                                        "open files 0", "preferences 0"}),
              Log());
    // Both editors keep their minimum after a turn.
    EXPECT_GE(Sash(C().m_pEditorSplitView), 200);
    EXPECT_GE(Extent(C().m_pEditorSplitView) - 3 - Sash(C().m_pEditorSplitView), 200);
}

// While the window is resized the editors keep their proportion; afterwards
// editor 2 keeps its size when another area changes.
TEST_F(LayoutTest, ABurstOfWindowSizesKeepsEditorTwosShareThenItKeepsItsSize)
{
    // Hides the preview, so that its split holds the editors alone.
    InterfaceBinder::GetThis()->ShowPreviewAreaClick();
    Settle();
    PSplitView* pEditorSplit = C().m_pEditorSplitView;
    // Leaves editor 2 a quarter: with an extent of 803 the divider goes to 600 and editor 2 gets
    // 200.
    pEditorSplit->SetSashPosition((Extent(pEditorSplit) - 3) * 3 / 4);
    // The window's own showing was a resize too.
    ASSERT_TRUE(PumpUntil([this] { return C().m_iRatio == -1; }, 3000));
    // Taken once the earlier burst is over, from the panes as they now stand. It is editor 2's
    // share in percent, so 600 and 200 give about 25.
    const int iRatio = SplitGeometry::liveResizeRatio(C().m_pMainEditorView->GetSize().x, C().m_pEditor2View->GetSize().x);
    ASSERT_NEAR(25, iRatio, 1);
    // The burst must not end between two steps however slow the machine.
    MainWindow::s_iLiveResizeEndMs = 2000;
    // The limit is static and would slow or upset later tests. The destructor puts it back on
    // every way out, including the early return of a failed ASSERT.
    struct Restore
    {
        ~Restore() { MainWindow::s_iLiveResizeEndMs = 300; }
    } restore;
    for (int iWidth : {1250, 1300, 1350})
    {
        // Read before the resize: the wait below needs a change to look for, and each width in the
        // list differs from the one before.
        const int iBefore = Extent(pEditorSplit);
        C().m_pMainWindow->SetSize(iWidth, 800);
        ASSERT_TRUE(PumpUntil([&] { return Extent(pEditorSplit) != iBefore; }, 3000)) << iWidth;
        Settle();
        // The share stays fixed for the whole burst. Taking it anew from rounded sizes at each
        // step could let the divider drift.
        EXPECT_EQ(iRatio, C().m_iRatio);
        const int iAvailable = Extent(pEditorSplit) - 3;
        // The main editor's part, rounded down: 25 percent of 851 available for editor 2 puts the
        // divider at 75 * 851 / 100 = 638.
        EXPECT_EQ((100 - iRatio) * iAvailable / 100, Sash(pEditorSplit)) << iWidth;
    }
    // -1 marks the end of the burst. Without this wait the next change would still count as part
    // of the resize and keep the share, not the size.
    EXPECT_TRUE(PumpUntil([this] { return C().m_iRatio == -1; }, 10000));
    const int iEditor2 = Extent(pEditorSplit) - 3 - Sash(pEditorSplit);
    // Hiding the project column widens the editors' split; the main editor must take all of the
    // gain.
    InterfaceBinder::GetThis()->ShowProjectAreaClick();
    Settle();
    EXPECT_EQ(iEditor2, Extent(pEditorSplit) - 3 - Sash(pEditorSplit));
}

// The window's own events reach the menu, the quick search and the project panel.
TEST_F(LayoutTest, TheWindowsEventsReachTheirReceivers)
{
    // Put in place here and not in SetUp, because other tests need the project panel the build
    // made.
    C().m_pSearchController = &m_search;
    C().m_pProjectController = &m_project;
    wxFrame* pFrame = C().m_pMainWindow;
    // The events are handled within each call, so the log is complete without Settle, which could
    // let real window events add lines of their own.
    wxActivateEvent active(wxEVT_ACTIVATE, true);
    pFrame->ProcessWindowEvent(active);
    wxActivateEvent inactive(wxEVT_ACTIVATE, false);
    pFrame->ProcessWindowEvent(inactive);
    wxMoveEvent moved(wxPoint(10, 10));
    pFrame->ProcessWindowEvent(moved);
    // Of this event and the restoring one below, exactly one may add a "search moved"; the other
    // such line in the log comes from the move.
    wxIconizeEvent iconized(0, true);
    pFrame->ProcessWindowEvent(iconized);
    wxIconizeEvent restored(0, false);
    pFrame->ProcessWindowEvent(restored);
    // The size is the one the frame already has: the panel is told of every size event, not just
    // of a change.
    wxSizeEvent sized(pFrame->GetSize());
    pFrame->ProcessWindowEvent(sized);
    EXPECT_EQ((std::vector<std::string>{"menu key 1", "menu key 0", "search moved", "search moved", "project resized"}), Log());
}
} // namespace
