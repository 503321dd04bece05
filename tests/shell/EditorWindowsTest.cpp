// The background views, the separate and floating windows, the editor views
// the window builds and printing.
#include "AppController.h"
#include "BackgroundView.h"
#include "EditorBarView.h"
#include "EditorController.h"
#include "EditorPrintout.h"
#include "FloatingTextController.h"
#include "FloatingTextDialog.h"
#include "GuiTest.h"
#include "ImageByName.h"
#include "ScintillaQB.h"
#include "SepEditorController.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/dnd.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/stattext.h>

#include <string>
#include <vector>

namespace
{
const int kGetLength = 2006; // SCI_GETLENGTH

// Stands in as the delegate of a background view and keeps the dropped paths in the order of
// arrival.
class DropNoting : public EditorController
{
public:
    void filenameDropped(const std::string& path) override { m_vPaths.push_back(path); }
    std::vector<std::string> m_vPaths;
};

// The frame is not shown by the fixture. The panel serves as parent for the views under test,
// which therefore go when the frame is destroyed.
class WindowsTest : public GuiTest
{
protected:
    WindowsTest()
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "windows", wxDefaultPosition, wxSize(700, 500));
        m_pPanel = new wxPanel(m_pFrame);
    }
    ~WindowsTest() override
    {
        DestroyAndWait({m_pFrame});
    }

    wxFrame* m_pFrame;
    wxPanel* m_pPanel;
};

// Gives access to the drop handlers so that a test can call them without a real drag. The cast is
// unchecked and relies on the view having a wxFileDropTarget.
wxFileDropTarget& FileTarget(BackgroundView& view)
{
    return *static_cast<wxFileDropTarget*>(view.GetDropTarget());
}

TEST_F(WindowsTest, BackgroundViewGivesDroppedFilesToItsDelegateInOrder)
{
    auto* pView = new BackgroundView(m_pPanel);
    wxArrayString files;
    files.Add("/tmp/a b.html");
    files.Add(wxString::FromUTF8("/tmp/\xC3\xA9t\xC3\xA9.css"));
    // Built with wxConvFileName because FromUTF8 gives an empty string for bytes that are not
    // valid UTF-8.
    files.Add(wxString("/tmp/x\xFFy.txt", *wxConvFileName)); // not UTF-8
    // Without a delegate every drag is refused.
    EXPECT_EQ(wxDragNone, FileTarget(*pView).OnEnter(3, 3, wxDragCopy));
    EXPECT_EQ(wxDragNone, FileTarget(*pView).OnDragOver(3, 3, wxDragMove));
    EXPECT_FALSE(FileTarget(*pView).OnDrop(3, 3));
    EXPECT_FALSE(FileTarget(*pView).OnDropFiles(3, 3, files));
    DropNoting delegate;
    pView->setDelegate(&delegate);
    // With a delegate an offered move is answered as a copy, while an offer of wxDragNone stays
    // refused.
    EXPECT_EQ(wxDragCopy, FileTarget(*pView).OnEnter(3, 3, wxDragMove));
    EXPECT_EQ(wxDragCopy, FileTarget(*pView).OnDragOver(3, 3, wxDragCopy));
    EXPECT_EQ(wxDragNone, FileTarget(*pView).OnDragOver(3, 3, wxDragNone));
    EXPECT_TRUE(FileTarget(*pView).OnDrop(3, 3));
    EXPECT_TRUE(FileTarget(*pView).OnDropFiles(3, 3, files));
    EXPECT_EQ((std::vector<std::string>{"/tmp/a b.html", "/tmp/\xC3\xA9t\xC3\xA9.css", "/tmp/x\xFFy.txt"}),
              delegate.m_vPaths);
}

// The colour of a pixel, as 0xRRGGBB.
unsigned long Pixel(const wxImage& image, int x, int y)
{
    return (static_cast<unsigned long>(image.GetRed(x, y)) << 16) | (image.GetGreen(x, y) << 8) | image.GetBlue(x, y);
}

// Draws the view into a bitmap by calling drawRect directly, so no paint event or visible window
// is needed. The bitmap is cleared to black first, so a spot the view leaves unpainted does not
// pass for white.
wxImage Painted(BackgroundView& view)
{
    wxBitmap target(view.GetClientSize().x, view.GetClientSize().y, 24);
    {
        // The inner block ends the DC's life, which releases the bitmap before it is converted.
        wxMemoryDC dc(target);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        view.drawRect(dc);
    }
    return target.ConvertToImage();
}

