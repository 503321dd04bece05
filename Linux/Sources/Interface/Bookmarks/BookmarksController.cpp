/*
 * Shows the core's bookmarks in a table and turns clicks, edits and deletions into requests to the
 * core. The rows in m_rows are the model, and reloadData rebuilds the whole table from them after
 * a change. User actions do not alter the rows directly: they go to ReferenceBinder, and the rows
 * follow when the core calls addBookmark, deleteBookmark or updateBookmark. A row's index is used
 * as the bookmark's index in the core, so both lists must keep the same order.
 */
#include "BookmarksController.h"

#include "CoreText.h"
#include "EditorBinder.h"
#include "PBookmarksTableView.h"
#include "ProjectBinder.h"
#include "ReferenceBinder.h"
#include "SBookmarkLocation.h"

#include <wx/dataview.h>
#include <wx/frame.h>

namespace
{
// The order has to match the AppendTextColumn calls in the constructor and the values pushed in
// reloadData: EBC_Comment is 2, the third column.
enum EBC_Column
{
    EBC_Location,
    EBC_Line,
    EBC_Comment,
};
} // namespace

// m_pTable is built from m_pBookmarksTableView, so it must be declared after it in the class.
BookmarksController::BookmarksController(wxWindow* pParent)
    : m_pBookmarksTableView(new wxDataViewListCtrl(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                                   wxDV_SINGLE | wxDV_ROW_LINES)),
      m_pTable(m_pBookmarksTableView)
{
    m_pBookmarksTableView->AppendTextColumn("File", wxDATAVIEW_CELL_INERT, 200);
    m_pBookmarksTableView->AppendTextColumn("Line", wxDATAVIEW_CELL_INERT, 60, wxALIGN_RIGHT);
    // The only editable column, which is why OnEditDone can take an edited value for a comment
    // without asking for the column.
    m_pBookmarksTableView->AppendTextColumn("Comment", wxDATAVIEW_CELL_EDITABLE, 300);
    m_pBookmarksTableView->Bind(wxEVT_DATAVIEW_ITEM_ACTIVATED, &BookmarksController::OnActivated, this);
    m_pBookmarksTableView->Bind(wxEVT_DATAVIEW_ITEM_EDITING_STARTED, &BookmarksController::OnEditStarted, this);
    m_pBookmarksTableView->Bind(wxEVT_DATAVIEW_ITEM_EDITING_DONE, &BookmarksController::OnEditDone, this);
    m_pKeys = std::make_unique<PBookmarksTableView>(m_pBookmarksTableView, this);
    updateBookmarksList();
}

// The table goes later than its controller and still reports an edit it
// ends on its way.
BookmarksController::~BookmarksController()
{
    if (!m_pTable)
        return;
    m_pTable->Unbind(wxEVT_DATAVIEW_ITEM_ACTIVATED, &BookmarksController::OnActivated, this);
    m_pTable->Unbind(wxEVT_DATAVIEW_ITEM_EDITING_STARTED, &BookmarksController::OnEditStarted, this);
    m_pTable->Unbind(wxEVT_DATAVIEW_ITEM_EDITING_DONE, &BookmarksController::OnEditDone, this);
}

void BookmarksController::OnActivated(wxDataViewEvent&)
{
    bookmarksDoubleClick();
}

void BookmarksController::OnEditStarted(wxDataViewEvent&)
{
    // Stays set until OnEditDone, which clears it for a cancelled edit as well.
    m_bEditing = true;
}

// Builds a row from the core's values. Without a ProjectBinder the location stays empty, but the
// row is still made, so the indexes do not shift.
BookmarkItem BookmarksController::itemFor(int iFileID, int iLineFromZero, const std::string& comment) const
{
    BookmarkItem item;
    if (ProjectBinder::HasInstance())
        ProjectBinder::GetThis()->GetFileNameAlt(iFileID, item.location);
    item.line = iLineFromZero + 1;
    item.fileID = iFileID;
    item.comment = comment;
    return item;
}

// Texts are shown as they are: no markup, no format.
void BookmarksController::reloadData()
{
    // Read before the table is emptied, as that loses the selection. It is restored by index: if
    // row 2 of 5 goes, the row that moved into its place is selected, and if row 4, the last,
    // goes, none is.
    const int iSelected = selectedRow();
    m_pBookmarksTableView->DeleteAllItems();
    for (const BookmarkItem& item : m_rows.rows())
    {
        wxVector<wxVariant> values;
        values.push_back(wxVariant(" " + CoreText(item.location)));
        values.push_back(wxVariant(wxString::Format("%d", item.line)));
        values.push_back(wxVariant(CoreText(item.comment)));
        m_pBookmarksTableView->AppendItem(values);
    }
    if (m_rows.contains(iSelected))
        m_pBookmarksTableView->SelectRow(static_cast<unsigned>(iSelected));
}

// Gives wxNOT_FOUND, which is -1, when nothing is selected; m_rows.contains turns that down.
int BookmarksController::selectedRow() const
{
    return m_pBookmarksTableView->GetSelectedRow();
}

