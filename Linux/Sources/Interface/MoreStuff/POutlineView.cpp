#include "POutlineView.h"

#include <vector>

POutlineView::NodeItem::NodeItem(POutlineView* pView, const void* pNode, unsigned long long uSerial)
    : m_pView(pView), m_pNode(pNode), m_uSerial(uSerial)
{
}

POutlineView::NodeItem::~NodeItem() { m_pView->m_Items.erase(m_uSerial); }

POutlineView::POutlineView(wxWindow* pParent, bool bEditLabels)
    : wxTreeCtrl(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                 wxTR_HIDE_ROOT | wxTR_MULTIPLE | wxTR_HAS_BUTTONS | wxTR_NO_LINES |
                     (bEditLabels ? wxTR_EDIT_LABELS : 0))
{
}

// The items' data reach back into m_Items, so they go while it still exists.
POutlineView::~POutlineView() { DeleteAllItems(); }

const void* POutlineView::NodeAddressOf(const wxTreeItemId& item) const
{
    if (!item.IsOk())
        return nullptr;
    const auto* pData = static_cast<const NodeItem*>(GetItemData(item));
    return pData ? pData->node() : nullptr;
}

wxTreeItemId POutlineView::ItemOfSerial(unsigned long long uSerial) const
{
    const auto it = m_Items.find(uSerial);
    return it == m_Items.end() ? wxTreeItemId() : it->second;
}

void POutlineView::ExpandItem(const wxTreeItemId& item)
{
    if (item.IsOk() && item != GetRootItem() && ItemHasChildren(item))
        Expand(item);
}

void POutlineView::DeleteChildrenNotIn(const wxTreeItemId& parent, const std::unordered_set<unsigned long long>& keep)
{
    std::vector<wxTreeItemId> gone;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = GetFirstChild(parent, cookie); item.IsOk(); item = GetNextChild(parent, cookie))
        if (keep.count(static_cast<const NodeItem*>(GetItemData(item))->serial()) == 0)
            gone.push_back(item);
    for (const wxTreeItemId& item : gone)
        Delete(item);
}
