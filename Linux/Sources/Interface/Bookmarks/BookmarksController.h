/*
 * Declares the controller that owns the bookmark rows, the table control showing them and the
 * object that handles the table's keys. BookmarksDialog passes list updates in. User actions
 * arrive from the key object as bookmarkReturnOnItem(), bookmarkSpaceOnItem() and
 * bookmarkDeleteOnItem(), and from the table as wxDataViewEvent handlers. The editing flag is
 * shared with the key object, which reads it through isEditing() before it acts on a key.
 */
#pragma once

#include "BookmarkRows.h"
#include "ERM_RefreshCode.h"

#include <memory>
#include <wx/dataview.h>
#include <wx/weakref.h>

class PBookmarksTableView;
class wxDataViewEvent;
class wxDataViewListCtrl;
class wxFrame;
class wxWindow;

// The bookmarks table: a copy of the core's bookmark list that follows the
// reference codes; the core is asked for every change.
class BookmarksController
{
public:
    explicit BookmarksController(wxWindow* pParent);
    // Must be defined where PBookmarksTableView is a complete type, because the unique_ptr member
    // deletes one and this header only forward-declares it.
    ~BookmarksController();
    BookmarksController(const BookmarksController&) = delete;
    BookmarksController& operator=(const BookmarksController&) = delete;

    void setInterfaceID(int iInterfaceId) { m_iInterfaceID = iInterfaceId; }
    void setMainWindow(wxFrame* pMainWindow);

    void updateBookmarksList();
    void addBookmark(const SAddBookmark& bookmark);
    void deleteBookmark(int iRow);
    void updateBookmark(const SUpdateBookmark& bookmark);
    void updateBookmarkFileName(const SUpdateBookmarkFileName& rename);
    void selectBookmark(int iRow);

    void bookmarksClick();
    void bookmarksDoubleClick();
    void bookmarkReturnOnItem() { bookmarksDoubleClick(); }
    void bookmarkSpaceOnItem() { bookmarksClick(); }
    void bookmarkDeleteOnItem();
    // A finished edit of a row's comment.
    void tableViewSetObjectValue(int iRow, const std::string& comment);

    // While this is true, PBookmarksTableView passes keys on, so typing a space into a comment
    // does not act on the row.
    bool isEditing() const { return m_bEditing; }
    wxDataViewListCtrl* table() const { return m_pBookmarksTableView; }
    PBookmarksTableView* keys() const { return m_pKeys.get(); }
    const BookmarkRows& rows() const { return m_rows; }

private:
    BookmarkItem itemFor(int iFileID, int iLineFromZero, const std::string& comment) const;
    int selectedRow() const;
    void reloadData();
    void OnActivated(wxDataViewEvent& event);
    void OnEditStarted(wxDataViewEvent& event);
    void OnEditDone(wxDataViewEvent& event);

    bool m_bCheckDidChange = true;
    bool m_bEditing = false;
    BookmarkRows m_rows;
    wxDataViewListCtrl* m_pBookmarksTableView;
    wxWeakRef<wxDataViewListCtrl> m_pTable;
    std::unique_ptr<PBookmarksTableView> m_pKeys;
    int m_iInterfaceID = -1;
    wxFrame* m_pMainWindow = nullptr;
};
