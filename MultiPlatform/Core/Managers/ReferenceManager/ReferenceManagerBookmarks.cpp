// Bookmarks: marker 0 in the views, one row per bookmark for the interface.
#include "ReferenceManager.h"

#include "EditorRecords.h"

#include <iterator>

// Keeps bookmarks in two linked structures: a list per file that owns them, and m_lLocations,
// whose order gives the interface its rows and whose entries point into those lists. Both must
// change together, with the location removed before the bookmark it points at. One cursor steps
// through all rows and another through the active file's list, and erasing code has to move them
// off a removed element. Marker handles tie a bookmark to the text: UpdateBookmarksLines copies
// marker lines into the list after edits, while PutBookmarks restores markers from the list.
// Changes are reported to the interface by row number.
ReferenceManager::BookmarkList* ReferenceManager::ActiveBookmarks()
{
    auto itList = m_mBookmarks.find(m_iActiveFileId);
    return itList == m_mBookmarks.end() ? nullptr : &itList->second;
}

// Compares addresses, not contents, so the pointer must be to the element in the file's list and
// not to a copy.
ReferenceManager::LocationList::iterator ReferenceManager::LocationOf(const SBookmarkInfo* pBookmark)
{
    for (auto it = m_lLocations.begin(); it != m_lLocations.end(); ++it)
        if (it->pBookmark == pBookmark)
            return it;
    return m_lLocations.end();
}

// Turns a row from the interface into a location; a negative row or one past the last gives end(),
// which callers test before use.
ReferenceManager::LocationList::iterator ReferenceManager::LocationAt(int iRow)
{
    if (iRow < 0 || iRow >= static_cast<int>(m_lLocations.size()))
        return m_lLocations.end();
    return std::next(m_lLocations.begin(), iRow);
}

// Counts from the start of the list, so a row is right only until an earlier location is erased
// and has to be worked out anew after that.
int ReferenceManager::RowOf(LocationList::const_iterator itLocation) const
{
    return static_cast<int>(std::distance(m_lLocations.cbegin(), itLocation));
}

// With locations of files 7, 9, 7 the rows of file 7 are 0 and 2, in rising order.
std::list<int> ReferenceManager::RowsOfFile(int iFileID) const
{
    std::list<int> lRows;
    int iRow = 0;
    for (const SBookmarkLocation& location : m_lLocations)
    {
        if (location.iFileID == iFileID)
            lRows.push_back(iRow);
        ++iRow;
    }
    return lRows;
}

// Drops a bookmark and its row; both cursors move on to what followed it.
void ReferenceManager::EraseBookmark(LocationList::iterator itLocation)
{
    // File id, bookmark address and row are taken first, since the location is gone after the
    // erase below.
    const int iFileID = itLocation->iFileID;
    const SBookmarkInfo* pBookmark = itLocation->pBookmark;
    int iRow = RowOf(itLocation);
    // With rows A, B, C and the cursor on B, removing B leaves it on C, and the flag makes the
    // next "next" show C instead of skipping it. Removing C leaves it at end(), from where "next"
    // starts again at A.
    if (m_itLocationCursor == itLocation)
    {
        ++m_itLocationCursor;
        m_bLocationCursorMovedOn = true;
    }
    m_lLocations.erase(itLocation);
    Report(ERM_DeleteBookmark, &iRow);
    BookmarkList& lBookmarks = m_mBookmarks[iFileID];
    for (auto it = lBookmarks.begin(); it != lBookmarks.end(); ++it)
    {
        if (&*it != pBookmark)
            continue;
        // The file cursor must leave the element before it is freed; it may become end(), which
        // StepFileCursor accepts.
        if (m_iFileCursorFileId == iFileID && m_itFileCursor == it)
            ++m_itFileCursor;
        lBookmarks.erase(it);
        break;
    }
}

