/*
 * Checks how an editor id and a Scintilla message reach a view, and how the view behaves on real
 * GTK windows. The relay tests put two views and three separate windows behind one controller,
 * name the views with SetIds and read the answers of sendScintilla. The view tests use a single
 * view in its own frame for notifications, ids, size, redraws, tooltips and dropped files, while
 * the drop plan is tested as a plain function without a window. Where the toolkit reacts later, a
 * test pumps the event loop until a condition holds. The fixtures destroy their windows at the
 * end, so what a handler uses may have to outlive the test body.
 */
#include "AppController.h"
#include "DropPlan.h"
#include "EditorDropTarget.h"
#include "GuiTest.h"
#include "ScintillaQB.h"
#include "SepEditorController.h"
#include "ToolTip.h"

#include <gtest/gtest.h>
#include <glib.h>
#include <gtk/gtk.h>
#include <wx/clipbrd.h>
#include <wx/display.h>
#include <wx/dnd.h>
#include <wx/popupwin.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
const int kGetLength = 2006;     // SCI_GETLENGTH
const int kGetSelText = 2161;    // SCI_GETSELTEXT
const int kCanPaste = 2173;      // SCI_CANPASTE

// A main window controller with the window's two views (texts of 4 and 6
// bytes) and three separate windows (texts of 5, 7 and 9 bytes).
class RelayTest : public GuiTest
{
protected:
    RelayTest()
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "relay");
        m_pMain = new ScintillaQB(m_pFrame);
        m_pSecond = new ScintillaQB(m_pFrame);
        // The five texts differ in length, so the length that comes back tells which view
        // answered.
        m_pMain->SetText("main");
        m_pSecond->SetText("second");
        for (const char* text : {"sep-0", "sep-one", "sep-two!!"})
        {
            // No parent is given, so these windows do not go with m_pFrame; the destructor has to
            // list them itself.
            auto* pWindow = new SepEditorController();
            pWindow->editor()->SetText(text);
            m_controller.m_pSepEditors.push_back(pWindow);
        }
    }

    ~RelayTest() override
    {
        // Copied into a plain list first, since an entry of m_pSepEditors can turn null once its
        // window is gone. The two views are children of m_pFrame and go with it.
        std::vector<wxWindow*> vWindows(m_controller.m_pSepEditors.begin(), m_controller.m_pSepEditors.end());
        vWindows.push_back(m_pFrame);
        DestroyAndWait(vWindows);
    }

    // Sets the view pointers again along with the ids, so a table row that cleared one of them
    // does not affect the next row. Before the first call the fixture's controller has not been
    // given its views.
    void SetIds(int iMain, int iSecond)
    {
        m_controller.m_pEditor = m_pMain;
        m_controller.m_pEditor2 = m_pSecond;
        m_controller.m_iMainEditorId = iMain;
        m_controller.m_iEditor2Id = iSecond;
    }

    AppController m_controller;
    wxFrame* m_pFrame;
    ScintillaQB* m_pMain;
    ScintillaQB* m_pSecond;
};

TEST_F(RelayTest, ChoosesTheViewByIdAndAnswersMinusOneForAMissingOne)
{
    // A view that is not there: none, the main one, editor 2's, or a
    // separate window's that was closed.
    enum EMissing
    {
        None,
        Main,
        Second,
        Separate,
    };
    struct SCase
    {
        const char* what;
        int iMainId;
        int iSecondId;
        EMissing eMissing;
        int iEditorId;
        // The text length of the view that should answer, or -1 when no view should.
        long lExpected;
    };
    // The rows fix the order of the choice: the main id, then editor 2's id, then the index of a
    // separate window. With ids 10 and 11, id 2 falls through to "sep-two!!" and gives 9, while 3
    // is one past the last index and gives -1. With main id 1, id 1 gives 4 from "main" and not 7
    // from "sep-one".
    const SCase cases[] = {
        {"main id", 10, 11, None, 10, 4},
        {"editor-2 id", 10, 11, None, 11, 6},
        {"separate window by index", 10, 11, None, 2, 9},
        {"first separate window", 10, 11, None, 0, 5},
        {"-1 once the ids are set", 10, 11, None, -1, -1},
        {"the array size", 10, 11, None, 3, -1},
        {"a negative id", 10, 11, None, -7, -1},
        {"the largest id", 10, 11, None, 2147483647, -1},
        {"the main id wins over an equal index", 1, 11, None, 1, 4},
        {"editor 2's id wins over an equal index", 10, 0, None, 0, 6},
        {"-1 before the ids are set names the main view", -1, -1, None, -1, 4},
        {"-1 before the main view exists", -1, -1, Main, -1, -1},
        {"editor 2 not built yet", 0, 1, Second, 1, -1},
        {"a closed separate window", 10, 11, Separate, 1, -1},
        {"the other separate windows stay", 10, 11, Separate, 2, 9},
    };
    for (const SCase& c : cases)
    {
        SetIds(c.iMainId, c.iSecondId);
        SepEditorController* pSeparate = m_controller.m_pSepEditors[1];
        if (c.eMissing == Main)
            m_controller.m_pEditor = nullptr;
        if (c.eMissing == Second)
            m_controller.m_pEditor2 = nullptr;
        if (c.eMissing == Separate)
            m_controller.m_pSepEditors[1] = nullptr;
        EXPECT_EQ(c.lExpected, m_controller.sendScintilla(c.iEditorId, kGetLength, 0, 0)) << c.what;
        // SetIds restores the two views but not this entry, so it is put back by hand. Without
        // this the fixture's destructor would also miss the window.
        m_controller.m_pSepEditors[1] = pSeparate;
    }
}

