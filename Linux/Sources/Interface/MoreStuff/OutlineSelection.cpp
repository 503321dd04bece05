/*
 * Maps each row the view reports as selected to its serial, leaving out 0, which means no node.
 * Putting a selection back clears the old one first, then adds each row still found.
 */
#include "OutlineSelection.h"

#include "POutlineView.h"

std::vector<unsigned long long> selectedItems(const POutlineView& tree)
{
    wxArrayTreeItemIds selected;
    tree.GetSelections(selected);
    std::vector<unsigned long long> items;
    for (wxTreeItemId item : selected)
        if (const unsigned long long uSerial = tree.serialOfItem(item))
            items.push_back(uSerial);
    return items;
}

void setSelectedItems(POutlineView& tree, const std::vector<unsigned long long>& items)
{
    tree.UnselectAll();
    for (const unsigned long long uSerial : items)
    {
        const wxTreeItemId item = tree.itemOfSerial(uSerial);
        if (item.IsOk())
            tree.SelectItem(item);
    }
}