bool ReferenceManager::AddAllCurBookmarks()
{
    if (!m_bInitialized)
        return false;
    BookmarkList* pBookmarks = ActiveBookmarks();
    if (pBookmarks == nullptr || pBookmarks->empty())
        return true;
    ActiveInterfaceID();
    PutBookmarks(ActiveEditorID(), *pBookmarks);
    return true;
}

// Brings the view's markers in line with the stored lines. A marker already on its line is kept;
// one found elsewhere is removed first, so that the bookmark does not end up with two. The view is
// named in each record, so it need not be the active one.
void ReferenceManager::PutBookmarks(int iEditorID, BookmarkList& lBookmarks)
{
    for (SBookmarkInfo& bookmark : lBookmarks)
    {
        const int iLine = MarkerLine(iEditorID, bookmark.iMarkerHandle);
        if (iLine == bookmark.iLine)
            continue;
        if (iLine != -1)
        {
            SEditorLine line;
            line.iEditorID = iEditorID;
            line.iLine = iLine;
            EditorCommand(EEM_DeleteBookmarkOnLine, &line, -1);
        }
        SEditorBookmarkOnLine added;
        added.iEditorID = iEditorID;
        added.iLine = bookmark.iLine;
        EditorCommand(EEM_AddBookmarkOnLine, &added, -1);
        // The new marker has a new handle; without storing it, later line queries would ask for
        // the old one.
        bookmark.iMarkerHandle = added.iHandle;
    }
}

void ReferenceManager::OnViewLoaded(int iEditorID, int iFileID)
{
    auto itBookmarks = m_mBookmarks.find(iFileID);
    if (itBookmarks != m_mBookmarks.end())
        PutBookmarks(iEditorID, itBookmarks->second);
    auto itBlocks = m_mBlocks.find(iFileID);
    if (itBlocks == m_mBlocks.end() || itBlocks->second.empty())
        return;
    // The block marker commands act on the active view.
    if (iEditorID == ActiveEditorID())
        PutBlocks(iEditorID, itBlocks->second);
    else
        m_setBlocksDue.insert(iFileID);
}

// Copies the markers' present lines into the active file's bookmarks and reports each change. A
// bookmark whose marker is gone (-1) is removed together with its row. Returns true only when
// something changed.
bool ReferenceManager::UpdateBookmarksLines()
{
    if (!m_bInitialized)
        return false;
    BookmarkList* pBookmarks = ActiveBookmarks();
    if (pBookmarks == nullptr)
        return false;
    const int iEditorID = ActiveEditorID();
    bool bChanged = false;
    for (auto it = pBookmarks->begin(); it != pBookmarks->end();)
    {
        // Steps on before the body runs, because EraseBookmark may free the current element.
        SBookmarkInfo& bookmark = *it++;
        const int iLine = MarkerLine(iEditorID, bookmark.iMarkerHandle);
        if (iLine == bookmark.iLine)
            continue;
        bChanged = true;
        auto itLocation = LocationOf(&bookmark);
        if (iLine == -1)
        {
            EraseBookmark(itLocation);
            continue;
        }
        bookmark.iLine = iLine;
        SUpdateBookmark update;
        // Worked out at this point, so rows removed earlier in the same loop are already taken
        // into account.
        update.iIndex = RowOf(itLocation);
        update.iFileID = m_iActiveFileId;
        update.iLine = iLine;
        update.sComment = bookmark.sComment;
        Report(ERM_UpdateBookmark, &update);
    }
    return bChanged;
}

