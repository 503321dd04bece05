#pragma once

#include "OutlineNode/OutlineNode.h"
#include "POutlineViewDelegate.h"

#include <wx/treectrl.h>

#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// An outline of the interface: a tree control that mirrors a tree of
// OutlineNodes. Every item carries its node; the nodes are the truth, and
// reloadItem brings one item's children in line with its node's.
class POutlineView : public wxTreeCtrl
{
public:
    POutlineView(wxWindow* pParent, bool bEditLabels);
    ~POutlineView() override;

    // Not owned; null leaves the view to itself.
    void setDelegate(POutlineViewDelegate* pDelegate) { m_pDelegate = pDelegate; }
    POutlineViewDelegate* delegate() const { return m_pDelegate; }

    // The menu for a right click on the row: the selection is first aligned
    // with the row, which is then selected alone when it is not selected;
    // null when the delegate gives none.
    wxMenu* menuForEvent(const wxTreeItemId& item);
    // The serial of the node an item shows (0 for none), and back.
    unsigned long long serialOfItem(const wxTreeItemId& item) const;
    wxTreeItemId itemOfSerial(unsigned long long uSerial) const { return ItemOfSerial(uSerial); }
    // Takes down the row's tool tip on the screen, and with bForget the tip
    // itself: the next row the pointer moves onto brings one back.
    void hideToolTip(bool bForget = true);
    // The row under a point of the view's client area; not ok below the rows.
    wxTreeItemId rowAtPoint(const wxPoint& point, int* pFlags = nullptr) const;

    // The node of the hidden root item.
    template <class T> void setRootNode(const OutlineNode<T>* pRoot)
    {
        DeleteAllItems();
        Remember(AddRoot(wxEmptyString, -1, -1, new NodeItem(this, pRoot, pRoot->Serial())), pRoot->Serial());
        m_fnReloadRoot = [this, pRoot]() { reloadItem(pRoot); };
        m_fnAddChildRows = [this](const wxTreeItemId& item) { AddChildRows(item, *nodeOfItem<T>(item)); };
    }

    // The rows inside a row are made when it first opens; a closed row shows
    // its expander meanwhile. A large tree of closed folders then costs a row
    // per row in sight. Everything that needs such a row asks rowOfNode.
    void makeRowsWhenOpened() { m_bRowsWhenOpened = true; }
    // The node's row, made first (with its siblings) when its parent's rows
    // wait for it to open; not ok when no row can be made now.
    template <class T> wxTreeItemId rowOfNode(const OutlineNode<T>* pNode)
    {
        if (!pNode || m_bRowsPending)
            return wxTreeItemId();
        const wxTreeItemId item = itemOfNode(pNode);
        if (item.IsOk() || !pNode->Parent())
            return item;
        const wxTreeItemId parent = rowOfNode(pNode->Parent());
        if (!parent.IsOk())
            return parent;
        AddWaitingChildRows(parent);
        return itemOfNode(pNode);
    }

    // A node just put into its parent gets its row (with its subtree) at its
    // place, when the parent has a row and the node has none yet. Appends
    // cost no walk over the siblings.
    template <class T> void nodeInserted(const OutlineNode<T>* pNode)
    {
        if (m_bRowsPending)
            return;
        const OutlineNode<T>* pParent = pNode->Parent();
        const wxTreeItemId parent = itemOfNode(pParent);
        if (!parent.IsOk() || itemOfNode(pNode).IsOk())
            return;
        if (ChildRowsWait(parent))
        {
            SetItemHasChildren(parent, true);
            return;
        }
        const size_t last = pParent->ChildCount() - 1;
        AddRow(parent, pParent->ChildAt(last) == pNode ? last : pParent->IndexOf(pNode), *pNode);
    }
    // The row of a node that leaves its tree goes with its subtree.
    template <class T> void nodeRemoved(const OutlineNode<T>* pNode)
    {
        const wxTreeItemId item = itemOfNode(pNode);
        if (item.IsOk())
            Delete(item);
        else if (const OutlineNode<T>* pParent = pNode->Parent())
        {
            // The last child of a row whose rows wait takes its expander.
            const wxTreeItemId parent = itemOfNode(pParent);
            if (ChildRowsWait(parent) && pParent->ChildCount() == 1)
                SetItemHasChildren(parent, false);
        }
    }

    // Brings the top level in line with the tree and repaints; the rows below
    // follow their nodes as they change.
    void reloadData();
    int reloadCount() const { return m_iReloadCount; }

    // A hidden view made with this has no rows until it is first shown: it
    // then gets the rows of its whole tree at once, with the rows opened that
    // were asked to open meanwhile. A large tree that may never be looked at
    // costs no rows, no text measuring and no item memory.
    void fillWhenFirstShown();
    bool rowsPending() const { return m_bRowsPending; }
    bool Show(bool bShow = true) override;

