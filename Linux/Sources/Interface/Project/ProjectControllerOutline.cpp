// The controller's answers to its four outline views: clicks, keys,
// selections, tool tips and the double-click actions.
#include "ProjectController.h"

#include "EditorBinder.h"
#include "InterfaceBinder.h"
#include "ProjectBinder.h"
#include "ReferenceBinder.h"

#include <wx/thread.h>

using ProjectTreeNode = ProjectController::ProjectTreeNode;

// Wires the controller to its views. The view pointers must be set before this call, since a view
// that is still null is skipped here and gets no delegate later.
void ProjectController::initOutlineViews()
{
    for (POutlineView* pView :
         {m_pProjectOutlineView, m_pFileTypeOutlineView, m_pOpenFilesOutlineView, m_pBookmarksOutlineView})
        if (pView)
            pView->setDelegate(this);
    // Comes after the views are known, because the menu checks are also bound to the project tree.
    BuildMenus();
    initDragDrop();
    ConnectBottomBar();
}

// The file type view is refused because its rows carry FileTypeNodeData, which must not be read as
// project nodes.
ProjectTreeNode* ProjectController::ProjectNodeOf(const POutlineView& view, const wxTreeItemId& item) const
{
    if (&view != m_pProjectOutlineView && &view != m_pOpenFilesOutlineView && &view != m_pBookmarksOutlineView)
        return nullptr;
    return view.nodeOfItem<ProjectNodeData>(item);
}

// Remembers whether Ctrl was held at the last mouse press. The selection method below reads this
// flag, so the view has to report the press before it proposes a selection.
void ProjectController::outlineViewMouseDownAndCommand(POutlineView&, bool bCommand) { m_bIsCommandPressed = bCommand; }

// Several rows are selected only one Ctrl-click at a time.
std::vector<wxTreeItemId> ProjectController::outlineViewSelectionIndexesForProposedSelection(
    POutlineView&, const std::vector<wxTreeItemId>& proposed)
{
    // The test for an empty proposal also protects front() below, which needs at least one
    // element.
    if (proposed.empty() || m_bIsCommandPressed)
        return proposed;
    // Without Ctrl a proposal of three rows shrinks to its first one.
    return {proposed.front()};
}

// A single click only selects; a double click shows the file or goes to the
// bookmark.
void ProjectController::outlineViewSingleClick(POutlineView& view, bool bSingle)
{
    wxASSERT(wxIsMainThread());
    if (bSingle)
        return;
    if (&view == m_pBookmarksOutlineView)
    {
        // Uses the selected bookmark; a negative index means that no bookmark row is selected, and
        // then nothing happens.
        const int iBookmark = bookmarkSelected();
        if (iBookmark >= 0)
            ReferenceBinder::GetThis()->GoToBookmark(iBookmark);
        return;
    }
    const int iFileId = fileSelected(&view);
    if (iFileId >= 0)
        ProjectBinder::GetThis()->OnShowFile(m_iInterfaceId, iFileId, true, true);
}

void ProjectController::outlineViewDoubleAction(POutlineView& view)
{
    if (&view == m_pProjectOutlineView)
        projectAreaDoubleClick();
    else if (&view == m_pFileTypeOutlineView)
        fileTypesAreaDoubleClick();
    else if (&view == m_pOpenFilesOutlineView)
        openFilesAreaDoubleClick();
    else if (&view == m_pBookmarksOutlineView)
        bookmarksAreaDoubleClick();
}

// An invalid item is ignored, so callers can pass the result of itemOfNode without testing it.
void ProjectController::ToggleRow(POutlineView* pView, const wxTreeItemId& item)
{
    if (!pView || !item.IsOk())
        return;
    if (pView->IsExpanded(item))
        pView->Collapse(item);
    else
        pView->Expand(item);
}

void ProjectController::projectAreaDoubleClick()
{
    const ProjectTreeNode* pRow = containerNodeInProjectSelected();
    if (pRow && (*pRow)->isHeaderNode() && (*pRow)->headerType() == kBookmarksHeader)
    {
        // Opens the bookmark list and returns, so that the header is not folded as well.
        InterfaceBinder::GetThis()->ViewBookmarkListClick();
        return;
    }
    if (pRow)
        ToggleRow(m_pProjectOutlineView, m_pProjectOutlineView->itemOfNode(pRow));
}

void ProjectController::fileTypesAreaDoubleClick()
{
    if (const FileTypeTreeNode* pRow = containerNodeInFileTypeSelected())
        ToggleRow(m_pFileTypeOutlineView, m_pFileTypeOutlineView->itemOfNode(pRow));
}

void ProjectController::openFilesAreaDoubleClick()
{
    if (const ProjectTreeNode* pRow = containerNodeInOpenFilesSelected())
        ToggleRow(m_pOpenFilesOutlineView, m_pOpenFilesOutlineView->itemOfNode(pRow));
}