// Removes the bookmark on the caret line or, if there is none, adds one there and appends its row.
bool ReferenceManager::ToggleBookmarkClick()
{
    int iEditorID = -1;
    if (!BeginCommand(iEditorID))
        return false;
    BookmarkList& lBookmarks = m_mBookmarks[m_iActiveFileId];
    if (lBookmarks.empty())
    {
        // An empty list has no element to stand on, so the cursor is tied to this file at end();
        // the first "next" then goes to the first bookmark.
        m_iFileCursorFileId = m_iActiveFileId;
        m_itFileCursor = lBookmarks.end();
    }
    if (!lBookmarks.empty() && EditorQuery(EEM_IsBookmarkOnCaretLine, &iEditorID, 0) == 1)
    {
        for (SBookmarkInfo& bookmark : lBookmarks)
        {
            SEditorMarkerHandle marker;
            marker.iEditorID = iEditorID;
            marker.iHandle = bookmark.iMarkerHandle;
            if (EditorQuery(EEM_IsMarkerOnCaretLine, &marker, 0) != 1)
                continue;
            SEditorView view;
            view.iEditorID = iEditorID;
            EditorCommand(EEM_DeleteBookmarkOnCaretLine, &view, -1);
            EraseBookmark(LocationOf(&bookmark));
            return true;
        }
        // The editor sees a bookmark marker on the line but no stored handle matches it, so a
        // second one is not added.
        return false;
    }
    SEditorBookmarkOnCaret added;
    added.iEditorID = iEditorID;
    EditorCommand(EEM_AddBookmarkOnCaretLine, &added, -1);
    SBookmarkInfo bookmark;
    bookmark.iEditorID = iEditorID;
    bookmark.iLine = added.iLine;
    bookmark.iMarkerHandle = added.iHandle;
    lBookmarks.push_back(bookmark);
    // Points at the element in the list, not at the local copy, which ends with this call. Growing
    // a std::list does not move its elements, so the pointer stays good.
    m_lLocations.push_back(SBookmarkLocation{m_iActiveFileId, &lBookmarks.back()});
    SAddBookmark row;
    row.iFileID = m_iActiveFileId;
    row.iLine = bookmark.iLine;
    GetFileFlags(m_iActiveFileId, row.bLink, row.bReference, row.bModified);
    Report(ERM_AddBookmark, &row);
    return true;
}

bool ReferenceManager::DeleteBookmark(int iRow)
{
    if (!m_bInitialized)
        return false;
    auto itLocation = LocationAt(iRow);
    if (itLocation == m_lLocations.end())
        return false;
    // Placing the cursor on the row lets EraseBookmark move it on, so the next "next" shows the
    // bookmark that followed the deleted one.
    m_itLocationCursor = itLocation;
    ActiveInterfaceID();
    SEditorLine line;
    line.iEditorID = itLocation->pBookmark->iEditorID;
    line.iLine = itLocation->pBookmark->iLine;
    // Sent before EraseBookmark, which frees the bookmark that the line and view were read from.
    EditorCommand(EEM_DeleteBookmarkOnLine, &line, -1);
    EraseBookmark(itLocation);
    return true;
}

// Shows the bookmark under the location cursor, bringing up its file first.
bool ReferenceManager::ShowLocation(bool bSelect)
{
    // The waiting position is used up here, so the following "next" advances as usual.
    m_bLocationCursorMovedOn = false;
    const int iInterfaceID = ActiveInterfaceID();
    if (m_itLocationCursor->iFileID != m_iActiveFileId)
        m_pNeighbours->OnShowFile(iInterfaceID, m_itLocationCursor->iFileID, true, true);
    // Showing the file re-adds its markers, so the handle is read only now.
    if (m_itLocationCursor == m_lLocations.end())
        return false;
    SEditorMarkerHandle marker;
    marker.iEditorID = ActiveEditorID();
    marker.iHandle = m_itLocationCursor->pBookmark->iMarkerHandle;
    EditorCommand(EEM_GoToBookmark, &marker, -1);
    if (bSelect)
    {
        int iRow = RowOf(m_itLocationCursor);
        Report(ERM_SelectBookmark, &iRow);
    }
    return true;
}

// Goes to the next bookmark of all files and wraps from the last to the first. A cursor that
// EraseBookmark already moved on is shown where it stands: the flag is tested before the
// increment, which is then skipped.
bool ReferenceManager::NextGenBookmark()
{
    if (!m_bInitialized || m_lLocations.empty())
        return false;
    if (m_itLocationCursor == m_lLocations.end())
        m_itLocationCursor = m_lLocations.begin();
    else if (!m_bLocationCursorMovedOn && ++m_itLocationCursor == m_lLocations.end())
        m_itLocationCursor = m_lLocations.begin();
    return ShowLocation(true);
}

