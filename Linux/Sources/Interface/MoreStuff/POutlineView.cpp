#include "POutlineView.h"

#include "MacKeys.h"

#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/textctrl.h>
#include <wx/tooltip.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <set>
#include <vector>

namespace
{
// Every outline view that is alive, for the hook below.
std::set<POutlineView*>& LiveViews()
{
    static std::set<POutlineView*> s_views;
    return s_views;
}

// A row's tool tip would stay over a modal dialog: every outline view
// drops its tip as one comes up.
class ToolTipsAwayForDialogs : public wxModalDialogHook
{
protected:
    int Enter(wxDialog*) override
    {
        for (POutlineView* pView : LiveViews())
            pView->hideToolTip();
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}
};
} // namespace

POutlineView::NodeItem::NodeItem(POutlineView* pView, const void* pNode, unsigned long long uSerial)
    : m_pView(pView), m_pNode(pNode), m_uSerial(uSerial)
{
}

POutlineView::NodeItem::~NodeItem()
{
    m_pView->m_Items.erase(m_uSerial);
    m_pView->ForgetSelection();
}

POutlineView::POutlineView(wxWindow* pParent, bool bEditLabels)
    : wxTreeCtrl(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                 wxTR_HIDE_ROOT | wxTR_MULTIPLE | wxTR_HAS_BUTTONS | wxTR_NO_LINES |
                     (bEditLabels ? wxTR_EDIT_LABELS : 0))
{
    Bind(wxEVT_LEFT_DOWN, &POutlineView::OnMouseDown, this);
    Bind(wxEVT_LEFT_DCLICK, &POutlineView::OnMouseDown, this);
    Bind(wxEVT_RIGHT_DOWN, &POutlineView::OnRightDown, this);
    Bind(wxEVT_KEY_DOWN, &POutlineView::OnKeyDown, this);
    Bind(wxEVT_TREE_ITEM_ACTIVATED, &POutlineView::OnItemActivated, this);
    Bind(wxEVT_TREE_ITEM_MENU, &POutlineView::OnItemMenu, this);
    Bind(wxEVT_TREE_ITEM_GETTOOLTIP, &POutlineView::OnGetToolTip, this);
    Bind(wxEVT_MOTION, &POutlineView::OnMotion, this);
    Bind(wxEVT_TREE_BEGIN_LABEL_EDIT, &POutlineView::OnBeginLabelEdit, this);
    Bind(wxEVT_TREE_END_LABEL_EDIT, &POutlineView::OnEndLabelEdit, this);
    static const bool s_bHooked = []
    {
        static ToolTipsAwayForDialogs s_hook;
        s_hook.Register();
        return true;
    }();
    (void)s_bHooked;
    LiveViews().insert(this);
}

// The items' data reach back into m_Items, so they go while it still exists.
POutlineView::~POutlineView()
{
    LiveViews().erase(this);
    DeleteAllItems();
}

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

bool POutlineView::ChildRowsWait(const wxTreeItemId& item) const
{
    const auto* pData = item.IsOk() ? static_cast<const NodeItem*>(GetItemData(item)) : nullptr;
    return pData && pData->childRowsWait();
}

