/*
 * Drives SheetHost with real wxWidgets windows, where begin shows a dialog over its parent and
 * returns at once, and end hides it and reports a code. The main frame serves as the usual parent,
 * its button shows that children are blocked along with it, and the second frame shows that
 * unrelated windows are not. The enabled state of the parent is the thread through the tests: it
 * has to come back after the last sheet goes, by end or by destruction, but not if it was off
 * beforehand.
 */
#include "GuiTest.h"

#include "SheetHost.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/frame.h>

#include <vector>

namespace
{

class SheetHostTest : public GuiTest
{
protected:
    SheetHostTest()
        : m_pFrame(new wxFrame(nullptr, wxID_ANY, "main", wxPoint(100, 100), wxSize(800, 600))),
          m_pButton(new wxButton(m_pFrame, wxID_ANY, "in the main window")),
          m_pOther(new wxFrame(nullptr, wxID_ANY, "other"))
    {
        m_pFrame->Show();
        m_pOther->Show();
    }
    // Destroying the frame takes its button along. The casts give the braced list a single element
    // type.
    ~SheetHostTest() override
    {
        for (wxWindow* pWindow : {static_cast<wxWindow*>(m_pFrame), static_cast<wxWindow*>(m_pOther)})
            pWindow->Destroy();
    }

    wxDialog* NewSheet() { return new wxDialog(m_pFrame, wxID_ANY, "sheet", wxDefaultPosition, wxSize(300, 200)); }

    // Must stay declared before m_pButton, because members are initialised in this order and the
    // button needs its parent.
    wxFrame* m_pFrame;
    wxButton* m_pButton;
    wxFrame* m_pOther;
};

TEST_F(SheetHostTest, BeginDisablesTheParentAloneAndReturnsWithTheSheetUp)
{
    wxDialog* pSheet = NewSheet();
    SheetHost::begin(pSheet, m_pFrame);
    // No modal loop ran: we are here while the sheet is up.
    EXPECT_TRUE(pSheet->IsShown());
    EXPECT_FALSE(pSheet->IsModal());
    EXPECT_TRUE(SheetHost::isSheet(pSheet));
    EXPECT_FALSE(m_pFrame->IsEnabled());
    // wxWidgets reports a child as disabled when its parent is; the sheet, a top-level window,
    // does not inherit that state.
    EXPECT_FALSE(m_pButton->IsEnabled());
    EXPECT_TRUE(pSheet->IsEnabled());
    EXPECT_TRUE(m_pOther->IsEnabled());
    const wxRect parent = m_pFrame->GetScreenRect();
    const wxRect sheet = pSheet->GetScreenRect();
    // The tolerance absorbs halves cut to integers. A parent at x 100, 800 wide, has its centre at
    // 500, so a sheet 300 wide belongs at 350.
    EXPECT_NEAR(sheet.x + sheet.width / 2, parent.x + parent.width / 2, 2);
    EXPECT_NEAR(sheet.y + sheet.height / 2, parent.y + parent.height / 2, 2);
    SheetHost::end(pSheet, 0);
    pSheet->Destroy();
}

TEST_F(SheetHostTest, EndHidesTheSheetEnablesTheParentAndRunsTheCallbackOnce)
{
    wxDialog* pSheet = NewSheet();
    std::vector<int> vCodes;
    SheetHost::begin(pSheet, m_pFrame,
                     [&](wxWindow* pEnded, int iCode)
                     {
                         EXPECT_EQ(pEnded, pSheet);
                         // The parent is usable again when the callback runs.
                         EXPECT_TRUE(m_pFrame->IsEnabled());
                         vCodes.push_back(iCode);
                     });
    SheetHost::end(pSheet, 7);
    EXPECT_FALSE(pSheet->IsShown());
    EXPECT_TRUE(m_pFrame->IsEnabled());
    EXPECT_TRUE(m_pButton->IsEnabled());
    EXPECT_FALSE(SheetHost::isSheet(pSheet));
    SheetHost::end(pSheet, 8);
    EXPECT_EQ(vCodes, std::vector<int>{7});
    pSheet->Destroy();
}

TEST_F(SheetHostTest, ASheetBegunTwiceIsUpOnce)
{
    wxDialog* pSheet = NewSheet();
    int iEnds = 0;
    SheetHost::begin(pSheet, m_pFrame, [&](wxWindow*, int) { ++iEnds; });
    // The 100 tells the outcomes apart: 1 means only the first callback ran, 100 only the second,
    // 101 both.
    SheetHost::begin(pSheet, m_pFrame, [&](wxWindow*, int) { iEnds += 100; });
    SheetHost::end(pSheet, 1);
    EXPECT_TRUE(m_pFrame->IsEnabled());
    EXPECT_EQ(iEnds, 1);
    pSheet->Destroy();
}

TEST_F(SheetHostTest, TheParentStaysDisabledUntilItsLastSheetEnds)
{
    for (bool bFirstEndsFirst : {true, false})
    {
        SCOPED_TRACE(bFirstEndsFirst);
        wxDialog* pFirst = NewSheet();
        wxDialog* pSecond = NewSheet();
        SheetHost::begin(pFirst, m_pFrame);
        SheetHost::begin(pSecond, m_pFrame);
        SheetHost::end(bFirstEndsFirst ? pFirst : pSecond, 0);
        EXPECT_FALSE(m_pFrame->IsEnabled());
        SheetHost::end(bFirstEndsFirst ? pSecond : pFirst, 0);
        EXPECT_TRUE(m_pFrame->IsEnabled());
        pFirst->Destroy();
        pSecond->Destroy();
    }
}

TEST_F(SheetHostTest, AParentDisabledBeforeTheSheetStaysDisabled)
{
    m_pOther->Disable();
    wxDialog* pSheet = new wxDialog(m_pOther, wxID_ANY, "sheet");
    SheetHost::begin(pSheet, m_pOther);
    SheetHost::end(pSheet, 0);
    EXPECT_FALSE(m_pOther->IsEnabled());
    pSheet->Destroy();
}

TEST_F(SheetHostTest, ASheetDestroyedWhileUpGivesItsParentBack)
{
    wxDialog* pSheet = NewSheet();
    bool bEnded = false;
    SheetHost::begin(pSheet, m_pFrame, [&](wxWindow*, int) { bEnded = true; });
    // Destroy() may put off deleting a top-level window until idle time; delete makes the checks
    // below see it gone.
    delete pSheet;
    EXPECT_TRUE(m_pFrame->IsEnabled());
    EXPECT_FALSE(SheetHost::isSheet(pSheet));
    EXPECT_FALSE(bEnded);
}

TEST_F(SheetHostTest, ANullSheetDoesNothing)
{
    SheetHost::begin(nullptr, m_pFrame);
    EXPECT_TRUE(m_pFrame->IsEnabled());
    SheetHost::end(nullptr, 0);
}

} // namespace
