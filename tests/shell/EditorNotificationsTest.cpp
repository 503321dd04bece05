// The views' notifications and drops reach the real binders: files opened
// through the core, the core's reports recorded, its messages through the
// main window controller's relay to two editor views.
#include "AppController.h"
#include "CoreFixture.h"
#include "EditorBinder.h"
#include "EditorDropTarget.h"
#include "GuiTest.h"
#include "InterfaceBinder.h"
#include "ERM_RefreshCode.h"
#include "EEM_RefreshCode.h"
#include "EPM_RefreshCode.h"
#include "EWM_RefreshCode.h"
#include "ProjectBinder.h"
#include "ProjectManager.h"
#include "ProjectXml.h"
#include "ReferenceBinder.h"
#include "SBookmarkLocation.h"
#include "SProjectCodeRecords.h"
#include "SRenderFile.h"
#include "SameText.h"
#include "ScintillaQB.h"

#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/dnd.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include <cctype>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The interface's part: reports are recorded, messages go through the real
// relay to the window's two views (ids 0 and 1).
class ViewsRelay : public RecordingAppController
{
public:
    // The relay here is a plain AppController that is not itself handed to the core, so its two
    // view pointers and the editor ids 0 and 1 are set by hand.
    ViewsRelay()
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "editor views", wxDefaultPosition, wxSize(800, 600));
        auto* pSizer = new wxBoxSizer(wxHORIZONTAL);
        // The loop takes the addresses of the relay's own pointers, so each new view is stored
        // where sendScintilla will look for it.
        for (ScintillaQB** ppView : {&m_relay.m_pEditor, &m_relay.m_pEditor2})
        {
            *ppView = new ScintillaQB(m_pFrame);
            pSizer->Add(*ppView, 1, wxEXPAND);
        }
        m_pFrame->SetSizer(pSizer);
        m_pFrame->Layout();
        // The frame is really shown because one test waits for IsShownOnScreen and then forces a
        // paint.
        m_pFrame->Show();
        m_relay.m_iMainEditorId = 0;
        m_relay.m_iEditor2Id = 1;
    }
    // The views are children of the frame and go with it. The destructor's body runs before the
    // members are destroyed, so m_relay still exists while the views are torn down.
    ~ViewsRelay() override { delete m_pFrame; }

    // The core talks to this object, but its messages must reach real views to have any effect, so
    // the call goes on to the inner controller and its answer comes back unchanged.
    long sendScintilla(int editorId, int message, long wParam, long lParam) override
    {
        return m_relay.sendScintilla(editorId, message, wParam, lParam);
    }

    // Any id other than 0 gives the second view.
    ScintillaQB& View(int iEditorId) { return iEditorId == 0 ? *m_relay.m_pEditor : *m_relay.m_pEditor2; }

    AppController m_relay;
    wxFrame* m_pFrame;
};

// A drop target fed as the toolkit feeds it when a drag ends over the view.
class FedDropTarget : public EditorDropTarget
{
public:
    // The URI list is kept in the object until GetData is asked for it, and the view goes on to
    // the base class.
    FedDropTarget(ScintillaQB& view, std::string uris) : EditorDropTarget(view), m_uris(std::move(uris)) {}

    // Replaces reading from a live drag: the bytes go straight into the target's own data object
    // as file names, so that what follows in the drop can run without a drag source.
    bool GetData() override
    {
        auto* pData = static_cast<wxDataObjectComposite*>(GetDataObject());
        return pData->SetData(wxDF_FILENAME, m_uris.size(), m_uris.data());
    }

private:
    std::string m_uris;
};

