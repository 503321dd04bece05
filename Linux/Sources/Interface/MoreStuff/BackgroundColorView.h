#pragma once

#include <wx/panel.h>

class wxDC;

// A view filled with one colour, white until set.
class BackgroundColorView : public wxPanel
{
public:
    explicit BackgroundColorView(wxWindow* pParent, wxWindowID id = wxID_ANY);

    const wxColour& backgroundColor() const { return m_pBackGroundColor; }
    void setBackgroundColor(const wxColour& color);
    void drawRect(wxDC& dc);

private:
    void OnPaint(wxPaintEvent& event);

    wxColour m_pBackGroundColor = *wxWHITE;
};