void POutlineView::AddWaitingChildRows(const wxTreeItemId& item)
{
    if (!ChildRowsWait(item))
        return;
    static_cast<NodeItem*>(GetItemData(item))->setChildRowsWait(false);
    if (m_fnAddChildRows)
        m_fnAddChildRows(item);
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

void POutlineView::fillWhenFirstShown()
{
    if (!IsShown())
        m_bRowsPending = true;
}

void POutlineView::KeepPendingExpansion(unsigned long long uSerial)
{
    if (uSerial != 0 && m_PendingExpansionSet.insert(uSerial).second)
        m_PendingExpansions.push_back(uSerial);
}

void POutlineView::FillPendingRows()
{
    m_bRowsPending = false;
    if (m_fnReloadRoot)
        m_fnReloadRoot();
    for (const unsigned long long uSerial : m_PendingExpansions)
        ExpandItem(ItemOfSerial(uSerial));
    m_PendingExpansions.clear();
    m_PendingExpansionSet.clear();
}

// A hidden tree lays its rows out once, when it is shown again: a row added
// or opened meanwhile does not lay out again every row of a large tree.
bool POutlineView::Show(bool bShow)
{
    if (bShow && m_bRowsPending)
        FillPendingRows();
    // Nothing else freezes a tree.
    if (!bShow && !IsFrozen())
        Freeze();
    const bool bChanged = wxTreeCtrl::Show(bShow);
    if (bShow && IsFrozen())
        Thaw();
    return bChanged;
}

void POutlineView::reloadData()
{
    ++m_iReloadCount;
    if (m_bRowsPending)
        return;
    if (m_fnReloadRoot)
        m_fnReloadRoot();
    Refresh();
}

// ---- the selection -------------------------------------------------------------------

size_t POutlineView::GetSelections(wxArrayTreeItemIds& selections) const
{
    if (!m_bSelectionKnown)
    {
        wxTreeCtrl::GetSelections(m_Selection);
        m_bSelectionKnown = true;
    }
    selections = m_Selection;
    return selections.size();
}

// Each change is forgotten after the tree's own work, which may ask for the
// selection halfway.
void POutlineView::Unselect()
{
    wxTreeCtrl::Unselect();
    ForgetSelection();
}

void POutlineView::UnselectAll()
{
    wxTreeCtrl::UnselectAll();
    ForgetSelection();
}

void POutlineView::SelectItem(const wxTreeItemId& item, bool bSelect)
{
    wxTreeCtrl::SelectItem(item, bSelect);
    ForgetSelection();
}

void POutlineView::SelectChildren(const wxTreeItemId& parent)
{
    wxTreeCtrl::SelectChildren(parent);
    ForgetSelection();
}

void POutlineView::Delete(const wxTreeItemId& item)
{
    wxTreeCtrl::Delete(item);
    ForgetSelection();
}

void POutlineView::DeleteChildren(const wxTreeItemId& item)
{
    wxTreeCtrl::DeleteChildren(item);
    ForgetSelection();
}

void POutlineView::DeleteAllItems()
{
    wxTreeCtrl::DeleteAllItems();
    ForgetSelection();
}

// Collapsing unselects a selected row inside without telling.
void POutlineView::Collapse(const wxTreeItemId& item)
{
    wxTreeCtrl::Collapse(item);
    ForgetSelection();
}

// The selection is answered in row order.
void POutlineView::SortChildren(const wxTreeItemId& item)
{
    wxTreeCtrl::SortChildren(item);
    ForgetSelection();
}

// The tree's mouse and keys select without calling the methods above; they
// report it, and every handler of the report must see the new selection.
bool POutlineView::TryBefore(wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_TREE_SEL_CHANGING || type == wxEVT_TREE_SEL_CHANGED || type == wxEVT_TREE_DELETE_ITEM ||
        type == wxEVT_TREE_ITEM_COLLAPSED)
        ForgetSelection();
    if (type == wxEVT_TREE_ITEM_EXPANDING)
        AddWaitingChildRows(static_cast<wxTreeEvent&>(event).GetItem());
    return wxTreeCtrl::TryBefore(event);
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

unsigned long long POutlineView::serialOfItem(const wxTreeItemId& item) const
{
    if (!item.IsOk())
        return 0;
    const auto* pData = static_cast<const NodeItem*>(GetItemData(item));
    return pData ? pData->serial() : 0;
}

wxTreeItemId POutlineView::rowAtPoint(const wxPoint& point, int* pFlags) const
{
    int iFlags = 0;
    const wxTreeItemId item = HitTest(point, iFlags);
    if (pFlags)
        *pFlags = iFlags;
    return item;
}

// ---- mouse and keys ------------------------------------------------------------------

// The tree's own handling runs inside, so the delegate hears of the press
// before it and of the click after it; a double click has already run the
// double action by then.
void POutlineView::OnMouseDown(wxMouseEvent& event)
{
    const bool bSingle = event.GetEventType() == wxEVT_LEFT_DOWN;
    if (m_pDelegate)
        m_pDelegate->outlineViewMouseDownAndCommand(*this, event.ControlDown());
    wxTreeCtrl::OnMouse(event);
    // The tree marks a press as skipped for the focus; going on would hand it
    // to the tree a second time.
    event.Skip(false);
    if (!m_pDelegate)
        return;
    if (bSingle)
        ApplySelectionRule();
    m_pDelegate->outlineViewSingleClick(*this, bSingle);
}

void POutlineView::ApplySelectionRule()
{
    wxArrayTreeItemIds selections;
    GetSelections(selections);
    const std::vector<wxTreeItemId> proposed(selections.begin(), selections.end());
    const std::vector<wxTreeItemId> kept = m_pDelegate->outlineViewSelectionIndexesForProposedSelection(*this, proposed);
    if (kept.size() == proposed.size())
        return;
    for (const wxTreeItemId& item : proposed)
        if (std::find(kept.begin(), kept.end(), item) == kept.end())
            UnselectItem(item);
}

// Space opens without the focus, Enter with it (wx also reports Enter as an
// activation, which would toggle the row), Ctrl+Backspace deletes.
void POutlineView::OnKeyDown(wxKeyEvent& event)
{
    if (!m_pDelegate)
    {
        event.Skip();
        return;
    }
    const int iKey = MacKeys::FromWxKeyCode(event.GetKeyCode(), event.ShiftDown());
    const bool bCtrl = event.ControlDown();
    if (iKey == MacKeys::EMK_Space && !bCtrl)
        m_pDelegate->outlineViewOpenItem(*this, SelectedItem(), false);
    else if ((iKey == MacKeys::EMK_Return || iKey == MacKeys::EMK_Enter) && event.GetModifiers() == wxMOD_NONE)
        m_pDelegate->outlineViewOpenItem(*this, SelectedItem(), true);
    else if (iKey == MacKeys::EMK_Delete && bCtrl)
        m_pDelegate->outlineViewDeleteItem(*this, SelectedItem());
    else if (!m_pDelegate->keyDownHandled(*this, iKey, event.GetModifiers()))
        event.Skip();
}

// Handled here, the tree does not toggle the row itself.
void POutlineView::OnItemActivated(wxTreeEvent& event)
{
    if (m_pDelegate)
        m_pDelegate->outlineViewDoubleAction(*this);
    else
        event.Skip();
}

// ---- menus and tool tips --------------------------------------------------------------

wxMenu* POutlineView::menuForEvent(const wxTreeItemId& item)
{
    if (!m_pDelegate || !item.IsOk())
        return nullptr;
    m_pDelegate->outlineViewBelongsToSelection(*this, item);
    if (!IsSelected(item) && m_pDelegate->outlineViewShouldSelectItem(*this, item))
    {
        UnselectAll();
        SelectItem(item);
        SetFocusedItem(item);
    }
    return m_pDelegate->outlineViewMenuForItem(*this, item);
}

void POutlineView::OnItemMenu(wxTreeEvent& event)
{
    if (wxMenu* pMenu = menuForEvent(event.GetItem()))
        PopupMenuWithoutToolTip(pMenu);
}

// A row's tool tip would stay over the menu, or come back over it; the next
// row the pointer moves onto brings it back.
void POutlineView::PopupMenuWithoutToolTip(wxMenu* pMenu)
{
    hideToolTip();
    PopupMenu(pMenu);
}

// The tree keeps a right press below its rows to itself, so the menu of the
// empty space is shown from the press.
void POutlineView::OnRightDown(wxMouseEvent& event)
{
    if (m_pDelegate && !rowAtPoint(event.GetPosition()).IsOk())
        if (wxMenu* pMenu = m_pDelegate->outlineViewMenuForEmptySpace(*this))
        {
            PopupMenuWithoutToolTip(pMenu);
            return;
        }
    event.Skip();
}

// The tree asks when the pointer comes onto another row or off the rows.
// The tip shown stays where it is while its text changes, or after its
// text is gone: it is hidden, and the new one comes up where the pointer is.
void POutlineView::OnGetToolTip(wxTreeEvent& event)
{
    if (!m_pDelegate)
        return;
    const wxString tip = m_pDelegate->outlineViewToolTipForCell(*this, event.GetItem());
    if (tip.empty())
        event.Veto();
    else
        event.SetToolTip(tip);
    hideToolTip(false);
}

// Below the rows no row's tip belongs.
void POutlineView::OnMotion(wxMouseEvent& event)
{
    event.Skip();
    if (GetToolTip() != nullptr && !rowAtPoint(event.GetPosition()).IsOk())
        hideToolTip();
}

void POutlineView::hideToolTip(bool bForget)
{
    if (!bForget)
    {
        // Once the tree has set the new text, the toolkit asks the widget
        // under the pointer again.
        CallAfter([this] { gtk_widget_trigger_tooltip_query(GetHandle()); });
        return;
    }
    UnsetToolTip();
    gtk_widget_trigger_tooltip_query(GetHandle());
}

// ---- in-place editing ------------------------------------------------------------------
// wx reports an edit that ends unchanged as cancelled, the same as Escape, and
// may report an end twice (a refused end, then the focus loss): the editor's
// keys tell Escape apart, and only the first end of an edit counts. The
// delegate hears of the end once the editor is gone.

void POutlineView::OnBeginLabelEdit(wxTreeEvent& event)
{
    if (!m_pDelegate)
    {
        event.Skip();
        return;
    }
    if (!m_pDelegate->outlineViewShouldEditTableColumn(*this, event.GetItem()))
    {
        event.Veto();
        return;
    }
    const unsigned long long uSerial = serialOfItem(event.GetItem());
    m_uEditedSerial = uSerial;
    m_bEditEscaped = false;
    m_bEditEnded = false;
    m_bEditStartReported = false;
    // The editor exists once the tree has finished starting the edit.
    CallAfter([this, uSerial]() {
        if (!m_bEditEnded && uSerial == m_uEditedSerial && GetEditControl())
            ReportEditStart();
    });
}

void POutlineView::ReportEditStart()
{
    m_bEditStartReported = true;
    if (wxTextCtrl* pEditor = GetEditControl())
    {
        const auto watch = [this](wxKeyEvent& key) {
            if (key.GetKeyCode() == WXK_ESCAPE)
                m_bEditEscaped = true;
            key.Skip();
        };
        pEditor->Bind(wxEVT_KEY_DOWN, watch);
        pEditor->Bind(wxEVT_CHAR, watch);
    }
    const wxTreeItemId item = ItemOfSerial(m_uEditedSerial);
    if (item.IsOk() && m_pDelegate)
        m_pDelegate->outlineViewDidEditColumn(*this, item);
}

void POutlineView::OnEndLabelEdit(wxTreeEvent& event)
{
    if (!m_pDelegate)
    {
        event.Skip();
        return;
    }
    if (m_bEditEnded)
        return;
    if (!m_bEditStartReported)
        ReportEditStart();
    m_bEditEnded = true;
    const unsigned long long uSerial = m_uEditedSerial;
    const bool bEscaped = m_bEditEscaped;
    const bool bCancelled = event.IsEditCancelled();
    const wxString text = bCancelled ? GetItemText(event.GetItem()) : event.GetLabel();
    CallAfter([this, uSerial, bEscaped, bCancelled, text]() {
        const wxTreeItemId item = ItemOfSerial(uSerial);
        if (!item.IsOk() || !m_pDelegate)
            return;
        if (bEscaped)
            m_pDelegate->outlineViewDidAbortEditingAtColumn(*this, item);
        else if (!bCancelled)
            m_pDelegate->outlineViewSetObjectValue(*this, item, text);
        else
            m_pDelegate->controlTextDidEndEditing(*this, item, text);
    });
}