// Starts the core on a ViewsRelay and copies what it reports into vectors the tests can compare. A
// test opens files with Open, raises component events with Notify, then looks at the view's state
// and at the recorded reports. SetUp must have run to its end first, since it supplies the
// interface id that the views and Open use.
class EditorNotificationsTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        // The first callback exists just to catch the interface id, which the core hands out while
        // it starts; it has to be in place before StartCore.
        m_relay.m_fnOnRefresh = [this](RecordingAppController::EManager eManager, int iCode, void* pRecord)
        {
            if (eManager == RecordingAppController::Project && iCode == EPM_FirstInterface)
                m_iInterfaceId = static_cast<SFirstInterfaceInfo*>(pRecord)->iInterfaceID;
        };
        ASSERT_TRUE(StartCore(m_relay));
        // The id begins at -1, so this fails when no first-interface report arrived during the
        // start.
        ASSERT_NE(-1, m_iInterfaceId);
        for (int iEditorId : {0, 1})
        {
            View(iEditorId).setEditorId(iEditorId);
            View(iEditorId).setInterfaceId(m_iInterfaceId);
        }
        // Recording begins after the start, so the reports made during start-up do not show up in
        // the vectors and cannot upset a test's counts.
        m_relay.m_fnOnRefresh = [this](RecordingAppController::EManager eManager, int iCode, void* pRecord)
        { Note(eManager, iCode, pRecord); };
    }

    // What a test reads of the reports, copied while their records live.
    void Note(RecordingAppController::EManager eManager, int iCode, void* pRecord)
    {
        // Every report leaves its manager and code here, in order of arrival. The conditions below
        // add a copy of the payload for a few of them, and each cast holds only for its own pair
        // of manager and code.
        m_vReports.push_back({eManager, iCode});
        if (eManager == RecordingAppController::Project && iCode == EPM_AddFile)
            m_vAdded.push_back(static_cast<SAddFile*>(pRecord)->sPath);
        if (eManager == RecordingAppController::Reference && iCode == ERM_ShowToolTip)
            m_vTips.push_back(static_cast<SToolTipInfo*>(pRecord)->sText);
        if (eManager == RecordingAppController::WebRender && iCode == EWM_HighlightDOM)
            m_vHighlighted.push_back(static_cast<SDOMRangeInfo*>(pRecord)->sTag);
        // This report carries a bare string, unlike the tag report above, whose record is a
        // struct. Both end in the same vector.
        if (eManager == RecordingAppController::WebRender && iCode == EWM_HighlightSelectorInDOM)
            m_vHighlighted.push_back(*static_cast<std::string*>(pRecord));
    }

    ScintillaQB& View(int iEditorId) { return m_relay.View(iEditorId); }
    ReferenceBinder& Reference() { return *ReferenceBinder::GetThis(); }

    // A file written to disk and opened in the window, as from the file manager.
    std::string Open(const std::string& name, const std::string& text)
    {
        const std::string path = m_env.WriteFile("site/" + name, text);
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and so
        // cannot be used in a function that returns a string.
        EXPECT_TRUE(ProjectBinder::GetThis()->OnOpenFileFromFinder(m_iInterfaceId, path));
        // The view that shows it takes the focus.
        View(0).focusChanged(true);
        return path;
    }

    // A notification as the component raises it.
    void Notify(int iEditorId, wxStyledTextEvent& event)
    {
        // Id and source are filled in here, so tests set just the fields their notification needs.
        // ProcessEvent runs the handlers before it returns, which lets a test check the outcome on
        // the next line.
        event.SetId(View(iEditorId).GetId());
        event.SetEventObject(&View(iEditorId));
        View(iEditorId).GetEventHandler()->ProcessEvent(event);
    }

    // Counts exact pairs since recording began or since the test last cleared m_vReports; each
    // comparison adds 0 or 1.
    size_t Reported(RecordingAppController::EManager eManager, int iCode) const
    {
        size_t n = 0;
        for (const auto& report : m_vReports)
            n += report.first == eManager && report.second == iCode;
        return n;
    }

    ViewsRelay m_relay;
    // Stays -1 until the core reports its first interface.
    int m_iInterfaceId = -1;
    std::vector<std::pair<RecordingAppController::EManager, int>> m_vReports;
    std::vector<std::string> m_vAdded;
    std::vector<std::string> m_vTips;
    std::vector<std::string> m_vHighlighted;
};

const char* const kPage = "<html>\n<body>\n<p>one</p>\n<p>two</p>\n</body>\n</html>\n";

// The margins that must do nothing are tried first, while no bookmark exists, so a wrong reaction
// would show as a moved caret, a set marker or a report.
TEST_F(EditorNotificationsTest, AClickInTheFirstMarginTogglesTheLinesBookmark)
{
    Open("page.html", kPage);
    ASSERT_EQ(kPage, View(0).GetText().ToStdString());
    const auto click = [&](int iMargin)
    {
        wxStyledTextEvent event(wxEVT_STC_MARGINCLICK);
        event.SetMargin(iMargin);
        // One past the line's start, position 26, so the line has to be worked out from a position
        // that is not itself a line start.
        event.SetPosition(View(0).PositionFromLine(3) + 1);
        Notify(0, event);
    };
    for (int iMargin : {1, 2})
    {
        View(0).GotoPos(0);
        click(iMargin);
        EXPECT_EQ(0, View(0).GetCurrentLine()) << "margin " << iMargin;
        // MarkerGet answers a bit mask of the line's markers; bit 0 is the one the bookmark sets.
        EXPECT_EQ(0, View(0).MarkerGet(3) & 1) << "margin " << iMargin;
    }
    EXPECT_EQ(0u, Reported(RecordingAppController::Reference, ERM_AddBookmark));

    click(0);
    EXPECT_EQ(3, View(0).GetCurrentLine());
    EXPECT_NE(0, View(0).MarkerGet(3) & 1);
    EXPECT_EQ(1u, Reported(RecordingAppController::Reference, ERM_AddBookmark));
    // The same click again takes the bookmark away. The marker bit clears and a delete report
    // follows, which makes the click a toggle and not a plain set.
    click(0);
    EXPECT_EQ(0, View(0).MarkerGet(3) & 1);
    EXPECT_EQ(1u, Reported(RecordingAppController::Reference, ERM_DeleteBookmark));
}

