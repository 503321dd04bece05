#include "POutlineView.h"

#include <wx/textctrl.h>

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

// A row expanded while still empty shows the children it gets later.
void POutlineView::ExpandItem(const wxTreeItemId& item)
{
    if (!item.IsOk() || item == GetRootItem())
        return;
    if (!ItemHasChildren(item))
        SetItemHasChildren(item, true);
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

void POutlineView::reloadData()
{
    ++m_iReloadCount;
    if (m_fnReloadRoot)
        m_fnReloadRoot();
    Refresh();
}

// GetSelection() is not allowed with several rows selectable; the lead row is
// the one the last selection went to.
wxTreeItemId POutlineView::SelectedItem() const
{
    const wxTreeItemId lead = GetFocusedItem();
    if (lead.IsOk() && IsSelected(lead))
        return lead;
    wxArrayTreeItemIds selected;
    if (GetSelections(selected) == 0)
        return wxTreeItemId();
    return selected.Last();
}

void POutlineView::EditLater(unsigned long long uSerial)
{
    CallAfter([this, uSerial]() {
        const wxTreeItemId item = ItemOfSerial(uSerial);
        if (!item.IsOk())
            return;
        if (GetEditControl())
            EndEditLabel(item);
        UnselectAll();
        SelectItem(item);
        SetFocusedItem(item);
        EnsureVisible(item);
        EditLabel(item);
        if (wxTextCtrl* pEditor = GetEditControl())
            pEditor->SelectAll();
    });
}

wxTreeItemId POutlineView::ItemAtRow(size_t row) const
{
    const wxTreeItemId root = GetRootItem();
    if (!root.IsOk())
        return wxTreeItemId();
    // Pre-order over the rows whose parents are all expanded.
    std::vector<wxTreeItemId> pending;
    const auto pushChildren = [this, &pending](const wxTreeItemId& parent) {
        std::vector<wxTreeItemId> children;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = GetFirstChild(parent, cookie); child.IsOk(); child = GetNextChild(parent, cookie))
            children.push_back(child);
        pending.insert(pending.end(), children.rbegin(), children.rend());
    };
    pushChildren(root);
    for (size_t index = 0; !pending.empty(); ++index)
    {
        const wxTreeItemId item = pending.back();
        pending.pop_back();
        if (index == row)
            return item;
        if (IsExpanded(item))
            pushChildren(item);
    }
    return wxTreeItemId();
}
