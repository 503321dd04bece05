// The editor's completion list: where it opens, what it shows, how the keys
// and clicks pick entries, and when it goes away.
#include "AutoCompPlacement.h"
#include "CustomHighlightTableView.h"
#include "GuiTest.h"
#include "ScintillaQB.h"

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
// Checks the completion list on two levels. The placement arithmetic is tested as a plain function
// of caret, line height, list size, editor size and margin width, with no window involved. The
// remaining tests open a real list on an editor inside a shown frame, then compare the editor's
// own state with the popup window and the table in it. Events are built by hand and processed
// synchronously, so results can be read straight after sending; the event loop is pumped where
// sizes or focus settle later.
TEST(AutoCompPlacementTest, OpensBelowTheCaretLineAndStaysInsideTheEditor)
{
    const wxSize list(150, 180);
    const wxSize editor(800, 600);
    struct SCase
    {
        const char* what;
        wxPoint caret;
        wxPoint expected;
    };
    // The line is 16 high, so a caret at y 404 puts the list at 420 and its end at 420 + 180 =
    // 600, which still fits. One pixel lower it no longer fits, and the top becomes 600 - 180 - 4
    // = 416 wherever the caret is. Sideways, 650 + 150 = 800 fits; from 651 the list goes left of
    // the caret, to 651 - 150 - 2 = 499.
    const SCase cases[] = {
        {"room everywhere", {100, 40}, {100, 56}},
        {"just fits above the bottom", {100, 404}, {100, 420}},
        {"would pass the bottom", {100, 405}, {100, 416}},
        {"caret on the last line", {100, 590}, {100, 416}},
        {"just fits at the right edge", {650, 40}, {650, 56}},
        {"would pass the right edge", {651, 40}, {499, 56}},
        {"bottom right corner", {790, 590}, {638, 416}},
        {"top left corner", {0, 0}, {0, 16}},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(c.expected, PlaceAutoCompList(c.caret, 16, list, editor, 0)) << c.what;

    // A narrow editor with 40 pixels of margins: no room left of the caret
    // either, so the list ends at the editor's right edge, or starts at the
    // text when it is wider than the text.
    const wxSize narrow(260, 600);
    // At caret 150 the left position would be 150 - 152 = -2, inside the margins, so the list ends
    // at the right edge: 260 - 150 = 110. At caret 230 the left position is 78, which clears the
    // 40 pixels of margins.
    const SCase narrowCases[] = {
        {"room on neither side", {150, 40}, {110, 56}},
        {"room on the left", {230, 40}, {78, 56}},
    };
    for (const SCase& c : narrowCases)
        EXPECT_EQ(c.expected, PlaceAutoCompList(c.caret, 16, list, narrow, 40)) << c.what;
    // Ending at the right edge would start the list at 260 - 240 = 20, over the margins, so the
    // start is held at 40 and the list runs past the editor's edge.
    EXPECT_EQ(wxPoint(40, 56), PlaceAutoCompList({150, 40}, 16, wxSize(240, 180), narrow, 40)) << "wider than the text";
}

class AutoCompListTest : public GuiTest
{
protected:
    AutoCompListTest()
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "list", wxPoint(50, 50), wxSize(600, 400));
        m_pView = new ScintillaQB(m_pFrame);
        auto* pSizer = new wxBoxSizer(wxVERTICAL);
        pSizer->Add(m_pView, 1, wxEXPAND);
        m_pFrame->SetSizer(pSizer);
        m_pFrame->Show();
        m_pFrame->Layout();
        m_pView->SetText("one two three\nfour five\n");
        // Position 4 is the start of "two", so the caret has text on both sides.
        m_pView->GotoPos(4);
    }
    // The view is a child of the frame and is destroyed with it.
    ~AutoCompListTest() override
    {
        DestroyAndWait({m_pFrame});
    }

    CustomHighlightTableView& List() { return *m_pView->listBoxTableView(); }
    // Shown() and Hidden() are not opposites: each wants the editor's state and the popup window
    // to agree. A list that is active but not on screen, or the reverse, fails both.
    bool Shown() { return m_pView->isAutoCompActive() && m_pView->listBoxView()->IsShown(); }
    bool Hidden() { return !m_pView->isAutoCompActive() && !m_pView->listBoxView()->IsShown(); }

    // Puts runs of spaces before, between and after the entries, so Entries(2) is "  entry0
    // entry1   ". The counts expected by the tests hold only if a run of spaces yields no empty
    // entries.
    static std::string Entries(int iCount)
    {
        std::string list;
        for (int i = 0; i < iCount; ++i)
            list += "  entry" + std::to_string(i);
        return list + "   ";
    }

    wxFrame* m_pFrame;
    ScintillaQB* m_pView;
};

