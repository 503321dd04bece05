/*
 * Keeps running wxActivityIndicator children over the busy rows of a tree. placeIndicators does
 * the main work: it drops stale entries, walks the expanded rows to create or move the indicators
 * in view, then hides those it did not place. Tree events lead to it, at once on expanding or
 * collapsing and through a queued call on resizing or a paint that finds the layout changed. Each
 * entry pairs a weak reference to an indicator with its row's serial, while the row's
 * ProjectNodeData gives the indicator in use. The cell and the tree may go in either order.
 */
#include "ImageTextAndProgressCell.h"

#include "POutlineView.h"
#include "ProjectNodeData.h"

#include <wx/activityindicator.h>
#include <wx/app.h>

#include <algorithm>

// With margin 3, a frame 200 wide and 21 high at the origin has a strip of 2 * 3 + 16 = 22: rest
// is 178 wide, and the indicator lands at x = 200 - 22 + 3 = 181 and y = (21 - 16 + 1) / 2 = 3.
ImageTextAndProgressCell::SIndicatorPlace ImageTextAndProgressCell::placeIndicatorInFrame(const wxRect& frame,
                                                                                          int iMargin)
{
    // The strip is capped at the frame's width, so rest shrinks to zero in a narrow tree and never
    // goes negative.
    const int iStrip = std::min(frame.width, 2 * iMargin + kIndicatorSize);
    SIndicatorPlace place;
    place.rest = wxRect(frame.x, frame.y, frame.width - iStrip, frame.height);
    // Rounded up, as the row's middle is when its height is odd.
    const int iDown = (frame.height - kIndicatorSize + 1) / 2;
    place.indicator = wxRect(frame.x + frame.width - iStrip + iMargin, frame.y + iDown, kIndicatorSize,
                             kIndicatorSize);
    return place;
}

ImageTextAndProgressCell::ImageTextAndProgressCell(POutlineView* pView, ItemOf fnItemOf)
    : m_pView(pView), m_fnItemOf(std::move(fnItemOf))
{
    // Without a view nothing is bound, and the methods that need one return early.
    if (pView == nullptr)
        return;
    pView->Bind(wxEVT_PAINT, &ImageTextAndProgressCell::OnPaint, this);
    pView->Bind(wxEVT_SIZE, &ImageTextAndProgressCell::OnSize, this);
    pView->Bind(wxEVT_TREE_ITEM_EXPANDED, &ImageTextAndProgressCell::OnExpandedOrCollapsed, this);
    pView->Bind(wxEVT_TREE_ITEM_COLLAPSED, &ImageTextAndProgressCell::OnExpandedOrCollapsed, this);
    pView->Bind(wxEVT_TREE_DELETE_ITEM, &ImageTextAndProgressCell::OnDeleteItem, this);
}

ImageTextAndProgressCell::~ImageTextAndProgressCell()
{
    *m_pAlive = false;
    // The weak reference is null when the tree went first. A tree that lives on must lose these
    // handlers, since they point at this object.
    POutlineView* pView = m_pView.get();
    if (pView == nullptr)
        return;
    pView->Unbind(wxEVT_PAINT, &ImageTextAndProgressCell::OnPaint, this);
    pView->Unbind(wxEVT_SIZE, &ImageTextAndProgressCell::OnSize, this);
    pView->Unbind(wxEVT_TREE_ITEM_EXPANDED, &ImageTextAndProgressCell::OnExpandedOrCollapsed, this);
    pView->Unbind(wxEVT_TREE_ITEM_COLLAPSED, &ImageTextAndProgressCell::OnExpandedOrCollapsed, this);
    pView->Unbind(wxEVT_TREE_DELETE_ITEM, &ImageTextAndProgressCell::OnDeleteItem, this);
}

wxActivityIndicator* ImageTextAndProgressCell::autoreleasedIndicator()
{
    // The tree is the parent, so it destroys the indicators still in it when it goes; the weak
    // references then read null.
    return new wxActivityIndicator(m_pView.get(), wxID_ANY, wxDefaultPosition, wxSize(kIndicatorSize, kIndicatorSize));
}