TEST_F(WindowsTest, BackgroundViewPaintsItsPictureCentredOnWhite)
{
    auto* pView = new BackgroundView(m_pPanel);
    // The odd height tests the rounding: (200 - 20) / 2 = 90 across, and (101 - 10) / 2 = 45.5
    // becomes 45 down.
    pView->SetSize(0, 0, 200, 101);
    // The expected pixels are worked out from this size, so the test stops if a border or a
    // minimum size changes it.
    ASSERT_EQ(wxSize(200, 101), pView->GetClientSize());
    wxImage red(20, 10);
    red.SetRGB(wxRect(0, 0, 20, 10), 255, 0, 0);
    pView->setImage(wxBitmap(red));
    const wxImage painted = Painted(*pView);
    // The picture spans x 90..109 and y 45..54.
    const struct
    {
        // The points are two opposite corners of the picture, its middle, the first pixel beyond
        // each of its four sides, and two corners of the view.
        int x, y;
        unsigned long colour;
    } pixels[] = {
        {100, 50, 0xFF0000}, {90, 45, 0xFF0000}, {109, 54, 0xFF0000}, {89, 50, 0xFFFFFF}, {110, 50, 0xFFFFFF},
        {100, 44, 0xFFFFFF}, {100, 55, 0xFFFFFF}, {0, 0, 0xFFFFFF},    {199, 100, 0xFFFFFF},
    };
    for (const auto& p : pixels)
        EXPECT_EQ(p.colour, Pixel(painted, p.x, p.y)) << p.x << "," << p.y;
}

TEST_F(WindowsTest, BackgroundViewWithoutAPictureShowsTheEmptyEditorPicture)
{
    auto* pView = new BackgroundView(m_pPanel);
    pView->SetSize(0, 0, 300, 200);
    EXPECT_FALSE(pView->image().IsOk());
    // Painted for its side effect: the picture is missing before the first paint and is there
    // after it.
    Painted(*pView);
    ASSERT_TRUE(pView->image().IsOk());
    EXPECT_EQ(ImageByName("main_editor.png").GetSize(), pView->image().GetSize());
}

TEST_F(WindowsTest, TheBarsControllerOutlivesTheWindowsHandedToIt)
{
    // Lives on the stack, so it is still there after the frame and its children have been deleted.
    EditorController controller;
    auto* pFrame = new wxFrame(nullptr, wxID_ANY, "bar");
    // The parent frame owns the bar view. The controller gets to know it during construction, as
    // the check of barView below shows.
    new EditorBarView(pFrame, controller);
    controller.setAreaViews(new wxPanel(pFrame), new wxPanel(pFrame), new wxPanel(pFrame));
    controller.setCaretPosLabel(new wxStaticText(pFrame, wxID_ANY, ""));
    ASSERT_NE(nullptr, controller.barView());
    pFrame->Destroy();
    ASSERT_TRUE(PumpUntil([&] { return wxTopLevelWindows.Find(pFrame) == nullptr; }, 2000));
    EXPECT_EQ(nullptr, controller.barView());
    // Reports that arrive later find nothing to show them on.
    controller.showCaretPos(SCaretPos());
    controller.setMainEditorAreaButtonState(false);
    controller.setSplitEditorAreaModeButtonState(true);
    controller.setMainLangName("PHP");
    controller.switchClick(2);
    // The controller keeps the caret text and the chosen segment itself, so both can be read with
    // no window left. A default SCaretPos reads as "1:1".
    EXPECT_EQ("1:1", controller.caretPosDisplay());
    EXPECT_EQ(2, controller.selectedSegment());
}

TEST_F(WindowsTest, SeparateWindowHoldsItsEditorInABoxOnABackgroundView)
{
    auto* pWindow = new SepEditorController();
    ScintillaQB* pEditor = pWindow->editor();
    ASSERT_NE(nullptr, pEditor);
    // From the inside out the order is editor, box, background view; editorBox must name the
    // direct parent of the editor.
    EXPECT_EQ(pEditor->GetParent(), pEditor->editorBox());
    EXPECT_NE(nullptr, dynamic_cast<BackgroundView*>(pEditor->editorBox()->GetParent()));
    pWindow->Close(true);
    EXPECT_TRUE(PumpUntil([&] { return wxTopLevelWindows.Find(pWindow) == nullptr; }, 2000));
}

