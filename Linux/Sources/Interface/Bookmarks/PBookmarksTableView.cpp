/*
 * Turns key presses in the bookmarks table into calls on its controller. OnCharHook() filters by
 * focus and editing state and translates the key, decide() maps it to an action, and keyDown()
 * carries the action out. The result of keyDown() settles whether the event is skipped, that is,
 * passed on to the normal handling.
 */
#include "PBookmarksTableView.h"

#include "BookmarksController.h"
#include "MacKeys.h"

#include <wx/dataview.h>
#include <wx/toplevel.h>

PBookmarksTableView::EBK_Action PBookmarksTableView::decide(int iMacKey, bool bCommand)
{
    switch (iMacKey)
    {
    // No character at all counts as taken: keyDown() returns true without calling the delegate.
    case 0:
        return EBK_Nothing;
    case MacKeys::EMK_Return:
    case MacKeys::EMK_LineFeed:
        return EBK_Return;
    case MacKeys::EMK_Space:
        return EBK_Space;
    case MacKeys::EMK_Delete:
        return bCommand ? EBK_Delete : EBK_Skip;
    default:
        return EBK_Skip;
    }
}

// The window's key hook sees the keys before the table's own handling and
// takes only those the table has the focus for.
PBookmarksTableView::PBookmarksTableView(wxDataViewListCtrl* pTable, BookmarksController* pDelegate)
    : m_pTable(pTable), m_pTop(wxGetTopLevelParent(pTable)), m_pDelegate(pDelegate)
{
    if (m_pTop)
        m_pTop->Bind(wxEVT_CHAR_HOOK, &PBookmarksTableView::OnCharHook, this);
}

PBookmarksTableView::~PBookmarksTableView()
{
    // The top-level window may be gone already; the weak reference is then null and there is
    // nothing to unbind.
    if (m_pTop)
        m_pTop->Unbind(wxEVT_CHAR_HOOK, &PBookmarksTableView::OnCharHook, this);
}

bool PBookmarksTableView::keyDown(int iMacKey, bool bCommand)
{
    const EBK_Action eAction = decide(iMacKey, bCommand);
    if (eAction == EBK_Skip)
        return false;
    // Without a delegate the answers stay the same as with one: true for Return and Space, false
    // for a delete.
    if (m_pDelegate == nullptr)
        return eAction != EBK_Delete;
    if (eAction == EBK_Return)
        m_pDelegate->bookmarkReturnOnItem();
    else if (eAction == EBK_Space)
        m_pDelegate->bookmarkSpaceOnItem();
    else if (eAction == EBK_Delete)
    {
        m_pDelegate->bookmarkDeleteOnItem();
        // A delete is reported as not taken, so OnCharHook() still skips the event after the row's
        // deletion was requested.
        return false;
    }
    return true;
}

void PBookmarksTableView::OnCharHook(wxKeyEvent& event)
{
    wxWindow* pFocus = wxWindow::FindFocus();
    const bool bInTable = pFocus != nullptr && (pFocus == m_pTable || m_pTable->IsDescendant(pFocus));
    if (!bInTable || (m_pDelegate != nullptr && m_pDelegate->isEditing()))
    {
        event.Skip();
        return;
    }
    int iMacKey = MacKeys::FromWxKeyCode(event.GetKeyCode(), event.ShiftDown());
    // A key that MacKeys has no code for falls back to its Unicode character.
    if (iMacKey == 0 && event.GetUnicodeKey() != WXK_NONE)
        iMacKey = static_cast<int>(event.GetUnicodeKey());
    if (!keyDown(iMacKey, event.ControlDown()))
        event.Skip();
}
