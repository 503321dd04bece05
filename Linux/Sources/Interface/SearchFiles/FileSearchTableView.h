#pragma once

#include <wx/vlbox.h>

#include <utility>
#include <vector>

class FileSearchItem;
class SearchController;

// The quick search's rows: a virtual list that asks its controller for the
// rows it paints, so icons and bold letters are made for those rows only.
// It never takes the focus, which stays in the search field.
class FileSearchTableView : public wxVListBox
{
public:
    static constexpr int kRowHeight = 20;

    FileSearchTableView(wxWindow* pParent, SearchController* pController);

    // The controller is going away: the table shows no rows from now on.
    void detach();

    bool AcceptsFocus() const override { return false; }
    bool AcceptsFocusFromKeyboard() const override { return false; }

    // The label cut into runs of plain and bold (matched) characters, on
    // character boundaries.
    static std::vector<std::pair<wxString, bool>> Runs(const FileSearchItem& item);

protected:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
    wxCoord OnMeasureItem(size_t n) const override;

private:
    void OnLeftDown(wxMouseEvent& event);
    void OnSelected(wxCommandEvent& event);

    SearchController* m_pController;
};
