#pragma once

#include <wx/dataview.h>

// The shortcut table's cell: a band of colour with the text 6 pixels in,
// centred vertically. Its value is {text, "h"} for a heading row, which is
// drawn bold on the highlight colour, or {text} for any other row.
class PaddedAndColoredTextCell : public wxDataViewCustomRenderer
{
public:
    PaddedAndColoredTextCell();

    void setHighlightColor(const wxColour& hColor, const wxColour& nColor);
    // The colour the cell was last filled with.
    const wxColour& color() const { return m_color; }

    static wxVariant valueOf(const wxString& text, bool bHeading);
    // The room a text takes in the cell: the font it is drawn in, and the
    // padding before and after it.
    static wxSize SizeOf(const wxString& text, bool bHeading);
    static wxFont FontFor(bool bHeading);
    static constexpr int kPadding = 6;

    bool SetValue(const wxVariant& value) override;
    bool GetValue(wxVariant& value) const override;
    wxSize GetSize() const override;
    bool Render(wxRect cell, wxDC* pDC, int iState) override;

private:
    wxString m_sText;
    bool m_bHeading = false;
    wxColour m_color;
    wxColour m_hColor;
    wxColour m_nColor;
};
