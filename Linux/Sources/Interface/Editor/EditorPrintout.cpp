/*
 * Splits an editor's text into pages and prints them through the editing component's own
 * formatter. A measuring pass stores the position where each page ends; the page count and each
 * page's start come from that list. Measuring must therefore run before page queries and drawing.
 */
#include "EditorPrintout.h"

#include <wx/printdlg.h>
#include <wx/stc/stc.h>

#include <algorithm>

EditorPrintout::EditorPrintout(wxStyledTextCtrl& editor, const wxString& title) : wxPrintout(title), m_editor(editor)
{
}

void EditorPrintout::MapPage(wxRect& page, wxRect& text)
{
    MapScreenSizeToPage();
    page = GetLogicalPageRect();
    int iPpiX = 0;
    int iPpiY = 0;
    GetPPIScreen(&iPpiX, &iPpiY);
    // Half an inch of margin all round, when the page has room for it.
    const int iMarginX = std::min(iPpiX / 2, page.width / 4);
    // With 96 pixels per inch and a page 60 units high, this is min(48, 15) = 15, leaving 30 for
    // text.
    const int iMarginY = std::min(iPpiY / 2, page.height / 4);
    text = page;
    text.Deflate(iMarginX, iMarginY);
}

void EditorPrintout::OnPreparePrinting()
{
    m_vPageEnds.clear();
    wxDC* pDC = GetDC();
    const int iLength = m_editor.GetLength();
    if (pDC != nullptr)
    {
        wxRect page;
        wxRect text;
        MapPage(page, text);
        int iPrinted = 0;
        while (iPrinted < iLength)
        {
            // False measures without drawing; the result is where the next page starts.
            const int iEnd = m_editor.FormatRange(false, iPrinted, iLength, pDC, pDC, text, page);
            // A page too small for one line would never end the text.
            if (iEnd <= iPrinted)
                break;
            m_vPageEnds.push_back(iEnd);
            iPrinted = iEnd;
        }
    }
    // Also covers a null device context: the single end 0 makes one page with an empty range.
    if (m_vPageEnds.empty())
        m_vPageEnds.push_back(0);
}

bool EditorPrintout::HasPage(int iPage)
{
    return iPage >= 1 && iPage <= static_cast<int>(m_vPageEnds.size());
}

void EditorPrintout::GetPageInfo(int* pMinPage, int* pMaxPage, int* pPageFrom, int* pPageTo)
{
    *pMinPage = 1;
    *pMaxPage = static_cast<int>(m_vPageEnds.size());
    *pPageFrom = 1;
    *pPageTo = *pMaxPage;
}

bool EditorPrintout::OnPrintPage(int iPage)
{
    wxDC* pDC = GetDC();
    if (pDC == nullptr || !HasPage(iPage))
        return false;
    wxRect page;
    wxRect text;
    MapPage(page, text);
    // Page 3 starts at m_vPageEnds[1], the end of page 2; the HasPage check keeps both indexes in
    // range.
    const int iStart = iPage == 1 ? 0 : m_vPageEnds[iPage - 2];
    m_editor.FormatRange(true, iStart, m_vPageEnds[iPage - 1], pDC, pDC, text, page);
    return true;
}

void EditorPrintout::printWithDialog(wxStyledTextCtrl& editor, wxWindow* pParent)
{
    // Kept for the whole run, never destroyed after the toolkit.
    static wxPrintDialogData* pSharedPrintData = new wxPrintDialogData();
    // The printer works on its own copy, so a cancelled dialog leaves the shared settings as they
    // were.
    wxPrinter printer(pSharedPrintData);
    wxWindow* pTop = wxGetTopLevelParent(&editor);
    EditorPrintout printout(editor, pTop != nullptr ? pTop->GetLabel() : wxString());
    if (printer.Print(pParent, &printout, true))
        *pSharedPrintData = printer.GetPrintDialogData();
}
