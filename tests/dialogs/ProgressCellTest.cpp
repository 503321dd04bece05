// The spinners of the project tree's busy rows, behind the real dispatch of
// the real core's codes.
#include "PanelFlowFixture.h"

#include "ImageTextAndProgressCell.h"

#include <wx/activityindicator.h>
#include <wx/frame.h>

namespace
{
using Cell = ImageTextAndProgressCell;

// Row and margin go in; indicator and rest are the expected results. The rest is the row without
// the strip at its right end, which is the indicator's width plus the margin on both sides.
struct SGeometryCase
{
    wxRect row;
    int iMargin;
    wxRect indicator;
    wxRect rest;
};
}

// Placement is pure arithmetic on rectangles, so this test needs neither the panel nor a window.
TEST(ProgressCellGeometryTest, IndicatorSitsMarginPointsIntoItsStripAndCentredOnTheRow)
{
    // In the first case x is 200 - 3 - 16 = 181, y is (20 - 16) / 2 = 2, and the rest is 200 - 16
    // - 2 * 3 = 178 wide. In the third, 9 points are spare in height: 5 go above, giving y 105,
    // and 4 below.
    const SGeometryCase cases[] = {
        {{0, 0, 200, 20}, 3, {181, 2, 16, 16}, {0, 0, 178, 20}},
        // An odd spare point goes above the indicator.
        {{10, 40, 300, 17}, 3, {291, 41, 16, 16}, {10, 40, 278, 17}},
        {{0, 100, 250, 25}, 5, {229, 105, 16, 16}, {0, 100, 224, 25}},
        {{0, 0, 100, 16}, 0, {84, 0, 16, 16}, {0, 0, 84, 16}},
    };
    for (const SGeometryCase& c : cases)
    {
        const Cell::SIndicatorPlace place = Cell::placeIndicatorInFrame(c.row, c.iMargin);
        EXPECT_EQ(place.indicator, c.indicator) << c.row.x << "," << c.row.y << " margin " << c.iMargin;
        EXPECT_EQ(place.rest, c.rest) << c.row.x << "," << c.row.y << " margin " << c.iMargin;
    }
}

class ProgressCellTest : public PanelFlowTest
{
protected:
    // The tree gets its size before the site is opened, so its rows are laid out in a known area.
    // A failed assertion here keeps the test body from running, so the tests use both nodes
    // unchecked.
    void SetUp() override
    {
        PanelFlowTest::SetUp();
        m_pPanel->m_pOutlineviewScrollview->SetSize(300, 400);
        m_pPanel->m_pOutlineviewScrollview->Layout();
        m_pFrame->Show();
        m_pSite = Open(WriteSite());
        ASSERT_NE(m_pSite, nullptr);
        m_pIndex = Child(*m_pSite, "index.html");
        ASSERT_NE(m_pIndex, nullptr);
    }

    POutlineView& Tree() const { return *m_pPanel->m_pProjectOutlineView; }
    int ProjectId() const { return (*m_pSite)->itemId(); }

    // Codes 6 and 7 as the remote publishing sends them, through the dispatch.
    void SetBusy(const Node* pRow, bool bBusy)
    {
        SProgressForItem record;
        record.iProjectID = ProjectId();
        record.iNodeID = (*pRow)->itemId();
        record.nodeType = (*pRow)->nodeType();
        m_app.refreshProjectManagerWithIUserParam(bBusy ? 6 : 7, &record);
        EXPECT_TRUE(PumpUntil([&] { return (*pRow)->showProgress() == bBusy; }));
        // This condition is never true, so events run for the whole limit. When the row already
        // has the wanted state, the wait above ends at once and only this one gives the code's
        // effects time to happen.
        PumpUntil([] { return false; }, 50);
    }

    // Looks at the tree's actual child windows, not at the cell's own record, so an indicator the
    // cell has forgotten is still counted.
    std::vector<wxActivityIndicator*> IndicatorsInTree() const
    {
        std::vector<wxActivityIndicator*> found;
        for (wxWindow* pChild : Tree().GetChildren())
            if (auto* pIndicator = wxDynamicCast(pChild, wxActivityIndicator))
                found.push_back(pIndicator);
        return found;
    }

