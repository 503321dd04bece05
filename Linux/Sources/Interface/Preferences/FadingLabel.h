#pragma once

#include <wx/control.h>

// A small painted label whose text is blended into the background by an
// opacity, since the toolkit's labels have none.
class FadingLabel : public wxControl
{
public:
    FadingLabel(wxWindow* pParent, const wxSize& size, bool bBold);

    void setText(const wxString& text);
    wxString text() const { return m_text; }
    void setAlpha(double dAlpha);
    double alpha() const { return m_dAlpha; }
    // The text colour at an opacity over the background.
    static wxColour Blend(const wxColour& text, const wxColour& background, double dAlpha);

private:
    void OnPaint(wxPaintEvent& event);
    wxSize DoGetBestSize() const override { return GetMinSize(); }

    wxString m_text;
    double m_dAlpha = 1.0;
};
