// The project panel's views under constructed mouse and key events, behind
// the real core.
#include "PanelInteractionFixture.h"

#include "EIM_RefreshCode.h"
#include "EPM_RefreshCode.h"
#include "OutlineSelection.h"
#include "ProjectBinder.h"
#include "ReferenceBinder.h"
#include "ScintillaQB.h"

#include <wx/app.h>
#include <wx/menu.h>

#include <functional>
#include <utility>
#include <vector>

namespace
{
enum EGesture
{
    EG_Click,
    EG_CtrlClick,
    EG_ShiftClick,
    EG_DoubleClick,
};

struct SKey
{
    int iKeyCode;
    bool bCtrl;
};
} // namespace

// Events are handed straight to the view's handlers, so the tests need neither a real pointer nor
// keyboard focus.
class OutlineViewsTest : public PanelInteractionTest
{
protected:
    // A gesture on the middle of a row's label, as the window system sends it.
    static void Gesture(POutlineView& view, const wxTreeItemId& item, EGesture eGesture)
    {
        // A failed assertion here leaves only Gesture. The calling test goes on and reports its
        // own mismatches too.
        ASSERT_TRUE(item.IsOk());
        wxRect rect;
        // The last argument limits the rectangle to the label, so the point computed from it does
        // not land on the expander or the icon.
        ASSERT_TRUE(view.GetBoundingRect(item, rect, true));
        const auto send = [&view, &rect, eGesture](wxEventType type)
        {
            wxMouseEvent event(type);
            event.SetPosition(wxPoint(rect.x + 2, rect.y + rect.height / 2));
            event.SetControlDown(eGesture == EG_CtrlClick);
            event.SetShiftDown(eGesture == EG_ShiftClick);
            event.SetEventObject(&view);
            // The handlers run before this call returns. Only what they queue for later is still
            // open afterwards.
            view.ProcessWindowEvent(event);
        };
        send(wxEVT_LEFT_DOWN);
        // A double click arrives as a press followed by the double-click event, so the handler for
        // a plain press runs first and selects the row.
        if (eGesture == EG_DoubleClick)
            send(wxEVT_LEFT_DCLICK);
    }
    // A key event carries no row, so the callers select the row it should act on beforehand.
    static void Key(POutlineView& view, SKey key)
    {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = key.iKeyCode;
        event.SetControlDown(key.bCtrl);
        event.SetEventObject(&view);
        view.ProcessWindowEvent(event);
    }
    // A bookmark row of index.html on its 1-based line 10, and its header.
    Node* AddBookmarkRow()
    {
        Node* pHeader = m_pPanel->addBookmarksNode();
        auto pData = ProjectNodeData::nodeDataWithName("index.html: 10");
        pData->setIsBookmark(true);
        // The row carries the id of the file it points into, not one of its own, so a gesture on
        // it can lead to index.html.
        pData->setItemId((*Row("site/index.html"))->itemId());
        pData->setFilename(m_sSite + "index.html");
        pData->setLine(10);
        pData->setComment("look here");
        Node* pRow = pHeader->Append(Node::Make(pData));
        // The view is reloaded after the append and the header is opened last. Callers look up the
        // new row's item and count on an expanded header.
        m_pPanel->m_pBookmarksOutlineView->reloadItem(pHeader);
        m_pPanel->m_pBookmarksOutlineView->expandNode(pHeader);
        return pRow;
    }
};

TEST_F(OutlineViewsTest, ClicksSelectOneRowAndCtrlClicksAddRows)
{
    // Each step starts from the selection the one before it left. The names come in the order of
    // the rows, not of the clicks: css is added last and listed first. A plain click on pages then
    // drops all three, and Shift adds no range, so the last step leaves pages alone.
    struct SStep
    {
        const char* path;
        EGesture eGesture;
        const char* selected;
    } steps[] = {
        {"site/index.html", EG_Click, "index.html"},
        {"site/Makefile", EG_Click, "Makefile"},
        {"site/index.html", EG_CtrlClick, "index.html,Makefile"},
        {"site/css", EG_CtrlClick, "css,index.html,Makefile"},
        {"site/pages", EG_Click, "pages"},
        {"site/Makefile", EG_ShiftClick, "pages"},
    };
    for (const SStep& step : steps)
    {
        Gesture(Tree(), Item(step.path), step.eGesture);
        EXPECT_EQ(SelectedNames(), step.selected) << step.path;
    }
}