    wxRect RowFrame(const Node* pRow) const
    {
        wxRect bounds;
        EXPECT_TRUE(Tree().GetBoundingRect(Tree().itemOfNode(pRow), bounds));
        // Only the vertical extent comes from the item. The width is the tree's whole client area,
        // since the indicator is placed from the row's right edge, not from the end of the text.
        return wxRect(0, bounds.y, Tree().GetClientSize().x, bounds.height);
    }

    Node* m_pSite = nullptr;
    Node* m_pIndex = nullptr;
};

TEST_F(ProgressCellTest, BusyRowHasOneRunningIndicatorInItsStripUntilTheFlagClears)
{
    SetBusy(m_pIndex, true);
    // A repeated busy code must keep the one indicator, not add a second.
    SetBusy(m_pIndex, true);
    const auto indicators = IndicatorsInTree();
    ASSERT_EQ(indicators.size(), 1u);
    wxActivityIndicator* pIndicator = indicators.front();
    EXPECT_EQ((*m_pIndex)->progressIndicator(), pIndicator);
    EXPECT_TRUE(pIndicator->IsRunning());
    EXPECT_TRUE(pIndicator->IsShown());
    EXPECT_EQ(pIndicator->GetRect(), Cell::placeIndicatorInFrame(RowFrame(m_pIndex), 3).indicator);

    // Clearing must empty all three places: the tree's children, the node's pointer and the cell's
    // record.
    SetBusy(m_pIndex, false);
    EXPECT_TRUE(IndicatorsInTree().empty());
    EXPECT_EQ((*m_pIndex)->progressIndicator(), nullptr);
    EXPECT_TRUE(m_pPanel->progressCell()->indicators().empty());
}

TEST_F(ProgressCellTest, IndicatorHidesWhileItsParentIsCollapsedAndFollowsItsRow)
{
    Node* pCss = Child(*m_pSite, "css");
    ASSERT_NE(pCss, nullptr);
    Tree().expandNode(pCss);
    Node* pStyle = Child(*pCss, "style.css");
    ASSERT_NE(pStyle, nullptr);
    SetBusy(pStyle, true);
    ASSERT_EQ(IndicatorsInTree().size(), 1u);
    wxActivityIndicator* pIndicator = IndicatorsInTree().front();
    EXPECT_TRUE(pIndicator->IsShown());

    // Collapsing may only hide the indicator: the same pointer is used again after the row is
    // back. No events are pumped in between, so hiding and showing must happen within these calls.
    Tree().Collapse(Tree().itemOfNode(pCss));
    EXPECT_FALSE(pIndicator->IsShown());
    Tree().expandNode(pCss);
    EXPECT_TRUE(pIndicator->IsShown());
    EXPECT_EQ(pIndicator->GetRect(), Cell::placeIndicatorInFrame(RowFrame(pStyle), 3).indicator);
    EXPECT_EQ(IndicatorsInTree().size(), 1u);
}

// Whatever removes a busy row, its indicator goes with it: the project's
// removal stops it on purpose, and a file's removal leaves none behind.
TEST_F(ProgressCellTest, RemovedBusyRowLeavesNoIndicator)
{
    SetBusy(m_pIndex, true);
    ASSERT_EQ(IndicatorsInTree().size(), 1u);
    // The ids are taken while the row still exists, because the code removes it.
    SDelFile file;
    file.iProjectID = ProjectId();
    file.iFileID = (*m_pIndex)->itemId();
    m_app.refreshProjectManagerWithIUserParam(189, &file);
    ASSERT_EQ(Child(*m_pSite, "index.html"), nullptr);
    EXPECT_TRUE(IndicatorsInTree().empty());
    EXPECT_TRUE(m_pPanel->progressCell()->indicators().empty());

    SetBusy(m_pSite, true);
    ASSERT_EQ(IndicatorsInTree().size(), 1u);
    SDelProject project;
    project.iProjectID = ProjectId();
    m_app.refreshProjectManagerWithIUserParam(183, &project);
    // The wait's result is dropped on purpose; the expectation after it reports an indicator that
    // is still there at the limit.
    PumpUntil([&] { return IndicatorsInTree().empty(); }, 2000);
    EXPECT_TRUE(IndicatorsInTree().empty());
}