// Needs no test of the moved-on flag: after a removal the cursor stands on the follower, so one
// step back reaches the bookmark before the removed one.
bool ReferenceManager::PrevGenBookmark()
{
    if (!m_bInitialized || m_lLocations.empty())
        return false;
    if (m_itLocationCursor == m_lLocations.end() || m_itLocationCursor == m_lLocations.begin())
        m_itLocationCursor = std::prev(m_lLocations.end());
    else
        --m_itLocationCursor;
    return ShowLocation(true);
}

// Moves within the active file's bookmarks and wraps at both ends. With A, B, C, forward from C
// gives A and backward from A gives C; from end() forward gives A and backward gives C. A single
// bookmark leads back to itself.
bool ReferenceManager::StepFileCursor(bool bForward)
{
    BookmarkList* pBookmarks = ActiveBookmarks();
    if (pBookmarks == nullptr || pBookmarks->empty())
        return false;
    // A cursor of another file's list counts as the end of this one.
    auto it = m_iFileCursorFileId == m_iActiveFileId ? m_itFileCursor : pBookmarks->end();
    if (bForward)
        it = (it == pBookmarks->end() || std::next(it) == pBookmarks->end()) ? pBookmarks->begin() : std::next(it);
    else
        it = (it == pBookmarks->end() || it == pBookmarks->begin()) ? std::prev(pBookmarks->end()) : std::prev(it);
    // The id and the iterator are stored as a pair, since the iterator may be used only with the
    // list of that file.
    m_iFileCursorFileId = m_iActiveFileId;
    m_itFileCursor = it;
    ActiveInterfaceID();
    SEditorMarkerHandle marker;
    marker.iEditorID = ActiveEditorID();
    marker.iHandle = it->iMarkerHandle;
    EditorCommand(EEM_GoToBookmark, &marker, -1);
    // The file cursor walks the file's own list, so the row in the list of all files has to be
    // looked up.
    int iRow = RowOf(LocationOf(&*it));
    Report(ERM_SelectBookmark, &iRow);
    return true;
}

bool ReferenceManager::NextCurBookmark()
{
    return m_bInitialized && StepFileCursor(true);
}

bool ReferenceManager::PrevCurBookmark()
{
    return m_bInitialized && StepFileCursor(false);
}

bool ReferenceManager::GoToBookmark(int iRow)
{
    if (!m_bInitialized)
        return false;
    auto itLocation = LocationAt(iRow);
    if (itLocation == m_lLocations.end())
        return false;
    m_itLocationCursor = itLocation;
    // The row is not reported back as selected, unlike in the next and previous commands.
    return ShowLocation(false);
}

// Only asks the interface to select the row; neither cursor moves and no file is shown.
bool ReferenceManager::SelectBookmark(int iRow)
{
    if (!m_bInitialized || LocationAt(iRow) == m_lLocations.end())
        return false;
    Report(ERM_SelectBookmark, &iRow);
    return true;
}

// The list is copied, but its entries still point at the manager's own bookmarks, so an entry must
// not be followed once its bookmark has been removed.
bool ReferenceManager::GetBookmarkList(std::list<SBookmarkLocation>& lLocations)
{
    if (!m_bInitialized)
        return false;
    lLocations = m_lLocations;
    return true;
}

bool ReferenceManager::SetBookmarkComment(int iRow, const std::string& sComment)
{
    if (!m_bInitialized)
        return false;
    auto itLocation = LocationAt(iRow);
    if (itLocation == m_lLocations.end())
        return false;
    itLocation->pBookmark->sComment = sComment;
    SUpdateBookmark update;
    update.iIndex = iRow;
    update.iFileID = itLocation->iFileID;
    update.iLine = itLocation->pBookmark->iLine;
    update.sComment = sComment;
    Report(ERM_UpdateBookmark, &update);
    return true;
}

