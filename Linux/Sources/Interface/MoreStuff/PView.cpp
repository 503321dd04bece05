#include "PView.h"

#include <wx/dcclient.h>

PView::PView(wxWindow* pParent) : wxPanel(pParent, wxID_ANY)
{
    Bind(wxEVT_PAINT, &PView::OnPaint, this);
    Bind(wxEVT_LEFT_DCLICK, &PView::OnDoubleClick, this);
    Bind(wxEVT_LEFT_UP, &PView::OnLeftUp, this);
}

void PView::gradientWithStartColor(const wxColour& startColor, const wxColour& endColor)
{
    m_startColor = startColor;
    m_endColor = endColor;
    Refresh();
}

void PView::draw(wxDC& dc, const wxSize& size) const
{
    if (m_startColor.IsOk() && m_endColor.IsOk())
        dc.GradientFillLinear(wxRect(size), m_startColor, m_endColor, wxDOWN);
}

void PView::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    draw(dc, GetClientSize());
}

// The toolkit reports the second press of a double click; the delegate hears
// of it when that press is released, as with any click.
void PView::OnDoubleClick(wxMouseEvent& event)
{
    m_bSecondClick = true;
    event.Skip();
}

void PView::OnLeftUp(wxMouseEvent& event)
{
    event.Skip();
    if (!m_bSecondClick)
        return;
    m_bSecondClick = false;
    if (m_pDelegate != nullptr)
        m_pDelegate->viewDidDoubleClick(this, event);
}
