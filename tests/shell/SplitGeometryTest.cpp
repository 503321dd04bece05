// The arithmetic of the main window's split views: restoring a collapsed
// area, tiling after a resize, the divider's limits and the live-resize ratio.
#include "SplitGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{
using namespace SplitGeometry;

// Divider thickness for all cases. Being odd, it leaves 797 of a split of 800, which cannot be
// halved evenly, so the cases also fix which area gets the spare pixel.
const int kD = 3;

// Turns a frame into text such as "0,303 600x497", so one comparison covers all four values and a
// failure prints both frames readably.
std::string Frame(const SFrame& f)
{
    return std::to_string(f.iX) + "," + std::to_string(f.iY) + " " + std::to_string(f.iWidth) + "x" + std::to_string(f.iHeight);
}

// Swaps the axes, so a frame of an up/down split becomes the matching one of a left/right split.
// Applying it twice gives the original frame back.
SFrame Transposed(const SFrame& f)
{
    return SFrame{f.iY, f.iX, f.iHeight, f.iWidth};
}

// One restore case along the split: the restored area's former extent (or,
// for the second area, its former leading edge) and what the two get.
struct SRestoreCase
{
    // In the rows below, iSecondStart is iFirst plus the divider and iSecond is what remains of
    // iTotal: 300 + 3 = 303, and 800 - 303 = 497. A new row has to keep to both sums.
    const char* name;
    int iFormer;
    int iTotal;
    int iMin1;
    int iMin2;
    int iFirst;
    int iSecondStart;
    int iSecond;
};

TEST(SplitGeometryTest, RestoringTheUpperAreaKeepsItsHeightUnlessAMinimumIsMissed)
{
    // The upper height stands if it reaches 200 and leaves the lower area 210. A former 700 would
    // leave 800 - 703 = 97, so the split is halved. The spare pixel of 797 goes to the lower area
    // when only the upper one was too small (398 and 399), and to the upper one when the lower was
    // too small (399 and 398). In a split of 350 even the halves, 174 and 173, miss both minimums,
    // and they are accepted.
    const SRestoreCase cases[] = {
        {"below its minimum: halves, the worked example", 150, 800, 200, 210, 398, 401, 399},
        {"keeps its height", 300, 800, 200, 210, 300, 303, 497},
        {"leaves the lower area too little: halves", 700, 800, 200, 210, 399, 402, 398},
        {"former height larger than the split", 900, 800, 200, 210, 399, 402, 398},
        {"both minimums missed", 100, 350, 200, 210, 174, 177, 173},
    };
    for (const SRestoreCase& c : cases)
    {
        // The x, y and width of the upper frame and the x of the lower one are wrong on purpose.
        // The expected frames start at 0 and are 600 wide, so these values must come from the
        // total frame; only the former height counts.
        SFrame up{5, 40, 10, c.iFormer};
        SFrame down{7, 0, 600, c.iTotal};
        restoreUpArea(up, down, SFrame{0, 0, 600, c.iTotal}, kD, c.iMin1, c.iMin2);
        EXPECT_EQ(Frame(SFrame{0, 0, 600, c.iFirst}), Frame(up)) << c.name;
        EXPECT_EQ(Frame(SFrame{0, c.iSecondStart, 600, c.iSecond}), Frame(down)) << c.name;
    }
}

TEST(SplitGeometryTest, RestoringTheLowerAreaKeepsItsTopEdgeUnlessAMinimumIsMissed)
{
    // Here iFormer is an edge, not a height, and the divider lies above it. An edge at 500 gives
    // the upper area 500 - 3 = 497 and the lower one 800 - 500 = 300. An edge at 0 would give the
    // upper area -3, which counts as below its minimum and leads to halves.
    const SRestoreCase cases[] = {
        {"both keep 200: the top edge stays", 500, 800, 200, 200, 497, 500, 300},
        {"upper area below its minimum: halves", 150, 800, 200, 200, 398, 401, 399},
        {"lower area below its minimum: halves", 700, 800, 200, 200, 399, 402, 398},
        {"never shown: its edge at 0", 0, 800, 200, 200, 398, 401, 399},
    };
    for (const SRestoreCase& c : cases)
    {
        // The height of 10 is a leftover value that must not survive: the lower area is expected
        // to fill the split from its top edge down.
        SFrame down{0, c.iFormer, 600, 10};
        SFrame up{0, 0, 600, c.iTotal};
        restoreDownArea(down, up, SFrame{0, 0, 600, c.iTotal}, kD, c.iMin1, c.iMin2);
        EXPECT_EQ(Frame(SFrame{0, 0, 600, c.iFirst}), Frame(up)) << c.name;
        EXPECT_EQ(Frame(SFrame{0, c.iSecondStart, 600, c.iSecond}), Frame(down)) << c.name;
    }
}