void ImageTextAndProgressCell::placeIndicators()
{
    // Cleared before any work, so that a change arriving during the placing can queue another
    // pass.
    m_bPlacePending = false;
    POutlineView* pView = m_pView.get();
    if (pView == nullptr)
        return;
    // Rows that left the tree or stopped being busy lose their indicator;
    // the others are hidden unless their row is shown. An indicator is only
    // moved, shown or hidden when that changes, since each change repaints
    // the tree, which places the indicators again.
    auto it = m_vIndicators.begin();
    while (it != m_vIndicators.end())
    {
        wxActivityIndicator* pIndicator = it->indicator.get();
        // The row is looked up afresh by its serial on each pass; a row that is gone fails IsOk
        // and its entry is dropped below.
        const wxTreeItemId row = pView->itemOfSerial(it->uSerial);
        ProjectNodeData* pItem = row.IsOk() && m_fnItemOf ? m_fnItemOf(row) : nullptr;
        // The last test drops an indicator that the record no longer names, as when it has been
        // given another one.
        if (pIndicator == nullptr || pItem == nullptr || !pItem->showProgress() ||
            pItem->progressIndicator() != pIndicator)
        {
            Stop(pIndicator);
            it = m_vIndicators.erase(it);
            continue;
        }
        ++it;
    }
    // Noted before anything moves: the repaints caused by the placing then find the same layout in
    // OnPaint and queue no further pass.
    m_LastLayout = LayoutOf(*pView);
    std::vector<wxActivityIndicator*> vPlaced;
    const wxTreeItemId root = pView->GetRootItem();
    if (root.IsOk())
        PlaceBelow(root, vPlaced);
    // What is still shown but was not placed belongs to a row that is scrolled out or inside a
    // collapsed parent. It stays in the list, hidden, and is used again when the row returns.
    for (const SIndicator& entry : m_vIndicators)
    {
        wxActivityIndicator* pIndicator = entry.indicator.get();
        if (pIndicator != nullptr && pIndicator->IsShown() &&
            std::find(vPlaced.begin(), vPlaced.end(), pIndicator) == vPlaced.end())
            pIndicator->Hide();
    }
}

// Depth first, entering expanded rows only, so rows under a collapsed parent are never reported as
// placed. The starting row itself gets no indicator, which leaves out the root.
void ImageTextAndProgressCell::PlaceBelow(const wxTreeItemId& parent, std::vector<wxActivityIndicator*>& vPlaced)
{
    POutlineView* pView = m_pView.get();
    wxTreeItemIdValue cookie;
    for (wxTreeItemId row = pView->GetFirstChild(parent, cookie); row.IsOk(); row = pView->GetNextChild(parent, cookie))
    {
        ProjectNodeData* pItem = m_fnItemOf ? m_fnItemOf(row) : nullptr;
        if (pItem != nullptr && pItem->showProgress())
        {
            if (wxActivityIndicator* pIndicator = PlaceOn(row, *pItem))
                vPlaced.push_back(pIndicator);
        }
        if (pView->IsExpanded(row))
            PlaceBelow(row, vPlaced);
    }
}

wxActivityIndicator* ImageTextAndProgressCell::PlaceOn(const wxTreeItemId& row, ProjectNodeData& item)
{
    POutlineView* pView = m_pView.get();
    wxRect bounds;
    if (!pView->GetBoundingRect(row, bounds))
        return nullptr;
    // The frame spans the client width instead of the label's, so the indicators of all depths
    // line up at the right edge.
    const wxRect frame(0, bounds.y, pView->GetClientSize().x, bounds.height);
    if (!frame.Intersects(wxRect(pView->GetClientSize())))
        return nullptr;
    auto* pIndicator = static_cast<wxActivityIndicator*>(item.progressIndicator());
    // An indicator is made the first time its busy row comes into view; later passes take it from
    // the record. It is entered both in the record and in the list, and the clean-up in
    // placeIndicators relies on the two agreeing.
    if (pIndicator == nullptr)
    {
        pIndicator = autoreleasedIndicator();
        pIndicator->Start();
        item.setProgressIndicator(pIndicator);
        m_vIndicators.push_back({wxWeakRef<wxActivityIndicator>(pIndicator), pView->serialOfItem(row)});
    }
    const wxRect place = placeIndicatorInFrame(frame, m_iLeftMargin).indicator;
    if (pIndicator->GetRect() != place)
        pIndicator->SetSize(place);
    if (!pIndicator->IsShown())
        pIndicator->Show();
    return pIndicator;
}

