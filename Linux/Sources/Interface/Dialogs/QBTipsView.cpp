#include "QBTipsView.h"

#include "CoreText.h"

#include <wx/dcbuffer.h>
#include <wx/tokenzr.h>

namespace
{
// The tip's frame in the picture: x 187, width 400.
constexpr int kTipLeft = 187;
constexpr int kTipWidth = 400;
constexpr int kTipTop = 40;

// Word-wraps the text to the width; a word longer than the width keeps its
// own line.
wxString Wrapped(wxDC& dc, const wxString& text, int iWidth)
{
    wxString result;
    wxString line;
    wxStringTokenizer words(text, " \t\n", wxTOKEN_STRTOK);
    while (words.HasMoreTokens())
    {
        const wxString word = words.GetNextToken();
        const wxString candidate = line.empty() ? word : line + " " + word;
        if (!line.empty() && dc.GetTextExtent(candidate).x > iWidth)
        {
            result += line + "\n";
            line = word;
        }
        else
            line = candidate;
    }
    return result + line;
}
} // namespace

QBTipsView::QBTipsView(wxWindow* pParent) : wxPanel(pParent, wxID_ANY)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &QBTipsView::OnPaint, this);
}

void QBTipsView::setSplashImage(const wxBitmap& image)
{
    m_pSplashImage = image;
    Refresh();
}

void QBTipsView::setDailyTip(const std::string& tip)
{
    m_sDailyTip = tip;
    Refresh();
}

// The tip is drawn as text, never as markup or a format.
void QBTipsView::drawRect(wxDC& dc)
{
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    if (m_pSplashImage.IsOk())
        dc.DrawBitmap(m_pSplashImage, 0, 0, true);
    dc.SetFont(wxFont(wxFontInfo(12).Family(wxFONTFAMILY_SWISS)));
    dc.SetTextForeground(wxColour(64, 64, 64));
    dc.DrawText(Wrapped(dc, CoreText(m_sDailyTip), kTipWidth), kTipLeft, kTipTop);
}

void QBTipsView::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    drawRect(dc);
}