TEST_F(OutlineViewsTest, RightClickKeepsOnlyTheRowsOfTheClickedKind)
{
    // One project, one folder and two files are selected. The click on Makefile, itself selected,
    // drops the first two and keeps index.html because it is a file as well.
    Select({"site", "site/css", "site/index.html", "site/Makefile"});
    // menuForEvent changes the selection besides returning the menu, so the selection is checked
    // after the call.
    EXPECT_EQ(Tree().menuForEvent(Item("site/Makefile")), m_pPanel->fileLocalMenu());
    EXPECT_EQ(SelectedNames(), "index.html,Makefile");

    // An unselected row is selected alone.
    EXPECT_EQ(Tree().menuForEvent(Item("site/css")), m_pPanel->folderLocalMenu());
    EXPECT_EQ(SelectedNames(), "css");
    EXPECT_EQ(Tree().menuForEvent(Item("site")), m_pPanel->projectLocalMenu());
    EXPECT_EQ(m_pPanel->outlineViewMenuForEmptySpace(Tree()), m_pPanel->projectTreeMenu());
    EXPECT_EQ(m_pPanel->outlineViewMenuForEmptySpace(*m_pPanel->m_pOpenFilesOutlineView), nullptr);
}

TEST_F(OutlineViewsTest, SpaceShowsAFileWithoutSelectingItAndEnterOrADoubleClickSelectsIt)
{
    // The last two numbers are how often each code must arrive. Space on a file opens it without
    // the selecting code (1, 0), Enter and a double click send both (1, 1), and folders or
    // Ctrl+Space send neither. The key is ignored where bDoubleClick is set.
    struct SCase
    {
        const char* what;
        const char* path;
        SKey key;
        bool bDoubleClick;
        int iOpened, iSelected;
    } cases[] = {
        {"Space on a file", "site/index.html", {WXK_SPACE, false}, false, 1, 0},
        {"Enter on a file", "site/Makefile", {WXK_RETURN, false}, false, 1, 1},
        {"double click on a file", "site/css/style.css", {}, true, 1, 1},
        {"Space on a folder", "site/css", {WXK_SPACE, false}, false, 0, 0},
        {"Ctrl+Space on a file", "site/pages/about.html", {WXK_SPACE, true}, false, 0, 0},
    };
    for (const SCase& c : cases)
    {
        // The recorded codes are cleared for each case, or the counts would add up over the table.
        m_app.Reset();
        Select({c.path});
        if (c.bDoubleClick)
            Gesture(Tree(), Item(c.path), EG_DoubleClick);
        else
            Key(Tree(), c.key);
        Pump();
        EXPECT_EQ(m_app.ProjectCodes(EPM_AddOpenFile), c.iOpened) << c.what;
        EXPECT_EQ(m_app.ProjectCodes(EPM_ShowAndSelectFile), c.iSelected) << c.what;
    }
}

TEST_F(OutlineViewsTest, DoubleClickOnAFolderTogglesItAndEnterDoesNot)
{
    const wxTreeItemId css = Item("site/css");
    // The folder has to start open, since the checks below expect closed after the first double
    // click and open after the second.
    ASSERT_TRUE(Tree().IsExpanded(css));
    Gesture(Tree(), css, EG_DoubleClick);
    EXPECT_FALSE(Tree().IsExpanded(css));
    Gesture(Tree(), css, EG_DoubleClick);
    EXPECT_TRUE(Tree().IsExpanded(css));
    // The double clicks have left css selected, so Enter reaches the folder row and must leave it
    // open.
    Key(Tree(), {WXK_RETURN, false});
    EXPECT_TRUE(Tree().IsExpanded(css));
    EXPECT_EQ(m_app.ProjectCodes(EPM_AddOpenFile), 0);
}