TEST_F(EditorNotificationsTest, ADwellShowsABookmarksCommentOnlyOverItsMargin)
{
    Open("page.html", kPage);
    View(0).GotoLine(2);
    ASSERT_TRUE(Reference().ToggleBookmarkClick());
    ASSERT_TRUE(Reference().SetBookmarkComment(0, "look here"));
    // Margin 1 begins where margin 0 ends, so the width of margin 0 is also the x of the left edge
    // under test.
    const int iW0 = View(0).GetMarginWidth(0);
    const int iW1 = View(0).GetMarginWidth(1);
    // With a margin of no width the two edges would fall on one pixel and the cases would say
    // nothing.
    ASSERT_GT(iW1, 0);
    const int iY = View(0).PointFromPosition(View(0).PositionFromLine(2)).y + 2;
    struct SCase
    {
        const char* what;
        int x, y;
        bool bShown;
    };
    // Both edges count as inside. With widths of 40 and 16, x from 40 to 56 shows the comment,
    // while 39 and 57 do not. The last two cases keep x inside the margin and leave the view by y
    // alone.
    const SCase cases[] = {
        {"left of the bookmark margin", iW0 - 1, iY, false},
        {"at its left edge", iW0, iY, true},
        {"at its right edge", iW0 + iW1, iY, true},
        {"right of it", iW0 + iW1 + 1, iY, false},
        {"above the view", iW0 + 1, -1, false},
        {"below the view", iW0 + 1, View(0).GetClientSize().y + 1, false},
    };
    for (const SCase& c : cases)
    {
        // Tips pile up in the vector, so each case starts from an empty one.
        m_vTips.clear();
        wxStyledTextEvent event(wxEVT_STC_DWELLSTART);
        event.SetX(c.x);
        event.SetY(c.y);
        Notify(0, event);
        EXPECT_EQ(c.bShown ? std::vector<std::string>{"look here"} : std::vector<std::string>{}, m_vTips) << c.what;
    }
}

// The modification event is raised by hand and the text itself does not change; what is checked is
// which reports the flags cause and in which order.
TEST_F(EditorNotificationsTest, AReplacementRunsTheDeletionStepsBeforeTheInsertionSteps)
{
    using R = RecordingAppController;
    struct SCase
    {
        const char* what;
        int iType;
        std::vector<std::pair<R::EManager, int>> reports;
    };
    // The deletion's completion check answers first (the caret is in text,
    // so it hides the list), then the file is marked modified, once.
    const SCase cases[] = {
        {"an insertion", wxSTC_MOD_INSERTTEXT, {{R::Project, EPM_ChangeModifyState}}},
        {"a deletion and an insertion", wxSTC_MOD_DELETETEXT | wxSTC_MOD_INSERTTEXT,
         {{R::Editor, EEM_HideAutoComp}, {R::Project, EPM_ChangeModifyState}}},
        {"a style change", wxSTC_MOD_CHANGESTYLE, {}},
    };
    int iFile = 0;
    for (const SCase& c : cases)
    {
        // Each case on a file not modified yet, so that the mark is reported.
        Open("page" + std::to_string(++iFile) + ".html", kPage);
        View(0).GotoPos(View(0).PositionFromLine(2) + 4);
        // Opening the file and moving the caret may report too; those reports are dropped here so
        // that the case sees just its own.
        m_vReports.clear();
        wxStyledTextEvent event(wxEVT_STC_MODIFIED);
        event.SetModificationType(c.iType);
        Notify(0, event);
        // Reports of other managers are left out of the comparison. Among those of the editor and
        // the project, both order and number must match.
        std::vector<std::pair<R::EManager, int>> reports;
        for (const auto& report : m_vReports)
            if (report.first == R::Editor || report.first == R::Project)
                reports.push_back(report);
        EXPECT_EQ(c.reports, reports) << c.what;
    }
}

