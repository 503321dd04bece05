#pragma once

#include <wx/window.h>

// The text of a tooltip, centred, inside a thin light frame.
class ToolTipTextField : public wxWindow
{
public:
    explicit ToolTipTextField(wxWindow* pParent);

    void setString(const wxString& text);
    // The size the text needs, without padding.
    wxSize textSize();

private:
    void OnPaint(wxPaintEvent& event);

    wxString m_sText;
};
