#pragma once

#include <wx/string.h>
#include <wx/treebase.h>

#include <vector>

class POutlineView;
class wxMenu;

// What an outline view asks of the one who feeds and answers for it. Every
// question has an answer that leaves the view to itself, so a delegate
// overrides only what it serves.
class POutlineViewDelegate
{
public:
    virtual ~POutlineViewDelegate() = default;

    // Mouse: the Ctrl state at each press, then after the view's own handling
    // whether it was a single click; a double click runs the view's double
    // action first.
    virtual void outlineViewMouseDownAndCommand(POutlineView&, bool) {}
    virtual void outlineViewSingleClick(POutlineView&, bool) {}
    virtual void outlineViewDoubleAction(POutlineView&) {}
    // The rows to keep selected of those a click proposed (in row order).
    virtual std::vector<wxTreeItemId> outlineViewSelectionIndexesForProposedSelection(
        POutlineView&, const std::vector<wxTreeItemId>& proposed)
    {
        return proposed;
    }

    // Keys.
    virtual void outlineViewOpenItem(POutlineView&, const wxTreeItemId&, bool) {}
    virtual void outlineViewDeleteItem(POutlineView&, const wxTreeItemId&) {}
    virtual bool keyDownHandled(POutlineView&, int, int) { return false; }

    // Context menus: the menu stays the delegate's.
    virtual void outlineViewBelongsToSelection(POutlineView&, const wxTreeItemId&) {}
    virtual bool outlineViewShouldSelectItem(POutlineView&, const wxTreeItemId&) { return true; }
    virtual wxMenu* outlineViewMenuForItem(POutlineView&, const wxTreeItemId&) { return nullptr; }
    virtual wxMenu* outlineViewMenuForEmptySpace(POutlineView&) { return nullptr; }

    virtual wxString outlineViewToolTipForCell(POutlineView&, const wxTreeItemId&) { return wxString(); }

    // In-place editing: each edit that starts ends in exactly one of the
    // three last calls.
    virtual bool outlineViewShouldEditTableColumn(POutlineView&, const wxTreeItemId&) { return false; }
    virtual void outlineViewDidEditColumn(POutlineView&, const wxTreeItemId&) {}
    virtual void outlineViewSetObjectValue(POutlineView&, const wxTreeItemId&, const wxString&) {}
    virtual void controlTextDidEndEditing(POutlineView&, const wxTreeItemId&, const wxString&) {}
    virtual void outlineViewDidAbortEditingAtColumn(POutlineView&, const wxTreeItemId&) {}
};