TEST_F(EditorNotificationsTest, AHotspotInTheMainEditorHighlightsTheTagAndInTheOtherTheSelector)
{
    Open("page.html", kPage);
    wxStyledTextEvent inPage(wxEVT_STC_HOTSPOT_CLICK);
    // Position 26 is the letter of the second paragraph's opening tag, and the reported tag is the
    // bare name without brackets.
    inPage.SetPosition(View(0).PositionFromLine(3) + 1);
    Notify(0, inPage);
    EXPECT_EQ(std::vector<std::string>{"p"}, m_vHighlighted);

    // A style sheet opens in editor 2.
    m_vHighlighted.clear();
    const std::string sheet = "p { margin: 0; }\n.note {\n  color: red;\n}\n";
    Open("style.css", sheet);
    ASSERT_EQ(sheet, View(1).GetText().ToStdString());
    wxStyledTextEvent inSheet(wxEVT_STC_HOTSPOT_CLICK);
    // The sheet's first rule takes 17 characters with its line break, so ".note" starts at 17 and
    // the click falls on 19, inside the name. The report must still carry the whole selector with
    // its dot.
    inSheet.SetPosition(static_cast<int>(sheet.find(".note")) + 2);
    Notify(1, inSheet);
    EXPECT_EQ(std::vector<std::string>{".note"}, m_vHighlighted);
}

TEST_F(EditorNotificationsTest, ACallTipClickClosesTheTip)
{
    Open("page.html", kPage);
    // The tip is put up directly in the component and checked to be active; without that, an
    // inactive tip at the end would prove nothing.
    View(0).CallTipShow(0, "In file: a.css, Line: 3");
    ASSERT_TRUE(View(0).CallTipActive());
    wxStyledTextEvent event(wxEVT_STC_CALLTIP_CLICK);
    Notify(0, event);
    EXPECT_FALSE(View(0).CallTipActive());
}

TEST_F(EditorNotificationsTest, AProjectItemDroppedOnAPageBecomesMarkup)
{
    const std::string sheet = Open("style.css", "p { color: red; }\n");
    Open("page.html", "<head>\n</head>\n");
    ASSERT_EQ("<head>\n</head>\n", View(0).GetText().ToStdString());
    wxStyledTextEvent event(wxEVT_STC_DO_DROP);
    event.SetDragResult(wxDragMove);
    // "<head>" and its line break take 7 characters, so this is the start of the second line. The
    // markup goes in right before "</head>", with no line break of its own.
    event.SetPosition(7);
    event.SetDragText(wxString::FromUTF8(sheet));
    Notify(0, event);
    // The handler answers wxDragNone so that the component does not insert the dragged path itself
    // as well; the view then holds the link and not the path. Page and sheet lie in one folder,
    // hence "./style.css".
    EXPECT_EQ(wxDragNone, event.GetDragResult());
    EXPECT_EQ("<head>\n<link rel=\"stylesheet\" href=\"./style.css\" type=\"text/css\"></head>\n",
              View(0).GetText().ToStdString());
}

TEST_F(EditorNotificationsTest, FilesDroppedOnAViewOpenInTheCoreInOrder)
{
    // One name has a space and the other has letters outside ASCII, so the paths come out right
    // only if the escapes in the URIs are decoded back to the same bytes.
    const std::string first = m_env.WriteFile("drop/first page.html", "<p>first</p>\n");
    const std::string second = m_env.WriteFile("drop/\xC3\xA9t\xC3\xA9.css", "p { color: red; }\n");
    // The folders are copied as they are and only the file names are written with escapes. Each
    // entry ends in CR LF, as in a URI list.
    const std::string uris = "file://" + first.substr(0, first.rfind('/')) + "/first%20page.html\r\nfile://" +
                             second.substr(0, second.rfind('/')) + "/%C3%A9t%C3%A9.css\r\n";
    auto* pTarget = new FedDropTarget(View(0), uris);
    // The window takes ownership of its drop target, so the test does not delete the one it made.
    View(0).SetDropTarget(pTarget);
    EXPECT_EQ(wxDragCopy, pTarget->OnData(10, 10, wxDragCopy));
    // The whole vector is compared: two files added, none twice, in the order of the list.
    EXPECT_EQ((std::vector<std::string>{first, second}), m_vAdded);
}