TEST_F(RelayTest, PassesMessageAndParametersUnchanged)
{
    SetIds(0, 1);
    char buffer[8] = {};
    // Positions 1 to 3 of "main" cover "ai": two bytes and the zero make 3, with or without a
    // buffer to fill.
    m_pMain->SetSelection(1, 3);
    // The answer counts the terminating zero: the selection test relies on it.
    EXPECT_EQ(3, m_controller.sendScintilla(0, kGetSelText, 0, 0));
    // The address travels as a long, which is wide enough for a pointer on 64-bit Linux.
    EXPECT_EQ(3, m_controller.sendScintilla(0, kGetSelText, 0, reinterpret_cast<long>(buffer)));
    EXPECT_STREQ("ai", buffer);
    // With nothing selected the terminating zero alone is counted, so an empty selection answers 1
    // and not 0.
    m_pMain->SetEmptySelection(0);
    EXPECT_EQ(1, m_controller.sendScintilla(0, kGetSelText, 0, 0));
}

// The core styles a typed character through the relay before the view
// paints: what is redrawn is the typed line, not the whole view.
TEST_F(RelayTest, StylingATypedLineRedrawsThatLineNotTheView)
{
    SetIds(0, 1);
    m_pSecond->Hide();
    m_pMain->SetSize(0, 0, 400, 300);
    std::string sPage;
    for (int i = 0; i < 40; ++i)
        sPage += "<p class=\"r1\">Row of it.</p>\n";
    m_pMain->SetText(sPage);
    m_pMain->SetLexer(wxSTC_LEX_HTML);
    // Shared with the handler because the view lives until the fixture's destructor, and a late
    // paint would otherwise write to a local that is gone.
    auto pPaints = std::make_shared<int>(0);
    m_pMain->Bind(wxEVT_PAINT,
                  [pPaints](wxPaintEvent& event)
                  {
                      ++*pPaints;
                      // Lets the view's own paint handler run as well; without it the view would
                      // not draw.
                      event.Skip();
                  });
    m_pFrame->Show();
    // Fetched after Show, because a GTK widget has its GDK window only once it is realized.
    GdkWindow* pWindow = m_pMain->GTKGetDrawingWindow();
    // Until the view has painted and nothing more waits to be painted.
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            // This call hands over the waiting region and clears it on the window. The caller then
            // owns the region and must destroy it.
            cairo_region_t* pLeft = gdk_window_get_update_area(pWindow);
            if (pLeft == nullptr)
                return *pPaints > 0;
            // Puts back what the question took away, or the paint being waited for would not come.
            gdk_window_invalidate_region(pWindow, pLeft, TRUE);
            cairo_region_destroy(pLeft);
            return false;
        }));

    const int iLine = 5;
    // Five bytes before the line end lies just before ".</p>", so the x lands between "it" and the
    // full stop. Its left neighbour is plain paragraph text, whose style the new letter must
    // share.
    const long lTyped = m_pMain->GetLineEndPosition(iLine) - 5;
    m_pMain->InsertText(lTyped, "x");
    // Both ends of the range are asked for after the insertion, so the range includes the new
    // byte.
    EXPECT_EQ(0, m_controller.sendScintilla(0, ScintillaQB::kColourise, m_pMain->PositionFromLine(iLine),
                                            m_pMain->GetLineEndPosition(iLine)));
    EXPECT_EQ(m_pMain->GetStyleAt(lTyped - 1), m_pMain->GetStyleAt(lTyped)) << "the typed letter is styled";

    // The event loop does not run between the insertion and this line, so the region still holds
    // what both the typing and the styling asked for.
    cairo_region_t* pAsked = gdk_window_get_update_area(pWindow);
    ASSERT_NE(nullptr, pAsked);
    cairo_rectangle_int_t asked;
    cairo_region_get_extents(pAsked, &asked);
    cairo_region_destroy(pAsked);
    const int iLineTop = m_pMain->PointFromPosition(m_pMain->PositionFromLine(iLine)).y;
    const int iLineHeight = m_pMain->TextHeight(iLine);
    // The region must cover the typed line from top to bottom, yet be no higher than two lines. A
    // redraw of the whole view, 300 pixels high, would break the last limit.
    EXPECT_LE(asked.y, iLineTop);
    EXPECT_GE(asked.y + asked.height, iLineTop + iLineHeight);
    EXPECT_LE(asked.height, 2 * iLineHeight) << "redrawn: y " << asked.y << " height " << asked.height
                                             << " of a view " << m_pMain->GetClientSize().y << " high";
}

