// The bookmarks view, the selected nodes the core asks for, the switch
// between the four views and the repaired references.
#include "CoreText.h"
#include "ImageByName.h"
#include "InterfaceBinder.h"
#include "ProjectBinder.h"
#include "ProjectController.h"
#include "ReferenceBinder.h"
#include "SBookmarkLocation.h"

#include <wx/anybutton.h>
#include <wx/thread.h>
#include <wx/tglbtn.h>

#include <list>

namespace
{
using ProjectTreeNode = ProjectController::ProjectTreeNode;

// The search runs from the end, so only the last part is kept: "/site/css/main.css" gives
// "main.css". A path with no slash comes back whole, and one that ends in a slash gives an empty
// string.
wxString BareName(const wxString& path)
{
    const int iSlash = path.Find('/', true);
    return iSlash == wxNOT_FOUND ? path : path.Mid(static_cast<size_t>(iSlash) + 1);
}

// iLine is printed as given, so callers pass the number the user should see, counted from 1:
// ("main.css", 12) gives "main.css: 12".
wxString BookmarkName(const wxString& bareName, int iLine) { return wxString::Format("%s: %d", bareName, iLine); }

std::string CoreFileName(int iFileId, bool bFullPath)
{
    // The name stays empty when there is no ProjectBinder, so callers get an empty string and not
    // an error.
    std::string name;
    if (ProjectBinder::HasInstance())
    {
        if (bFullPath)
            ProjectBinder::GetThis()->GetFileName(iFileId, name);
        else
            ProjectBinder::GetThis()->GetFileNameAlt(iFileId, name);
    }
    return name;
}

// The button of a view: on or off, with its picture.
void SetViewButton(wxAnyButton* pButton, const std::string& image, bool bOn)
{
    // A button may be null, and ShowTree passes its four without testing them, so the test has to
    // be here.
    if (!pButton)
        return;
    // The picture name is built from the stem: "folder" becomes "folder_selected_34" when on and
    // "folder_34" when off. A new view therefore needs both pictures.
    pButton->SetBitmap(ImageByName(bOn ? image + "_selected_34" : image + "_34"));
    // Only a toggle button has a value to set, so other kinds of wxAnyButton change their picture
    // alone. SetValue sends no wxEVT_TOGGLEBUTTON, so this cannot set off the click handler bound
    // in connectViewButtons.
    if (auto* pToggle = dynamic_cast<wxToggleButton*>(pButton))
        pToggle->SetValue(bOn);
}

} // namespace

// ---- bookmark rows --------------------------------------------------------------------

std::shared_ptr<ProjectNodeData> ProjectController::BookmarkRecord(int iFileId, int iLine,
                                                                   const std::string& comment) const
{
    // Two forms of the name are fetched: the full one is stored as the row's filename, the
    // alternative one goes only into the label.
    const wxString path = CoreText(CoreFileName(iFileId, true));
    // The core counts lines from 0, the rows from 1. A bookmark with iLine 11 is labelled ": 12"
    // and its record holds 12, so code that reads line() back from a row must not add 1 again.
    auto pData = ProjectNodeData::nodeDataWithName(BookmarkName(CoreText(CoreFileName(iFileId, false)), iLine + 1));
    pData->setIsBookmark(true);
    pData->setFilename(path);
    pData->setItemId(iFileId);
    pData->setLine(iLine + 1);
    pData->setComment(CoreText(comment));
    return pData;
}

