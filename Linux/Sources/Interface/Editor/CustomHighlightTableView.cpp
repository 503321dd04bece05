#include "CustomHighlightTableView.h"

#include "CoreText.h"
#include "ScintillaQB.h"

#include <wx/dc.h>

namespace
{
const wxColour kHighlight(84, 122, 211);
const wxColour kText(102, 102, 102);
} // namespace

// Always created for several rows: whether a click may add rows is the
// editor option of the moment, checked on each press.
CustomHighlightTableView::CustomHighlightTableView(wxWindow* pParent, ScintillaQB& dataSource)
    : wxVListBox(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLB_MULTIPLE | wxBORDER_NONE), m_dataSource(dataSource)
{
    SetFont(wxFontInfo(11).Family(wxFONTFAMILY_TELETYPE));
    SetSelectionBackground(kHighlight);
    SetBackgroundColour(*wxWHITE);
    // Bound handlers run before the list's own, which would take the focus.
    Bind(wxEVT_LEFT_DOWN, &CustomHighlightTableView::OnMouseDown, this);
    Bind(wxEVT_LEFT_DCLICK, &CustomHighlightTableView::OnMouseDown, this);
}

void CustomHighlightTableView::reloadData()
{
    DeselectAll();
    m_iChosenRow = wxNOT_FOUND;
    SetItemCount(m_dataSource.autoCompEntryCount());
    Refresh();
}

int CustomHighlightTableView::selectedRow() const
{
    if (m_iChosenRow != wxNOT_FOUND && IsSelected(m_iChosenRow))
        return m_iChosenRow;
    unsigned long lCookie = 0;
    return GetFirstSelected(lCookie);
}

void CustomHighlightTableView::selectRow(int iRow)
{
    DeselectAll();
    SetSelection(iRow);
    m_iChosenRow = iRow;
}

std::vector<int> CustomHighlightTableView::selectedRows() const
{
    std::vector<int> vRows;
    unsigned long lCookie = 0;
    for (int iRow = GetFirstSelected(lCookie); iRow != wxNOT_FOUND; iRow = GetNextSelected(lCookie))
        vRows.push_back(iRow);
    return vRows;
}

wxString CustomHighlightTableView::rowText(size_t iRow) const
{
    return CoreText(m_dataSource.autoCompEntry(iRow));
}

void CustomHighlightTableView::OnDrawItem(wxDC& dc, const wxRect& rect, size_t iRow) const
{
    dc.SetFont(GetFont());
    dc.SetTextForeground(IsSelected(iRow) ? *wxWHITE : kText);
    dc.DrawText(rowText(iRow), rect.x + 3, rect.y + (rect.height - dc.GetCharHeight()) / 2);
}

wxCoord CustomHighlightTableView::OnMeasureItem(size_t) const
{
    return kRowHeight;
}

void CustomHighlightTableView::OnMouseDown(wxMouseEvent& event)
{
    m_dataSource.enableListBox();
    const int iRow = VirtualHitTest(event.GetPosition().y);
    if (iRow == wxNOT_FOUND)
        return;
    int iFlags = 0;
    if (m_bAllowsMultipleSelection && event.ShiftDown())
        iFlags |= ItemClick_Shift;
    if (m_bAllowsMultipleSelection && event.ControlDown())
        iFlags |= ItemClick_Ctrl;
    DoHandleItemClick(iRow, iFlags);
    m_iChosenRow = iRow;
    m_dataSource.autoCompListBoxClick();
}