TEST_F(EditorNotificationsTest, TheLineNumberMarginHoldsTheDocumentsLargestNumberAsItsLinesChange)
{
    std::string text;
    // 1,000,050 line breaks make 1,000,051 lines, the last one empty, so the largest number has
    // seven digits.
    for (int i = 0; i < 1000050; ++i)
        text += "<p>\n";
    Open("big.html", text);
    ScintillaQB& view = View(0);
    // The text may arrive after Open has returned. Until then the view is read-only, and its line
    // count would be that of the empty placeholder.
    ASSERT_TRUE(PumpUntil([&] { return !view.GetReadOnly(); }));
    ASSERT_EQ(1000051, view.GetLineCount());
    // Measures the current largest number with one more character in front, in the style of the
    // line numbers, and asks that the margin be at least that wide.
    const auto holdsLargest = [&]
    {
        const wxString widest = wxString::Format("_%d", view.GetLineCount());
        return view.GetMarginWidth(0) >= view.TextWidth(wxSTC_STYLE_LINENUMBER, widest);
    };
    EXPECT_TRUE(holdsLargest()) << view.GetMarginWidth(0);
    const int iWide = view.GetMarginWidth(0);

    view.DeleteRange(view.PositionFromLine(20), view.GetLength() - view.PositionFromLine(20));
    EXPECT_TRUE(holdsLargest());
    EXPECT_LT(view.GetMarginWidth(0), iWide);

    // The append brings the count to 1,000,071. That is seven digits again, and the width must
    // return to exactly what it was.
    view.AppendText(wxString::FromUTF8(text));
    EXPECT_TRUE(holdsLargest());
    EXPECT_EQ(iWide, view.GetMarginWidth(0));
}

// A page of 100,000 rows, about 2.3 MB.
std::string LongPage()
{
    // A row is 23 bytes with its line break; with the 30 bytes before the rows and the 16 after
    // them, the page has 2,300,046 bytes.
    std::string text = "<!DOCTYPE html>\n<html>\n<body>\n";
    for (int i = 0; i < 100000; ++i)
        text += "<p class=\"row\">row</p>\n";
    return text + "</body>\n</html>\n";
}

// Styling follows what is shown: opening a long page leaves its end
// unstyled until it is reached.
TEST_F(EditorNotificationsTest, OpeningALongPageStylesOnlyWhatIsShown)
{
    const std::string text = LongPage();
    Open("long.html", text);
    ASSERT_TRUE(PumpUntil([&] { return !View(0).GetReadOnly(); }));
    ASSERT_EQ(static_cast<int>(text.size()), View(0).GetLength());
    // Half the page is a loose bound: the visible rows need far less, while a page styled in one
    // go would be well over it.
    EXPECT_LT(View(0).GetEndStyled(), View(0).GetLength() / 2);
}

// Going to the end of a long page styles the text before it a part at a
// time while the window is idle: the first paint there, and a key typed
// before the rest is styled, leave most of it for later.
TEST_F(EditorNotificationsTest, TheEndOfALongPageIsStyledWhileIdleNotInOneBlock)
{
    const std::string text = LongPage();
    Open("long.html", text);
    ScintillaQB& view = View(0);
    // The view must be on screen as well as loaded, since Update paints nothing for a hidden
    // window.
    ASSERT_TRUE(PumpUntil([&] { return view.IsShownOnScreen() && !view.GetReadOnly(); }));
    view.DocumentEnd();
    // Update paints at once, without going through the event loop, so idle styling gets no turn
    // before the check below.
    view.Update();
    EXPECT_LT(view.GetEndStyled(), view.GetLength() / 2);

    wxKeyEvent key(wxEVT_CHAR);
    key.SetEventObject(&view);
    key.m_keyCode = 'x';
    key.m_uniChar = 'x';
    view.GetEventHandler()->ProcessEvent(key);
    ASSERT_TRUE(SameText(view.GetText().ToStdString(), text + "x"));
    // Still no events have been pumped since the jump to the end, so this bounds what the paint
    // and the key styled between them.
    EXPECT_LT(view.GetEndStyled(), view.GetLength() / 2);

    // With the typed "x" the text ends in "</html>", a line break and "x", 9 characters together,
    // so this is the position of the closing tag's "<".
    const int iClosing = view.GetLength() - 9;
    // Now the event loop runs and idle styling can go on. Going past iClosing, not just up to it,
    // means the character there has its style.
    EXPECT_TRUE(PumpUntil([&] { return view.GetEndStyled() > iClosing; }, 120000)) << view.GetEndStyled();
    EXPECT_EQ(wxSTC_H_TAG, view.GetStyleAt(iClosing));

    // The styles and fold levels so reached are those of the page styled
    // in one piece.
    std::vector<int> vIdle;
    // Takes samples in place of comparing 2.3 million styles. A step of 997 is 43 rows of 23 bytes
    // and 8 more, so successive samples fall on different columns of a row.
    const auto record = [&](std::vector<int>& v)
    {
        v.clear();
        for (int i = 0; i < view.GetLength(); i += 997)
            v.push_back(view.GetStyleAt(i));
        for (int i = 0; i < view.GetLineCount(); i += 113)
            v.push_back(view.GetFoldLevel(i));
    };
    record(vIdle);
    // Styles the whole text again in a single call, which gives the reference the idle result is
    // compared with.
    view.Colourise(0, -1);
    std::vector<int> vWhole;
    record(vWhole);
    EXPECT_EQ(vWhole, vIdle);
}