// The menus ask at every idle time: the answer comes from what the clipboard
// last reported, without running the event loop under the caller.
TEST_F(RelayTest, WhetherAViewCanPasteIsAnsweredWithoutRunningTheEventLoop)
{
    SetIds(0, 1);
    // The clipboard takes ownership of the data object. A failed ASSERT_TRUE in here leaves the
    // lambda and not the test.
    auto setClipboard = [](const char* pText) {
        ASSERT_TRUE(wxTheClipboard->Open());
        if (pText != nullptr)
            wxTheClipboard->SetData(new wxTextDataObject(pText));
        else
            wxTheClipboard->Clear();
        wxTheClipboard->Close();
    };
    // With no owner the toolkit would have to ask the display server.
    setClipboard(nullptr);
    // The source added below is ready at once, so this flag shows whether the main loop was turned
    // during the question.
    bool bRan = false;
    // At the priority of the web views' messages.
    g_idle_add_full(
        G_PRIORITY_DEFAULT,
        [](gpointer pRan) {
            *static_cast<bool*>(pRan) = true;
            return G_SOURCE_REMOVE;
        },
        &bRan, nullptr);
    EXPECT_EQ(0, m_controller.sendScintilla(1, kCanPaste, 0, 0));
    EXPECT_FALSE(bRan) << "a source of the event loop ran inside the question";
    // Gives the source its turn, after which it removes itself. It writes to the local bRan, so it
    // should have run before the test ends.
    PumpUntil([&] { return bRan; }, 2000);

    setClipboard("clip");
    // The news of the changed clipboard comes in through the event loop, so the answer turns to 1
    // some time after the text was set.
    EXPECT_TRUE(PumpUntil([&] { return m_controller.sendScintilla(0, kCanPaste, 0, 0) == 1; }, 5000));
    // The clipboard still holds text here, so the 0 below comes from the view being read-only. A
    // missing view answers -1, which keeps it apart from a view that cannot paste.
    m_pSecond->SetReadOnly(true);
    EXPECT_EQ(0, m_controller.sendScintilla(1, kCanPaste, 0, 0)) << "a read-only view";
    EXPECT_EQ(-1, m_controller.sendScintilla(7, kCanPaste, 0, 0)) << "no such view";
    setClipboard(nullptr);
    EXPECT_TRUE(PumpUntil([&] { return m_controller.sendScintilla(0, kCanPaste, 0, 0) == 0; }, 5000))
        << "an emptied clipboard";
}

