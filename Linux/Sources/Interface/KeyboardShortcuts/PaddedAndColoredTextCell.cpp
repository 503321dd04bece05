/*
 * Draws a cell of the shortcut table as a filled band with padded text. valueOf packs the text and
 * the heading mark into one variant, SetValue unpacks it before drawing or measuring, and Render
 * picks font and colour from it. FontFor serves both Render and SizeOf, so measured and drawn
 * widths agree.
 */
#include "PaddedAndColoredTextCell.h"

#include <wx/dc.h>
#include <wx/dcscreen.h>
#include <wx/settings.h>

#include <algorithm>

// "arrstring" is the wxVariant type name of a wxArrayString and has to match what valueOf returns.
// An inert cell can be neither edited nor activated.
PaddedAndColoredTextCell::PaddedAndColoredTextCell() : wxDataViewCustomRenderer("arrstring", wxDATAVIEW_CELL_INERT) {}

void PaddedAndColoredTextCell::setHighlightColor(const wxColour& hColor, const wxColour& nColor)
{
    m_hColor = hColor;
    m_nColor = nColor;
}

wxVariant PaddedAndColoredTextCell::valueOf(const wxString& text, bool bHeading)
{
    wxArrayString parts;
    parts.Add(text);
    if (bHeading)
        parts.Add("h");
    return wxVariant(parts);
}

bool PaddedAndColoredTextCell::SetValue(const wxVariant& value)
{
    const wxArrayString parts = value.GetArrayString();
    m_sText = parts.empty() ? wxString() : parts[0];
    // The number of parts marks a heading; the content of the second part is not looked at.
    m_bHeading = parts.size() > 1;
    return true;
}

bool PaddedAndColoredTextCell::GetValue(wxVariant& value) const
{
    value = valueOf(m_sText, m_bHeading);
    return true;
}

wxFont PaddedAndColoredTextCell::FontFor(bool bHeading)
{
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    if (bHeading)
        font.MakeBold();
    else
        font.SetPointSize(std::max(font.GetPointSize() - 1, 8));
    return font;
}

// Measured in the font the cell draws with, the padding on both sides.
wxSize PaddedAndColoredTextCell::SizeOf(const wxString& text, bool bHeading)
{
    // A screen context needs no window, so texts can be measured before the table has columns.
    wxScreenDC dc;
    dc.SetFont(FontFor(bHeading));
    // A text 100 pixels wide needs 112.
    return dc.GetTextExtent(text) + wxSize(2 * kPadding, 0);
}

wxSize PaddedAndColoredTextCell::GetSize() const
{
    return SizeOf(m_sText, m_bHeading);
}

// The whole cell is filled, so the heading's band runs across both columns.
bool PaddedAndColoredTextCell::Render(wxRect cell, wxDC* pDC, int)
{
    const wxColour& chosen = m_bHeading ? m_hColor : m_nColor;
    // The fixed colour serves a cell whose colours were not set by setHighlightColor.
    m_color = chosen.IsOk() ? chosen : wxColour(156, 159, 175);
    pDC->SetPen(*wxTRANSPARENT_PEN);
    pDC->SetBrush(wxBrush(m_color));
    pDC->DrawRectangle(cell);
    pDC->SetFont(FontFor(m_bHeading));
    pDC->SetTextForeground(*wxBLACK);
    const wxSize extent = pDC->GetTextExtent(m_sText);
    // Centred by halving the spare height: in a cell 25 high, a text 15 high starts 5 pixels down.
    pDC->DrawText(m_sText, cell.x + kPadding, cell.y + (cell.height - extent.y) / 2);
    return true;
}
