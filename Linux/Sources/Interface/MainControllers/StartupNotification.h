#pragma once

#include <string>

class wxTopLevelWindow;

// The desktop's startup notification on X11: the id this launch was given,
// and the raise of the main window that completes another launch's id.
class StartupNotification
{
public:
    // GDK takes DESKTOP_STARTUP_ID out of the environment at start-up and
    // keeps it; empty when none or not on X11.
    static std::string CurrentId();
    // Shows, de-iconises and raises the window, also when it was hidden,
    // passing the id on to the window manager. A null window does nothing.
    static void Raise(wxTopLevelWindow* pWindow, const std::string& sStartupId);
};
