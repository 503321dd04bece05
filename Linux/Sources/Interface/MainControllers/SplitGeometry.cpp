#include "SplitGeometry.h"

#include <algorithm>

namespace SplitGeometry
{
namespace
{
struct SLimits
{
    int iMinFirst;
    int iMinSecond;
    bool bCollapseFirst;
    bool bCollapseSecond;
    int iDoubleClick; // the pane a double click collapses, -1 for none
};

const SLimits& Limits(ESG_SplitView eView)
{
    static const SLimits kGlobal{200, 420, true, false, 0};
    static const SLimits kPreviewEditor{200, 210, true, false, 0};
    static const SLimits kEditor{200, 200, true, true, 1};
    static const SLimits kOther{100, 100, false, false, -1};
    switch (eView)
    {
    case ESG_Global:
        return kGlobal;
    case ESG_PreviewEditor:
        return kPreviewEditor;
    case ESG_Editor:
        return kEditor;
    default:
        return kOther;
    }
}

// One axis of a restored pair: the first area's extent, where the second
// starts and its extent.
struct SAxis
{
    int iFirst = 0;
    int iSecondStart = 0;
    int iSecond = 0;
};

// Both restore rules end the same way: an area below its minimum makes the
// two share in halves. The sash then stays inside the split, and no area
// gets a negative extent however small the split is.
SAxis Settle(int iFirst, int iSecondStart, int iTotal, int iDivider, int iMin1, int iMin2)
{
    const int iHalf = (iTotal - iDivider) / 2;
    SAxis axis;
    axis.iFirst = iFirst;
    axis.iSecondStart = iSecondStart;
    if (axis.iFirst < iMin1)
    {
        axis.iFirst = iHalf;
        axis.iSecondStart = iDivider + iHalf;
    }
    axis.iSecond = iTotal - axis.iSecondStart;
    if (axis.iSecond < iMin2)
    {
        axis.iSecond = iHalf;
        axis.iSecondStart = iTotal - iHalf;
        axis.iFirst = iTotal - iHalf - iDivider;
    }
    const int iAvailable = std::max(0, iTotal - iDivider);
    if (axis.iFirst < 0 || axis.iFirst > iAvailable || axis.iSecond < 0)
    {
        axis.iFirst = std::clamp(axis.iFirst, 0, iAvailable);
        axis.iSecondStart = axis.iFirst + iDivider;
        axis.iSecond = iAvailable - axis.iFirst;
    }
    return axis;
}

SAxis KeepFirstExtent(int iFormerFirst, int iTotal, int iDivider, int iMin1, int iMin2)
{
    return Settle(iFormerFirst, iDivider + iFormerFirst, iTotal, iDivider, iMin1, iMin2);
}

SAxis KeepSecondStart(int iFormerSecondStart, int iTotal, int iDivider, int iMin1, int iMin2)
{
    return Settle(iFormerSecondStart - iDivider, iFormerSecondStart, iTotal, iDivider, iMin1, iMin2);
}

void ApplyVertical(const SAxis& axis, SFrame& first, SFrame& second, const SFrame& total)
{
    first = SFrame{0, 0, total.iWidth, axis.iFirst};
    second = SFrame{0, axis.iSecondStart, total.iWidth, axis.iSecond};
}

void ApplyHorizontal(const SAxis& axis, SFrame& first, SFrame& second, const SFrame& total)
{
    first = SFrame{0, 0, axis.iFirst, total.iHeight};
    second = SFrame{axis.iSecondStart, 0, axis.iSecond, total.iHeight};
}

// The first pane's extent kept within its minimum, or within what leaves the
// second its minimum. When both cannot hold the first keeps its minimum:
// giving it up for the second would make the next resize take it back, and
// the divider would jump to and fro as the window narrows.
STiling KeepFirstWithin(int iTotal, int iDivider, int iFirst, int iMin1, int iMin2)
{
    const int iAvailable = std::max(0, iTotal - iDivider);
    if (iFirst < iMin1)
        iFirst = iMin1;
    else if (iAvailable - iFirst < iMin2)
        iFirst = std::max(iMin1, iAvailable - iMin2);
    STiling tiling;
    tiling.iFirst = std::clamp(iFirst, 0, iAvailable);
    tiling.iSecond = iAvailable - tiling.iFirst;
    return tiling;
}
} // namespace

void restoreUpArea(SFrame& up, SFrame& down, const SFrame& total, int divider, int minUpHeight, int minDowHeight)
{
    ApplyVertical(KeepFirstExtent(up.iHeight, total.iHeight, divider, minUpHeight, minDowHeight), up, down, total);
}

void restoreDownArea(SFrame& down, SFrame& up, const SFrame& total, int divider, int minUpHeight, int minDowHeight)
{
    ApplyVertical(KeepSecondStart(down.iY, total.iHeight, divider, minUpHeight, minDowHeight), up, down, total);
}

void restoreLeftArea(SFrame& left, SFrame& right, const SFrame& total, int divider, int minLeftWidth, int minRightWidth)
{
    ApplyHorizontal(KeepFirstExtent(left.iWidth, total.iWidth, divider, minLeftWidth, minRightWidth), left, right, total);
}

void restoreRightArea(SFrame& right, SFrame& left, const SFrame& total, int divider, int minLeftWidth, int minRightWidth)
{
    ApplyHorizontal(KeepSecondStart(right.iX, total.iWidth, divider, minLeftWidth, minRightWidth), left, right, total);
}

STiling tileGlobal(int iWidth, int iDivider, int iProjectWidth)
{
    const SLimits& limits = Limits(ESG_Global);
    return KeepFirstWithin(iWidth, iDivider, iProjectWidth, limits.iMinFirst, limits.iMinSecond);
}

STiling tilePreviewEditor(int iWidth, int iHeight, bool bVertical, int iDivider, int iPreviewExtent)
{
    const SLimits& limits = Limits(ESG_PreviewEditor);
    return KeepFirstWithin(bVertical ? iWidth : iHeight, iDivider, iPreviewExtent, limits.iMinFirst, limits.iMinSecond);
}

// The main editor's share is computed as given; editor 2 takes the rest, so
// that the two never add up to more than the split holds.
STiling tileEditors(int iWidth, int iHeight, bool bVertical, int iDivider, int iEditor2Extent, int iRatio)
{
    const int iTotal = bVertical ? iWidth : iHeight;
    const int iAvailable = std::max(0, iTotal - iDivider);
    const int iMain = iRatio < 0 ? iAvailable - iEditor2Extent : (100 - iRatio) * iAvailable / 100;
    const SLimits& limits = Limits(ESG_Editor);
    return KeepFirstWithin(iTotal, iDivider, iMain, limits.iMinFirst, limits.iMinSecond);
}

int liveResizeRatio(int iMainEditorExtent, int iEditor2Extent)
{
    const long lSum = static_cast<long>(iMainEditorExtent) + iEditor2Extent;
    if (lSum <= 0 || iMainEditorExtent < 0 || iEditor2Extent < 0)
        return -1;
    return static_cast<int>(100L * iEditor2Extent / lSum);
}

int constrainMinCoordinate(ESG_SplitView eView, int iProposedMin)
{
    if (eView == ESG_Other)
        return Limits(eView).iMinFirst;
    return iProposedMin + Limits(eView).iMinFirst;
}

int constrainMaxCoordinate(ESG_SplitView eView, int iProposedMax)
{
    return iProposedMax - Limits(eView).iMinSecond;
}

bool canCollapseSubview(ESG_SplitView eView, int iSubview)
{
    const SLimits& limits = Limits(eView);
    return iSubview == 0 ? limits.bCollapseFirst : iSubview == 1 && limits.bCollapseSecond;
}

bool collapsesOnDoubleClick(ESG_SplitView eView, int iSubview)
{
    return Limits(eView).iDoubleClick == iSubview && iSubview >= 0;
}

// The limits are the panes' minimums measured from the split's two ends.
SSashMove dragDivider(int iProposed, int iExtent, int iDivider, int iMin, int iMax, bool bCollapseFirst, bool bCollapseSecond)
{
    const int iAvailable = std::max(0, iExtent - iDivider);
    SSashMove move;
    if (bCollapseFirst && iProposed < iMin - iMin / 2)
    {
        move.eCollapse = ESG_CollapseFirst;
        return move;
    }
    if (bCollapseSecond && iProposed > iMax + (iAvailable - iMax) / 2)
    {
        move.iPosition = std::max(0, iExtent);
        move.eCollapse = ESG_CollapseSecond;
        return move;
    }
    move.iPosition = std::clamp(std::min(std::max(iProposed, iMin), iMax), 0, iAvailable);
    return move;
}
} // namespace SplitGeometry
