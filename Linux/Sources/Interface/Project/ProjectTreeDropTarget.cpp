/*
 * Turns a drag over the project tree into a proposed place and a record of what was dropped, and
 * hands both to the controller. While the pointer moves, only the place and the own-drag flag are
 * known. On release the data is fetched first, then sorted by the format received, and the place
 * is worked out again from the release point by the same rules.
 */
#include "ProjectTreeDropTarget.h"

#include "POutlineView.h"
#include "ProjectController.h"

#include <unistd.h>

ProjectTreeDropTarget::ProjectTreeDropTarget(ProjectController& controller, POutlineView& view)
    : m_controller(controller),
      m_view(view),
      m_pComposite(new wxDataObjectComposite),
      m_pOwn(new wxCustomDataObject(OwnFormat())),
      m_pFiles(new wxFileDataObject),
      m_pText(new wxTextDataObject)
{
    // The composite owns the three objects and the drop target owns the composite, so the raw
    // pointers stay valid as long as this target and are not deleted here.
    m_pComposite->Add(m_pOwn, true);
    m_pComposite->Add(m_pFiles);
    m_pComposite->Add(m_pText);
    SetDataObject(m_pComposite);
}

wxDataFormat ProjectTreeDropTarget::OwnFormat() { return wxDataFormat("MyCustomOutlineViewPboardType"); }

wxString ProjectTreeDropTarget::OwnPayload(const POutlineView& view)
{
    // The view's address alone could also occur in another process, so the process id goes with
    // it.
    return wxString::Format("%ld:%p", static_cast<long>(getpid()), static_cast<const void*>(&view));
}

void ProjectTreeDropTarget::proposedDrop(const wxPoint& point, wxTreeItemId& item, int& iChildIndex) const
{
    const wxTreeItemId row = m_view.rowAtPoint(point);
    wxRect rect;
    if (!row.IsOk() || !m_view.GetBoundingRect(row, rect))
    {
        item = wxTreeItemId();
        // Counts only the root's direct children, which makes the index the place after the last
        // top-level row.
        iChildIndex = static_cast<int>(m_view.GetChildrenCount(m_view.GetRootItem(), false));
        return;
    }
    // The outer quarters of a row mean between rows, the middle means onto it. For a row 20 high
    // at y 100, 100 to 104 is above, 105 to 114 onto and 115 to 119 below.
    const int iQuarter = rect.height / 4;
    const bool bAbove = point.y < rect.y + iQuarter;
    const bool bBelow = point.y >= rect.y + rect.height - iQuarter;
    if (!bAbove && !bBelow)
    {
        item = row;
        iChildIndex = -1;
        return;
    }
    const wxTreeItemId parent = m_view.GetItemParent(row);
    int iIndex = 0;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = m_view.GetFirstChild(parent, cookie); child.IsOk() && child != row;
         child = m_view.GetNextChild(parent, cookie))
        ++iIndex;
    item = parent == m_view.GetRootItem() ? wxTreeItemId() : parent;
    // For the third child iIndex is 2: its upper quarter gives 2, its lower quarter 3.
    iChildIndex = bBelow ? iIndex + 1 : iIndex;
}

wxDragResult ProjectTreeDropTarget::OnEnter(wxCoord x, wxCoord y, wxDragResult def) { return OnDragOver(x, y, def); }

wxDragResult ProjectTreeDropTarget::OnDragOver(wxCoord x, wxCoord y, wxDragResult def)
{
    if (def == wxDragNone || def == wxDragError || def == wxDragCancel)
        return wxDragNone;
    wxTreeItemId item;
    int iChildIndex = -1;
    proposedDrop(wxPoint(x, y), item, iChildIndex);
    return m_controller.outlineViewValidateDrop(m_view, m_bOwnDragRunning, item, iChildIndex);
}

wxDragResult ProjectTreeDropTarget::OnData(wxCoord x, wxCoord y, wxDragResult def)
{
    // GetData fills the composite, and takeDrop relies on that for both the received format and
    // the contents.
    if (!GetData())
        return wxDragNone;
    return takeDrop(wxPoint(x, y)) ? def : wxDragNone;
}

bool ProjectTreeDropTarget::takeDrop(const wxPoint& point)
{
    ProjectController::SDrop drop;
    const wxDataFormat format = m_pComposite->GetReceivedFormat();
    if (format == OwnFormat())
    {
        const wxString payload = wxString::FromUTF8(static_cast<const char*>(m_pOwn->GetData()), m_pOwn->GetSize());
        drop.bInternal = payload == OwnPayload(m_view);
        // A payload from another tree or process is handled as a text drop.
        drop.bTextOnly = !drop.bInternal;
    }
    else if (format == wxDF_FILENAME)
    {
        // The names as they are on disk: a name that is not UTF-8 keeps its bytes.
        for (const wxString& name : m_pFiles->GetFilenames())
        {
            const std::string bytes(name.fn_str());
            if (!bytes.empty())
                drop.files.push_back(bytes);
        }
    }
    else
        drop.bTextOnly = true;
    wxTreeItemId item;
    int iChildIndex = -1;
    proposedDrop(point, item, iChildIndex);
    return m_controller.outlineViewAcceptDrop(m_view, drop, item, iChildIndex);
}
