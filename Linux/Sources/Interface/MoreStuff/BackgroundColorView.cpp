/*
 * Fills a panel with one colour: setting a colour requests a repaint, and the paint handler clears
 * the whole area through drawRect.
 */
#include "BackgroundColorView.h"

#include <wx/dcbuffer.h>

BackgroundColorView::BackgroundColorView(wxWindow* pParent, wxWindowID id) : wxPanel(pParent, id)
{
    // wxAutoBufferedPaintDC requires this style on the window it paints.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &BackgroundColorView::OnPaint, this);
}

void BackgroundColorView::setBackgroundColor(const wxColour& color)
{
    m_pBackGroundColor = color;
    Refresh();
}

void BackgroundColorView::drawRect(wxDC& dc)
{
    dc.SetBackground(wxBrush(m_pBackGroundColor));
    dc.Clear();
}

void BackgroundColorView::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    drawRect(dc);
}