TEST_F(AutoCompListTest, ShowsOneRowPerEntryUpToTen)
{
    // The list is not hidden between rounds, so each call has to replace the entries of the one
    // before, and the last round shrinks from 10000 entries to one.
    for (const auto& [iEntries, iRows] : std::vector<std::pair<int, int>>{{3, 3}, {25, 10}, {10000, 10}, {1, 1}})
    {
        m_pView->showAutoComp(0, Entries(iEntries));
        ASSERT_TRUE(Shown()) << iEntries;
        EXPECT_EQ(size_t(iEntries), m_pView->autoCompEntryCount());
        EXPECT_EQ(size_t(iEntries), List().GetItemCount());
        EXPECT_EQ(iRows * CustomHighlightTableView::kRowHeight, m_pView->listBoxView()->GetClientSize().y) << iEntries;
        // The table has to fill the popup's client height exactly, so that a whole number of rows
        // is visible.
        EXPECT_EQ(iRows * CustomHighlightTableView::kRowHeight, List().GetClientSize().y) << iEntries;
        EXPECT_EQ(0, List().selectedRow());
        EXPECT_EQ("entry0", m_pView->selectedAutoCompString());
        EXPECT_EQ("entry" + std::to_string(iEntries - 1), m_pView->autoCompEntry(iEntries - 1));
        // One past the last entry is a valid question and gives an empty string.
        EXPECT_EQ("", m_pView->autoCompEntry(iEntries));
    }
}

TEST_F(AutoCompListTest, IsAsWideAsItsLongestEntryWithinTheScreen)
{
    const wxRect screen = wxDisplay(0u).GetClientArea();
    const std::string sLong = "-webkit-text-decoration-skip-ink";
    struct SCase
    {
        std::string list;
        std::string longest;
    };
    // Entries() ends in spaces, so in the third case the long name becomes an entry of its own,
    // the 31st. It lies far below the ten visible rows and must still count for the width.
    const SCase cases[] = {{"a b", ""}, {"a " + sLong + " b", sLong}, {Entries(30) + sLong, sLong}};
    for (const SCase& c : cases)
    {
        m_pView->showAutoComp(0, c.list);
        ASSERT_TRUE(Shown()) << c.list;
        const int iWidth = List().GetClientSize().x;
        if (c.longest.empty())
            EXPECT_EQ(150, m_pView->listBoxView()->GetClientSize().x);
        else
            EXPECT_GE(iWidth, List().GetTextExtent(c.longest).x + 6) << c.longest << " is cut";
    }
    // Longer than the screen: as wide as the screen, and on it.
    m_pView->GotoPos(m_pView->GetLineEndPosition(0));
    m_pView->showAutoComp(0, "a " + std::string(2000, 'w'));
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(screen.Contains(m_pView->listBoxView()->GetScreenRect()));
    // Being as wide as the screen and contained in it also fixes the left edge: the list must have
    // moved from the caret to the screen's left side.
    EXPECT_EQ(screen.width, m_pView->listBoxView()->GetSize().x);
}

TEST_F(AutoCompListTest, OpensBelowTheCaretLine)
{
    m_pView->showAutoComp(0, "alpha beta gamma");
    const wxPoint caret = m_pView->PointFromPosition(m_pView->GetCurrentPos());
    // PointFromPosition gives the top of the caret's line, so one line height is added to reach
    // the list's top edge.
    const wxPoint expected = m_pView->ClientToScreen(caret + wxPoint(0, m_pView->TextHeight(0)));
    EXPECT_EQ(expected, m_pView->listBoxView()->GetScreenPosition());
}

