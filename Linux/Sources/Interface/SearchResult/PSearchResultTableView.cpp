/*
 * Catches key presses ahead of the table's own handling and passes Return and space to the
 * delegate.
 */
#include "PSearchResultTableView.h"

PSearchResultTableView::PSearchResultTableView(wxWindow* pParent)
    : wxDataViewCtrl(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxDV_SINGLE | wxDV_ROW_LINES)
{
    Bind(wxEVT_KEY_DOWN, &PSearchResultTableView::OnKeyDown, this);
}

void PSearchResultTableView::OnKeyDown(wxKeyEvent& event)
{
    const int iKey = event.GetKeyCode();
    if (m_pDelegate != nullptr && (iKey == WXK_RETURN || iKey == WXK_NUMPAD_ENTER || iKey == '\n'))
        return m_pDelegate->searchResultReturnOnItem();
    if (m_pDelegate != nullptr && (iKey == WXK_SPACE || iKey == WXK_NUMPAD_SPACE))
        return m_pDelegate->searchResultReturnOnSpace();
    // Also reached with no delegate set. Without Skip the event would count as handled, and the
    // arrow keys would stop moving the selection.
    event.Skip();
}
