/*
 * Draws a tooltip's text on a filled, framed rectangle. Measuring in textSize and drawing in
 * OnPaint use the same stored text and the same reduced font, so the measured size matches what is
 * painted.
 */
#include "ToolTipTextField.h"

#include <wx/dcclient.h>
#include <wx/settings.h>

ToolTipTextField::ToolTipTextField(wxWindow* pParent) : wxWindow(pParent, wxID_ANY)
{
    // OnPaint fills the whole area itself, so the system need not erase it first, which could
    // flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    font.SetFractionalPointSize(font.GetFractionalPointSize() * 0.85);
    SetFont(font);
    Bind(wxEVT_PAINT, &ToolTipTextField::OnPaint, this);
}

void ToolTipTextField::setString(const wxString& text)
{
    m_sText = text;
    Refresh();
}

wxSize ToolTipTextField::textSize()
{
    wxClientDC dc(this);
    dc.SetFont(GetFont());
    // An empty text is measured as one space, which keeps the height of a line.
    return dc.GetMultiLineTextExtent(m_sText.empty() ? wxString(" ") : m_sText);
}

void ToolTipTextField::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const wxRect area(wxPoint(0, 0), GetClientSize());
    dc.SetBrush(wxBrush(wxColour(255, 245, 194)));
    dc.SetPen(wxPen(wxColour(236, 236, 236)));
    dc.DrawRectangle(area);
    dc.SetFont(GetFont());
    dc.SetTextForeground(*wxBLACK);
    dc.DrawLabel(m_sText, area, wxALIGN_CENTRE);
}
