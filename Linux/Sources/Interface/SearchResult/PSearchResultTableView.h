#pragma once

#include <wx/dataview.h>

// What the results table asks of its delegate for its keys.
class PSearchResultTableViewDelegate
{
public:
    virtual ~PSearchResultTableViewDelegate() = default;
    // Return or line feed: the double-click action.
    virtual void searchResultReturnOnItem() = 0;
    // Space: the click action.
    virtual void searchResultReturnOnSpace() = 0;
};

// The results table: Return and space open the selected row; every other key
// is the table's own.
class PSearchResultTableView : public wxDataViewCtrl
{
public:
    explicit PSearchResultTableView(wxWindow* pParent);

    void setDelegate(PSearchResultTableViewDelegate* pDelegate) { m_pDelegate = pDelegate; }

private:
    void OnKeyDown(wxKeyEvent& event);

    PSearchResultTableViewDelegate* m_pDelegate = nullptr;
};
