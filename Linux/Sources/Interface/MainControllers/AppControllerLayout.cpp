// The main window's layout: its three split views, the areas the core
// collapses and restores, the limits of the dividers, the bottom bar and the
// window's own events.
#include "AppController.h"

#include "BackgroundView.h"
#include "EditorController.h"
#include "EditorFocusIndicator.h"
#include "ImageByName.h"
#include "InterfaceBinder.h"
#include "MenuController.h"
#include "OpenFilesDialog.h"
#include "PSplitView.h"
#include "PreferencesDialog.h"
#include "ProjectController.h"
#include "SearchController.h"
#include "SplitGeometry.h"
#include "WebController.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/simplebook.h>
#include <wx/srchctrl.h>
#include <wx/statbmp.h>
#include <wx/treectrl.h>

#include <algorithm>

namespace
{
using namespace SplitGeometry;
using C = AppController;

// Least extents in pixels that Restore hands on when it splits a view again: the first two for the
// preview and the editors beside it, kEditorMin for both of the editors.
const int kPreviewMin = 200;
const int kEditorsMin = 210;
const int kEditorMin = 200;

ESG_SplitView Kind(const C& c, const PSplitView* pSplitView)
{
    // Null has to be ruled out first: a split view member that is not set yet is null as well, and
    // a null argument would otherwise compare equal to it and be taken for the global split.
    if (pSplitView == nullptr)
        return ESG_Other;
    if (pSplitView == c.m_pGlobalSplitView)
        return ESG_Global;
    if (pSplitView == c.m_pPreviewEditorSplitView)
        return ESG_PreviewEditor;
    if (pSplitView == c.m_pEditorSplitView)
        return ESG_Editor;
    return ESG_Other;
}

// A view that does not exist counts as hidden, so the collapse methods refuse when the other
// editor is missing. IsShown asks for the view's own state, not whether its parents are visible.
bool IsHidden(const wxWindow* pView)
{
    return pView == nullptr || !pView->IsShown();
}

SFrame FrameOf(const wxWindow* pView)
{
    const wxRect rect = pView->GetRect();
    return SFrame{rect.x, rect.y, rect.width, rect.height};
}

// Splits a view with a collapsed pane again. bFirst: the first pane is the one
// restored and keeps its extent; else the second keeps its leading edge.
void Restore(PSplitView* pSplitView, bool bFirst, int iMin1, int iMin2)
{
    // A view that is still split is left alone, so a repeated call does not move a divider the
    // user has set.
    if (pSplitView == nullptr || pSplitView->IsSplit() || pSplitView->firstPane() == nullptr ||
        pSplitView->secondPane() == nullptr)
        return;
    const wxSize size = pSplitView->GetClientSize();
    const SFrame total{0, 0, size.x, size.y};
    const int iDivider = pSplitView->dividerThickness();
    // A pane keeps its last size while it is hidden, so its frame still tells how large it was
    // before the collapse. Both frames are passed on to be changed in place.
    SFrame first = FrameOf(pSplitView->firstPane());
    SFrame second = FrameOf(pSplitView->secondPane());
    const bool bVertical = pSplitView->isVertical();
    // The pane to bring back is the first argument of all four calls, which is why the two frames
    // change places when bFirst is false. The only caller with false passes 200 for both minimums,
    // so their order has no effect there.
    if (bFirst && bVertical)
        restoreLeftArea(first, second, total, iDivider, iMin1, iMin2);
    else if (bFirst)
        restoreUpArea(first, second, total, iDivider, iMin1, iMin2);
    else if (bVertical)
        restoreRightArea(second, first, total, iDivider, iMin1, iMin2);
    else
        restoreDownArea(second, first, total, iDivider, iMin1, iMin2);
    // The divider stands where the first pane ends, so only that pane's extent along the split
    // counts: a first pane 300 wide in a vertical split puts it at 300, whichever of the two was
    // restored.
    pSplitView->restore(bVertical ? first.iWidth : first.iHeight);
}

// The user's change against the core's flag: the core hears only of a difference.
void ReportCollapsed(const wxWindow* pView, bool (InterfaceBinder::*pfnIs)(bool&), bool (InterfaceBinder::*pfnOn)(bool))
{
    if (pView == nullptr || !InterfaceBinder::HasInstance())
        return;
    // The first member pointer asks the core for its flag, the second reports the new state. If
    // the core says false and the pane is hidden, true is sent; if both agree, nothing is, so a
    // plain resize stays silent.
    InterfaceBinder* pBinder = InterfaceBinder::GetThis();
    bool bCollapsed = false;
    (pBinder->*pfnIs)(bCollapsed);
    const bool bHidden = !pView->IsShown();
    if (bCollapsed != bHidden)
        (pBinder->*pfnOn)(bHidden);
}

// The last row a user can see: the last child of every open item down from the root.
void ScrollToLastRow(wxTreeCtrl& tree)
{
    const wxTreeItemId root = tree.GetRootItem();
    if (!root.IsOk())
        return;
    const bool bHiddenRoot = tree.HasFlag(wxTR_HIDE_ROOT);
    wxTreeItemId item = root;
    // A hidden root is taken as open, since it has no row that could be expanded. With A and B
    // under it, B open and its last child B2 closed, the walk goes root, B, B2 and stops there,
    // because the children of B2 are not visible.
    while (tree.HasChildren(item) && ((item == root && bHiddenRoot) || tree.IsExpanded(item)))
    {
        const wxTreeItemId last = tree.GetLastChild(item);
        if (!last.IsOk())
            break;
        item = last;
    }
    // In an empty tree with a hidden root the walk never leaves the root, which has no row to
    // scroll to.
    if (item != root || !bHiddenRoot)
        tree.ScrollTo(item);
}

// Searches depth first and counts the view itself, so it works for a bare tree as well as for one
// wrapped in panels or scrollers. The first tree found wins.
wxTreeCtrl* FindTree(wxWindow* pView)
{
    if (pView == nullptr)
        return nullptr;
    if (auto* pTree = dynamic_cast<wxTreeCtrl*>(pView))
        return pTree;
    for (wxWindow* pChild : pView->GetChildren())
    {
        if (wxTreeCtrl* pTree = FindTree(pChild))
            return pTree;
    }
    return nullptr;
}

void OnHiddenTreeShown(wxShowEvent& event)
{
    event.Skip();
    auto* pView = dynamic_cast<wxWindow*>(event.GetEventObject());
    // Hiding raises the same event. It is ignored and the handler stays bound, so the request
    // waits for a real showing.
    if (!event.IsShown() || pView == nullptr)
        return;
    // Unbinding makes this a single scroll; otherwise each later showing would throw away the
    // position the user had scrolled to.
    pView->Unbind(wxEVT_SHOW, &OnHiddenTreeShown);
    // After the layout that follows the showing.
    pView->CallAfter(
        [pView]
        {
            // The tree is looked up when the call runs and not captured. The call is queued on
            // pView itself, and wxWidgets drops a handler's pending calls when that handler is
            // destroyed.
            if (wxTreeCtrl* pTree = FindTree(pView))
                ScrollToLastRow(*pTree);
        });
}

// A hidden view scrolls its tree to the last row when it is next shown,
// once however often it was asked.
void ScrollWhenShown(wxWindow& view)
{
    view.Unbind(wxEVT_SHOW, &OnHiddenTreeShown);
    view.Bind(wxEVT_SHOW, &OnHiddenTreeShown);
}

// A box fills the view it was made in; taking it out hides it there.
void ShowBox(wxWindow* pBox, bool& rbVisible)
{
    // When there is no box the flag stays false, so a later call can still show it once it exists.
    // When the flag is already true the layout is not run again.
    if (rbVisible || pBox == nullptr)
        return;
    pBox->Show();
    if (pBox->GetParent() != nullptr)
        pBox->GetParent()->Layout();
    rbVisible = true;
}

void HideBox(wxWindow* pBox, bool& rbVisible)
{
    if (!rbVisible)
        return;
    if (pBox != nullptr)
        pBox->Hide();
    // The flag is cleared even when there is no box, unlike in ShowBox, so the two cannot disagree
    // about a box that is gone.
    rbVisible = false;
}

// The collapsed project column's controls come first in the bottom bar.
void ShowColumnControls(C& c, bool bShow)
{
    // The casts give the list one element type, which a braced list in a loop needs. Controls that
    // do not exist are passed over below.
    for (wxWindow* pControl :
         {static_cast<wxWindow*>(c.m_pMoreRightPopupButton), static_cast<wxWindow*>(c.m_pMoreRightImage),
          static_cast<wxWindow*>(c.m_pOpenFilesRightPopupButton), static_cast<wxWindow*>(c.m_pOpenRightImage)})
    {
        if (pControl != nullptr)
            pControl->Show(bShow);
    }
    // The collapse button serves only to reach the bar that holds it; the bar must be laid out
    // again because hidden controls give up their room.
    if (c.m_pCollapseProjectButton != nullptr && c.m_pCollapseProjectButton->GetParent() != nullptr)
        c.m_pCollapseProjectButton->GetParent()->Layout();
}
} // namespace

