#pragma once

#include <wx/gdicmn.h>

#include <string>

class ToolTipTextField;
class wxPopupWindow;
class wxWindowDestroyEvent;

// The one tooltip of the editors: a small window below a point of the
// screen, shown without taking the focus, until it is released.
class ToolTip
{
public:
    static void setString(const std::string& text, const wxPoint& screenPoint);
    static void release();
    // The shared tooltip's window, null when there is none.
    static wxPopupWindow* sharedWindow();

private:
    ToolTip();
    ~ToolTip();
    ToolTip(const ToolTip&) = delete;
    ToolTip& operator=(const ToolTip&) = delete;

    void showString(const std::string& text, const wxPoint& screenPoint);
    void OnWindowDestroyed(wxWindowDestroyEvent& event);

    wxPopupWindow* m_pWindow;
    ToolTipTextField* m_pTextField;

    static ToolTip* sharedToolTip;
};