// Rebuilds the rows from the core's full list instead of comparing old and new. Rows are appended
// in list order, which matters because the other bookmark methods address a row by its index below
// the header.
void ProjectController::updateBookmarksList()
{
    wxASSERT(wxIsMainThread());
    std::list<SBookmarkLocation> locations;
    // Without a ReferenceBinder the list stays empty. Rows shown earlier are then still removed
    // below, and the header is offered for removal at the end.
    if (ReferenceBinder::HasInstance())
        ReferenceBinder::GetThis()->GetBookmarkList(locations);
    ProjectTreeNode* pHeader = BookmarksHeader();
    if (!pHeader)
    {
        // With no header and nothing to list there is nothing to clear or draw, so no header is
        // made just to be taken away again.
        if (locations.empty())
            return;
        pHeader = addBookmarksNode();
    }
    // The loop goes over Snapshot() because RemoveRow changes the header's children while it runs.
    for (ProjectTreeNode* pRow : pHeader->Snapshot())
        RemoveRow(m_pBookmarksOutlineView, pRow);
    for (const SBookmarkLocation& location : locations)
    {
        // An entry may carry no bookmark. This has to be tested before iLine and sComment are read
        // through the pointer.
        if (!location.pBookmark)
            continue;
        auto pData = BookmarkRecord(location.iFileID, location.pBookmark->iLine, location.pBookmark->sComment);
        // The modified, reference and link flags are passed as false here, since they are not
        // taken from the location. addBookmark and updateBookmarkImage are the calls that pass
        // real values for them.
        pData->setImage(iconForPath(pData->filename(), false, false, false, false, false, true));
        AppendRow(m_pBookmarksOutlineView, pHeader, ProjectTreeNode::Make(pData));
    }
    Reload(m_pBookmarksOutlineView);
    // This comes last, once the new rows are in, because only then is it known whether the header
    // still has anything below it. It covers an empty list and one whose entries were all skipped.
    removeBookmarksNodeIfEmpty();
}

// Makes the header for the first bookmark and appends the new row after the existing ones, so
// their indexes do not change.
void ProjectController::addBookmark(const SAddBookmark& bookmark)
{
    wxASSERT(wxIsMainThread());
    ProjectTreeNode* pHeader = BookmarksHeader();
    if (!pHeader)
        pHeader = addBookmarksNode();
    auto pData = BookmarkRecord(bookmark.iFileID, bookmark.iLine, bookmark.sComment);
    pData->setImage(iconForPath(pData->filename(), bookmark.bModified, false, bookmark.bReference, bookmark.bLink,
                                false, true));
    AppendRow(m_pBookmarksOutlineView, pHeader, ProjectTreeNode::Make(pData));
    Reload(m_pBookmarksOutlineView);
    // The header is opened so that the new row can be seen even if the header was made just now or
    // had been closed.
    Expand(m_pBookmarksOutlineView, pHeader);
}

// iRow is the index among the header's children, not a visible row of the view. With three
// bookmarks 0 to 2 are accepted; other values, or a missing header, do nothing. Rows below the
// deleted one move up by one index.
void ProjectController::deleteBookmark(int iRow)
{
    wxASSERT(wxIsMainThread());
    ProjectTreeNode* pHeader = BookmarksHeader();
    if (!pHeader || iRow < 0 || static_cast<size_t>(iRow) >= pHeader->ChildCount())
        return;
    RemoveRow(m_pBookmarksOutlineView, pHeader->ChildAt(static_cast<size_t>(iRow)));
    Reload(m_pBookmarksOutlineView);
    // Deleting the last bookmark leaves a bare header, which is removed too. A later addBookmark
    // makes a new one.
    removeBookmarksNodeIfEmpty();
}

// Changes the record in place, so the row keeps its index and its node. An index out of range is
// ignored.
void ProjectController::updateBookmark(const SUpdateBookmark& bookmark)
{
    wxASSERT(wxIsMainThread());
    ProjectTreeNode* pHeader = BookmarksHeader();
    if (!pHeader || bookmark.iIndex < 0 || static_cast<size_t>(bookmark.iIndex) >= pHeader->ChildCount())
        return;
    ProjectNodeData& row = *pHeader->ChildAt(static_cast<size_t>(bookmark.iIndex))->Record();
    const auto pFresh = BookmarkRecord(bookmark.iFileID, bookmark.iLine, bookmark.sComment);
    row.setName(pFresh->name());
    row.setFilename(pFresh->filename());
    row.setLine(pFresh->line());
    row.setComment(pFresh->comment());
    Reload(m_pBookmarksOutlineView);
    // The view is called directly here, so it has to be tested for null first.
    if (m_pBookmarksOutlineView)
        m_pBookmarksOutlineView->reloadItem(pHeader);
}