// In an editor too narrow for the list on either side of the caret, the list
// still opens inside the editor, beside the text rather than over the line
// numbers.
TEST_F(AutoCompListTest, InANarrowEditorOpensInsideItNeverOverTheLineNumbers)
{
    m_pFrame->SetClientSize(260, 400);
    m_pFrame->Layout();
    m_pView->SetMarginWidth(0, 40);
    m_pView->GotoPos(8);
    // The new size may take effect only once events have run. Opening the list earlier could place
    // it by the old width.
    ASSERT_TRUE(PumpUntil([&] { return m_pView->GetClientSize().x == 260; }));
    m_pView->showAutoComp(0, "alpha beta gamma");
    ASSERT_TRUE(Shown());
    const wxRect list = m_pView->listBoxView()->GetScreenRect();
    // Both corners are inclusive, hence the - 1: in an editor 260 wide the last column is 259,
    // which is what GetRight() is compared with. Only the horizontal extent matters here.
    const wxRect text(m_pView->ClientToScreen(wxPoint(m_pView->GetMarginLeft() + 40, 0)),
                      m_pView->ClientToScreen(wxPoint(m_pView->GetClientSize().x - 1, 0)));
    EXPECT_GE(list.GetLeft(), text.GetLeft());
    EXPECT_LE(list.GetRight(), text.GetRight());
}

TEST_F(AutoCompListTest, MovesTheSelectionWithinTheEntries)
{
    m_pView->showAutoComp(0, Entries(25));
    struct SCase
    {
        int iRows;
        int iExpected;
    };
    // The moves build on each other from row 0: 0 + 1 = 1, 1 + 5 = 6, then 5000 stops at the last
    // row, 24, and one more stays there. Going back, -1 gives 23, -5000 stops at 0 and another -1
    // stays. Reordering the cases changes the expected rows.
    const SCase cases[] = {{1, 1}, {5, 6}, {5000, 24}, {1, 24}, {-1, 23}, {-5000, 0}, {-1, 0}};
    for (const SCase& c : cases)
    {
        m_pView->moveSelection(c.iRows);
        EXPECT_EQ(c.iExpected, List().selectedRow()) << c.iRows;
        EXPECT_EQ((std::vector<int>{c.iExpected}), List().selectedRows());
        EXPECT_TRUE(List().IsVisible(c.iExpected)) << c.iRows;
    }
    EXPECT_EQ("entry0", m_pView->selectedAutoCompString());
    // With no row selected, a move counts from before the first row.
    List().DeselectAll();
    // No selection counts as row -1, so a move by 2 lands on -1 + 2 = 1.
    m_pView->moveSelection(2);
    EXPECT_EQ(1, List().selectedRow());
}

TEST_F(AutoCompListTest, AnEmptyListShowsNothingAndPicksNothing)
{
    // Opens a filled list first, so the empty one has to close it and drop its entries rather than
    // just fail to open.
    m_pView->showAutoComp(0, "a b");
    ASSERT_TRUE(Shown());
    for (const char* list : {"", "     "})
    {
        m_pView->showAutoComp(0, list);
        EXPECT_TRUE(Hidden()) << '"' << list << '"';
        EXPECT_EQ(0u, List().GetItemCount());
        // With no rows there is no last row to stop at, so neither direction may leave a selection
        // behind.
        m_pView->moveSelection(5000);
        m_pView->moveSelection(-1);
        EXPECT_EQ("", m_pView->selectedAutoCompString());
        m_pView->selectAutoComp();
        m_pView->selectMultipleAutoComp();
        EXPECT_TRUE(Hidden());
    }
}

TEST_F(AutoCompListTest, ShowsBytesThatAreNotUtf8AsReplacementsAndGivesThemBack)
{
    // 0xFF never occurs in UTF-8, and 0xC3 opens a two-byte sequence that "x" cannot finish. Each
    // of the two bytes therefore becomes one U+FFFD in the row's text.
    const std::string bad = "bad\xFF\xC3x";
    m_pView->showAutoComp(0, "plain caf\xC3\xA9 " + bad);
    EXPECT_EQ(wxString("plain"), List().rowText(0));
    EXPECT_EQ(wxString::FromUTF8("caf\xC3\xA9"), List().rowText(1));
    EXPECT_EQ(wxString(L"bad\xFFFD\xFFFDx"), List().rowText(2));
    m_pView->moveSelection(2);
    // The selected string must come from the original bytes. Converting the row's text back would
    // return the encoded replacement characters instead.
    EXPECT_EQ(bad, m_pView->selectedAutoCompString());
}

