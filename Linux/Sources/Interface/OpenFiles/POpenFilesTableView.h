#pragma once

#include <wx/dataview.h>

class OpenFilesController;

// A list of the switcher: one column of icon and name. A click tells the
// controller which list and row it hit, -1 below the last row, and whether
// it was a double click.
class POpenFilesTableView : public wxDataViewListCtrl
{
public:
    POpenFilesTableView(wxWindow* pParent, OpenFilesController* pDelegate);
    void setDelegate(OpenFilesController* pDelegate) { m_pDelegate = pDelegate; }

private:
    void OnLeftDown(wxMouseEvent& event);
    void OnDoubleClick(wxMouseEvent& event);
    void clicked(const wxPoint& point, bool bDouble);

    OpenFilesController* m_pDelegate;
};