// One new path is applied to several bookmark rows, given by their indexes below the header. Line,
// comment and picture are left alone.
void ProjectController::updateBookmarkFileName(const SUpdateBookmarkFileName& rename)
{
    wxASSERT(wxIsMainThread());
    ProjectTreeNode* pHeader = BookmarksHeader();
    if (!pHeader)
        return;
    const wxString path = CoreText(rename.sName);
    const wxString bareName = BareName(path);
    for (const int iIndex : rename.lIndexes)
    {
        // A bad index is skipped on its own, and the remaining ones are still renamed.
        if (iIndex < 0 || static_cast<size_t>(iIndex) >= pHeader->ChildCount())
            continue;
        ProjectNodeData& row = *pHeader->ChildAt(static_cast<size_t>(iIndex))->Record();
        row.setName(BookmarkName(bareName, row.line()));
        row.setFilename(path);
    }
    Reload(m_pBookmarksOutlineView);
    if (m_pBookmarksOutlineView)
        m_pBookmarksOutlineView->reloadItem(pHeader);
}

void ProjectController::updateBookmarkImage(const SUpdateBookmarkImage& image)
{
    wxASSERT(wxIsMainThread());
    ProjectTreeNode* pHeader = BookmarksHeader();
    if (!pHeader)
        return;
    // The picture is made once, before the loop, because the listed rows share the same name and
    // flags.
    const wxBitmap icon =
        iconForPath(CoreText(image.sName), image.bModified, false, image.bReference, image.bLink, false, true);
    for (const int iIndex : image.lIndexes)
        if (iIndex >= 0 && static_cast<size_t>(iIndex) < pHeader->ChildCount())
            (*pHeader->ChildAt(static_cast<size_t>(iIndex)))->setImage(icon);
    Reload(m_pBookmarksOutlineView);
    RefreshLooks(m_pBookmarksOutlineView);
}

// Moves an existing selection from one bookmark to another; it never starts one. If nothing or the
// header itself is selected, the view is left as it is.
void ProjectController::selectBookmark(int iRow)
{
    wxASSERT(wxIsMainThread());
    ProjectTreeNode* pHeader = BookmarksHeader();
    if (!pHeader || !m_pBookmarksOutlineView || iRow < 0 || static_cast<size_t>(iRow) >= pHeader->ChildCount())
        return;
    const ProjectTreeNode* pSelected = m_pBookmarksOutlineView->selectedNode<ProjectNodeData>();
    // The selected row must hang directly below the header, which rules out the header itself.
    if (!pSelected || pSelected->Parent() != pHeader)
        return;
    SelectAlone(m_pBookmarksOutlineView, pHeader->ChildAt(static_cast<size_t>(iRow)));
}

// ---- selected nodes for the core -------------------------------------------------------

SSelectedTreeNode ProjectController::SelectedEntry(const ProjectTreeNode* pRow) const
{
    // The fields start with the struct's own defaults. A header other than the non-project files
    // one, or a bookmark, returns them unchanged.
    SSelectedTreeNode entry;
    const ProjectNodeData& row = *pRow->Record();
    if (row.isHeaderNode() && row.headerType() == kNonProjectFilesHeader)
    {
        // The internal project has no project row of its own, so this header reports that
        // project's id. Its item id and type are left at their defaults.
        entry.iProjectId = m_iInternalProjectId;
        entry.sName = row.name().utf8_string();
    }
    else if (!row.isHeaderNode() && !row.isBookmark())
    {
        entry.iItemId = row.itemId();
        // The search starts at the row itself, so for a project row this is its own id.
        entry.iProjectId = projectContainingNode(pRow);
        entry.sName = row.name().utf8_string();
        entry.eType = row.nodeType();
    }
    return entry;
}

