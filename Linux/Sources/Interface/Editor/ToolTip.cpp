/*
 * Keeps at most one popup for tooltip text, created on first use and reused by later calls.
 * setString measures the text through the ToolTipTextField, sizes and places the popup near the
 * point, then shows it. If the popup is destroyed from outside, OnWindowDestroyed clears the
 * pointers and the next setString replaces the emptied object.
 */
#include "ToolTip.h"

#include "ToolTipTextField.h"

#include <wx/display.h>
#include <wx/popupwin.h>

#include <algorithm>

ToolTip* ToolTip::sharedToolTip = nullptr;

ToolTip::ToolTip() : m_pWindow(new wxPopupWindow(nullptr, wxBORDER_NONE)), m_pTextField(nullptr)
{
    m_pTextField = new ToolTipTextField(m_pWindow);
    // The program's exit may destroy the window while the tooltip is kept.
    m_pWindow->Bind(wxEVT_DESTROY, &ToolTip::OnWindowDestroyed, this);
}

ToolTip::~ToolTip()
{
    if (m_pWindow == nullptr)
        return;
    // Destroying the window sends wxEVT_DESTROY, which must not reach a handler of this object
    // once it is gone.
    m_pWindow->Unbind(wxEVT_DESTROY, &ToolTip::OnWindowDestroyed, this);
    m_pWindow->Destroy();
}

void ToolTip::OnWindowDestroyed(wxWindowDestroyEvent& event)
{
    event.Skip();
    // Destroy events propagate to parents, so the text field's own event arrives here too and must
    // not clear the pointers.
    if (event.GetEventObject() == m_pWindow)
    {
        m_pWindow = nullptr;
        m_pTextField = nullptr;
    }
}

void ToolTip::setString(const std::string& text, const wxPoint& screenPoint)
{
    if (sharedToolTip != nullptr && sharedToolTip->m_pWindow == nullptr)
        release();
    if (sharedToolTip == nullptr)
        sharedToolTip = new ToolTip();
    sharedToolTip->showString(text, screenPoint);
}

void ToolTip::release()
{
    delete sharedToolTip;
    sharedToolTip = nullptr;
}

wxPopupWindow* ToolTip::sharedWindow()
{
    return sharedToolTip != nullptr ? sharedToolTip->m_pWindow : nullptr;
}

void ToolTip::showString(const std::string& text, const wxPoint& screenPoint)
{
    m_pTextField->setString(wxString::FromUTF8(text));
    const wxSize textSize = m_pTextField->textSize();
    int iDisplay = wxDisplay::GetFromPoint(screenPoint);
    // A point outside every display falls back to the first one.
    const wxRect screen = wxDisplay(iDisplay == wxNOT_FOUND ? 0 : iDisplay).GetGeometry();
    // The text is drawn centred, so the extra 10 leaves 5 on each side.
    const wxSize size(std::min(textSize.GetWidth() + 10, screen.GetWidth()),
                      std::min(textSize.GetHeight() + 1, screen.GetHeight()));
    // Below the point, and kept on the screen.
    wxPoint origin(screenPoint.x, screenPoint.y + 15);
    // The min pulls the right edge back onto the screen, and the max then keeps the left edge on
    // it. On a screen from 0 to 1919, a popup 200 wide asked for at 1800 lands at min(1800, 1720)
    // = 1720.
    origin.x = std::max(screen.GetLeft(), std::min(origin.x, screen.GetRight() + 1 - size.GetWidth()));
    origin.y = std::max(screen.GetTop(), std::min(origin.y, screen.GetBottom() + 1 - size.GetHeight()));
    m_pWindow->SetSize(wxRect(origin, size));
    m_pTextField->SetSize(wxRect(wxPoint(0, 0), size));
    m_pWindow->Show();
    m_pTextField->Refresh();
}