    // The selected row: the one most recently added to the selection; null
    // when nothing is selected.
    // The node of the row-th row shown (rows inside collapsed rows do not
    // count), null past the end.
    template <class T> OutlineNode<T>* nodeAtRow(size_t row) const { return nodeOfItem<T>(ItemAtRow(row)); }
    template <class T> OutlineNode<T>* selectedNode() const { return nodeOfItem<T>(SelectedItem()); }
    // The nodes of the selected rows, in row order.
    template <class T> std::vector<OutlineNode<T>*> selectedNodes() const
    {
        wxArrayTreeItemIds selected;
        GetSelections(selected);
        std::vector<OutlineNode<T>*> nodes;
        for (const wxTreeItemId& item : selected)
            if (OutlineNode<T>* pNode = nodeOfItem<T>(item))
                nodes.push_back(pNode);
        return nodes;
    }
    // Selects the node's row alone and opens its label editor with the whole
    // text selected, once the current event has finished; an editor still
    // open is closed first.
    template <class T> void editNodeLater(const OutlineNode<T>* pNode)
    {
        if (pNode && !m_bRowsPending)
        {
            rowOfNode(pNode);
            EditLater(pNode->Serial());
        }
    }

    // The node an item shows, null for none; T is the type of the tree.
    template <class T> OutlineNode<T>* nodeOfItem(const wxTreeItemId& item) const
    {
        return static_cast<OutlineNode<T>*>(const_cast<void*>(NodeAddressOf(item)));
    }
    // The item that shows a node; not ok when the node has no row.
    template <class T> wxTreeItemId itemOfNode(const OutlineNode<T>* pNode) const
    {
        return pNode ? ItemOfSerial(pNode->Serial()) : wxTreeItemId();
    }

    // Matches the rows below the node's item to the node's children: rows of
    // nodes that left are deleted, new nodes get rows (with their subtrees)
    // at their place, kept rows take the current name. Does nothing for a
    // node without a row.
    template <class T> void reloadItem(const OutlineNode<T>* pNode)
    {
        if (m_bRowsPending)
            return;
        const wxTreeItemId item = itemOfNode(pNode);
        if (!item.IsOk())
            return;
        if (ChildRowsWait(item))
            SetItemHasChildren(item, pNode->HasChildren());
        else
            SyncChildren(item, *pNode);
    }

    template <class T> void expandNode(const OutlineNode<T>* pNode)
    {
        if (m_bRowsPending)
            KeepPendingExpansion(pNode ? pNode->Serial() : 0);
        else
            ExpandItem(rowOfNode(pNode));
    }

    // ---- row icons and looks ----
    // What a row shows besides its name: its icon, red for an item missing on
    // disk, the small grey font of a category.
    struct SRowLooks
    {
        wxBitmap icon;
        bool bMissing = false;
        bool bCategory = false;
    };
    // The looks of a row from its node (an OutlineNode of the view's tree).
    using RowLooksOf = std::function<SRowLooks(const void* pNode)>;
    // Every row takes its looks from now on, and again on refreshRowLooks.
    void setRowLooks(RowLooksOf fnLooks);
    void refreshRowLooks();
    void setRowIcon(const wxTreeItemId& item, const wxBitmap& icon);
    // The icon a row shows; an invalid bitmap for none.
    wxBitmap rowIcon(const wxTreeItemId& item) const;
    wxTreeItemId DoInsertItem(const wxTreeItemId& parent, size_t pos, const wxString& text, int image, int selImage,
                              wxTreeItemData* pData) override;

