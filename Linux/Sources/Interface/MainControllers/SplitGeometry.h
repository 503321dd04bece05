#pragma once

// The arithmetic of the main window's three split views, in whole pixels and
// free of any toolkit. An extent is a size along the split direction; a
// vertical split puts its two panes side by side, the first on the left. The
// position of a divider is the first pane's extent.
namespace SplitGeometry
{
struct SFrame
{
    int iX = 0;
    int iY = 0;
    int iWidth = 0;
    int iHeight = 0;
};

// Extents of the two panes of a split; they add up to the split's extent
// less the divider, and neither is negative.
struct STiling
{
    int iFirst = 0;
    int iSecond = 0;
};

enum ESG_SplitView
{
    ESG_Global,        // the project column beside the rest
    ESG_PreviewEditor, // the preview beside or above the editors
    ESG_Editor,        // the main editor and editor 2
    ESG_Other,
};

enum ESG_Collapse
{
    ESG_CollapseNone,
    ESG_CollapseFirst,
    ESG_CollapseSecond,
};

// Where a dragged divider goes, or which pane it collapses instead.
struct SSashMove
{
    int iPosition = 0;
    ESG_Collapse eCollapse = ESG_CollapseNone;
};

// Restoring a collapsed area. Both frames hold the areas' former frames on
// entry and their new ones on return; total is the split's bounds. The first
// pair keeps the first area's extent, the second pair the second area's
// leading edge; an area that would fall below its minimum makes the two
// share the space in halves.
void restoreUpArea(SFrame& up, SFrame& down, const SFrame& total, int divider, int minUpHeight, int minDowHeight);
void restoreDownArea(SFrame& down, SFrame& up, const SFrame& total, int divider, int minUpHeight, int minDowHeight);
void restoreLeftArea(SFrame& left, SFrame& right, const SFrame& total, int divider, int minLeftWidth, int minRightWidth);
void restoreRightArea(SFrame& right, SFrame& left, const SFrame& total, int divider, int minLeftWidth, int minRightWidth);

// Tiling after a resize. The project column keeps its width within 200 and
// whatever leaves 420 to its right.
STiling tileGlobal(int iWidth, int iDivider, int iProjectWidth);
// The preview keeps its extent within 200 and whatever leaves the editors 210.
STiling tilePreviewEditor(int iWidth, int iHeight, bool bVertical, int iDivider, int iPreviewExtent);
// Editor 2 keeps its extent, or with a ratio (0 to 100) its share; both
// editors keep 200.
STiling tileEditors(int iWidth, int iHeight, bool bVertical, int iDivider, int iEditor2Extent, int iRatio);

// Share of editor 2 in percent, truncated; -1 when the editors have no extent.
int liveResizeRatio(int iMainEditorExtent, int iEditor2Extent);

// The limits of a divider's position, from the positions the split proposes.
int constrainMinCoordinate(ESG_SplitView eView, int iProposedMin);
int constrainMaxCoordinate(ESG_SplitView eView, int iProposedMax);
// iSubview: 0 for the first pane, 1 for the second.
bool canCollapseSubview(ESG_SplitView eView, int iSubview);
bool collapsesOnDoubleClick(ESG_SplitView eView, int iSubview);
// A dragged divider kept within the limits iMin and iMax. Dragged more than
// half a pane's minimum past a limit, towards a pane that may collapse, it
// collapses that pane instead: its position is then the split's edge.
SSashMove dragDivider(int iProposed, int iExtent, int iDivider, int iMin, int iMax, bool bCollapseFirst, bool bCollapseSecond);
} // namespace SplitGeometry