// Sends one key event straight to the view's handlers. The character is filled in for wxEVT_CHAR
// alone, and of the modifiers only Control is passed on.
void Key(ScintillaQB& view, wxEventType type, int iCode, int iModifiers = wxMOD_NONE)
{
    wxKeyEvent key(type);
    key.SetEventObject(&view);
    key.m_keyCode = iCode;
    key.m_uniChar = type == wxEVT_CHAR ? iCode : WXK_NONE;
    key.m_controlDown = (iModifiers & wxMOD_CONTROL) != 0;
    view.GetEventHandler()->ProcessEvent(key);
}

// A character key as the keyboard sends it: pressed, then typed.
void TypeKey(ScintillaQB& view, char cKey)
{
    // A key press carries the upper-case code of a letter, the character event the letter as
    // typed. The cast keeps std::toupper defined for a negative char.
    Key(view, wxEVT_KEY_DOWN, std::toupper(static_cast<unsigned char>(cKey)));
    Key(view, wxEVT_CHAR, cKey);
}

// A page still loading shows an empty read-only document.
bool Whole(ScintillaQB& view, size_t uLength)
{
    // Both conditions matter: being writable shows that the load is over, and the length shows
    // that the expected text, with any waiting edit, is there.
    return !view.GetReadOnly() && view.GetLength() == static_cast<int>(uLength);
}

// Whatever acts on a page still loading acts on the whole page once it is
// there: keys wait for it, text bound for it goes in at its caret, and the
// window goes on answering meanwhile. Each edit is one step to undo, the
// load none.
TEST_F(EditorNotificationsTest, AnEditWhileALongPageLoadsActsOnTheWholePage)
{
    struct SCase
    {
        const char* pWhat;
        std::function<void(ScintillaQB&)> act;
        bool bAtEnd;
    };
    const SCase cases[] = {
        {"a typed key", [](ScintillaQB& view) { TypeKey(view, 'x'); }, false},
        {"Ctrl+End, then a key",
         [](ScintillaQB& view)
         {
             // The jump has to wait for the page too: on the empty placeholder the end is position
             // 0, and the "x" would land at the front.
             Key(view, wxEVT_KEY_DOWN, WXK_END, wxMOD_CONTROL);
             TypeKey(view, 'x');
         },
         true},
        {"text put in by a completion, a plug-in or a drop", [](ScintillaQB& view) { view.AddText("x"); }, false},
        {"a replaced selection", [](ScintillaQB& view) { view.ReplaceSelection("x"); }, false},
    };
    const std::string text = LongPage();
    int iFile = 0;
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pWhat);
        // A fresh file for each case, so that each one meets a page that is loading anew.
        Open("loading" + std::to_string(iFile++) + ".html", text);
        ScintillaQB& view = View(0);
        // If the page were already in, the case would pass without testing the wait.
        ASSERT_TRUE(view.GetReadOnly()) << "still loading";
        c.act(view);
        EXPECT_TRUE(view.GetReadOnly()) << "the edit waits for the page; the window does not wait for the worker";
        // The extra character is the "x": the wait ends when both the page and the edit have
        // arrived.
        ASSERT_TRUE(PumpUntil([&] { return Whole(view, text.size() + 1); }));
        EXPECT_TRUE(SameText(view.GetText().ToStdString(), c.bAtEnd ? text + "x" : "x" + text));
        EXPECT_TRUE(view.IsModified());
        // One undo must take away exactly the "x". After it nothing is left to undo, so the load
        // added no step of its own.
        view.Undo();
        EXPECT_TRUE(SameText(view.GetText().ToStdString(), text));
        EXPECT_FALSE(view.CanUndo());
    }
}