TEST_F(RelayTest, OpeningASeparateWindowTwiceGivesOneWindow)
{
    AppController controller;
    controller.openExternalWindow(0);
    controller.openExternalWindow(0);
    ASSERT_EQ(1u, controller.m_pSepEditors.size());
    SepEditorController* pWindow = controller.m_pSepEditors[0];
    EXPECT_TRUE(pWindow->IsShown());
    EXPECT_EQ(0, pWindow->editor()->editorId());
    // Moves the two view ids away from 0, so that id 0 is taken as the index of the separate
    // window.
    controller.m_iMainEditorId = 10;
    controller.m_iEditor2Id = 11;
    pWindow->editor()->SetText("abc");
    EXPECT_EQ(3, controller.sendScintilla(0, kGetLength, 0, 0));
    // Once the window is gone the relay no longer reaches it.
    pWindow->closeDocWithId(7);
    // The entry turns null but keeps its place in the array, so the indexes of other windows do
    // not shift.
    ASSERT_TRUE(PumpUntil([&] { return controller.m_pSepEditors[0] == nullptr; }, 2000));
    EXPECT_EQ(-1, controller.sendScintilla(0, kGetLength, 0, 0));
}

TEST(DropPlanTest, MovesAnEqualTextAndInsertsAnyOther)
{
    struct SCase
    {
        const char* what;
        std::string text;
        std::string selection;
        // The drop position, then the start and end of the selection, all as positions before
        // anything is changed.
        int iPos, iStart, iEnd;
        bool bChanges, bDelete;
        int iInsertPos;
    };
    // Equal texts mean a move: the selection is deleted first, so a drop at or after its end
    // shifts left by its length, as 20 - (13 - 10) = 17. A drop strictly inside it changes
    // nothing, while one at its start stays at 10. White space is ignored when comparing, and the
    // shift is still the 3 bytes of the selection, not the 7 of the dropped text. With different
    // texts the selection stays and the position is kept.
    const SCase cases[] = {
        {"equal, before the selection", "abc", "abc", 2, 10, 13, true, true, 2},
        {"equal, at the start", "abc", "abc", 10, 10, 13, true, true, 10},
        {"equal, inside the selection", "abc", "abc", 11, 10, 13, false, false, 11},
        {"equal, at the end", "abc", "abc", 13, 10, 13, true, true, 10},
        {"equal, after the selection", "abc", "abc", 20, 10, 13, true, true, 17},
        {"equal but for white space", "a b\tc\r\n", "abc", 20, 10, 13, true, true, 17},
        {"different texts", "abd", "abc", 11, 10, 13, true, false, 11},
        {"no selection", "x", "", 4, 4, 4, true, false, 4},
        {"markup made from a tree item", "<img src=\"a.png\">", "a.png", 20, 10, 15, true, false, 20},
    };
    for (const SCase& c : cases)
    {
        const SDropPlan plan = PlanDrop(c.text, c.selection, c.iPos, c.iStart, c.iEnd);
        EXPECT_EQ(c.bChanges, plan.bChanges) << c.what;
        EXPECT_EQ(c.bDelete, plan.bDeleteSelection) << c.what;
        EXPECT_EQ(c.iInsertPos, plan.iInsertPos) << c.what;
    }
}

// One view in a frame that starts hidden; tests that need real sizes or paints show the frame
// themselves. Destroying the frame takes the view along.
class EditorViewTest : public GuiTest
{
protected:
    EditorViewTest()
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "view");
        m_pView = new ScintillaQB(m_pFrame);
    }
    ~EditorViewTest() override
    {
        DestroyAndWait({m_pFrame});
    }

    wxFrame* m_pFrame;
    ScintillaQB* m_pView;
};

TEST_F(EditorViewTest, KnowsTheCodeOfEveryNotificationTheCoreHears)
{
    // The codes from 2001 to 2022 are Scintilla's own notification numbers. The save point and
    // zoom events must give 0, although Scintilla has numbers for them too.
    const std::vector<std::pair<wxEventType, int>> codes = {
        {wxEVT_STC_CHARADDED, 2001},     {wxEVT_STC_UPDATEUI, 2007},      {wxEVT_STC_MODIFIED, 2008},
        {wxEVT_STC_MARGINCLICK, 2010},   {wxEVT_STC_DWELLSTART, 2016},    {wxEVT_STC_DWELLEND, 2017},
        {wxEVT_STC_HOTSPOT_CLICK, 2019}, {wxEVT_STC_CALLTIP_CLICK, 2021}, {wxEVT_STC_AUTOCOMP_SELECTION, 2022},
        {wxEVT_STC_DO_DROP, 60606},      {wxEVT_STC_SAVEPOINTREACHED, 0}, {wxEVT_STC_ZOOM, 0},
    };
    for (const auto& [type, code] : codes)
        EXPECT_EQ(code, ScintillaQB::NotificationCode(type));
}