// The left/right pair is the up/down pair with x for y and widths for heights.
TEST(SplitGeometryTest, TheLeftRightPairMirrorsTheUpDownPair)
{
    // The up/down results serve as the expected values, so this test proves agreement only; the
    // numbers themselves are fixed by the two tests above. The ranges include an empty split and
    // former extents larger than the split, so that the fallback paths are compared too.
    for (int iFormer : {0, 150, 300, 500, 700, 900})
    {
        for (int iTotal : {0, 150, 350, 800})
        {
            const SFrame total{0, 0, 600, iTotal};
            SFrame up{0, 0, 600, iFormer};
            SFrame down{0, iFormer + kD, 600, iTotal};
            SFrame left = Transposed(up);
            SFrame right = Transposed(down);
            restoreUpArea(up, down, total, kD, 200, 210);
            restoreLeftArea(left, right, Transposed(total), kD, 200, 210);
            EXPECT_EQ(Frame(Transposed(up)), Frame(left)) << iFormer << " in " << iTotal;
            EXPECT_EQ(Frame(Transposed(down)), Frame(right)) << iFormer << " in " << iTotal;

            // The second pair starts from fresh frames, since the restore calls above have already
            // rewritten theirs.
            SFrame lower{0, iFormer, 600, 10};
            SFrame upper{0, 0, 600, iTotal};
            SFrame rightArea = Transposed(lower);
            SFrame leftArea = Transposed(upper);
            restoreDownArea(lower, upper, total, kD, 200, 200);
            restoreRightArea(rightArea, leftArea, Transposed(total), kD, 200, 200);
            EXPECT_EQ(Frame(Transposed(upper)), Frame(leftArea)) << iFormer << " in " << iTotal;
            EXPECT_EQ(Frame(Transposed(lower)), Frame(rightArea)) << iFormer << " in " << iTotal;
        }
    }
}

TEST(SplitGeometryTest, TheProjectColumnKeeps200AndLeaves420ToItsRight)
{
    // With the divider taken off, 1003 leaves 1000 to share. A column of 700 would leave 300 on
    // the right, so it shrinks to 1000 - 420 = 580. At 503 the same sum gives 80, and there the
    // column's own 200 wins and the right side gets the remaining 300.
    const struct
    {
        const char* name;
        int iWidth;
        int iProject;
        int iFirst;
        int iSecond;
    } cases[] = {
        {"narrower than 200: widened", 1003, 150, 200, 800},
        {"kept", 1003, 300, 300, 700},
        {"right below 420: the column shrinks", 1003, 700, 580, 420},
        {"the column shrinks down to its 200", 803, 500, 380, 420},
        {"and no further", 503, 300, 200, 300},
        {"a column at 200 in a narrow window stays", 503, 200, 200, 300},
    };
    for (const auto& c : cases)
    {
        const STiling tiling = tileGlobal(c.iWidth, kD, c.iProject);
        EXPECT_EQ(c.iFirst, tiling.iFirst) << c.name;
        EXPECT_EQ(c.iSecond, tiling.iSecond) << c.name;
    }
}

TEST(SplitGeometryTest, ThePreviewKeeps200AndLeavesTheEditors210InEitherOrientation)
{
    // The extent along the split is 1000 side by side and 600 stacked. A preview that is too large
    // gives way to the editors: 1000 - 210 = 790 and 600 - 210 = 390.
    const struct
    {
        const char* name;
        bool bVertical;
        int iPreview;
        int iFirst;
        int iSecond;
    } cases[] = {
        // Side by side the width (1003) counts, one above the other the height (603).
        {"side by side, narrow preview", true, 100, 200, 800},
        {"side by side, kept", true, 500, 500, 500},
        {"side by side, editors below 210", true, 900, 790, 210},
        {"stacked, narrow preview", false, 100, 200, 400},
        {"stacked, kept", false, 300, 300, 300},
        {"stacked, editors below 210", false, 500, 390, 210},
    };
    for (const auto& c : cases)
    {
        const STiling tiling = tilePreviewEditor(1003, 603, c.bVertical, kD, c.iPreview);
        EXPECT_EQ(c.iFirst, tiling.iFirst) << c.name;
        EXPECT_EQ(c.iSecond, tiling.iSecond) << c.name;
    }
}

