/*
 * Paints the splash picture at the top left and the version line over it. Every paint goes through
 * drawRect(), which takes any device context and so does not depend on a paint event.
 */
#include "QBSplashView.h"

#include "CoreText.h"
#include "SplashText.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

QBSplashView::QBSplashView(wxWindow* pParent, const wxBitmap& splashImage, const std::string& appVersion,
                           const std::string& appBuild)
    : wxPanel(pParent, wxID_ANY), m_pSplashImage(splashImage), m_sAppVersion(appVersion), m_sAppBuild(appBuild)
{
    // wxAutoBufferedPaintDC requires this style; the background is then not erased beforehand, so
    // drawRect() clears it itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &QBSplashView::OnPaint, this);
}

// The picture's frame counts y from the bottom: the line's top is the
// height less 222 less the text's height.
void QBSplashView::drawRect(wxDC& dc)
{
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    if (m_pSplashImage.IsOk())
        dc.DrawBitmap(m_pSplashImage, 0, 0, true);
    dc.SetFont(wxFont(wxFontInfo(10).Family(wxFONTFAMILY_SWISS)));
    dc.SetTextForeground(wxColour(64, 64, 64));
    const wxString line = CoreText(SplashText::versionLine(m_sAppVersion, m_sAppBuild));
    // With a client height of 300 and text 15 high, the top is 300 - 222 - 15 = 63.
    const int iTop = GetClientSize().y - 222 - dc.GetTextExtent(line).y;
    dc.DrawText(line, 186, iTop);
}

void QBSplashView::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    drawRect(dc);
}
