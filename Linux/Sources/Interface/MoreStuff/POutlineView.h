#pragma once

#include "OutlineNode/OutlineNode.h"

#include <wx/treectrl.h>

#include <functional>
#include <unordered_map>
#include <unordered_set>

// An outline of the interface: a tree control that mirrors a tree of
// OutlineNodes. Every item carries its node; the nodes are the truth, and
// reloadItem brings one item's children in line with its node's.
class POutlineView : public wxTreeCtrl
{
public:
    POutlineView(wxWindow* pParent, bool bEditLabels);
    ~POutlineView() override;

    // The node of the hidden root item.
    template <class T> void setRootNode(const OutlineNode<T>* pRoot)
    {
        DeleteAllItems();
        Remember(AddRoot(wxEmptyString, -1, -1, new NodeItem(this, pRoot, pRoot->Serial())), pRoot->Serial());
        m_fnReloadRoot = [this, pRoot]() { reloadItem(pRoot); };
    }

    // A node just put into its parent gets its row (with its subtree) at its
    // place, when the parent has a row and the node has none yet. Appends
    // cost no walk over the siblings.
    template <class T> void nodeInserted(const OutlineNode<T>* pNode)
    {
        const OutlineNode<T>* pParent = pNode->Parent();
        const wxTreeItemId parent = itemOfNode(pParent);
        if (!parent.IsOk() || itemOfNode(pNode).IsOk())
            return;
        const size_t last = pParent->ChildCount() - 1;
        AddRow(parent, pParent->ChildAt(last) == pNode ? last : pParent->IndexOf(pNode), *pNode);
    }
    // The row of a node that leaves its tree goes with its subtree.
    template <class T> void nodeRemoved(const OutlineNode<T>* pNode)
    {
        const wxTreeItemId item = itemOfNode(pNode);
        if (item.IsOk())
            Delete(item);
    }

    // Brings the top level in line with the tree and repaints; the rows below
    // follow their nodes as they change.
    void reloadData();
    int reloadCount() const { return m_iReloadCount; }

    // The selected row: the one most recently added to the selection; null
    // when nothing is selected.
    // The node of the row-th row shown (rows inside collapsed rows do not
    // count), null past the end.
    template <class T> OutlineNode<T>* nodeAtRow(size_t row) const { return nodeOfItem<T>(ItemAtRow(row)); }
    template <class T> OutlineNode<T>* selectedNode() const { return nodeOfItem<T>(SelectedItem()); }
    // Selects the node's row alone and opens its label editor with the whole
    // text selected, once the current event has finished; an editor still
    // open is closed first.
    template <class T> void editNodeLater(const OutlineNode<T>* pNode)
    {
        if (pNode)
            EditLater(pNode->Serial());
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
        const wxTreeItemId item = itemOfNode(pNode);
        if (item.IsOk())
            SyncChildren(item, *pNode);
    }

    template <class T> void expandNode(const OutlineNode<T>* pNode) { ExpandItem(itemOfNode(pNode)); }

private:
    class NodeItem : public wxTreeItemData
    {
    public:
        NodeItem(POutlineView* pView, const void* pNode, unsigned long long uSerial);
        ~NodeItem() override;
        const void* node() const { return m_pNode; }
        unsigned long long serial() const { return m_uSerial; }

    private:
        POutlineView* m_pView;
        const void* m_pNode;
        unsigned long long m_uSerial;
    };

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
        const wxTreeItemId item = InsertItem(parent, index, node->name(), -1, -1, new NodeItem(this, &node, node.Serial()));
        Remember(item, node.Serial());
        for (const OutlineNode<T>* pChild : node.Snapshot())
            AddRow(item, GetChildrenCount(item, false), *pChild);
    }

    std::unordered_map<unsigned long long, wxTreeItemId> m_Items;
    std::function<void()> m_fnReloadRoot;
    int m_iReloadCount = 0;
};