// The bookmarks header asks for the bookmarks window instead of folding.
void ProjectController::bookmarksAreaDoubleClick()
{
    const ProjectTreeNode* pRow = containerNodeInBookmarksSelected();
    if (!pRow)
        return;
    if ((*pRow)->isHeaderNode() && (*pRow)->headerType() == kBookmarksHeader)
        InterfaceBinder::GetThis()->ViewBookmarkListClick();
    else
        ToggleRow(m_pBookmarksOutlineView, m_pBookmarksOutlineView->itemOfNode(pRow));
}

void ProjectController::outlineViewOpenItem(POutlineView& view, const wxTreeItemId& item, bool bFocus)
{
    wxASSERT(wxIsMainThread());
    // Handled first and on its own, because this view's rows have another node type than the other
    // three.
    if (&view == m_pFileTypeOutlineView)
    {
        const FileTypeTreeNode* pRow = view.nodeOfItem<FileTypeNodeData>(item);
        if (pRow && (*pRow)->isFile())
            ProjectBinder::GetThis()->OnShowFile(m_iInterfaceId, (*pRow)->itemId(), bFocus, true);
        return;
    }
    const ProjectTreeNode* pRow = ProjectNodeOf(view, item);
    if (!pRow)
        return;
    if (&view != m_pBookmarksOutlineView)
    {
        if ((*pRow)->isFile())
            ProjectBinder::GetThis()->OnShowFile(m_iInterfaceId, (*pRow)->itemId(), bFocus, true);
        return;
    }
    if (!(*pRow)->isBookmark())
        return;
    // GoToBookmark takes the index of the selected bookmark rather than the item, so this path
    // relies on the item being the selected row.
    if (bFocus)
    {
        ReferenceBinder::GetThis()->GoToBookmark(bookmarkSelected());
        return;
    }
    // The file is shown first, since only a file open in this interface yields the editor id that
    // the highlight needs. The false keeps the focus where it is.
    ProjectBinder::GetThis()->OnShowFile(m_iInterfaceId, (*pRow)->itemId(), false, true);
    int iEditorId = -1;
    if (ProjectBinder::GetThis()->IsFileOpenedInInterface(m_iInterfaceId, (*pRow)->itemId(), iEditorId))
        EditorBinder::GetThis()->HighlightLineNotFocus(iEditorId, (*pRow)->line());
}

void ProjectController::outlineViewDeleteItem(POutlineView& view, const wxTreeItemId& item)
{
    if (&view != m_pBookmarksOutlineView)
        return;
    const ProjectTreeNode* pRow = ProjectNodeOf(view, item);
    // The item only proves that the row is a bookmark; the index to delete comes from the
    // selection, so both must mean the same row.
    if (pRow && (*pRow)->isBookmark())
        ReferenceBinder::GetThis()->DeleteBookmark(bookmarkSelected());
}

namespace
{
// Rows of one kind go together in a selection; headers and bookmarks with none.
int KindOf(const ProjectNodeData& record)
{
    if (record.isFile())
        return 1;
    if (record.isFolder())
        return 2;
    if (record.isProject())
        return 3;
    // Zero marks a row without a kind, and the caller never reselects on it.
    return 0;
}
} // namespace

// Before a row's menu: of a multiple selection only the rows of the clicked
// row's kind stay.
void ProjectController::outlineViewBelongsToSelection(POutlineView& view, const wxTreeItemId& item)
{
    if (&view != m_pProjectOutlineView)
        return;
    wxArrayTreeItemIds selected;
    // A single selected row is left as it is.
    if (view.GetSelections(selected) < 2)
        return;
    const ProjectTreeNode* pClicked = view.nodeOfItem<ProjectNodeData>(item);
    const int iKind = pClicked ? KindOf(*pClicked->Record()) : 0;
    // The selection was copied into the array beforehand, so clearing it here loses nothing the
    // loop needs.
    view.UnselectAll();
    for (wxTreeItemId row : selected)
    {
        const ProjectTreeNode* pRow = view.nodeOfItem<ProjectNodeData>(row);
        // With files A and B and folder C selected, a click on A gives kind 1, so A and B are
        // selected again and C is dropped. A click on a header gives 0 and leaves nothing
        // selected.
        if (iKind != 0 && pRow && KindOf(*pRow->Record()) == iKind)
            view.SelectItem(row);
    }
}

wxString ProjectController::outlineViewToolTipForCell(POutlineView& view, const wxTreeItemId& item)
{
    if (&view == m_pFileTypeOutlineView)
    {
        const FileTypeTreeNode* pRow = view.nodeOfItem<FileTypeNodeData>(item);
        return pRow ? (*pRow)->filename() : wxString();
    }
    const ProjectTreeNode* pRow = ProjectNodeOf(view, item);
    if (!pRow || (*pRow)->isHeaderNode())
        return wxString();
    // A bookmark shows its comment; the other rows show their file name, and headers have already
    // returned an empty tip.
    return (*pRow)->isBookmark() ? (*pRow)->comment() : (*pRow)->filename();
}
