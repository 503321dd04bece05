#include "PTableView.h"

PTableView::PTableView(wxWindow* pParent, long lStyle) : wxListCtrl(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize, lStyle)
{
    Bind(wxEVT_LIST_BEGIN_LABEL_EDIT, &PTableView::OnBeginEdit, this);
    Bind(wxEVT_LIST_END_LABEL_EDIT, &PTableView::OnEndEdit, this);
}

// The delegate hears of each edit that starts. Only a row's label, its first
// column, is edited in place.
void PTableView::OnBeginEdit(wxListEvent& event)
{
    event.Skip();
    if (m_pDelegate != nullptr && event.IsAllowed())
        m_pDelegate->tableViewDidEditColumn(this, 0, static_cast<int>(event.GetIndex()));
}

// A cancelled edit gives the table the focus back, with the selected row.
void PTableView::OnEndEdit(wxListEvent& event)
{
    event.Skip();
    if (!event.IsEditCancelled())
        return;
    SetFocus();
    if (m_pDelegate != nullptr)
    {
        const long lRow = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
        m_pDelegate->tableViewDidAbortEditingAtColumn(this, 0, static_cast<int>(lRow));
    }
}