TEST_F(WindowsTest, CodeNineShowsTheTextInOneFloatingWindow)
{
    AppController controller;
    controller.m_pMainWindow = m_pFrame;
    SShowFloatingTextDialog request;
    request.iInterfaceId = 3;
    // The ampersand is there on purpose: in a label it marks a shortcut letter, and GetLabelText
    // strips such marks. The text comes back whole only if the dialog escaped it.
    request.sText = "Saved & uploaded: \xC3\xA9t\xC3\xA9";
    controller.refreshInterfaceManagerWithIUserParam(9, &request);
    FloatingTextDialog* pDialog = controller.m_pFloatingTextDialog;
    ASSERT_NE(nullptr, pDialog);
    EXPECT_TRUE(pDialog->IsShown());
    EXPECT_EQ(3, pDialog->controller().interfaceID());
    EXPECT_EQ(request.sText, pDialog->textField()->GetLabelText().ToStdString(wxConvUTF8));
    request.sText = "second";
    controller.refreshInterfaceManagerWithIUserParam(9, &request);
    // The same pointer means the second text went into the open window instead of a new one.
    EXPECT_EQ(pDialog, controller.m_pFloatingTextDialog);
    EXPECT_EQ("second", pDialog->textField()->GetLabelText().ToStdString());
    // Once closed, the next text gets a new window.
    pDialog->Close(true);
    // The close takes effect through the event loop, and the controller's pointer turns null with
    // the window. The next request depends on that to know it must build a new one.
    ASSERT_TRUE(PumpUntil([&] { return controller.m_pFloatingTextDialog == nullptr; }, 2000));
    controller.refreshInterfaceManagerWithIUserParam(9, &request);
    ASSERT_NE(nullptr, controller.m_pFloatingTextDialog);
    EXPECT_TRUE(controller.m_pFloatingTextDialog->IsShown());
}

TEST_F(WindowsTest, EachEditorViewIsBuiltOnceInABoxInItsArea)
{
    AppController controller;
    controller.m_iMainEditorId = 0;
    controller.m_iEditor2Id = 1;
    controller.m_iInterfaceId = 7;
    // Without its area the window builds nothing.
    controller.initScintillaMainEditor();
    controller.initScintillaEditor2();
    EXPECT_EQ(nullptr, controller.m_pEditor);
    EXPECT_EQ(nullptr, controller.m_pEditor2);
    controller.m_pMainEditorView = new wxPanel(m_pPanel);
    controller.m_pEditor2View = new wxPanel(m_pPanel);
    controller.initScintillaMainEditor();
    controller.initScintillaEditor2();
    // Filled after both views are built, as it copies the pointers. Each row expects the chain
    // area, box, view, with the ids taken from the controller's own fields.
    const struct
    {
        ScintillaQB* pView;
        wxWindow* pArea;
        wxWindow* pBox;
        int iId;
    } built[] = {
        {controller.m_pEditor, controller.m_pMainEditorView, controller.m_pMainEditorBox, 0},
        {controller.m_pEditor2, controller.m_pEditor2View, controller.m_pEditor2Box, 1},
    };
    for (const auto& b : built)
    {
        ASSERT_NE(nullptr, b.pView);
        EXPECT_EQ(b.pBox, b.pView->GetParent());
        EXPECT_EQ(b.pBox, b.pView->editorBox());
        EXPECT_EQ(b.pArea, b.pBox->GetParent());
        EXPECT_EQ(b.iId, b.pView->editorId());
        EXPECT_EQ(7, b.pView->interfaceId());
    }
    ScintillaQB* pMain = controller.m_pEditor;
    // A second call must keep the existing view, or its text and state would be lost.
    controller.initScintillaMainEditor();
    EXPECT_EQ(pMain, controller.m_pEditor);
    pMain->SetText("four");
    EXPECT_EQ(4, controller.sendScintilla(0, kGetLength, 0, 0));
    // An area taken away takes its view out of the relay.
    controller.m_pMainEditorView->Destroy();
    EXPECT_EQ(nullptr, controller.m_pEditor);
    EXPECT_EQ(-1, controller.sendScintilla(0, kGetLength, 0, 0));
}

// Counts the calls queued for later on the view.
class QueueNoting : public ScintillaQB
{
public:
    using ScintillaQB::ScintillaQB;
    // Counts the event and still passes it on, so that queued calls run as usual.
    void QueueEvent(wxEvent* pEvent) override
    {
        ++m_iQueued;
        ScintillaQB::QueueEvent(pEvent);
    }
    int m_iQueued = 0;
};

TEST_F(WindowsTest, PrintingWaitsForTheCoreCallToReturnAndAnUnknownIdPrintsNothing)
{
    AppController controller;
    controller.m_iMainEditorId = 0;
    controller.m_iEditor2Id = 1;
    auto* pMain = new QueueNoting(m_pPanel);
    auto* pSecond = new QueueNoting(m_pPanel);
    controller.m_pEditor = pMain;
    controller.m_pEditor2 = pSecond;
    // Runs what building the views may have queued, so that the counts set to 0 below cover the
    // print requests alone.
    wxTheApp->ProcessPendingEvents();
    pMain->m_iQueued = 0;
    pSecond->m_iQueued = 0;
    // Neither view has the id 5, so nothing may be queued on either of them.
    int iId = 5;
    controller.refreshEditorManagerWithIUserParam(4, &iId);
    EXPECT_EQ(0, pMain->m_iQueued);
    EXPECT_EQ(0, pSecond->m_iQueued);
    // A known id queues the print dialog on its view; the view goes before
    // the queue runs, and its print with it.
    iId = 1;
    controller.refreshEditorManagerWithIUserParam(4, &iId);
    EXPECT_EQ(0, pMain->m_iQueued);
    EXPECT_EQ(1, pSecond->m_iQueued);
    // A child window is deleted at once and its waiting events are dropped with it. The dialog
    // therefore cannot open in the next line, where a modal one would stop the test.
    pSecond->Destroy();
    wxTheApp->ProcessPendingEvents();
    // The fixture's frame is the one top-level window left; an open print dialog would be a
    // second.
    EXPECT_EQ(1u, wxTopLevelWindows.GetCount());
}

