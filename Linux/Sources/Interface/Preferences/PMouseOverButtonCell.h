#pragma once

#include <wx/bitmap.h>

class InitialMenuDialog;
class wxBitmapButton;
class wxMouseEvent;

// Tells the welcome window when the mouse enters or leaves one of its
// choice buttons, and shows the button's hover picture.
class PMouseOverButtonCell
{
public:
    explicit PMouseOverButtonCell(wxBitmapButton* pButton);

    void setInitialMenuDialogPointer(InitialMenuDialog* pDialog) { m_pDialog = pDialog; }
    void setHoverImage(const wxBitmap& image) { m_hoverImage = image; }
    const wxBitmap& hoverImage() const { return m_hoverImage; }
    wxBitmapButton* button() const { return m_pButton; }

    void mouseEntered();
    void mouseExited();

private:
    wxBitmapButton* m_pButton;
    wxBitmap m_hoverImage;
    InitialMenuDialog* m_pDialog = nullptr;
};
