#pragma once

#include "ERM_RefreshCode.h"

class wxFrame;

// The bookmarks window: every bookmark of the open files, one row each.
class BookmarksDialog
{
public:
    virtual ~BookmarksDialog() = default;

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
};