// ---- one-time set-up ---------------------------------------------------------

void AppController::initAllInitializations()
{
    initProjectTreeArea();
    if (m_pEditor2BackView != nullptr)
    {
        m_pEditor2BackView->setImage(ImageByName("css_background.png"));
        m_pEditor2BackView->setDelegate(m_pEditorController);
    }
}

void AppController::initProjectTreeArea()
{
    if (m_pProjectTabView == nullptr || m_pProjectTreeView == nullptr)
        return;
    const int iPage = m_pProjectTabView->FindPage(m_pProjectTreeView);
    // The cast must follow the test: wxNOT_FOUND is -1 and would turn into a huge page number.
    if (iPage != wxNOT_FOUND)
        m_pProjectTabView->SetPageText(static_cast<size_t>(iPage), "Projects");
}

// ---- the areas the core collapses and restores --------------------------------

void AppController::collapseProjectView()
{
    if (m_pGlobalSplitView != nullptr)
        m_pGlobalSplitView->collapse(m_pProjectView);
    showVerticalProjectView();
}

void AppController::uncollapseProjectView()
{
    hideVerticalProjectView();
}

// The bottom bar of a collapsed project column.
void AppController::showVerticalProjectView()
{
    ShowColumnControls(*this, true);
}

// The project column comes back at its former width, within its limits.
void AppController::hideVerticalProjectView()
{
    if (m_pGlobalSplitView != nullptr && !m_pGlobalSplitView->IsSplit() && m_pProjectView != nullptr)
    {
        // The hidden column still has the width it had before the collapse; tileGlobal fits that
        // width to the present size of the window, which may have changed in the meantime.
        const STiling tiling = tileGlobal(m_pGlobalSplitView->GetClientSize().x, m_pGlobalSplitView->dividerThickness(),
                                          m_pProjectView->GetSize().x);
        m_pGlobalSplitView->restore(tiling.iFirst);
    }
    ShowColumnControls(*this, false);
    // Comes after the restore because it reads the divider and returns early while the view is not
    // split.
    checkToolBarSearchField();
}