TEST_F(OutlineViewsTest, BookmarkRowsShowTheirFileAndTheHeaderAsksForTheBookmarksWindow)
{
    POutlineView& bookmarks = *m_pPanel->m_pBookmarksOutlineView;
    Node* pRow = AddBookmarkRow();
    const wxTreeItemId header = bookmarks.itemOfNode(pRow->Parent());
    bookmarks.SelectItem(bookmarks.itemOfNode(pRow));
    Key(bookmarks, {WXK_SPACE, false});
    Pump();
    EXPECT_EQ(m_app.ProjectCodes(EPM_AddOpenFile), 1);
    EXPECT_EQ(m_app.ProjectCodes(EPM_ShowAndSelectFile), 0);

    // SelectItem adds to the selection in a tree that allows several rows, so the bookmark row is
    // cleared first.
    bookmarks.UnselectAll();
    bookmarks.SelectItem(header);
    ASSERT_TRUE(bookmarks.IsExpanded(header));
    Gesture(bookmarks, header, EG_DoubleClick);
    EXPECT_EQ(m_app.InterfaceCodes(EIM_ShowBookmarks), 1);
    // Unlike a folder, the header does not toggle: the double click is spent on asking for the
    // window, and its rows stay visible.
    EXPECT_TRUE(bookmarks.IsExpanded(header));

    // Ctrl+Backspace outside a bookmark row does nothing.
    m_app.Reset();
    // The project tree now has a file selected and the bookmarks view still has its header, so
    // neither key press meets a bookmark row.
    Select({"site/index.html"});
    Key(Tree(), {WXK_BACK, true});
    Key(bookmarks, {WXK_BACK, true});
    Pump();
    EXPECT_NE(Row("site/index.html"), nullptr);
    EXPECT_EQ(m_app.ProjectCodes(EPM_AddOpenFile), 0);
}

TEST_F(OutlineViewsTest, ToolTipsNameThePathTheCommentOrNothing)
{
    Node* pBookmark = AddBookmarkRow();
    POutlineView& bookmarks = *m_pPanel->m_pBookmarksOutlineView;
    EXPECT_EQ(m_pPanel->outlineViewToolTipForCell(Tree(), Item("site/css/style.css")), m_sSite + "css/style.css");
    EXPECT_EQ(m_pPanel->outlineViewToolTipForCell(bookmarks, bookmarks.itemOfNode(pBookmark)), "look here");
    EXPECT_EQ(m_pPanel->outlineViewToolTipForCell(bookmarks, bookmarks.itemOfNode(pBookmark->Parent())), "");
    m_pPanel->showOrderedFilesByTypeTree();
    POutlineView& types = *m_pPanel->m_pFileTypeOutlineView;
    // The type tree is nested as project, then type group, then file, which is why two more steps
    // down lead to a file row.
    const auto* pSite = m_pPanel->fileTypeRootTreeNode()->ChildAt(0);
    const auto* pFile = pSite->ChildAt(0)->ChildAt(0);
    EXPECT_EQ(m_pPanel->outlineViewToolTipForCell(types, types.itemOfNode(pFile)), (*pFile)->filename());
    // Two empty strings would satisfy the comparison above, so the path must also be shown to hold
    // something.
    EXPECT_FALSE((*pFile)->filename().empty());
}

TEST_F(OutlineViewsTest, SelectionPutBackSkipsRowsThatAreGone)
{
    Select({"site/css", "site/Makefile"});
    // The selection is kept as plain numbers, not as tree items or node pointers, so it can
    // outlive the rows it names.
    const std::vector<unsigned long long> kept = selectedItems(Tree());
    ASSERT_EQ(kept.size(), 2u);
    Node* pCss = Row("site/css");
    // The view is told first, while the node is still in the tree and pCss can still be passed.
    // Only then is it taken from its parent.
    Tree().nodeRemoved(pCss);
    pCss->Parent()->Remove(pCss);
    Tree().UnselectAll();
    setSelectedItems(Tree(), kept);
    EXPECT_EQ(SelectedNames(), "Makefile");
}

