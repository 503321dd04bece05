#pragma once

#include <wx/gdicmn.h>
#include <wx/timer.h>
#include <wx/frame.h>
#include <wx/weakref.h>

#include <string>

class QBSplashView;
class wxButton;
class wxFrame;
class wxMouseEvent;
class wxWindow;

// The About box: a borderless picture with the version and the build. A
// click hides it, a drag moves it (never above the display's work area);
// a positive interval closes it by itself.
class QBSplashWindow
{
public:
    QBSplashWindow(const std::string& imageName, const std::string& version, const std::string& build);
    virtual ~QBSplashWindow();
    QBSplashWindow(const QBSplashWindow&) = delete;
    QBSplashWindow& operator=(const QBSplashWindow&) = delete;

    // The window itself; null when another About box was on screen as this
    // one was built.
    virtual wxWindow* window();
    // Shows the box; it closes by itself after the seconds, 0 for never
    // (its Close button is shown then).
    virtual void showSplash(double dSeconds);
    void customClose();
    bool canBecomeKeyWindow() const;
    static bool instanceBeingShown();

    // Mouse positions on the screen.
    void mouseDown(const wxPoint& screenPoint);
    void mouseDragged(const wxPoint& screenPoint);
    void mouseUp();

    QBSplashView* view() const { return m_pView; }
    wxButton* okButton() const { return m_pOkButton; }

private:
    void OnLeftDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnTimer(wxTimerEvent& event);

    wxWeakRef<wxFrame> m_pWindow;
    QBSplashView* m_pView = nullptr;
    wxButton* m_pOkButton = nullptr;
    wxTimer m_timer;
    wxPoint m_initialDragLocation;
    wxPoint m_windowAtPress;
    bool m_bBeenDragged = false;
    bool m_bPressed = false;
};