// Stores nothing: the name is passed straight on with the rows that show it. The report is sent
// even when the file has no rows.
bool ReferenceManager::SetBookmarkFilename(int iFileID, const std::string& sName)
{
    SUpdateBookmarkFileName update;
    update.lIndexes = RowsOfFile(iFileID);
    update.sName = sName;
    Report(ERM_UpdateBookmarkFileName, &update);
    return true;
}

// Collects the file's name and flags afresh from the neighbours, so it is to be called after the
// file's state has changed.
bool ReferenceManager::SetBookmarkImage(int iFileID)
{
    SUpdateBookmarkImage update;
    update.lIndexes = RowsOfFile(iFileID);
    m_pNeighbours->GetFileName(iFileID, update.sName);
    GetFileFlags(iFileID, update.bLink, update.bReference, update.bModified);
    Report(ERM_UpdateBookmarkImage, &update);
    return true;
}

// Removes the file's rows first and its bookmark list last, so that no location points at a freed
// bookmark in between.
bool ReferenceManager::RemoveFileBookmarks(int iFileID)
{
    if (!m_bInitialized)
        return false;
    for (auto it = m_lLocations.begin(); it != m_lLocations.end();)
    {
        if (it->iFileID != iFileID)
        {
            ++it;
            continue;
        }
        // Counted against the shrinking list, as the interface removes rows one report at a time.
        // If rows 1 and 2 belong to the file, row 1 is reported twice.
        int iRow = RowOf(it);
        const bool bCursorHere = m_itLocationCursor == it;
        it = m_lLocations.erase(it);
        if (bCursorHere)
        {
            // Moves to the following location, or to the first when the last was removed; in an
            // empty list begin() equals end(), so the cursor then means "none". If the new place
            // belongs to the same file, a later round moves it again.
            m_itLocationCursor = it != m_lLocations.end() ? it : m_lLocations.begin();
            m_bLocationCursorMovedOn = true;
        }
        Report(ERM_DeleteBookmark, &iRow);
    }
    if (m_mBookmarks.erase(iFileID) != 0 && m_iFileCursorFileId == iFileID)
        m_iFileCursorFileId = -1;
    if (m_iActiveFileId == iFileID)
        m_iActiveFileId = -1;
    return true;
}

// Shows the comment of the first bookmark stored for the line. The result is true whenever the
// active file has bookmarks, even if none is on this line or its comment is empty.
bool ReferenceManager::OnMouseDwell(int iLine, int x, int y)
{
    if (!m_bInitialized)
        return false;
    BookmarkList* pBookmarks = ActiveBookmarks();
    if (pBookmarks == nullptr || pBookmarks->empty())
        return false;
    for (const SBookmarkInfo& bookmark : *pBookmarks)
    {
        if (bookmark.iLine != iLine)
            continue;
        if (!bookmark.sComment.empty())
        {
            SToolTipInfo tip;
            tip.x = x;
            tip.y = y;
            tip.sText = bookmark.sComment;
            Report(ERM_ShowToolTip, &tip);
        }
        break;
    }
    return true;
}

// The answer is in bAny; the return value tells only whether the manager is initialised, and on
// false bAny is left untouched.
bool ReferenceManager::CanGoBookmark(bool& bAny)
{
    if (!m_bInitialized)
        return false;
    bAny = !m_lLocations.empty();
    return true;
}

bool ReferenceManager::CanGoFileBookmark(bool& bAny)
{
    if (!m_bInitialized)
        return false;
    const BookmarkList* pBookmarks = ActiveBookmarks();
    // A file can have a list that is empty, left after its last bookmark was toggled off, so
    // finding a list is not enough.
    bAny = pBookmarks != nullptr && !pBookmarks->empty();
    return true;
}
