#pragma once

#include <wx/listctrl.h>

class PTableView;

// What a table tells its delegate about the editing of a cell.
class PTableViewDelegate
{
public:
    virtual ~PTableViewDelegate() = default;
    virtual void tableViewDidEditColumn(PTableView* pTable, int iColumn, int iRow) = 0;
    virtual void tableViewDidAbortEditingAtColumn(PTableView* pTable, int iColumn, int iRow) = 0;
};

// A list in report mode whose cells can be edited in place; the start and the
// cancelling of an edit go to an optional delegate.
class PTableView : public wxListCtrl
{
public:
    PTableView(wxWindow* pParent, long lStyle = wxLC_REPORT | wxLC_EDIT_LABELS);

    void setDelegate(PTableViewDelegate* pDelegate) { m_pDelegate = pDelegate; }
    PTableViewDelegate* delegate() const { return m_pDelegate; }

private:
    void OnBeginEdit(wxListEvent& event);
    void OnEndEdit(wxListEvent& event);

    PTableViewDelegate* m_pDelegate = nullptr;
};
