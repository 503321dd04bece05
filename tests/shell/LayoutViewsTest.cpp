// The small views of the main window: the editors' focus strips, the split
// views' divider, the gradient view, and the delegates of the view, text
// field and table classes; the project trees scrolled to their end.
#include "AppController.h"
#include "EEM_RefreshCode.h"
#include "EditorFocusIndicator.h"
#include "EditorRecords.h"
#include "GuiTest.h"
#include "PSplitView.h"
#include "PTableView.h"
#include "PTextField.h"
#include "PView.h"

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/treectrl.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// Returns a pixel as decimal text such as "0,148,28", so one comparison covers the whole colour
// and a failure prints it. The position must lie inside the image.
std::string Rgb(const wxImage& image, int iX, int iY)
{
    return std::to_string(image.GetRed(iX, iY)) + "," + std::to_string(image.GetGreen(iX, iY)) + "," +
           std::to_string(image.GetBlue(iX, iY));
}

class LayoutViewsTest : public GuiTest
{
protected:
    // The frame starts hidden. Tests that depend on real layout or scrolling show it themselves.
    LayoutViewsTest() : m_pFrame(new wxFrame(nullptr, wxID_ANY, "views", wxDefaultPosition, wxSize(400, 300))) {}

    ~LayoutViewsTest() override
    {
        DestroyAndWait({m_pFrame});
    }

    // A plain pointer, because wx takes down top-level windows through their own destruction and
    // not through delete. The windows the tests create with new are its children or grandchildren
    // and go with it, so no test deletes them.
    wxFrame* m_pFrame;
};