TEST_F(EditorViewTest, ADropLeavesTheInsertionToTheCore)
{
    m_pView->SetText("text");
    wxStyledTextEvent event(wxEVT_STC_DO_DROP, m_pView->GetId());
    event.SetEventObject(m_pView);
    // Starts as a copy, so the wxDragNone found afterwards must have been set by a handler. That
    // result keeps the control from inserting the text itself.
    event.SetDragResult(wxDragCopy);
    event.SetPosition(2);
    event.SetDragText("dropped");
    m_pView->GetEventHandler()->ProcessEvent(event);
    EXPECT_EQ(wxDragNone, event.GetDragResult());
    // Without the core nothing inserts the text.
    EXPECT_EQ("text", m_pView->GetText());
}

TEST_F(EditorViewTest, StartsWithoutIds)
{
    // An id of -1 means that none has been given yet.
    EXPECT_EQ(-1, m_pView->editorId());
    EXPECT_EQ(-1, m_pView->interfaceId());
    m_pView->setEditorId(4);
    m_pView->setInterfaceId(2);
    EXPECT_EQ(4, m_pView->editorId());
    EXPECT_EQ(2, m_pView->interfaceId());
}

// The view measures its size once per event: a resize within the event
// shows at once.
TEST_F(EditorViewTest, AResizeWithinAnEventShowsInTheSizeAtOnce)
{
    m_pFrame->Show();
    wxSize before, inside;
    // The button event merely carries the code: it makes the measuring, the resize and the second
    // measuring happen within one event. ProcessEvent returns after the handler has run, so
    // capturing the locals by reference works.
    m_pView->Bind(wxEVT_BUTTON,
                  [&](wxCommandEvent&)
                  {
                      before = m_pView->GetClientSize();
                      m_pView->SetSize(before.x - 40, before.y - 30);
                      inside = m_pView->GetClientSize();
                  });
    wxCommandEvent event(wxEVT_BUTTON, m_pView->GetId());
    m_pView->GetEventHandler()->ProcessEvent(event);
    EXPECT_NE(before, inside);
    EXPECT_EQ(m_pView->GetClientSize(), inside);
}

// A part of the view waiting to be painted is asked for once; once the view
// painted, it asks for its next redraw, whole or in part.
TEST_F(EditorViewTest, AViewThatPaintedAsksForItsNextRedraw)
{
    // The view outlives the test's body: a paint may come while the fixture
    // tears it down.
    auto pPaints = std::make_shared<int>(0);
    m_pView->Bind(wxEVT_PAINT,
                  [pPaints](wxPaintEvent& event)
                  {
                      ++*pPaints;
                      event.Skip();
                  });
    m_pView->SetText("some text\n");
    m_pFrame->Show();
    GdkWindow* pWindow = m_pView->GTKGetDrawingWindow();
    const wxRect part(0, 0, 20, 10);
    // A null area means the whole view. The order whole, part, whole, part makes each kind of
    // request follow a paint more than once; the casts give the list a single element type.
    for (const wxRect* pArea : {static_cast<const wxRect*>(nullptr), &part, static_cast<const wxRect*>(nullptr), &part})
    {
        const int iBefore = *pPaints;
        m_pFrame->Refresh();
        ASSERT_TRUE(PumpUntil([&] { return *pPaints > iBefore; }));
        // What else waits to be painted is taken away: only the view's own request is left.
        if (cairo_region_t* pLeft = gdk_window_get_update_area(pWindow))
            cairo_region_destroy(pLeft);
        // Asked twice without a paint in between: the repeated request may be dropped, but the
        // first must still be waiting.
        m_pView->Refresh(false, pArea);
        m_pView->Refresh(false, pArea);
        cairo_region_t* pAsked = gdk_window_get_update_area(pWindow);
        EXPECT_NE(nullptr, pAsked) << (pArea == nullptr ? "whole" : "part");
        if (pAsked != nullptr)
            cairo_region_destroy(pAsked);
    }
}