void BookmarksController::setMainWindow(wxFrame* pMainWindow)
{
    m_pMainWindow = pMainWindow;
    if (m_rows.size() > 0)
        m_pBookmarksTableView->SelectRow(0);
}

// The list's entries point into the core's lists: line and comment are
// copied during the call.
void BookmarksController::updateBookmarksList()
{
    std::list<SBookmarkLocation> lBookmarks;
    if (ReferenceBinder::HasInstance())
        ReferenceBinder::GetThis()->GetBookmarkList(lBookmarks);
    std::vector<BookmarkItem> vRows;
    for (const SBookmarkLocation& location : lBookmarks)
        if (location.pBookmark != nullptr)
            vRows.push_back(itemFor(location.iFileID, location.pBookmark->iLine, location.pBookmark->sComment));
    m_rows.reset(std::move(vRows));
    reloadData();
}

void BookmarksController::addBookmark(const SAddBookmark& bookmark)
{
    m_rows.add(itemFor(bookmark.iFileID, bookmark.iLine, bookmark.sComment));
    reloadData();
}

void BookmarksController::deleteBookmark(int iRow)
{
    if (m_rows.remove(iRow))
        reloadData();
}

void BookmarksController::updateBookmark(const SUpdateBookmark& bookmark)
{
    // The row is replaced as a whole, so file, line and comment all come from the core's message.
    if (m_rows.update(bookmark.iIndex, itemFor(bookmark.iFileID, bookmark.iLine, bookmark.sComment)))
        reloadData();
}

void BookmarksController::updateBookmarkFileName(const SUpdateBookmarkFileName& rename)
{
    m_rows.rename(rename.lIndexes, rename.sName);
    reloadData();
}

void BookmarksController::selectBookmark(int iRow)
{
    if (!m_rows.contains(iRow))
        return;
    // Lowered around the two calls to mark this change of selection as made by code, and raised
    // again straight after.
    m_bCheckDidChange = false;
    m_pBookmarksTableView->UnselectAll();
    m_pBookmarksTableView->SelectRow(static_cast<unsigned>(iRow));
    m_bCheckDidChange = true;
}

// Shows the file and its line while the focus stays in the window.
void BookmarksController::bookmarksClick()
{
    const int iRow = selectedRow();
    if (!m_rows.contains(iRow) || !ProjectBinder::HasInstance())
        return;
    // A copy and not a reference, because the calls into the core below may lead to the rows being
    // replaced.
    const BookmarkItem item = m_rows.rows()[static_cast<size_t>(iRow)];
    ProjectBinder* pProject = ProjectBinder::GetThis();
    // Has to precede the question for the editor, which can only be found once the file is open.
    pProject->OnShowFile(m_iInterfaceID, item.fileID, false, true);
    int iEditorID = -1;
    // iEditorID starts at -1, so an editor is used only if a valid id was really filled in. The
    // line passed on is the row's, counted from 1.
    if (pProject->IsFileOpenedInInterface(m_iInterfaceID, item.fileID, iEditorID) && iEditorID >= 0 &&
        EditorBinder::HasInstance())
        EditorBinder::GetThis()->HighlightLineNotFocus(iEditorID, item.line);
}

void BookmarksController::bookmarksDoubleClick()
{
    const int iRow = selectedRow();
    if (!m_rows.contains(iRow))
        return;
    if (ReferenceBinder::HasInstance())
        ReferenceBinder::GetThis()->GoToBookmark(iRow);
    // The main window is brought forward after the jump, whereas bookmarksClick leaves the focus
    // where it is.
    if (m_pMainWindow != nullptr)
    {
        m_pMainWindow->Raise();
        m_pMainWindow->SetFocus();
    }
}

// The row goes when the core answers with its delete code.
void BookmarksController::bookmarkDeleteOnItem()
{
    if (ReferenceBinder::HasInstance())
        ReferenceBinder::GetThis()->DeleteBookmark(selectedRow());
}

// The row keeps its own comment until the core answers with its update code.
void BookmarksController::tableViewSetObjectValue(int iRow, const std::string& comment)
{
    if (!m_rows.contains(iRow))
        return;
    if (ReferenceBinder::HasInstance())
        ReferenceBinder::GetThis()->SetBookmarkComment(iRow, comment);
}

// Sends the new comment to the core instead of letting the table store it.
void BookmarksController::OnEditDone(wxDataViewEvent& event)
{
    m_bEditing = false;
    const int iRow = m_pBookmarksTableView->ItemToRow(event.GetItem());
    if (event.IsEditCancelled() || !m_rows.contains(iRow))
        return;
    // The veto keeps the table from putting the typed text into the cell by itself.
    event.Veto();
    // May change m_rows before it returns, so the row's index is checked once more below.
    tableViewSetObjectValue(iRow, event.GetValue().GetString().utf8_string());
    // The core may already have answered; the cell shows the row's own value.
    if (m_rows.contains(iRow))
        m_pBookmarksTableView->SetTextValue(CoreText(m_rows.rows()[static_cast<size_t>(iRow)].comment),
                                            static_cast<unsigned>(iRow), EBC_Comment);
}