// Draws into a bitmap 20 pixels wide rather than on the screen, so the strip need not be shown or
// laid out.
wxImage Painted(const EditorFocusIndicator& strip)
{
    wxBitmap bitmap(20, EditorFocusIndicator::kHeight);
    wxMemoryDC dc(bitmap);
    strip.draw(dc, bitmap.GetSize());
    // The bitmap has to leave the device context before its pixels are read.
    dc.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

// Editor code 6 reaches the strip of the editor it names: green with a
// darker line along its top when focused, near white when not.
TEST_F(LayoutViewsTest, EditorCodeSixPaintsTheNamedEditorsStrip)
{
    AppController controller;
    // The two ids differ so that the record's iEditorID alone decides which strip changes.
    controller.m_iMainEditorId = 10;
    controller.m_iEditor2Id = 11;
    auto* pMain = new EditorFocusIndicator(m_pFrame);
    auto* pEditor2 = new EditorFocusIndicator(m_pFrame);
    controller.m_pMainEditorFocusIndicator = pMain;
    controller.m_pEditor2FocusIndicator = pEditor2;

    SSetFocusIndicator record;
    record.iEditorID = 11;
    record.bFocused = true;
    controller.refreshEditorManagerWithIUserParam(EEM_SetFocusIndicator, &record);
    EXPECT_TRUE(pEditor2->isFocused());
    EXPECT_FALSE(pMain->isFocused());
    const wxImage focused = Painted(*pEditor2);
    // Row 0 is the darker line and row 1 is already the fill. Column 19 is the last of the 20, so
    // the check there proves that the fill reaches the right edge.
    EXPECT_EQ("0,111,21", Rgb(focused, 5, 0));
    EXPECT_EQ("0,148,28", Rgb(focused, 5, 1));
    EXPECT_EQ("0,148,28", Rgb(focused, 19, 2));
    const wxImage unfocused = Painted(*pMain);
    EXPECT_EQ("200,200,200", Rgb(unfocused, 5, 0));
    EXPECT_EQ("250,250,250", Rgb(unfocused, 5, 2));

    record.bFocused = false;
    controller.refreshEditorManagerWithIUserParam(EEM_SetFocusIndicator, &record);
    EXPECT_FALSE(pEditor2->isFocused());
    // Without strips nothing happens.
    controller.m_pMainEditorFocusIndicator = nullptr;
    controller.m_pEditor2FocusIndicator = nullptr;
    // Id 10 still matches the main editor, so only the strip is lacking. The call passes by
    // returning without touching a null pointer.
    record.iEditorID = 10;
    controller.refreshEditorManagerWithIUserParam(EEM_SetFocusIndicator, &record);
}

// The using-declaration makes DrawSash callable from the test, which can then hand it a device
// context of its own.
class DividerPainter : public PSplitView
{
public:
    using PSplitView::DrawSash;
    using PSplitView::PSplitView;
};

TEST_F(LayoutViewsTest, TheDividerIsThreePixelsOfGreyWhiteAndGrey)
{
    for (bool bVertical : {true, false})
    {
        auto* pSplit = new DividerPainter(m_pFrame, bVertical);
        pSplit->SetSize(200, 200);
        // With the first pane 50 pixels long, the three divider pixels are expected at 50, 51 and
        // 52.
        pSplit->setPanes(new wxPanel(pSplit), new wxPanel(pSplit), 50);
        EXPECT_EQ(3, pSplit->dividerThickness());
        wxBitmap bitmap(200, 200);
        wxMemoryDC dc(bitmap);
        // Black is none of the divider's colours, so pixels 49 and 53 stay black only if the
        // painting keeps to its three pixels.
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        pSplit->DrawSash(dc);
        dc.SelectObject(wxNullBitmap);
        const wxImage image = bitmap.ConvertToImage();
        // Reads along the axis that crosses the divider: position 50 is pixel (50,100) for a
        // vertical split and (100,50) for a horizontal one.
        auto at = [&](int iAlong) { return bVertical ? Rgb(image, iAlong, 100) : Rgb(image, 100, iAlong); };
        EXPECT_EQ("0,0,0", at(49)) << bVertical;
        EXPECT_EQ("199,199,199", at(50)) << bVertical;
        EXPECT_EQ("255,255,255", at(51)) << bVertical;
        EXPECT_EQ("199,199,199", at(52)) << bVertical;
        EXPECT_EQ("0,0,0", at(53)) << bVertical;
        // Its panes stay its own while one is collapsed.
        wxWindow* pFirst = pSplit->firstPane();
        // The pointer was fetched before the collapse, so the comparison after restore proves that
        // the same window came back, now with the divider at 80 and not at the earlier 50.
        pSplit->collapse(pFirst);
        EXPECT_FALSE(pFirst->IsShown());
        pSplit->restore(80);
        EXPECT_EQ(pFirst, pSplit->GetWindow1());
        EXPECT_EQ(80, pSplit->GetSashPosition());
    }
}

// One object is the delegate of all three classes, so a single log also shows the order of calls
// across them.
class Recorder : public PViewDelegate, public PTextFieldDelegate, public PTableViewDelegate
{
public:
    void viewDidDoubleClick(PView*, const wxMouseEvent&) override { m_vLog.push_back("double click"); }
    void textFieldDidBecomeFirstResponder(PTextField*) override { m_vLog.push_back("focus"); }
    void tableViewDidEditColumn(PTableView*, int iColumn, int iRow) override
    {
        // The column comes before the row: "edit 0 1" is column 0 of row 1.
        m_vLog.push_back("edit " + std::to_string(iColumn) + " " + std::to_string(iRow));
    }
    void tableViewDidAbortEditingAtColumn(PTableView*, int iColumn, int iRow) override
    {
        m_vLog.push_back("abort " + std::to_string(iColumn) + " " + std::to_string(iRow));
    }

    std::vector<std::string> m_vLog;
};

TEST_F(LayoutViewsTest, TheViewClassesTellTheirDelegates)
{
    Recorder recorder;
    auto* pView = new PView(m_pFrame);
    // Hands the event straight to the window's handlers, so the result is in the log when the call
    // returns and no real pointer is needed.
    auto send = [](wxWindow* pWindow, wxEventType type)
    {
        wxMouseEvent event(type);
        event.SetEventObject(pWindow);
        pWindow->ProcessWindowEvent(event);
    };
    // Without a delegate, or a single click: nothing.
    send(pView, wxEVT_LEFT_DCLICK);
    send(pView, wxEVT_LEFT_UP);
    pView->setDelegate(&recorder);
    // A single click followed by a double click must add one entry in all.
    send(pView, wxEVT_LEFT_DOWN);
    send(pView, wxEVT_LEFT_UP);
    send(pView, wxEVT_LEFT_DCLICK);
    send(pView, wxEVT_LEFT_UP);

    auto* pField = new PTextField(m_pFrame);
    pField->setDelegate(&recorder);
    wxFocusEvent focus(wxEVT_SET_FOCUS);
    focus.SetEventObject(pField);
    pField->ProcessWindowEvent(focus);

    auto* pTable = new PTableView(m_pFrame);
    pTable->InsertColumn(0, "Name");
    pTable->InsertItem(0, "a");
    pTable->InsertItem(1, "b");
    // The rows are filled and selected before the delegate is set, so none of this setup can reach
    // the log.
    pTable->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    pTable->setDelegate(&recorder);
    wxListEvent begin(wxEVT_LIST_BEGIN_LABEL_EDIT);
    begin.SetEventObject(pTable);
    // The event gets a row but no column; the expected entry names column 0.
    begin.m_itemIndex = 1;
    pTable->ProcessWindowEvent(begin);
    wxListEvent end(wxEVT_LIST_END_LABEL_EDIT);
    end.SetEventObject(pTable);
    end.m_itemIndex = 1;
    // The cancelled flag is what turns the end of editing into an abort.
    end.SetEditCanceled(true);
    pTable->ProcessWindowEvent(end);
    // An end without that flag adds no entry, which is why the expected log stops at the abort.
    wxListEvent accepted(wxEVT_LIST_END_LABEL_EDIT);
    accepted.SetEventObject(pTable);
    pTable->ProcessWindowEvent(accepted);

    EXPECT_EQ((std::vector<std::string>{"double click", "focus", "edit 0 1", "abort 0 1"}), recorder.m_vLog);
}

TEST_F(LayoutViewsTest, TheGradientRunsFromTheStartColourAtTheTop)
{
    auto* pView = new PView(m_pFrame);
    wxBitmap bitmap(10, 40);
    {
        // The inner block ends the device context, which releases the bitmap before it is
        // converted.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        pView->draw(dc, bitmap.GetSize());
    }
    EXPECT_EQ("0,0,0", Rgb(bitmap.ConvertToImage(), 5, 0)) << "no colours, no gradient";
    pView->gradientWithStartColor(wxColour(250, 250, 250), wxColour(100, 100, 100));
    {
        wxMemoryDC dc(bitmap);
        pView->draw(dc, bitmap.GetSize());
    }
    const wxImage image = bitmap.ConvertToImage();
    // Bounds instead of exact values leave room for rounding: 250 to 100 over 40 rows is about 4 a
    // row, so the first row stays above 240 and the last below 110.
    EXPECT_GT(image.GetRed(5, 0), 240);
    EXPECT_LT(image.GetRed(5, 39), 110);
}

// A panel holding a tree of 60 rows, with the tree's last row.
wxTreeCtrl* AddTreePanel(wxWindow* pParent, wxPanel*& pContainer, wxTreeItemId& last)
{
    // The container is handed back because the controller is given the panel and has to find the
    // tree inside it.
    pContainer = new wxPanel(pParent);
    // At 200 pixels high the tree cannot show 60 rows at once, so there is something to scroll.
    // With the root hidden, its children show without being expanded.
    auto* pTree = new wxTreeCtrl(pContainer, wxID_ANY, wxDefaultPosition, wxSize(300, 200), wxTR_DEFAULT_STYLE | wxTR_HIDE_ROOT);
    const wxTreeItemId root = pTree->AddRoot("root");
    for (int i = 0; i < 60; ++i)
        last = pTree->AppendItem(root, "row " + std::to_string(i));
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(pTree, 1, wxEXPAND);
    pContainer->SetSizer(pSizer);
    return pTree;
}

// Each of the four trees of the project column ends scrolled to its last row.
TEST_F(LayoutViewsTest, TheProjectTreesScrollToTheirLastRow)
{
    AppController controller;
    wxPanel* pContainer = nullptr;
    wxTreeItemId last;
    wxTreeCtrl* pTree = AddTreePanel(m_pFrame, pContainer, last);
    controller.m_pOpenFilesOutlineviewScrollview = pContainer;
    m_pFrame->Show();
    m_pFrame->Layout();
    PumpUntil([&] { return pTree->IsShownOnScreen(); }, 3000);
    // If the tree did not start at the top, the later wait for a position above 0 would prove
    // nothing.
    ASSERT_EQ(0, pTree->GetViewStart().y);
    controller.scrollToBottomProjectTree();
    EXPECT_TRUE(PumpUntil([&] { return pTree->GetViewStart().y > 0; }, 3000));
    // A position above 0 needs only one row of scrolling; this is the check that the end was
    // reached.
    EXPECT_TRUE(pTree->IsVisible(last));
}

// A tree hidden behind another view is at its last row once it is shown,
// each time it was asked while hidden.
TEST_F(LayoutViewsTest, AHiddenProjectTreeScrollsToItsLastRowWhenShown)
{
    AppController controller;
    wxPanel* pContainer = nullptr;
    wxTreeItemId last;
    wxTreeCtrl* pTree = AddTreePanel(m_pFrame, pContainer, last);
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(pContainer, 1, wxEXPAND);
    m_pFrame->SetSizer(pSizer);
    // Hidden before the frame is shown, so the tree has not been on screen when the first request
    // comes.
    pContainer->Hide();
    controller.m_pFileTypeOutlineviewScrollview = pContainer;
    m_pFrame->Show();
    m_pFrame->Layout();
    // The second round proves that a request made while hidden works again after the first has
    // been served.
    for (int iRound = 0; iRound < 2; ++iRound)
    {
        controller.scrollToBottomProjectTree();
        pContainer->Show();
        m_pFrame->Layout();
        EXPECT_TRUE(PumpUntil([&] { return pTree->GetViewStart().y > 0; }, 3000)) << iRound;
        EXPECT_TRUE(pTree->IsVisible(last)) << iRound;
        // Back to the top, and confirmed, because otherwise the next round would find the position
        // above 0 before anything had scrolled.
        pTree->Scroll(0, 0);
        ASSERT_TRUE(PumpUntil([&] { return pTree->GetViewStart().y == 0; }, 3000));
        pContainer->Hide();
    }
}
} // namespace
