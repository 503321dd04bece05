/*
 * Draws and measures the rows of a completion list whose entries stay in the editor, asking for an
 * entry's text whenever it is drawn or measured. The list itself keeps a row count and the
 * selection, so reloadData has to follow a change in the number of entries. A press goes to the
 * editor first, then changes the selection, and then goes to the editor again as a click.
 */
#include "CustomHighlightTableView.h"

#include "CoreText.h"
#include "ScintillaQB.h"

#include <wx/dc.h>
#include <wx/settings.h>

#include <algorithm>

namespace
{
const wxColour kHighlight(84, 122, 211);
const wxColour kText(102, 102, 102);
const int kTextInset = 3;

size_t CodePoints(const std::string& text)
{
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted: an accented
    // letter of two bytes counts as one.
    return std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}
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
    // The chosen row may have been deselected by a later Ctrl click; the first selected row then
    // answers instead.
    if (m_iChosenRow != wxNOT_FOUND && IsSelected(m_iChosenRow))
        return m_iChosenRow;
    unsigned long lCookie = 0;
    return GetFirstSelected(lCookie);
}

void CustomHighlightTableView::selectRow(int iRow)
{
    // SetSelection adds to the selection in a list of several, so the other rows are cleared
    // first.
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

// The rows are monospaced, so only the entries of the most characters are
// measured: a list can hold thousands.
int CustomHighlightTableView::widthForEntries(size_t iShownRows) const
{
    const size_t iCount = m_dataSource.autoCompEntryCount();
    // With entries of 3, 7 and 7 characters the first pass gives 7 and the second measures the
    // last two. An empty list leaves both results at 0.
    size_t iLongest = 0;
    for (size_t iRow = 0; iRow < iCount; ++iRow)
        iLongest = std::max(iLongest, CodePoints(m_dataSource.autoCompEntry(iRow)));
    int iWidest = 0;
    for (size_t iRow = 0; iRow < iCount; ++iRow)
        if (CodePoints(m_dataSource.autoCompEntry(iRow)) == iLongest)
            iWidest = std::max(iWidest, GetTextExtent(rowText(iRow)).x);
    const int iScrollBar = iCount > iShownRows ? wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this) : 0;
    return iWidest + 2 * kTextInset + iScrollBar;
}

void CustomHighlightTableView::OnDrawItem(wxDC& dc, const wxRect& rect, size_t iRow) const
{
    dc.SetFont(GetFont());
    dc.SetTextForeground(IsSelected(iRow) ? *wxWHITE : kText);
    dc.DrawText(rowText(iRow), rect.x + kTextInset, rect.y + (rect.height - dc.GetCharHeight()) / 2);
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
    // Without flags the click replaces the selection, so Shift and Ctrl have no effect while
    // multiple selection is off. The chosen row is recorded before the editor hears of the click,
    // so that selectedRow can already answer with it.
    DoHandleItemClick(iRow, iFlags);
    m_iChosenRow = iRow;
    m_dataSource.autoCompListBoxClick();
}
