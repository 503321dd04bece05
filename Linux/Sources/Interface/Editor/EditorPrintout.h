#pragma once

#include <wx/print.h>

#include <vector>

class wxStyledTextCtrl;

// The text of an editor laid out on pages by the editing component itself.
class EditorPrintout : public wxPrintout
{
public:
    EditorPrintout(wxStyledTextCtrl& editor, const wxString& title);

    void OnPreparePrinting() override;
    bool HasPage(int iPage) override;
    void GetPageInfo(int* pMinPage, int* pMaxPage, int* pPageFrom, int* pPageTo) override;
    bool OnPrintPage(int iPage) override;

    // The positions where the pages end; an empty text still has one page.
    const std::vector<int>& pageEnds() const { return m_vPageEnds; }

    // The print dialog for the editor, then its pages. The print settings
    // are kept from one print to the next.
    static void printWithDialog(wxStyledTextCtrl& editor, wxWindow* pParent);

private:
    // Page and text rectangles in the page's logical units, one screen
    // pixel each.
    void MapPage(wxRect& page, wxRect& text);

    wxStyledTextCtrl& m_editor;
    std::vector<int> m_vPageEnds;
};
