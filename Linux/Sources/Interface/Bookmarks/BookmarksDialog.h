#pragma once

#include "ERM_RefreshCode.h"

#include <memory>
#include <wx/frame.h>
#include <wx/weakref.h>

class BookmarksController;

// The bookmarks window: every bookmark of the open files, one row each. It
// forwards everything to its controller.
class BookmarksDialog
{
public:
    BookmarksDialog();
    virtual ~BookmarksDialog();
    BookmarksDialog(const BookmarksDialog&) = delete;
    BookmarksDialog& operator=(const BookmarksDialog&) = delete;

    virtual void updateBookmarksList();
    virtual void addBookmark(const SAddBookmark& bookmark);
    virtual void deleteBookmark(int iRow);
    virtual void updateBookmark(const SUpdateBookmark& bookmark);
    virtual void updateBookmarkFileName(const SUpdateBookmarkFileName& rename);
    virtual void selectBookmark(int iRow);

    // ---- hosting: created once, fed, then shown ----------------------------
    virtual void showWindow();
    virtual void setInterfaceID(int iInterfaceId);
    virtual void setMainWindow(wxFrame* pMainWindow);

    wxFrame* window() const { return m_pWindow.get(); }
    BookmarksController* controller() const { return m_pBookmarksController.get(); }

private:
    wxWeakRef<wxFrame> m_pWindow;
    std::unique_ptr<BookmarksController> m_pBookmarksController;
};