TEST(SplitGeometryTest, EditorTwoKeepsItsExtentOrWithARatioItsShare)
{
    // A ratio of -1 means that iEditor2 decides; otherwise the ratio is editor 2's percentage of
    // the space without the divider, as in 25 % of 1200 = 300. When the minimums conflict the main
    // editor goes first: half of 300 would be 150, so it takes 200 and editor 2 gets only 100.
    const struct
    {
        const char* name;
        int iWidth;
        int iHeight;
        bool bVertical;
        int iEditor2;
        int iRatio;
        int iMain;
        int iSecond;
    } cases[] = {
        {"no ratio: editor 2 keeps its width", 1003, 500, true, 300, -1, 700, 300},
        {"no ratio, stacked: its height", 1003, 603, false, 200, -1, 400, 200},
        {"no ratio, main editor below 200", 1003, 500, true, 900, -1, 200, 800},
        {"no ratio, editor 2 below 200", 1003, 500, true, 100, -1, 800, 200},
        {"half and half adds up to the split", 1003, 500, true, 0, 50, 500, 500},
        {"300 and 100 widened: editor 2 stays at 25 %", 803, 500, true, 100, 25, 600, 200},
        {"ratio, stacked: the height counts", 500, 1203, false, 0, 25, 900, 300},
        {"ratio in a small split: the main editor keeps 200", 303, 500, true, 0, 50, 200, 100},
    };
    for (const auto& c : cases)
    {
        const STiling tiling = tileEditors(c.iWidth, c.iHeight, c.bVertical, kD, c.iEditor2, c.iRatio);
        EXPECT_EQ(c.iMain, tiling.iFirst) << c.name;
        EXPECT_EQ(c.iSecond, tiling.iSecond) << c.name;
    }
    // The ratio is the second extent's share of the sum, cut to a whole percent: 100 of 400 is 25,
    // and 2 of 3 is 66. Without a positive sum there is no share, and the result is the -1 that
    // tileEditors takes as no ratio.
    EXPECT_EQ(25, liveResizeRatio(300, 100));
    EXPECT_EQ(66, liveResizeRatio(1, 2));
    EXPECT_EQ(-1, liveResizeRatio(0, 0));
    EXPECT_EQ(-1, liveResizeRatio(-5, 3));
}

// However small the split, every tiling and restore keeps the divider inside
// it and gives no pane a negative extent.
TEST(SplitGeometryTest, SplitsSmallerThanTheMinimumsGiveNoNegativeExtent)
{
    for (int iTotal : {150, 2, 0})
    {
        // A split thinner than its divider has nothing to share, so for totals of 2 and 0 both
        // panes must come out at 0.
        const int iAvailable = iTotal > kD ? iTotal - kD : 0;
        const STiling tilings[] = {
            tileGlobal(iTotal, kD, 300),
            tilePreviewEditor(iTotal, iTotal, true, kD, 300),
            tilePreviewEditor(iTotal, iTotal, false, kD, 10),
            tileEditors(iTotal, iTotal, true, kD, 100, -1),
            tileEditors(iTotal, iTotal, false, kD, 100, 50),
        };
        for (const STiling& tiling : tilings)
        {
            EXPECT_GE(tiling.iFirst, 0) << iTotal;
            EXPECT_GE(tiling.iSecond, 0) << iTotal;
            // Checks that no pixel is lost or handed out twice, even where the minimums cannot be
            // met: a total of 150 must yield exactly 147.
            EXPECT_EQ(iAvailable, tiling.iFirst + tiling.iSecond) << iTotal;
        }
        for (int iFormer : {0, 100, 1000})
        {
            const SFrame total{0, 0, iTotal, iTotal};
            SFrame a{0, 0, iFormer, iFormer};
            SFrame b{iFormer, iFormer, 10, 10};
            restoreUpArea(a, b, total, kD, 200, 210);
            EXPECT_GE(a.iHeight, 0);
            EXPECT_GE(b.iHeight, 0);
            EXPECT_LE(a.iHeight, iAvailable) << iFormer << " in " << iTotal;
            // The second pane's start follows from the first pane's extent even when the divider
            // does not fit: in a split of 2 the first pane is 0 high and the second begins at 3.
            EXPECT_EQ(a.iHeight + kD, b.iY);
            restoreRightArea(b, a, total, kD, 200, 200);
            EXPECT_GE(a.iWidth, 0);
            EXPECT_GE(b.iWidth, 0);
            EXPECT_LE(a.iWidth, iAvailable) << iFormer << " in " << iTotal;
            EXPECT_EQ(a.iWidth + kD, b.iX);
        }
    }
}