TEST_F(EditorViewTest, SeparateWindowRefusesItsCloseButtonButNotTheExit)
{
    auto* pWindow = new SepEditorController();
    pWindow->setEditorId(5);
    EXPECT_EQ(5, pWindow->editor()->editorId());
    pWindow->addDocWithId(3, "a.html");
    // Document 4 is not the one the window holds, so the title stays "a.html"; the update for
    // document 3 changes it.
    pWindow->updateDocWithId(4, "b.html");
    EXPECT_EQ("a.html", pWindow->GetTitle());
    pWindow->updateDocWithId(3, "c.html");
    EXPECT_EQ("c.html", pWindow->GetTitle());
    // A close that may be refused is refused, and the window is not marked for deletion. A forced
    // close cannot be refused in wxWidgets.
    EXPECT_FALSE(pWindow->Close(false));
    EXPECT_FALSE(pWindow->IsBeingDeleted());
    EXPECT_TRUE(pWindow->Close(true));
    // A top-level window is deleted later, from the event loop. Find compares pointers and does
    // not touch the window, which may already be gone.
    EXPECT_TRUE(PumpUntil([&] { return wxTopLevelWindows.Find(pWindow) == nullptr; }, 2000));
}
} // namespace

namespace
{
TEST_F(EditorViewTest, ToolTipSitsBelowThePointOnTheScreenUntilReleased)
{
    m_pFrame->Show();
    const wxPoint point(200, 150);
    // An empty text still gets a window. The 5000 letters are far wider than a usual screen and
    // test that the window is kept inside it.
    for (const std::string& text : std::vector<std::string>{"", "a bookmark", "two\nlines", std::string(5000, 'w')})
    {
        ToolTip::setString(text, point);
        wxPopupWindow* pWindow = ToolTip::sharedWindow();
        ASSERT_NE(nullptr, pWindow);
        EXPECT_TRUE(pWindow->IsShown());
        const wxRect screen = wxDisplay(0u).GetGeometry();
        const wxRect shown = pWindow->GetScreenRect();
        EXPECT_TRUE(screen.Contains(shown)) << text.size();
        // A short text must sit exactly 15 pixels below the point, at y 150 + 15 = 165. The long
        // one may be moved to fit, so it is held to the screen check alone.
        if (text.size() < 100)
        {
            EXPECT_EQ(point.x, shown.x) << text;
            EXPECT_EQ(point.y + 15, shown.y) << text;
        }
    }
    // The end of a dwell releases it.
    wxStyledTextEvent event(wxEVT_STC_DWELLEND, m_pView->GetId());
    m_pView->sendNotificationFromEditor(ScintillaQB::ENT_DwellEnd, event);
    EXPECT_EQ(nullptr, ToolTip::sharedWindow());
}
} // namespace

namespace
{
// Records the paths in the order they arrive instead of passing them on, so the test needs no
// core.
class FileNoting : public ScintillaQB
{
public:
    using ScintillaQB::ScintillaQB;
    void filenameDropped(const std::string& path) override { m_vPaths.push_back(path); }
    std::vector<std::string> m_vPaths;
};

TEST_F(EditorViewTest, FilesDroppedOnAViewGoToTheCoreOneByOneInOrder)
{
    auto* pView = new FileNoting(m_pFrame);
    auto* pTarget = static_cast<EditorDropTarget*>(pView->GetDropTarget());
    ASSERT_NE(nullptr, pTarget);
    // As a file manager sends them: URIs with escapes, one of a name that is
    // not UTF-8, which must reach the core as the bytes on disk.
    const std::string uris =
        "file:///tmp/drop/a%20b.html\r\nfile:///tmp/drop/%C3%A9t%C3%A9.txt\r\nfile:///tmp/drop/x%FFy.txt\r\n";
    // The target holds a composite object, and the format given to SetData picks the part that
    // receives the bytes. The data must be in place before Deliver, which is called here without a
    // real drag.
    auto* pData = static_cast<wxDataObjectComposite*>(pTarget->GetDataObject());
    ASSERT_TRUE(pData->SetData(wxDF_FILENAME, uris.size(), uris.data()));
    EXPECT_EQ(wxDragCopy, pTarget->Deliver(5, 5));
    // "%20" becomes a space, "%C3%A9" two bytes and "%FF" the single byte 0xFF, neither replaced
    // nor dropped.
    EXPECT_EQ((std::vector<std::string>{"/tmp/drop/a b.html", "/tmp/drop/\xC3\xA9t\xC3\xA9.txt", "/tmp/drop/x\xFFy.txt"}),
              pView->m_vPaths);
}
} // namespace
