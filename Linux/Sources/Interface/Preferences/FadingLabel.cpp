/*
 * Paints a line of text whose opacity is imitated by mixing its colour with the parent's
 * background. setText and setAlpha store their value and ask for a repaint, and OnPaint does the
 * mixing and word wrapping.
 */
#include "FadingLabel.h"

#include <wx/dcbuffer.h>

#include <algorithm>

FadingLabel::FadingLabel(wxWindow* pParent, const wxSize& size, bool bBold)
    : wxControl(pParent, wxID_ANY, wxDefaultPosition, size, wxBORDER_NONE)
{
    SetMinSize(size);
    // wxAutoBufferedPaintDC requires this style, and OnPaint fills the whole background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (bBold)
        SetFont(GetFont().Bold());
    Bind(wxEVT_PAINT, &FadingLabel::OnPaint, this);
}

void FadingLabel::setText(const wxString& text)
{
    m_text = text;
    Refresh();
}

void FadingLabel::setAlpha(double dAlpha)
{
    m_dAlpha = std::clamp(dAlpha, 0.0, 1.0);
    Refresh();
}

wxColour FadingLabel::Blend(const wxColour& text, const wxColour& background, double dAlpha)
{
    const double d = std::clamp(dAlpha, 0.0, 1.0);
    auto mix = [d](unsigned char t, unsigned char b) {
        // Adding 0.5 rounds to the nearest level: 0 over 255 at 0.5 gives 127.5, then 128.
        return static_cast<unsigned char>(b + (t - b) * d + 0.5);
    };
    return wxColour(mix(text.Red(), background.Red()), mix(text.Green(), background.Green()),
                    mix(text.Blue(), background.Blue()));
}

void FadingLabel::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxColour background = GetParent()->GetBackgroundColour();
    dc.SetBackground(wxBrush(background));
    dc.Clear();
    dc.SetFont(GetFont());
    dc.SetTextForeground(Blend(GetForegroundColour(), background, m_dAlpha));
    // Words wrap at the label's width.
    const int iWidth = GetClientSize().x;
    wxString line;
    int iY = 0;
    wxString rest = m_text;
    while (!rest.empty())
    {
        wxString word = rest.BeforeFirst(' ');
        rest = rest.Contains(' ') ? rest.AfterFirst(' ') : wxString();
        const wxString candidate = line.empty() ? word : line + " " + word;
        // A line is drawn once the next word would overflow it. A single word wider than the label
        // is not split.
        if (!line.empty() && dc.GetTextExtent(candidate).x > iWidth)
        {
            dc.DrawText(line, 0, iY);
            iY += dc.GetCharHeight();
            line = word;
        }
        else
            line = candidate;
    }
    if (!line.empty())
        dc.DrawText(line, 0, iY);
}