void AppController::collapsePreviewView()
{
    if (m_pPreviewEditorSplitView != nullptr)
        m_pPreviewEditorSplitView->collapse(m_pPreviewView);
}

void AppController::uncollapsePreviewView()
{
    if (IsHidden(m_pPreviewView))
        Restore(m_pPreviewEditorSplitView, true, kPreviewMin, kEditorsMin);
}

// The two editors are never collapsed together.
void AppController::collapseMainEditorView()
{
    // Collapsing the main editor needs a visible editor 2, and collapseEditor2View asks the
    // reverse, so one of them remains whatever order the calls come in.
    if (m_pEditorSplitView != nullptr && !IsHidden(m_pEditor2View))
        m_pEditorSplitView->collapse(m_pMainEditorView);
}

void AppController::uncollapseMainEditorView()
{
    if (IsHidden(m_pMainEditorView))
        Restore(m_pEditorSplitView, true, kEditorMin, kEditorMin);
}

void AppController::collapseEditor2View()
{
    if (m_pEditorSplitView != nullptr && !IsHidden(m_pMainEditorView))
        m_pEditorSplitView->collapse(m_pEditor2View);
}

void AppController::uncollapseEditor2View()
{
    // False marks editor 2 as the second pane: it keeps its leading edge where the main editor
    // would keep its extent.
    if (IsHidden(m_pEditor2View))
        Restore(m_pEditorSplitView, false, kEditorMin, kEditorMin);
}

// ---- the editors' boxes -----------------------------------------------------

void AppController::showMainEditor()
{
    ShowBox(m_pMainEditorBox, m_bMainEditorVisible);
}

void AppController::hideMainEditor()
{
    HideBox(m_pMainEditorBox, m_bMainEditorVisible);
}

void AppController::showEditor2()
{
    ShowBox(m_pEditor2Box, m_bEditor2Visible);
}

void AppController::hideEditor2()
{
    HideBox(m_pEditor2Box, m_bEditor2Visible);
}

void AppController::setFocusIndicator(const SSetFocusIndicator& indicator)
{
    // Every id other than the main editor's selects the strip of editor 2.
    EditorFocusIndicator* pStrip =
        indicator.iEditorID == m_iMainEditorId ? m_pMainEditorFocusIndicator : m_pEditor2FocusIndicator;
    if (pStrip != nullptr)
        pStrip->setFocused(indicator.bFocused);
}