// The view keeps its selection from the changes it sees rather than walking
// every row at each question; after each step its answer must be the walk's.
TEST_F(OutlineViewsTest, TheSelectionAnswerFollowsEveryChange)
{
    // The qualified call bypasses the view's own GetSelections and lets the base class walk the
    // rows, which gives the answer to compare with.
    const auto walked = [this]
    {
        wxArrayTreeItemIds selected;
        Tree().wxTreeCtrl::GetSelections(selected);
        return std::vector<wxTreeItemId>(selected.begin(), selected.end());
    };
    const auto answered = [this]
    {
        wxArrayTreeItemIds selected;
        Tree().GetSelections(selected);
        return std::vector<wxTreeItemId>(selected.begin(), selected.end());
    };
    // The steps share one tree and their order matters: css is still selected when its project
    // collapses, and selected again just before its row goes. Items are looked up inside each
    // function, so they are found when the step runs and not when the table is built.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"click", [&] { Gesture(Tree(), Item("site/index.html"), EG_Click); }},
        {"ctrl click", [&] { Gesture(Tree(), Item("site/css"), EG_CtrlClick); }},
        {"ctrl click again", [&] { Gesture(Tree(), Item("site/css"), EG_CtrlClick); }},
        {"shift click", [&] { Gesture(Tree(), Item("site/Makefile"), EG_ShiftClick); }},
        {"down key", [&] { Key(Tree(), {WXK_DOWN, false}); }},
        {"select in code", [&] { Select({"site/css", "site/pages"}); }},
        {"unselect one", [&] { Tree().UnselectItem(Item("site/pages")); }},
        {"collapse around the selection", [&] { Tree().Collapse(Item("site")); }},
        {"expand", [&] { Tree().Expand(Item("site")); }},
        {"select a row that goes", [&] { Select({"site/css", "site/Makefile"}); }},
        {"the row goes",
         [&]
         {
             Node* pCss = Row("site/css");
             Tree().nodeRemoved(pCss);
             pCss->Parent()->Remove(pCss);
         }},
        {"unselect all", [&] { Tree().UnselectAll(); }},
    };
    for (const auto& [pszStep, fnStep] : steps)
    {
        fnStep();
        // The answers are compared right after the change and again once pending events have run,
        // so a selection that is only right later, or goes wrong later, is caught.
        EXPECT_EQ(answered(), walked()) << pszStep;
        wxTheApp->Yield(true);
        EXPECT_EQ(answered(), walked()) << pszStep << ", then idle";
    }
}

const char* const kIndexText = "a\nb\nc\nd\ne\n";

// Bookmarks the core holds, in a window whose editors are real views.
class BookmarkGesturesTest : public OutlineViewsTest
{
protected:
    // Set in the constructor so that it already holds when the base class's SetUp runs.
    BookmarkGesturesTest() { m_bWithEditors = true; }

    void SetUp() override
    {
        OutlineViewsTest::SetUp();
        // Bookmarks on the 0-based lines 1 and 3 of index.html, typed in.
        Show("site/index.html");
        ScintillaQB* pEditor = EditorOf("site/index.html");
        ASSERT_NE(pEditor, nullptr);
        pEditor->SetText(kIndexText);
        for (int iLine : {1, 3})
        {
            // ToggleBookmarkClick is given neither file nor line. The focus and the caret set just
            // before it decide where the bookmark goes.
            pEditor->focusChanged(true);
            pEditor->GotoLine(iLine);
            ASSERT_TRUE(ReferenceBinder::GetThis()->ToggleBookmarkClick());
        }
        ASSERT_EQ(Shown(Bookmarks(), Header()), "index.html: 2,index.html: 4");
        Show("site/Makefile");
    }