TEST(SplitGeometryTest, EachSplitHasItsLimitsAndItsCollapsiblePanes)
{
    // The limits are offsets from the proposed ends, 0 and 1000. The upper ones agree with the
    // tilings above: 1000 - 420 = 580, 1000 - 210 = 790 and 1000 - 200 = 800. Collapsing by drag
    // and by double click are separate rules, as the first editor pane allows the former but not
    // the latter.
    const struct
    {
        ESG_SplitView eView;
        int iMin;
        int iMax;
        bool bCollapseFirst;
        bool bCollapseSecond;
        bool bDoubleClickFirst;
        bool bDoubleClickSecond;
    } cases[] = {
        {ESG_Global, 200, 580, true, false, true, false},
        {ESG_PreviewEditor, 200, 790, true, false, true, false},
        {ESG_Editor, 200, 800, true, true, false, true},
        {ESG_Other, 100, 900, false, false, false, false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.iMin, constrainMinCoordinate(c.eView, 0)) << c.eView;
        EXPECT_EQ(c.iMax, constrainMaxCoordinate(c.eView, 1000)) << c.eView;
        EXPECT_EQ(c.bCollapseFirst, canCollapseSubview(c.eView, 0)) << c.eView;
        EXPECT_EQ(c.bCollapseSecond, canCollapseSubview(c.eView, 1)) << c.eView;
        EXPECT_EQ(c.bDoubleClickFirst, collapsesOnDoubleClick(c.eView, 0)) << c.eView;
        EXPECT_EQ(c.bDoubleClickSecond, collapsesOnDoubleClick(c.eView, 1)) << c.eView;
        // An index of -1 names no pane, so a double click must collapse nothing.
        EXPECT_FALSE(collapsesOnDoubleClick(c.eView, -1)) << c.eView;
    }
}

TEST(SplitGeometryTest, ADraggedDividerStopsAtItsLimitsOrCollapsesBeyondHalfAMinimum)
{
    // The collapse point lies halfway between a limit and the end, and the halfway position itself
    // does not collapse. With a minimum of 200, 100 still snaps to 200 and 99 collapses to 0. At
    // the far end the limit is 800, so 900 snaps back and 901 collapses editor 2, with the
    // position reported as the whole extent, 1003.
    const struct
    {
        const char* name;
        ESG_SplitView eView;
        int iProposed;
        int iPosition;
        ESG_Collapse eCollapse;
    } cases[] = {
        // A split of 1003 with a divider of 3: positions 0 to 1000.
        {"global: within", ESG_Global, 400, 400, ESG_CollapseNone},
        {"global: below 200 stops at 200", ESG_Global, 150, 200, ESG_CollapseNone},
        {"global: half a minimum below, still 200", ESG_Global, 100, 200, ESG_CollapseNone},
        {"global: further collapses the project column", ESG_Global, 99, 0, ESG_CollapseFirst},
        {"global: less than 420 to the right is refused", ESG_Global, 700, 580, ESG_CollapseNone},
        {"global: the right side never collapses", ESG_Global, 1000, 580, ESG_CollapseNone},
        {"preview: collapses", ESG_PreviewEditor, 40, 0, ESG_CollapseFirst},
        {"preview: the editors keep 210", ESG_PreviewEditor, 1000, 790, ESG_CollapseNone},
        {"editor: main collapses", ESG_Editor, 0, 0, ESG_CollapseFirst},
        {"editor: editor 2 keeps 200", ESG_Editor, 850, 800, ESG_CollapseNone},
        {"editor: half a minimum past, still 200", ESG_Editor, 900, 800, ESG_CollapseNone},
        {"editor: further collapses editor 2", ESG_Editor, 901, 1003, ESG_CollapseSecond},
        {"other: 100 at least", ESG_Other, 5, 100, ESG_CollapseNone},
        {"other: 100 left", ESG_Other, 990, 900, ESG_CollapseNone},
    };
    // The limits as the split view's delegate gives them.
    auto drag = [](ESG_SplitView eView, int iProposed, int iExtent)
    {
        // The upper limit is measured from the last position the divider can take, so its
        // thickness comes off first; the clamp keeps that from going below 0.
        const int iAvailable = std::max(0, iExtent - kD);
        return dragDivider(iProposed, iExtent, kD, constrainMinCoordinate(eView, 0), constrainMaxCoordinate(eView, iAvailable),
                           canCollapseSubview(eView, 0), canCollapseSubview(eView, 1));
    };
    for (const auto& c : cases)
    {
        const SSashMove move = drag(c.eView, c.iProposed, 1003);
        EXPECT_EQ(c.eCollapse, move.eCollapse) << c.name;
        EXPECT_EQ(c.iPosition, move.iPosition) << c.name;
    }
    // A split smaller than its two minimums keeps the divider inside it.
    for (int iProposed : {-50, 0, 150, 400})
    {
        // The lower limit of 200 already lies outside a split of 150, so the limits cannot both
        // hold. Only the range is checked here, not which pane gives way.
        const SSashMove move = drag(ESG_Global, iProposed, 150);
        EXPECT_GE(move.iPosition, 0) << iProposed;
        EXPECT_LE(move.iPosition, 150) << iProposed;
    }
}
} // namespace
