#pragma once

#include <wx/bitmap.h>

class InitialMenuDialog;
class wxButton;
class wxMouseEvent;

// Tells the welcome window when the mouse enters or leaves one of its
// choice buttons, and shows the button's hover picture.
class PMouseOverButtonCell
{
public:
    explicit PMouseOverButtonCell(wxButton* pButton);

    void setInitialMenuDialogPointer(InitialMenuDialog* pDialog) { m_pDialog = pDialog; }
    void setHoverImage(const wxBitmap& image) { m_hoverImage = image; }
    const wxBitmap& hoverImage() const { return m_hoverImage; }
    wxButton* button() const { return m_pButton; }

    void mouseEntered();
    void mouseExited();

private:
    wxButton* m_pButton;
    wxBitmap m_hoverImage;
    InitialMenuDialog* m_pDialog = nullptr;
};
