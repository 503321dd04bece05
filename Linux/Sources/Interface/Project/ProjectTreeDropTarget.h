#pragma once

#include <wx/dnd.h>
#include <wx/treebase.h>

class POutlineView;
class ProjectController;

// The project tree's drop target. It takes, in this order of preference, the
// tree's own drag, file names and plain text, and leaves the decisions to the
// controller. A drop is the tree's own when it carries this tree's payload.
class ProjectTreeDropTarget : public wxDropTarget
{
public:
    ProjectTreeDropTarget(ProjectController& controller, POutlineView& view);

    // The private format of the tree's drags and the payload naming this
    // process and this tree.
    static wxDataFormat OwnFormat();
    static wxString OwnPayload(const POutlineView& view);

    // While the tree's own drag runs, the pointer carries it.
    void setOwnDragRunning(bool bRunning) { m_bOwnDragRunning = bRunning; }

    // Where a point proposes to drop: onto a row (child index -1), between
    // rows (the parent, whose child index the drop would take), or below the
    // rows onto the root (a null item).
    void proposedDrop(const wxPoint& point, wxTreeItemId& item, int& iChildIndex) const;

    // The drop of the data the target holds at a point; false when refused.
    bool takeDrop(const wxPoint& point);

    wxDragResult OnEnter(wxCoord x, wxCoord y, wxDragResult def) override;
    wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult def) override;
    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult def) override;

private:
    ProjectController& m_controller;
    POutlineView& m_view;
    wxDataObjectComposite* m_pComposite;
    wxCustomDataObject* m_pOwn;
    wxFileDataObject* m_pFiles;
    wxTextDataObject* m_pText;
    bool m_bOwnDragRunning = false;
};