void ProjectController::getCurrentSelectedTreeNode(SSelectedTreeNode& node)
{
    wxASSERT(wxIsMainThread());
    const ProjectTreeNode* pRow =
        m_pProjectOutlineView ? m_pProjectOutlineView->selectedNode<ProjectNodeData>() : nullptr;
    // With no view or no selection both ids are set to -1 and the name is emptied, while eType
    // keeps what the caller put there.
    if (!pRow)
    {
        node.iItemId = -1;
        node.iProjectId = -1;
        node.sName.clear();
        return;
    }
    const SSelectedTreeNode entry = SelectedEntry(pRow);
    // The assignment below overwrites the whole struct, so the caller's type is saved first and
    // put back for rows that have none to report.
    const ENodeType eKeep = node.eType;
    node = entry;
    // Only a project, folder or file says its type.
    if ((*pRow)->isHeaderNode() || (*pRow)->isBookmark())
        node.eType = eKeep;
}

void ProjectController::getCurrentSelectedTreeNodes(std::vector<SSelectedTreeNode>& nodes)
{
    wxASSERT(wxIsMainThread());
    // The caller's vector is replaced, not added to. It ends up with one entry per selected row,
    // so a selected header of another kind still takes a place, with default fields.
    nodes.clear();
    for (const ProjectTreeNode* pRow : projectSelectedNodes())
        nodes.push_back(SelectedEntry(pRow));
}

// ---- the four views ------------------------------------------------------------------

void ProjectController::ShowTree(int iArea)
{
    // These arrays run in parallel and iArea is the index into them, so it must lie between 0 and
    // 3. The order is project, files by type, open files, bookmarks; the EVA_ values and the table
    // in connectViewButtons have to keep to it.
    POutlineView* const apViews[] = {m_pProjectOutlineView, m_pFileTypeOutlineView, m_pOpenFilesOutlineView,
                                     m_pBookmarksOutlineView};
    wxAnyButton* const apButtons[] = {m_pShowProjectTreeButton, m_pShowFilesByTypeTreeButton,
                                      m_pShowOpenFilesTreeButton, m_pShowBookmarksTreeButton};
    const char* const apImages[] = {"folder", "categories", "page", "bookmarks"};
    // The files-by-type rows are made only when that tree is the one shown.
    const bool abEmpty[] = {!m_pProjectRootTreeNode->HasChildren(),
                            iArea == EVA_FilesByType && !FileTypeRoot().HasChildren(),
                            !m_pOpenFilesRootTreeNode->HasChildren(), !m_pBookmarksRootTreeNode->HasChildren()};
    const std::string* const apTexts[] = {&m_sNoFilesLoadedText, &m_sNoFilesLoadedText, &m_sNoFilesOpenedText,
                                          &m_sNoBookmarksAddedText};
    for (int i = 0; i < 4; ++i)
    {
        // Showing one view and hiding the rest happens in the same pass that sets the buttons, so
        // the two cannot disagree.
        if (apViews[i])
            apViews[i]->Show(i == iArea);
        SetViewButton(apButtons[i], apImages[i], i == iArea);
    }
    // Hiding and showing windows does not by itself make a sizer place them again, so the parent
    // is laid out after the loop.
    if (apViews[iArea] && apViews[iArea]->GetParent())
        apViews[iArea]->GetParent()->Layout();
    // An empty tree shows a text instead. For example, area 2 with no open files shows
    // m_sNoFilesOpenedText; the first two areas share one text.
    if (abEmpty[iArea])
        ShowLabel(*apTexts[iArea]);
    else
        HideLabel();
    // connectViewButtons reads this value to decide which button starts as on.
    m_eCurVisibleArea = iArea;
}

