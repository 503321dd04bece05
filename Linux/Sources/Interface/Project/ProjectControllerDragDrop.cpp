// Rows of the project tree dragged onto its folders and projects, and files
// and folders dropped onto it from outside. The core does the moving and
// copying; the panel decides only where a drop may land and what it carries.
#include "ProjectController.h"

#include "OutlineSelection.h"
#include "ProjectBinder.h"
#include "ProjectTreeDropTarget.h"

#include <wx/thread.h>

#include <algorithm>

namespace
{
// What the core takes as a drop on empty space: into the window's internal project.
constexpr int kEmptySpaceItemId = -1;
const ENodeType kEmptySpaceType = static_cast<ENodeType>(7);
} // namespace

void ProjectController::initDragDrop()
{
    if (!m_pProjectOutlineView)
        return;
    // SetDropTarget hands the target over to the window, which deletes it. The drag handler keeps
    // the plain pointer, so the target must not be replaced while that handler is bound.
    auto* pTarget = new ProjectTreeDropTarget(*this, *m_pProjectOutlineView);
    m_pProjectOutlineView->SetDropTarget(pTarget);
    POutlineView* pView = m_pProjectOutlineView;
    pView->Bind(wxEVT_TREE_BEGIN_DRAG, [this, pView, pTarget](wxTreeEvent& event) {
        wxArrayTreeItemIds selected;
        pView->GetSelections(selected);
        std::vector<wxTreeItemId> items(selected.begin(), selected.end());
        // A drag that starts on an unselected row carries just that row: with A and B selected,
        // dragging C moves only C, while dragging A takes both.
        if (std::find(items.begin(), items.end(), event.GetItem()) == items.end())
            items = {event.GetItem()};
        wxString path;
        // The event is not allowed at any point, so wxTreeCtrl's built-in drag stays off and the
        // wxDropSource below runs the drag instead.
        if (!outlineViewWriteItems(*pView, items, path))
            return;
        // The drag offers two formats: the panel's own, marked as preferred, and the path as plain
        // text for targets that do not know it. The composite owns both objects, so deleting it
        // frees them.
        auto* pData = new wxDataObjectComposite;
        auto* pOwn = new wxCustomDataObject(ProjectTreeDropTarget::OwnFormat());
        const wxScopedCharBuffer payload = ProjectTreeDropTarget::OwnPayload(*pView).utf8_str();
        pOwn->SetData(payload.length(), payload.data());
        pData->Add(pOwn, true);
        pData->Add(new wxTextDataObject(path));
        wxDropSource source(*pData, pView);
        // DoDragDrop returns only when the drag is over, so the flag is set for exactly that time.
        // The source does not own pData, hence the delete after it.
        pTarget->setOwnDragRunning(true);
        source.DoDragDrop(wxDrag_AllowMove);
        pTarget->setOwnDragRunning(false);
        delete pData;
    });
}

bool ProjectController::outlineViewWriteItems(POutlineView& view, const std::vector<wxTreeItemId>& items,
                                              wxString& path)
{
    if (&view != m_pProjectOutlineView || items.empty())
        return false;
    // Each entry holds a serial number and the shared record, not a pointer to the row, so a
    // dragged item's id and type can still be read if its row has gone.
    auto pRows = std::make_shared<std::vector<SDraggedRow>>();
    for (const wxTreeItemId& item : items)
        if (const ProjectTreeNode* pRow = view.nodeOfItem<ProjectNodeData>(item))
            pRows->push_back({pRow->Serial(), pRow->Record()});
    // The list is stored before the checks below, so a refused drag also replaces the previous
    // one.
    m_pProjectDraggedNodes = pRows;
    if (pRows->empty())
        return false;
    // Only the last row decides: a drag must end on an image, a file or a folder.
    const ProjectNodeData& last = *pRows->back().pRecord;
    if (!last.isImage() && !last.isFile() && !last.isFolder())
        return false;
    // Only the last row's path goes out as text; the full set travels through
    // m_pProjectDraggedNodes.
    path = last.filename();
    return true;
}