// A page's bookmark and fold block are in place when the page is opened
// again and stay through the first edit, whether its text went in at once
// or was loaded in the background.
TEST_F(EditorNotificationsTest, BookmarksAndBlocksOfAPageSurviveCloseReopenAndAnEdit)
{
    std::string shortPage = "<html>\n<body>\n";
    for (int i = 0; i < 40; ++i)
        shortPage += "<p>row</p>\n";
    shortPage += "</body>\n</html>\n";
    const struct
    {
        const char* pWhat;
        std::string text;
    } cases[] = {{"a page put in at once", shortPage}, {"a page loaded in the background", LongPage()}};
    int iFile = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pWhat);
        const std::string path = Open("marked" + std::to_string(iFile++) + ".html", c.text);
        ScintillaQB& view = View(0);
        ASSERT_TRUE(PumpUntil([&] { return Whole(view, c.text.size()); }));
        view.GotoLine(5);
        ASSERT_TRUE(Reference().ToggleBookmarkClick());
        view.SetSelection(view.PositionFromLine(10), view.PositionFromLine(14));
        ASSERT_TRUE(Reference().AddFoldClick());
        // Bit 0 of the mask belongs to the bookmark and bit 1, value 2, to the fold block.
        ASSERT_NE(0, view.MarkerGet(5) & 1);
        ASSERT_NE(0, view.MarkerGet(14) & 2);

        ASSERT_TRUE(InterfaceBinder::GetThis()->FileMenuCloseFile());
        ASSERT_TRUE(ProjectBinder::GetThis()->OnOpenFileFromFinder(m_iInterfaceId, path));
        view.focusChanged(true);
        // The background page has to load a second time; looking for markers before that would
        // look at the empty placeholder.
        ASSERT_TRUE(PumpUntil([&] { return Whole(view, c.text.size()); }));
        EXPECT_NE(0, view.MarkerGet(5) & 1) << "the bookmark";
        EXPECT_NE(0, view.MarkerGet(10) & 2) << "the block's first line";
        EXPECT_NE(0, view.MarkerGet(14) & 2) << "the block's last line";
        EXPECT_NE(0, view.GetFoldLevel(10) & wxSTC_FOLDLEVELHEADERFLAG) << "the block folds";

        view.GotoPos(0);
        TypeKey(view, 'x');
        ASSERT_TRUE(PumpUntil([&] { return view.GetLength() == static_cast<int>(c.text.size()) + 1; }));
        std::list<SBookmarkLocation> bookmarks;
        Reference().GetBookmarkList(bookmarks);
        ASSERT_EQ(1u, bookmarks.size());
        // The core's own list and the view's marker are both checked, since either could lose the
        // line without the other.
        EXPECT_EQ(5, bookmarks.front().pBookmark->iLine);
        EXPECT_NE(0, view.MarkerGet(5) & 1);
        EXPECT_NE(0, view.MarkerGet(10) & 2);
        // The next case expects exactly one bookmark in the list, so this one is removed.
        Reference().DeleteBookmark(0);
    }
}

// Text that reaches a long page while it loads, without a key pressed
// first, lands where a typed key would: at the caret the page opens with.
TEST_F(EditorNotificationsTest, TextArrivingWhileALongPageLoadsLandsAtItsSavedCaret)
{
    const struct
    {
        const char* pWhat;
        std::function<void(ScintillaQB&)> act;
    } cases[] = {
        {"a drop",
         [this](ScintillaQB& view)
         {
             wxStyledTextEvent event(wxEVT_STC_DO_DROP);
             event.SetDragResult(wxDragCopy);
             // The event names position 0, as a drop on an empty document would, but the text must
             // still land at the saved caret.
             event.SetPosition(0);
             event.SetDragText("x");
             Notify(view.editorId(), event);
         }},
        {"a middle-click paste",
         [](ScintillaQB& view)
         {
             // A middle click pastes the primary selection, not the ordinary clipboard, so the
             // clipboard object is switched over while the text is put in and switched back
             // afterwards. The clipboard takes ownership of the data object.
             wxTheClipboard->UsePrimarySelection(true);
             ASSERT_TRUE(wxTheClipboard->Open());
             wxTheClipboard->SetData(new wxTextDataObject("x"));
             wxTheClipboard->Close();
             wxTheClipboard->UsePrimarySelection(false);
             for (wxEventType type : {wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP})
             {
                 wxMouseEvent click(type);
                 click.SetEventObject(&view);
                 click.SetPosition(wxPoint(60, 5));
                 view.GetEventHandler()->ProcessEvent(click);
             }
         }},
        {"a completion or a snippet", [](ScintillaQB&) { EditorBinder::GetThis()->InsertTextAndSetPos("x", 1); }},
    };
    std::string page;
    // At least 3 MiB of numbered lines. No two are alike, so text inserted at a wrong line would
    // show in the comparison.
    for (int i = 0; page.size() < (3u << 20); ++i)
        page += "<p>line " + std::to_string(i) + "</p>\n";
    ProjectManager& project = *ProjectBinder::GetThis()->GetManager();
    ScintillaQB& view = View(0);
    int iSite = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pWhat);
        const std::string site = "Site" + std::to_string(iSite++);
        m_env.WriteFile(site + "/page.html", page);
        const SProjectXml xml{site, -1, {{ENT_File, "./page.html", ""}}, {"./page.html"}};
        const std::string projectPath = m_env.WriteFile(site + "/" + site + ".lwproj", xml.Text());
        // Finds the id of the open project by passing over the interface's internal one; -1 means
        // that no other is open.
        const auto projectOpen = [&]
        {
            for (int iProject : project.FindInterface(m_iInterfaceId)->lProjectIDs)
                if (iProject != project.FindInterface(m_iInterfaceId)->iInternalProjectID)
                    return iProject;
            return -1;
        };
        ASSERT_TRUE(project.OnOpenRecentElement(m_iInterfaceId, projectPath));
        ASSERT_TRUE(PumpUntil([&] { return Whole(view, page.size()); }));
        const long lCaret = view.PositionFromLine(50000) + 3;
        view.GotoPos(lCaret);
        // Closing and reopening the project is what makes the caret a saved one: the second
        // opening should bring the page back with it.
        ASSERT_TRUE(project.OnProjectClose(m_iInterfaceId, projectOpen()));

        ASSERT_TRUE(project.OnOpenRecentElement(m_iInterfaceId, projectPath));
        view.focusChanged(true);
        ASSERT_TRUE(view.GetReadOnly()) << "still loading";
        c.act(view);
        ASSERT_TRUE(PumpUntil([&] { return Whole(view, page.size() + 1); }));
        EXPECT_TRUE(SameText(view.GetText().ToStdString(), page.substr(0, lCaret) + "x" + page.substr(lCaret)));
        // The caret ends behind the inserted "x", as it would after typing.
        EXPECT_EQ(lCaret + 1, view.GetCurrentPos());
        // The undo takes the "x" out again before the file is saved and the project closed. The
        // check for -1 makes sure that the next case finds its own project and not this one.
        view.Undo();
        ASSERT_TRUE(InterfaceBinder::GetThis()->FileMenuSaveFile());
        ASSERT_TRUE(project.OnProjectClose(m_iInterfaceId, projectOpen()));
        ASSERT_EQ(-1, projectOpen());
    }
}

