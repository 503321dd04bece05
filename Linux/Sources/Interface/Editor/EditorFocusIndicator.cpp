/*
 * Paints a strip whose colours tell whether an editor has the focus. The setters store a value and
 * ask for a repaint; the paint handler then passes a buffered surface to draw, which picks the
 * pair of colours for the present state. draw changes no member, so it can paint on any surface it
 * is given.
 */
#include "EditorFocusIndicator.h"

#include <wx/dcbuffer.h>

namespace
{
// A translucent colour laid over an opaque one.
wxColour Over(const wxColour& top, const wxColour& bottom)
{
    const int iAlpha = top.Alpha();
    // Adding 127 rounds to the nearest value: black of alpha 64 over 148 gives (0 + 148 * 191 +
    // 127) / 255, which is 111.
    auto blend = [iAlpha](int iTop, int iBottom) { return (iTop * iAlpha + iBottom * (255 - iAlpha) + 127) / 255; };
    return wxColour(blend(top.Red(), bottom.Red()), blend(top.Green(), bottom.Green()), blend(top.Blue(), bottom.Blue()));
}

// From components between 0 and 1.
wxColour Rgba(double dRed, double dGreen, double dBlue, double dAlpha)
{
    // The added half rounds before the cast cuts the fraction: 0.25 becomes 63.75, then 64.
    auto byte = [](double d) { return static_cast<unsigned char>(d * 255.0 + 0.5); };
    return wxColour(byte(dRed), byte(dGreen), byte(dBlue), byte(dAlpha));
}
} // namespace

EditorFocusIndicator::EditorFocusIndicator(wxWindow* pParent)
    : wxPanel(pParent, wxID_ANY, wxDefaultPosition, wxSize(-1, kHeight), wxBORDER_NONE),
      m_pBackColorFocus(Rgba(0, 0.58, 0.11, 1)), m_pColorSeparatorFocus(Rgba(0, 0, 0, 0.25)),
      m_pBackColorNoFocus(Rgba(0.98, 0.98, 0.98, 1)), m_pColorSeparatorNoFocus(Rgba(0, 0, 0, 0.2))
{
    SetMinSize(wxSize(-1, kHeight));
    // The buffered paint context requires this style, and it stops the background from being
    // erased before each paint, which would flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &EditorFocusIndicator::OnPaint, this);
}

void EditorFocusIndicator::setFocused(bool bFocused)
{
    m_bIsFocused = bFocused;
    Refresh();
}

void EditorFocusIndicator::setBackColorFocus(const wxColour& colour)
{
    setColour(m_pBackColorFocus, colour);
}

void EditorFocusIndicator::setSeparatorColorFocus(const wxColour& colour)
{
    setColour(m_pColorSeparatorFocus, colour);
}

void EditorFocusIndicator::setBackColorNoFocus(const wxColour& colour)
{
    setColour(m_pBackColorNoFocus, colour);
}

void EditorFocusIndicator::setSeparatorColorNoFocus(const wxColour& colour)
{
    setColour(m_pColorSeparatorNoFocus, colour);
}

void EditorFocusIndicator::setColour(wxColour& rField, const wxColour& colour)
{
    rField = colour;
    // Repaints even when the colour belongs to the state not shown at the moment.
    Refresh();
}

// The separator lies along the top edge: the platform this comes from counts
// its rows from the bottom.
void EditorFocusIndicator::draw(wxDC& dc, const wxSize& size) const
{
    const wxColour& back = m_bIsFocused ? m_pBackColorFocus : m_pBackColorNoFocus;
    const wxColour& separator = m_bIsFocused ? m_pColorSeparatorFocus : m_pColorSeparatorNoFocus;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(back));
    dc.DrawRectangle(0, 0, size.x, size.y);
    // The separator is blended into the back colour beforehand, so the brush is opaque and the
    // result does not depend on the surface supporting transparency.
    dc.SetBrush(wxBrush(Over(separator, back)));
    dc.DrawRectangle(0, 0, size.x, 1);
}

void EditorFocusIndicator::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    draw(dc, GetClientSize());
}