// ---- layout and split modes ---------------------------------------------------

void AppController::changeLayout(int iLayout)
{
    if (m_pMenuController != nullptr)
        m_pMenuController->setLayoutModeState(iLayout);
    // The menu is told of any layout, but only 0 and 1 turn the editors: 0 sets them side by side,
    // 1 one above the other. Other values leave the split as it is.
    if ((iLayout == 0 || iLayout == 1) && m_pEditorSplitView != nullptr)
        m_pEditorSplitView->setVertical(iLayout == 0);
}

// One pass to the final orientation: the editors one above the other when
// the flag is set.
void AppController::splitEditorArea(const SChangeSplitEditorMode& mode)
{
    const bool bHorizontal = mode.bSplitHorizontal;
    if (m_pMenuController != nullptr)
        m_pMenuController->setSplitEditorState(mode);
    if (m_pOpenFilesDialog != nullptr)
        m_pOpenFilesDialog->splitEditorArea(bHorizontal);
    if (m_pPreferencesDialog != nullptr)
        m_pPreferencesDialog->splitEditorArea(bHorizontal);
    if (m_pEditorController != nullptr)
        m_pEditorController->setSplitEditorAreaModeButtonState(bHorizontal);
    // The value is negated because a vertical split view has its panes side by side:
    // bSplitHorizontal true becomes setVertical(false).
    if (m_pEditorSplitView != nullptr)
        m_pEditorSplitView->setVertical(!bHorizontal);
}

void AppController::scrollToBottomProjectTree()
{
    for (wxWindow* pView : {m_pOutlineviewScrollview, m_pFileTypeOutlineviewScrollview, m_pOpenFilesOutlineviewScrollview,
                            m_pBookmarksOutlineviewScrollview})
    {
        // FindTree also answers null for a null view, so the continue below guards the later uses
        // of pView as well.
        wxTreeCtrl* pTree = FindTree(pView);
        if (pTree == nullptr)
            continue;
        // Scrolling lays out every open row; a hidden tree of a large project
        // would pay for that at once, so it scrolls when it is shown.
        if (pView->IsShown())
            ScrollToLastRow(*pTree);
        else
            ScrollWhenShown(*pView);
    }
}

void AppController::checkToolBarSearchField()
{
    if (m_pToolBarSearchField == nullptr || IsHidden(m_pProjectView) || m_pGlobalSplitView == nullptr ||
        !m_pGlobalSplitView->IsSplit())
        return;
    // The field ends 10 pixels before the divider: a divider at 250 gives 240, one at 6 gives 0
    // and not a negative width.
    const int iWidth = std::max(0, m_pGlobalSplitView->GetSashPosition() - 10);
    // This runs on each resize of the global split, so an unchanged width must not cost a new
    // layout of the tool bar.
    if (m_pToolBarSearchField->GetMinSize().x == iWidth)
        return;
    // Equal minimum and maximum fix the width, while -1 leaves the height to the tool bar.
    m_pToolBarSearchField->SetMinSize(wxSize(iWidth, -1));
    m_pToolBarSearchField->SetMaxSize(wxSize(iWidth, -1));
    if (m_pToolBar != nullptr)
        m_pToolBar->Layout();
}

// ---- the split views' delegate ------------------------------------------------

int AppController::splitViewConstrainMinCoordinate(PSplitView* pSplitView, int iProposedMin, int)
{
    return constrainMinCoordinate(Kind(*this, pSplitView), iProposedMin);
}

int AppController::splitViewConstrainMaxCoordinate(PSplitView* pSplitView, int iProposedMax, int)
{
    return constrainMaxCoordinate(Kind(*this, pSplitView), iProposedMax);
}

bool AppController::splitViewCanCollapseSubview(PSplitView* pSplitView, wxWindow* pSubview)
{
    // The null test protects paneIndex; Kind would accept a null view.
    return pSplitView != nullptr && canCollapseSubview(Kind(*this, pSplitView), pSplitView->paneIndex(pSubview));
}

bool AppController::splitViewShouldCollapseSubview(PSplitView* pSplitView, wxWindow* pSubview, int)
{
    return pSplitView != nullptr && collapsesOnDoubleClick(Kind(*this, pSplitView), pSplitView->paneIndex(pSubview));
}