// A find while a long page loads searches the whole page.
TEST_F(EditorNotificationsTest, AFindWhileALongPageLoadsSearchesTheWholePage)
{
    const std::string text = LongPage();
    Open("long.html", text);
    ASSERT_TRUE(View(0).GetReadOnly()) << "still loading";
    long lPos = -1;
    // No events are pumped between Open and this call, so the search itself has to cope with a
    // page that is not there yet.
    ASSERT_TRUE(EditorBinder::GetThis()->FindText(true, false, false, false, "</html>", lPos, true));
    // The page's one "</html>" stands 8 bytes before its end, so a search over part of the text
    // would miss it.
    EXPECT_EQ(static_cast<long>(text.rfind("</html>")), lPos);
}

// A file's text goes into the view without a change notice carrying it (the
// toolkit would copy it into a wide string); edits are still reported.
TEST_F(EditorNotificationsTest, AFilesTextGoesInWithoutAChangeNoticeCarryingIt)
{
    // The handler stays bound after the test body has ended, until the view is destroyed, so it
    // shares ownership of the counter instead of referring to a local variable.
    auto pCarried = std::make_shared<size_t>(0);
    View(0).Bind(wxEVT_STC_MODIFIED, [pCarried](wxStyledTextEvent& event) {
        // Skip lets the event go on to the view's other handlers; without it this one would
        // swallow the notice.
        event.Skip();
        *pCarried += event.GetText().size();
    });
    Open("page.html", kPage);
    ASSERT_EQ(kPage, View(0).GetText().ToStdString());
    EXPECT_EQ(0u, *pCarried);
    View(0).AppendText("x");
    EXPECT_NE(0u, *pCarried);
}
// Styling and folding a long page reach nobody as change notices (the
// toolkit would make an event of each of its lines); edits still do.
TEST_F(EditorNotificationsTest, StylingAndFoldingAPageSendNoChangeNotices)
{
    std::string text = "<!DOCTYPE html>\n<html>\n<body>\n";
    for (int i = 0; i < 2000; ++i)
        text += "<div>\n<p class=\"row\">row</p>\n</div>\n";
    text += "</body>\n</html>\n";
    Open("folded.html", text);
    auto pNotices = std::make_shared<int>(0);
    // Bound after Open, so notices from putting the text in are not counted and the zero below
    // speaks of styling and folding alone.
    View(0).Bind(wxEVT_STC_MODIFIED, [pNotices](wxStyledTextEvent& event) {
        event.Skip();
        ++*pNotices;
    });
    View(0).Colourise(0, -1);
    // Confirms that styling really reached the end; otherwise a count of zero could just mean that
    // little was done.
    ASSERT_EQ(View(0).GetLength(), View(0).GetEndStyled());
    EXPECT_EQ(0, *pNotices);
    View(0).AppendText("x");
    EXPECT_NE(0, *pNotices);
}
} // namespace
