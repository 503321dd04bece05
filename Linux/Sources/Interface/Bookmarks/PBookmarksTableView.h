#pragma once

#include <wx/window.h>
#include <wx/weakref.h>

class BookmarksController;
class wxDataViewListCtrl;
class wxKeyEvent;

// The bookmarks table's keys: Return or line feed goes to the bookmark,
// Space shows its line, Ctrl+Backspace deletes it; every other key keeps
// the table's own handling.
class PBookmarksTableView
{
public:
    enum EBK_Action
    {
        EBK_Nothing,
        EBK_Return,
        EBK_Space,
        EBK_Delete,
        EBK_Skip,
    };

    // iMacKey: the key's character as MacKeys gives it, 0 for none.
    static EBK_Action decide(int iMacKey, bool bCommand);

    PBookmarksTableView(wxDataViewListCtrl* pTable, BookmarksController* pDelegate);
    ~PBookmarksTableView();
    PBookmarksTableView(const PBookmarksTableView&) = delete;
    PBookmarksTableView& operator=(const PBookmarksTableView&) = delete;
    void setDelegate(BookmarksController* pDelegate) { m_pDelegate = pDelegate; }
    // True when the key was taken.
    bool keyDown(int iMacKey, bool bCommand);

private:
    void OnCharHook(wxKeyEvent& event);

    wxDataViewListCtrl* m_pTable;
    wxWeakRef<wxWindow> m_pTop;
    BookmarksController* m_pDelegate;
};