wxDragResult ProjectController::outlineViewValidateDrop(POutlineView& view, bool bFromThisTree,
                                                        const wxTreeItemId& item, int iChildIndex)
{
    if (&view != m_pProjectOutlineView)
        return wxDragNone;
    const ProjectTreeNode* pTarget = item.IsOk() ? view.nodeOfItem<ProjectNodeData>(item) : nullptr;
    // No row under the pointer means empty space, for which the root node stands in.
    if (!pTarget)
        pTarget = m_pProjectRootTreeNode.get();
    // With -1 the drop is onto the row itself, which must then be a container. Any other index
    // lets a file row pass, and outlineViewAcceptDrop puts the drop into that row's parent.
    if (iChildIndex == -1 && !(*pTarget)->isContainer())
        return wxDragNone;
    if (!bFromThisTree || pTarget == m_pProjectRootTreeNode.get())
        return wxDragCopy;
    // Not onto a dragged row, nor anywhere below one.
    const auto pDragged = m_pProjectDraggedNodes;
    // Walks from the target up to the root and compares serials. With folder F dragged over its
    // subfolder G, G does not match but its parent F does, so the drop is refused; otherwise a
    // folder could end up inside itself.
    if (pDragged)
        for (const ProjectTreeNode* pNode = pTarget; pNode; pNode = pNode->Parent())
            for (const SDraggedRow& row : *pDragged)
                if (row.uSerial == pNode->Serial())
                    return wxDragNone;
    return wxDragCopy;
}

bool ProjectController::outlineViewAcceptDrop(POutlineView& view, const SDrop& drop, const wxTreeItemId& item,
                                              int iChildIndex)
{
    wxASSERT(wxIsMainThread());
    if (&view != m_pProjectOutlineView)
        return false;
    // Taken before the core is called and the view reloaded, and put back at the very end, once
    // the rows exist again.
    const std::vector<unsigned long long> remembered = selectedItems(view);
    const ProjectTreeNode* pTarget = item.IsOk() ? view.nodeOfItem<ProjectNodeData>(item) : nullptr;
    if (!pTarget)
        pTarget = m_pProjectRootTreeNode.get();
    // A drop beside a file goes into the folder or project that holds it; a drop straight onto the
    // file is refused.
    if (!(*pTarget)->isContainer() && pTarget != m_pProjectRootTreeNode.get())
    {
        if (iChildIndex == -1 || !pTarget->Parent())
            return false;
        pTarget = pTarget->Parent();
    }
    int iTargetId = (*pTarget)->itemId();
    ENodeType eTargetType = (*pTarget)->nodeType();
    // Empty space and the "Non-Project Files" header both stand for the
    // window's internal project.
    if (pTarget == m_pProjectRootTreeNode.get() ||
        ((*pTarget)->isHeaderNode() && (*pTarget)->headerType() == kNonProjectFilesHeader))
    {
        iTargetId = kEmptySpaceItemId;
        eTargetType = kEmptySpaceType;
    }
    // The core may change the tree during the calls below, so the target is remembered by serial
    // and pTarget is not used after this.
    const unsigned long long uTarget = pTarget->Serial();
    if (drop.bInternal)
    {
        std::vector<std::pair<int, ENodeType>> rows;
        if (const auto pDragged = m_pProjectDraggedNodes)
            for (const SDraggedRow& row : *pDragged)
                rows.emplace_back(row.pRecord->itemId(), row.pRecord->nodeType());
        ProjectBinder::GetThis()->OnInternalDragDrop(rows, iTargetId, eTargetType);
    }
    else
    {
        // A text-only drop passes an empty list; the core is still called.
        std::vector<std::string> files = drop.bTextOnly ? std::vector<std::string>() : drop.files;
        ProjectBinder::GetThis()->OnExternalDragDrop(files, iTargetId, eTargetType);
    }
    view.reloadData();
    // The target is looked up afresh because it may be gone. It is opened only if it now has
    // children and is not the root item, so the user sees what was dropped.
    const wxTreeItemId target = view.itemOfSerial(uTarget);
    if (target.IsOk() && target != view.GetRootItem() && view.ItemHasChildren(target))
        view.Expand(target);
    setSelectedItems(view, remembered);
    return true;
}
