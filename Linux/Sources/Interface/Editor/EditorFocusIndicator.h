#pragma once

#include <wx/panel.h>

// The strip under an editor that shows whether it has the keyboard focus:
// green when it has, near white when not, each with a faint line along its
// top edge.
class EditorFocusIndicator : public wxPanel
{
public:
    static const int kHeight = 3;

    explicit EditorFocusIndicator(wxWindow* pParent);

    void setFocused(bool bFocused);
    bool isFocused() const { return m_bIsFocused; }
    void setBackColorFocus(const wxColour& colour);
    void setSeparatorColorFocus(const wxColour& colour);
    void setBackColorNoFocus(const wxColour& colour);
    void setSeparatorColorNoFocus(const wxColour& colour);

    // Paints the strip of this size into the device context.
    void draw(wxDC& dc, const wxSize& size) const;

private:
    void OnPaint(wxPaintEvent& event);
    void setColour(wxColour& rField, const wxColour& colour);

    wxColour m_pBackColorFocus;
    wxColour m_pColorSeparatorFocus;
    wxColour m_pBackColorNoFocus;
    wxColour m_pColorSeparatorNoFocus;
    bool m_bIsFocused = false;
};
