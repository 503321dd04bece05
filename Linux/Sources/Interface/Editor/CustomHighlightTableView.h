#pragma once

#include <wx/vlbox.h>

#include <vector>

class ScintillaQB;

// The rows of an editor's completion list: one column of entries that the
// editor holds, drawn here, the selection in the program's highlight colour.
// It never takes the keyboard focus, so the editor goes on seeing every key;
// a press tells the editor before the row is selected.
class CustomHighlightTableView : public wxVListBox
{
public:
    static const int kRowHeight = 18;

    CustomHighlightTableView(wxWindow* pParent, ScintillaQB& dataSource);

    // Takes the editor's entry count again.
    void reloadData();
    void setAllowsMultipleSelection(bool bAllows) { m_bAllowsMultipleSelection = bAllows; }
    bool allowsMultipleSelection() const { return m_bAllowsMultipleSelection; }
    // The row last chosen, wxNOT_FOUND when no row is selected.
    int selectedRow() const;
    // Selects that row alone and scrolls it into view.
    void selectRow(int iRow);
    std::vector<int> selectedRows() const;
    // An entry as shown: bytes that are not UTF-8 become replacement characters.
    wxString rowText(size_t iRow) const;
    // The width that shows the longest entry whole, with the scroll bar when
    // more than iShownRows rows are listed.
    int widthForEntries(size_t iShownRows) const;

    bool AcceptsFocus() const override { return false; }
    bool AcceptsFocusFromKeyboard() const override { return false; }

protected:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t iRow) const override;
    wxCoord OnMeasureItem(size_t iRow) const override;

private:
    void OnMouseDown(wxMouseEvent& event);

    ScintillaQB& m_dataSource;
    bool m_bAllowsMultipleSelection = true;
    int m_iChosenRow = wxNOT_FOUND;
};