class PrintoutTest : public WindowsTest
{
protected:
    PrintoutTest()
    {
        m_pEditor = new ScintillaQB(m_pPanel);
        m_pEditor->SetSize(0, 0, 600, 400);
    }

    // Lays the editor out on pages of the size given, one screen pixel to
    // one page pixel; paints the page asked for.
    std::vector<int> Paginate(const wxSize& page, int iPaintPage = 0, wxImage* pPainted = nullptr)
    {
        wxBitmap target(page.x, page.y, 24);
        wxMemoryDC dc(target);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        EditorPrintout printout(*m_pEditor, "test");
        printout.SetDC(&dc);
        printout.SetPPIScreen(96, 96);
        printout.SetPPIPrinter(96, 96);
        printout.SetPageSizePixels(page.x, page.y);
        printout.SetPaperRectPixels(wxRect(page));
        printout.OnPreparePrinting();
        int iMin = 0, iMax = 0, iFrom = 0, iTo = 0;
        printout.GetPageInfo(&iMin, &iMax, &iFrom, &iTo);
        EXPECT_EQ(1, iMin);
        EXPECT_EQ(static_cast<int>(printout.pageEnds().size()), iMax);
        // Pages count from 1, so 0 and iMax + 1 are the nearest numbers outside the range. An
        // empty layout has iMax 0, and then page 1 must be refused.
        EXPECT_FALSE(printout.HasPage(0));
        EXPECT_FALSE(printout.HasPage(iMax + 1));
        EXPECT_FALSE(printout.OnPrintPage(iMax + 1));
        if (iPaintPage > 0)
        {
            EXPECT_TRUE(printout.OnPrintPage(iPaintPage));
            // Takes the bitmap out of the DC before its pixels are read.
            dc.SelectObject(wxNullBitmap);
            *pPainted = target.ConvertToImage();
        }
        return printout.pageEnds();
    }

    ScintillaQB* m_pEditor;
};

TEST_F(PrintoutTest, TheTextIsLaidOutOnPagesThatCoverItWhole)
{
    std::string text;
    for (int i = 0; i < 300; ++i)
        text += "line " + std::to_string(i) + " of the printed text\n";
    m_pEditor->SetText(text);
    wxImage painted;
    // Page 2 is painted because it has a page before and after it, so its text starts and stops in
    // mid-document.
    const std::vector<int> ends = Paginate(wxSize(600, 800), 2, &painted);
    ASSERT_GE(ends.size(), 3u);
    // Strictly growing ends mean that no page is empty and none repeats text. Together with the
    // last end at the text length, this shows that nothing is left over.
    for (size_t i = 1; i < ends.size(); ++i)
        EXPECT_LT(ends[i - 1], ends[i]);
    EXPECT_EQ(m_pEditor->GetLength(), ends.back());
    // Something is drawn inside the margins of the painted page, nothing
    // outside them.
    int iInside = 0;
    int iOutside = 0;
    for (int y = 0; y < 800; ++y)
        for (int x = 0; x < 600; ++x)
        {
            const bool bDark = painted.GetRed(x, y) < 128;
            // The margins are 48 pixels on each side, half an inch at 96 per inch, so the text
            // area runs to 600 - 48 = 552 and 800 - 48 = 752.
            const bool bInside = x >= 48 && x < 552 && y >= 48 && y < 752;
            (bInside ? iInside : iOutside) += bDark ? 1 : 0;
        }
    EXPECT_GT(iInside, 0);
    EXPECT_EQ(0, iOutside);
}

TEST_F(PrintoutTest, AnEmptyTextHasOnePageAndATinyPageEndsTheLayout)
{
    // An empty text still gives one page, which ends at position 0.
    EXPECT_EQ((std::vector<int>{0}), Paginate(wxSize(600, 800)));
    m_pEditor->SetText("one\ntwo\nthree\n");
    // No line fits between the margins: the layout stops instead of looping.
    const std::vector<int> ends = Paginate(wxSize(600, 6));
    EXPECT_LE(ends.size(), 1u);
}
} // namespace
