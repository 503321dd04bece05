/*
 * Passes a button's enter and leave events on to the welcome dialog, putting up the hover picture
 * first when there is one.
 */
#include "PMouseOverButtonCell.h"

#include "InitialMenuDialog.h"

#include <wx/button.h>

PMouseOverButtonCell::PMouseOverButtonCell(wxButton* pButton) : m_pButton(pButton)
{
    // Skip() lets the button's own handling of the event run as well.
    pButton->Bind(wxEVT_ENTER_WINDOW, [this](wxMouseEvent& event) {
        mouseEntered();
        event.Skip();
    });
    pButton->Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent& event) {
        mouseExited();
        event.Skip();
    });
}

void PMouseOverButtonCell::mouseEntered()
{
    if (m_hoverImage.IsOk())
        m_pButton->SetBitmap(m_hoverImage, wxTOP);
    if (m_pDialog != nullptr)
        m_pDialog->mouseOverEntered(this);
}

void PMouseOverButtonCell::mouseExited()
{
    if (m_pDialog != nullptr)
        m_pDialog->mouseOverExited(this);
}