    POutlineView& Bookmarks() const { return *m_pPanel->m_pBookmarksOutlineView; }
    Node* Header() const { return m_pPanel->headerNodeOfType(ProjectController::kBookmarksHeader, nullptr); }
    // The path must have a row in the tree, because the result of Row is used without a check.
    int FileId(const std::string& path) const { return (*Row(path))->itemId(); }
    void Show(const std::string& path)
    {
        ASSERT_TRUE(ProjectBinder::GetThis()->OnShowFile(m_pPanel->interfaceId(), FileId(path), true, true));
        Pump();
    }
    // The editor view that shows the file, or null.
    ScintillaQB* EditorOf(const std::string& path)
    {
        // IsFileOpenedInInterface fills in the editor's id, which is then matched against the
        // window's two editors. An id that fits neither gives null.
        int iEditorId = -1;
        if (!ProjectBinder::GetThis()->IsFileOpenedInInterface(m_pPanel->interfaceId(), FileId(path), iEditorId))
            return nullptr;
        return iEditorId == m_app.m_iMainEditorId ? m_app.m_pEditor
               : iEditorId == m_app.m_iEditor2Id  ? m_app.m_pEditor2
                                                  : nullptr;
    }
};

// A double click or Enter goes to the bookmark: its file comes to the
// front with the caret on its line. Space brings the file to the front and
// selects the line, and Ctrl+Backspace deletes the bookmark; each acts on
// its own row.
TEST_F(BookmarkGesturesTest, GesturesOnABookmarkRowActOnThatBookmark)
{
    enum EAct
    {
        EA_DoubleClick,
        EA_Enter,
        EA_Space,
        EA_Delete,
    };
    struct SCase
    {
        EAct eAct;
        size_t uRow;
        int iCaretLine;       // -1: not checked
        const char* selected; // nullptr: not checked
        const char* rowsAfter;
    } cases[] = {
        {EA_DoubleClick, 1, 3, nullptr, "index.html: 2,index.html: 4"},
        {EA_Enter, 0, 1, nullptr, "index.html: 2,index.html: 4"},
        {EA_Space, 1, -1, "d\n", "index.html: 2,index.html: 4"},
        {EA_Delete, 0, -1, nullptr, "index.html: 4"},
    };
    for (const SCase& c : cases)
    {
        // Another file is brought to the front before each case, so that index.html has to come
        // back through the gesture itself.
        Show("site/Makefile");
        const wxTreeItemId row = Bookmarks().itemOfNode(Header()->ChildAt(c.uRow));
        Bookmarks().UnselectAll();
        Bookmarks().SelectItem(row);
        if (c.eAct == EA_DoubleClick)
            Gesture(Bookmarks(), row, EG_DoubleClick);
        else
            Key(Bookmarks(), c.eAct == EA_Enter   ? SKey{WXK_RETURN, false}
                             : c.eAct == EA_Space ? SKey{WXK_SPACE, false}
                                                  : SKey{WXK_BACK, true});
        Pump();
        // The loop variable refers into the array, so the pointer difference is the index of the
        // case.
        const std::string what = "case " + std::to_string(&c - cases);
        EXPECT_EQ(Shown(Bookmarks(), Header()), c.rowsAfter) << what;
        if (c.eAct == EA_Delete)
        {
            ScintillaQB* pEditor = EditorOf("site/index.html");
            ASSERT_NE(pEditor, nullptr);
            EXPECT_EQ(pEditor->MarkerGet(1) & 1, 0) << what;
            EXPECT_NE(pEditor->MarkerGet(3) & 1, 0) << what;
            continue;
        }
        ScintillaQB* pEditor = EditorOf("site/index.html");
        ASSERT_NE(pEditor, nullptr) << what;
        // The unchanged text shows that the editor holds index.html and that the gesture typed
        // nothing into it.
        EXPECT_EQ(pEditor->GetText().utf8_string(), kIndexText) << what;
        if (c.iCaretLine >= 0)
        {
            EXPECT_EQ(pEditor->GetCurrentLine(), c.iCaretLine) << what;
        }
        if (c.selected)
        {
            EXPECT_EQ(pEditor->GetSelectedText().utf8_string(), c.selected) << what;
        }
    }
}