// Does nothing for a record without an indicator. The list entry goes before the indicator is
// destroyed, and the record is cleared last, so neither still names it afterwards.
void ImageTextAndProgressCell::hardStopProgress(ProjectNodeData& item)
{
    auto* pIndicator = static_cast<wxActivityIndicator*>(item.progressIndicator());
    if (pIndicator == nullptr)
        return;
    m_vIndicators.erase(std::remove_if(m_vIndicators.begin(), m_vIndicators.end(),
                                       [&](const SIndicator& entry) { return entry.indicator.get() == pIndicator; }),
                        m_vIndicators.end());
    Stop(pIndicator);
    item.setProgressIndicator(nullptr);
}

std::vector<wxActivityIndicator*> ImageTextAndProgressCell::indicators() const
{
    std::vector<wxActivityIndicator*> vIndicators;
    // Entries whose indicator has been destroyed elsewhere stay in the list until the next pass
    // and are left out here.
    for (const SIndicator& entry : m_vIndicators)
        if (entry.indicator.get() != nullptr)
            vIndicators.push_back(entry.indicator.get());
    return vIndicators;
}

// Destroying the indicator clears the record's reference to it.
void ImageTextAndProgressCell::Stop(wxActivityIndicator* pIndicator)
{
    if (pIndicator == nullptr)
        return;
    pIndicator->Stop();
    // The area is read while the indicator still exists, so that the tree redraws the part of the
    // row it covered.
    if (wxWindow* pParent = pIndicator->GetParent())
        pParent->RefreshRect(pIndicator->GetRect());
    pIndicator->Destroy();
}

void ImageTextAndProgressCell::RemoveIndicatorOfSerial(unsigned long long uSerial)
{
    auto it = std::find_if(m_vIndicators.begin(), m_vIndicators.end(),
                           [&](const SIndicator& entry) { return entry.uSerial == uSerial; });
    if (it == m_vIndicators.end())
        return;
    // Taken out before the erase, which ends the iterator's validity. The entry goes first, so
    // nothing run by the destruction finds it in the list.
    wxActivityIndicator* pIndicator = it->indicator.get();
    m_vIndicators.erase(it);
    Stop(pIndicator);
}

// The rows have moved when the tree is drawn scrolled, or with rows added or
// removed; the indicators follow once the drawing is done. The spinners'
// own drawing changes none of this.
void ImageTextAndProgressCell::OnPaint(wxPaintEvent& event)
{
    // Skipping lets the tree's own paint handler draw the rows; without it they would stay
    // undrawn.
    event.Skip();
    POutlineView* pView = m_pView.get();
    if (pView != nullptr && !m_vIndicators.empty() && LayoutOf(*pView) != m_LastLayout)
        PlaceLater();
}

ImageTextAndProgressCell::SLayout ImageTextAndProgressCell::LayoutOf(const POutlineView& view)
{
    int iX = 0;
    int iY = 0;
    view.GetViewStart(&iX, &iY);
    return {wxPoint(iX, iY), view.GetClientSize(), view.GetCount()};
}

void ImageTextAndProgressCell::OnSize(wxSizeEvent& event)
{
    event.Skip();
    // The tree handles the new size only after this handler returns, so the placing waits for a
    // later call.
    PlaceLater();
}

void ImageTextAndProgressCell::OnExpandedOrCollapsed(wxTreeEvent& event)
{
    event.Skip();
    placeIndicators();
}

// A row can leave the tree whatever removed it; its indicator goes with it.
void ImageTextAndProgressCell::OnDeleteItem(wxTreeEvent& event)
{
    event.Skip();
    POutlineView* pView = m_pView.get();
    // The serial is asked for while the event still names the leaving row.
    if (pView != nullptr && !m_vIndicators.empty())
        RemoveIndicatorOfSerial(pView->serialOfItem(event.GetItem()));
}

void ImageTextAndProgressCell::PlaceLater()
{
    // Several requests before the queued call runs end in one pass, as when a window is dragged to
    // a new size.
    if (m_bPlacePending || wxTheApp == nullptr)
        return;
    m_bPlacePending = true;
    // The queued call may run after this cell is destroyed. It holds only a weak pointer to the
    // flag and touches the cell only if the flag still exists and is true.
    std::weak_ptr<bool> alive = m_pAlive;
    wxTheApp->CallAfter(
        [this, alive]
        {
            const auto pAlive = alive.lock();
            if (pAlive && *pAlive)
                placeIndicators();
        });
}