void AppController::splitViewDidResizeSubviews(PSplitView* pSplitView)
{
    switch (Kind(*this, pSplitView))
    {
    case ESG_Global:
        ReportCollapsed(m_pProjectView, &InterfaceBinder::IsProjectAreaCollapsed, &InterfaceBinder::OnProjectAreaCollapsed);
        checkToolBarSearchField();
        break;
    case ESG_PreviewEditor:
        ReportCollapsed(m_pPreviewView, &InterfaceBinder::IsPreviewAreaCollapsed, &InterfaceBinder::OnPreviewAreaCollapsed);
        break;
    case ESG_Editor:
        ReportCollapsed(m_pEditor2View, &InterfaceBinder::IsEditor2AreaCollapsed, &InterfaceBinder::OnEditor2AreaCollapsed);
        ReportCollapsed(m_pMainEditorView, &InterfaceBinder::IsMainEditorAreaCollapsed,
                        &InterfaceBinder::OnMainEditorAreaCollapsed);
        break;
    default:
        break;
    }
}

// Sets the divider for the split's new size before the toolkit places the
// panes. The first size a split gets keeps the divider it was given.
void AppController::splitViewResizeSubviewsWithOldSize(PSplitView* pSplitView, const wxSize& oldSize)
{
    const ESG_SplitView eKind = Kind(*this, pSplitView);
    // Kind answers ESG_Other for a null view, so the test of the kind has to stand before the
    // first use of the pointer.
    if (eKind == ESG_Other || !pSplitView->IsSplit())
        return;
    const int iDivider = pSplitView->dividerThickness();
    const int iOldExtent = pSplitView->along(oldSize);
    if (iOldExtent <= iDivider)
        return;
    const wxSize size = pSplitView->GetClientSize();
    const int iFirst = pSplitView->GetSashPosition();
    // The editors are tiled from the second pane's old extent, the other splits from the first
    // pane's. With an old extent of 806, a divider of 6 and the sash at 300, editor 2 had 806 - 6
    // - 300 = 500. The ratio is -1 except during a live resize.
    STiling tiling;
    if (eKind == ESG_Global)
        tiling = tileGlobal(size.x, iDivider, iFirst);
    else if (eKind == ESG_PreviewEditor)
        tiling = tilePreviewEditor(size.x, size.y, pSplitView->isVertical(), iDivider, iFirst);
    else
        tiling = tileEditors(size.x, size.y, pSplitView->isVertical(), iDivider, iOldExtent - iDivider - iFirst, m_iRatio);
    // A splitter position of 0 or less is not a distance from the leading edge in wxWidgets, hence
    // the floor of 1. An unchanged position is not set again.
    if (tiling.iFirst != iFirst)
        pSplitView->SetSashPosition(std::max(1, tiling.iFirst), false);
    if (eKind != ESG_PreviewEditor && m_pWebController != nullptr)
        m_pWebController->reloadImageRendered();
}

// ---- the main window's delegate -----------------------------------------------

void AppController::windowDidBecomeKey()
{
    if (m_pMenuController != nullptr)
        m_pMenuController->mainWindowBecomeKey(true);
    if (InterfaceBinder::HasInstance())
        InterfaceBinder::GetThis()->OnInterfaceActivate(m_iInterfaceId);
}

void AppController::windowDidResignKey()
{
    if (m_pMenuController != nullptr)
        m_pMenuController->mainWindowBecomeKey(false);
}

void AppController::windowDidMove()
{
    if (m_pSearchController != nullptr)
        m_pSearchController->mainWindowMoved();
}

void AppController::windowDidMiniaturize()
{
    // Minimizing is passed on as a move, so the search controller gets the same call for both.
    windowDidMove();
}

void AppController::windowDidResize()
{
    if (m_pProjectController != nullptr)
        m_pProjectController->mainWindowResized();
}

// While the window is resized the editors keep their proportion.
void AppController::windowWillStartLiveResize()
{
    // The value -1 means that no ratio is held. A second start before the end keeps the first
    // ratio, so rounding cannot creep in during one drag. With an editor collapsed there is no
    // proportion to keep.
    if (m_iRatio != -1 || m_pEditorSplitView == nullptr || !m_pEditorSplitView->IsSplit() || m_pMainEditorView == nullptr ||
        m_pEditor2View == nullptr)
        return;
    m_iRatio = liveResizeRatio(m_pEditorSplitView->along(m_pMainEditorView->GetSize()),
                               m_pEditorSplitView->along(m_pEditor2View->GetSize()));
}

void AppController::windowDidEndLiveResize()
{
    m_iRatio = -1;
}