    // ---- the selection ----
    // The tree's own answer walks every row; this one is kept from the last
    // walk until the selection may have changed: a selection event, a row
    // deleted or collapsed, or a selecting call made here.
    size_t GetSelections(wxArrayTreeItemIds& selections) const override;
    void Unselect() override;
    void UnselectAll() override;
    void SelectItem(const wxTreeItemId& item, bool bSelect = true) override;
    void SelectChildren(const wxTreeItemId& parent) override;
    void Delete(const wxTreeItemId& item) override;
    void DeleteChildren(const wxTreeItemId& item) override;
    void DeleteAllItems() override;
    void Collapse(const wxTreeItemId& item) override;
    void SortChildren(const wxTreeItemId& item) override;

protected:
    bool TryBefore(wxEvent& event) override;

private:
    void ApplyRowLooks(const wxTreeItemId& item);
    void ApplyTextLooks(const wxTreeItemId& item, const SRowLooks& looks, bool bNewRow);
    int IconIndex(const wxBitmap& icon);
    void ApplyRowLooksBelow(const wxTreeItemId& parent);
    // One image-list entry per distinct picture; the bitmaps are kept so
    // their data stays the key.
    std::unordered_map<const void*, int> m_IconIndexes;
    std::vector<wxBitmap> m_Icons;
    RowLooksOf m_fnRowLooks;

public:

private:
    void OnMouseDown(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnItemActivated(wxTreeEvent& event);
    void OnItemMenu(wxTreeEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnGetToolTip(wxTreeEvent& event);
    void OnMotion(wxMouseEvent& event);
    void PopupMenuWithoutToolTip(wxMenu* pMenu);
    void OnBeginLabelEdit(wxTreeEvent& event);
    void OnEndLabelEdit(wxTreeEvent& event);
    // After a click: the delegate's rule decides which proposed rows stay.
    void ApplySelectionRule();
    // The delegate hears of the start once; the editor's keys are watched.
    void ReportEditStart();

    POutlineViewDelegate* m_pDelegate = nullptr;
    // The edit under way: its row, whether Escape was seen in its editor,
    // and whether its end has been reported.
    unsigned long long m_uEditedSerial = 0;
    bool m_bEditEscaped = false;
    bool m_bEditEnded = true;
    bool m_bEditStartReported = false;

    class NodeItem : public wxTreeItemData
    {
    public:
        NodeItem(POutlineView* pView, const void* pNode, unsigned long long uSerial);
        ~NodeItem() override;
        const void* node() const { return m_pNode; }
        unsigned long long serial() const { return m_uSerial; }
        // Its node's children have no rows yet: they come when it opens.
        bool childRowsWait() const { return m_bChildRowsWait; }
        void setChildRowsWait(bool bWait) { m_bChildRowsWait = bWait; }

    private:
        POutlineView* m_pView;
        const void* m_pNode;
        unsigned long long m_uSerial;
        bool m_bChildRowsWait = false;
    };
    bool ChildRowsWait(const wxTreeItemId& item) const;
    // Makes the rows an item's children wait for, if they do.
    void AddWaitingChildRows(const wxTreeItemId& item);

    const void* NodeAddressOf(const wxTreeItemId& item) const;
    wxTreeItemId SelectedItem() const;
    wxTreeItemId ItemAtRow(size_t row) const;
    void EditLater(unsigned long long uSerial);
    wxTreeItemId ItemOfSerial(unsigned long long uSerial) const;
    void Remember(const wxTreeItemId& item, unsigned long long uSerial) { m_Items[uSerial] = item; }
    void ExpandItem(const wxTreeItemId& item);
    void DeleteChildrenNotIn(const wxTreeItemId& parent, const std::unordered_set<unsigned long long>& keep);

    template <class T> void SyncChildren(const wxTreeItemId& parent, const OutlineNode<T>& node)
    {
        const auto children = node.Snapshot();
        std::unordered_set<unsigned long long> keep;
        for (const OutlineNode<T>* pChild : children)
            keep.insert(pChild->Serial());
        DeleteChildrenNotIn(parent, keep);
        wxTreeItemIdValue cookie;
        wxTreeItemId current = GetFirstChild(parent, cookie);
        for (size_t i = 0; i < children.size(); ++i)
        {
            const OutlineNode<T>* pChild = children[i];
            const wxTreeItemId existing = itemOfNode(pChild);
            if (existing.IsOk() && existing == current)
            {
                if (GetItemText(existing) != (*pChild)->name())
                    SetItemText(existing, (*pChild)->name());
                current = GetNextSibling(current);
                continue;
            }
            if (existing.IsOk())
                Delete(existing);
            AddRow(parent, i, *pChild);
        }
    }

    template <class T> void AddRow(const wxTreeItemId& parent, size_t index, const OutlineNode<T>& node)
    {
        auto* pItemData = new NodeItem(this, &node, node.Serial());
        const wxTreeItemId item = InsertItem(parent, index, node->name(), -1, -1, pItemData);
        Remember(item, node.Serial());
        if (m_bRowsWhenOpened)
        {
            pItemData->setChildRowsWait(true);
            if (node.HasChildren())
                SetItemHasChildren(item, true);
            return;
        }
        AddChildRows(item, node);
    }
    template <class T> void AddChildRows(const wxTreeItemId& item, const OutlineNode<T>& node)
    {
        size_t index = 0;
        for (const OutlineNode<T>* pChild : node.Snapshot())
            AddRow(item, index++, *pChild);
    }

    void ForgetSelection() { m_bSelectionKnown = false; }
    mutable wxArrayTreeItemIds m_Selection;
    mutable bool m_bSelectionKnown = false;

    std::unordered_map<unsigned long long, wxTreeItemId> m_Items;
    std::function<void()> m_fnReloadRoot;
    std::function<void(const wxTreeItemId&)> m_fnAddChildRows;
    bool m_bRowsWhenOpened = false;
    int m_iReloadCount = 0;

    void KeepPendingExpansion(unsigned long long uSerial);
    void FillPendingRows();
    bool m_bRowsPending = false;
    // In the order asked, each once.
    std::vector<unsigned long long> m_PendingExpansions;
    std::unordered_set<unsigned long long> m_PendingExpansionSet;
};