TEST_F(AutoCompListTest, GoesAwayOnEveryCloseAndWithItsWindow)
{
    // Sends an event the way the toolkit delivers it.
    auto send = [](wxWindow* pWindow, wxEvent&& event)
    {
        event.SetEventObject(pWindow);
        // ProcessEvent returns after the handlers have run, so the list's state can be checked at
        // once.
        pWindow->GetEventHandler()->ProcessEvent(event);
    };
    auto key = [&](int iKeyCode)
    {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = iKeyCode;
        send(m_pView, std::move(event));
    };
    // The frame events are only announced: the frame is not really moved, resized or iconised, so
    // later cases still find it usable.
    const std::vector<std::pair<const char*, std::function<void()>>> closes = {
        {"the core asks", [&] { m_pView->hideAutoComp(); }},
        {"Escape", [&] { key(WXK_ESCAPE); }},
        {"an arrow that leaves the list", [&] { key(WXK_LEFT); }},
        {"a press in the text",
         [&]
         {
             send(m_pView, wxMouseEvent(wxEVT_LEFT_DOWN));
             // The release follows so that the press does not leave the text control in a drag
             // during the later cases.
             send(m_pView, wxMouseEvent(wxEVT_LEFT_UP));
         }},
        {"a hotspot click",
         [&]
         {
             wxStyledTextEvent event(wxEVT_STC_HOTSPOT_CLICK, m_pView->GetId());
             m_pView->sendNotificationFromEditor(ScintillaQB::ENT_HotspotClick, event);
         }},
        {"an entry committed", [&] { key(WXK_RETURN); }},
        {"the editor loses the focus", [&] { send(m_pView, wxFocusEvent(wxEVT_KILL_FOCUS)); }},
        {"the window moves", [&] { send(m_pFrame, wxMoveEvent(wxPoint(80, 90))); }},
        {"the window is resized", [&] { send(m_pFrame, wxSizeEvent(wxSize(500, 300))); }},
        {"the window is iconised", [&] { send(m_pFrame, wxIconizeEvent(m_pFrame->GetId(), true)); }},
    };
    for (const auto& [what, close] : closes)
    {
        // Reopens the list for each case, since the case before has closed it.
        m_pView->showAutoComp(0, "alpha beta");
        ASSERT_TRUE(Shown()) << what;
        close();
        EXPECT_TRUE(Hidden()) << what;
    }
    // Keys that only move in the list keep it.
    m_pView->showAutoComp(0, "alpha beta");
    key(WXK_DOWN);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(1, List().selectedRow());
}

TEST_F(AutoCompListTest, AnEditorGoneBeforeItsWindowHearsNothingMore)
{
    auto* pOther = new ScintillaQB(m_pFrame);
    pOther->showAutoComp(0, "alpha beta");
    ASSERT_TRUE(pOther->isAutoCompActive());
    // The editor goes while its list is open and the frame lives on. A handler it left on the
    // frame would run on a deleted object during the two events below; getting through them is the
    // whole check, and pOther must not be used again.
    pOther->Destroy();
    wxMoveEvent move(wxPoint(70, 70));
    move.SetEventObject(m_pFrame);
    m_pFrame->GetEventHandler()->ProcessEvent(move);
    wxIconizeEvent iconise(m_pFrame->GetId(), true);
    m_pFrame->GetEventHandler()->ProcessEvent(iconise);
}

TEST_F(AutoCompListTest, NeverTakesTheFocus)
{
    m_pView->SetFocus();
    if (!PumpUntil([&] { return wxWindow::FindFocus() == m_pView; }, 2000))
        GTEST_SKIP() << "the display gives no window the focus";
    // The condition is never true, so this simply handles events for 200 ms. A focus event still
    // on its way could otherwise close the list once it is open.
    PumpUntil([] { return false; }, 200);
    m_pView->showAutoComp(0, "alpha beta gamma");
    EXPECT_FALSE(List().AcceptsFocus());
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    press.SetEventObject(&List());
    // One row height plus 5 pixels falls inside the second row.
    press.SetPosition(wxPoint(10, CustomHighlightTableView::kRowHeight + 5));
    List().GetEventHandler()->ProcessEvent(press);
    // A focus change may arrive late, so it gets time to show up before the focus is compared.
    PumpUntil([] { return false; }, 200);
    EXPECT_EQ(m_pView, wxWindow::FindFocus());
    EXPECT_TRUE(Shown());
}
} // namespace