// The buttons ask the core, as the View menu does: the window then shows
// the view's container and the panel the view.
void ProjectController::connectViewButtons()
{
    using ViewCall = bool (InterfaceBinder::*)();
    // Each button is paired with the call it makes. The order must match ShowTree, because the
    // index is compared with m_eCurVisibleArea below.
    const std::pair<wxAnyButton*, ViewCall> aButtons[] = {
        {m_pShowProjectTreeButton, &InterfaceBinder::ViewProjectFilesTree},
        {m_pShowFilesByTypeTreeButton, &InterfaceBinder::ViewFilesByTypeTree},
        {m_pShowOpenFilesTreeButton, &InterfaceBinder::ViewOpenFilesTree},
        {m_pShowBookmarksTreeButton, &InterfaceBinder::ViewBookmarksTree},
    };
    const char* const apImages[] = {"folder", "categories", "page", "bookmarks"};
    for (size_t i = 0; i < 4; ++i)
    {
        wxAnyButton* pButton = aButtons[i].first;
        if (!pButton)
            continue;
        SetViewButton(pButton, apImages[i], static_cast<int>(i) == m_eCurVisibleArea);
        // The member function pointer is captured by value because aButtons is gone once this
        // method returns, long before a click. The binder is looked up at the click, so it need
        // not exist yet when the buttons are connected.
        const auto fnClick = [fnView = aButtons[i].second](wxCommandEvent&)
        {
            if (InterfaceBinder::HasInstance())
                (InterfaceBinder::GetThis()->*fnView)();
        };
        // A plain button sends wxEVT_BUTTON and a toggle button wxEVT_TOGGLEBUTTON. Binding both
        // lets one handler serve whichever kind the pointer holds.
        pButton->Bind(wxEVT_BUTTON, fnClick);
        pButton->Bind(wxEVT_TOGGLEBUTTON, fnClick);
    }
}

void ProjectController::showProjectTree() { ShowTree(EVA_Project); }
void ProjectController::showOrderedFilesByTypeTree() { ShowTree(EVA_FilesByType); }
void ProjectController::showOpenFilesTree() { ShowTree(EVA_OpenFiles); }
void ProjectController::showBookmarksTree() { ShowTree(EVA_Bookmarks); }

void ProjectController::setFocusProjectOutlineView()
{
    if (m_pProjectOutlineView)
        m_pProjectOutlineView->SetFocus();
}

// The picture shows what a click would do next: a collapsed area gets
// "application_left_area_expand_23", with "application_left_area_expand_click_23" while pressed.
void ProjectController::setProjectAreaButtonState(bool bCollapsed)
{
    if (!m_pProjectAreaButton)
        return;
    const std::string image = bCollapsed ? "application_left_area_expand" : "application_left_area_collapse";
    m_pProjectAreaButton->SetBitmap(ImageByName(image + "_23"));
    m_pProjectAreaButton->SetBitmapPressed(ImageByName(image + "_click_23"));
    if (auto* pToggle = dynamic_cast<wxToggleButton*>(m_pProjectAreaButton))
        pToggle->SetValue(bCollapsed);
}

// ---- repaired references --------------------------------------------------------------

namespace
{
// Picks the lookup by the kind of node. For a project iItemId is the project's id and iProjectId
// is not used. The folder and file tests are ranges, so the enum must keep each family together,
// from ENT_Folder to ENT_FolderLink and from ENT_File to ENT_FileLink.
ProjectTreeNode* NodeOfRecord(const ProjectController& panel, int iNodeType, int iProjectId, int iItemId)
{
    if (iNodeType == ENT_Project)
        return panel.projectNodeWithId(iItemId);
    if (iNodeType >= ENT_Folder && iNodeType <= ENT_FolderLink)
        return panel.folderNodeInProject(iProjectId, iItemId);
    if (iNodeType >= ENT_File && iNodeType <= ENT_FileLink)
        return panel.fileNodeInProject(iProjectId, iItemId);
    return nullptr;
}
} // namespace

void ProjectController::setItemLocation(const SSetItemLocation& record)
{
    wxASSERT(wxIsMainThread());
    if (ProjectTreeNode* pRow = NodeOfRecord(*this, record.iNodeType, record.iProjectID, record.iNodeID))
        (*pRow)->setFilename(CoreText(record.sPath));
}

// Stores the new validity in the row's record; a row that cannot be found changes nothing.
void ProjectController::setItemState(const SSetItemState& record)
{
    wxASSERT(wxIsMainThread());
    ProjectTreeNode* pRow = NodeOfRecord(*this, record.iNodeType, record.iProjectID, record.iNodeID);
    if (!pRow)
        return;
    (*pRow)->setIsValid(record.bState);
    // The record alone does not redraw the row, so the view is asked to refresh its looks after
    // the change.
    RefreshLooks(m_pProjectOutlineView);
}
