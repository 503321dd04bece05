/*
 * Runs the About box: builds a hidden borderless frame, shows it with either a Close button or a
 * timer, and tells a click from a drag. The button, Escape, the timer and a mouse release all end
 * in customClose(), which refuses while a drag is marked. An object built while the shared flag is
 * set gets no window, so the methods that use the window check for that first.
 */
#include "QBSplashWindow.h"

#include "CancelOnEscape.h"
#include "CoreText.h"
#include "ImageByName.h"
#include "QBSplashView.h"
#include "RowFromRight.h"
#include "SplashText.h"
#include "WindowPlacement.h"

#include <wx/button.h>
#include <wx/display.h>
#include <wx/frame.h>

namespace
{
// Shared by all objects: showSplash() sets it, and destroying an object that has a window clears
// it.
bool bInstanceBeingShown = false;
// The picture's size when it cannot be loaded.
const wxSize kFallbackSize(500, 300);
} // namespace

QBSplashWindow::QBSplashWindow(const std::string& imageName, const std::string& version, const std::string& build)
{
    if (bInstanceBeingShown)
        return;
    const wxBitmap picture = ImageByName(imageName);
    const wxSize size = picture.IsOk() ? picture.GetSize() : kFallbackSize;
    m_pWindow = new wxFrame(nullptr, wxID_ANY, "About Loomwright", wxDefaultPosition, wxDefaultSize,
                            wxBORDER_NONE | wxSTAY_ON_TOP | wxFRAME_NO_TASKBAR);
    m_pWindow->SetClientSize(size);
    m_pView = new QBSplashView(m_pWindow.get(), picture, version, build);
    m_pView->SetSize(size);
    // The button is 80 by 24 with a margin of 14 to the right and bottom. For the 500 by 300
    // fallback it starts at (406, 262), and its vertical middle is 300 - 14 - 12 = 274.
    m_pOkButton = new wxButton(m_pView, wxID_OK, CoreText(TranslatedText(18, "Close")),
                               wxPoint(size.x - 94, size.y - 14 - 24), wxSize(80, 24));
    PlaceRowFromRight({m_pOkButton}, size.x - 14, size.y - 14 - 12, 0);
    m_pOkButton->Hide();
    m_pOkButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { customClose(); });
    CancelOnEscape(m_pWindow.get(), [this] { customClose(); });
    WindowPlacement::CentreOverMainWindow(m_pWindow.get());
    m_pView->Bind(wxEVT_LEFT_DOWN, &QBSplashWindow::OnLeftDown, this);
    m_pView->Bind(wxEVT_MOTION, &QBSplashWindow::OnMotion, this);
    m_pView->Bind(wxEVT_LEFT_UP, &QBSplashWindow::OnLeftUp, this);
    // wxWidgets requires a handler for lost capture in a window that captures the mouse. Clearing
    // the press makes later motion and release events do nothing.
    m_pView->Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { m_bPressed = false; });
    m_timer.Bind(wxEVT_TIMER, &QBSplashWindow::OnTimer, this);
}

QBSplashWindow::~QBSplashWindow()
{
    m_timer.Stop();
    // An object that was refused a window must not clear the flag that belongs to the box on
    // screen.
    if (m_pWindow)
    {
        bInstanceBeingShown = false;
        m_pWindow->Destroy();
    }
}

wxWindow* QBSplashWindow::window()
{
    return m_pWindow.get();
}

bool QBSplashWindow::instanceBeingShown()
{
    return bInstanceBeingShown;
}

void QBSplashWindow::showSplash(double dSeconds)
{
    if (!m_pWindow)
        return;
    // With no timer to close the box, the button is offered; a timed box hides it.
    m_pOkButton->Show(dSeconds <= 0);
    m_pWindow->Show();
    m_pWindow->Raise();
    bInstanceBeingShown = true;
    // wxTimer counts in milliseconds, so 2.5 seconds become 2500.
    if (dSeconds > 0)
        m_timer.StartOnce(static_cast<int>(dSeconds * 1000));
}

// Also false for an object without a window, whose button was never made.
bool QBSplashWindow::canBecomeKeyWindow() const
{
    return m_pOkButton != nullptr && m_pOkButton->IsShown();
}

// Hidden, not closed: the next request shows the same window.
void QBSplashWindow::customClose()
{
    if (m_bBeenDragged || !m_pWindow)
        return;
    // Stops a timer still pending after an earlier close, so it cannot hide the box once it is
    // shown again.
    m_timer.Stop();
    m_pWindow->Hide();
}

void QBSplashWindow::mouseDown(const wxPoint& screenPoint)
{
    if (!m_pWindow)
        return;
    m_bPressed = true;
    m_initialDragLocation = screenPoint;
    m_windowAtPress = m_pWindow->GetPosition();
}

void QBSplashWindow::mouseDragged(const wxPoint& screenPoint)
{
    // A motion event at the very point of the press is not a drag, so a plain click still closes
    // the box.
    if (!m_pWindow || !m_bPressed || screenPoint == m_initialDragLocation)
        return;
    m_bBeenDragged = true;
    // Measured from the press, not from the previous motion, so clamping does not build up an
    // error. A window at (100, 100) pressed at (300, 200) and dragged to (310, 190) moves to (110,
    // 90).
    wxPoint origin = m_windowAtPress + (screenPoint - m_initialDragLocation);
    origin.y = SplashText::clampTop(origin.y, wxDisplay(0u).GetClientArea().y);
    m_pWindow->Move(origin);
}

void QBSplashWindow::mouseUp()
{
    if (!m_bPressed)
        return;
    m_bPressed = false;
    // Must come before the drag mark is cleared: customClose() relies on it to leave the box open
    // after a drag.
    customClose();
    m_bBeenDragged = false;
}

void QBSplashWindow::OnLeftDown(wxMouseEvent& event)
{
    // Capture keeps motion and release events coming when the pointer leaves the view; capturing
    // twice is an error in wxWidgets.
    if (!m_pView->HasCapture())
        m_pView->CaptureMouse();
    // Screen coordinates are needed because the view moves along with the window during a drag.
    mouseDown(m_pView->ClientToScreen(event.GetPosition()));
}

void QBSplashWindow::OnMotion(wxMouseEvent& event)
{
    if (event.LeftIsDown())
        mouseDragged(m_pView->ClientToScreen(event.GetPosition()));
}

void QBSplashWindow::OnLeftUp(wxMouseEvent&)
{
    if (m_pView->HasCapture())
        m_pView->ReleaseMouse();
    mouseUp();
}

void QBSplashWindow::OnTimer(wxTimerEvent&)
{
    customClose();
}
