#pragma once

#include "BackgroundProcess.h"
#include "GuiTest.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <X11/Xatom.h>

// A window manager (openbox) framing this process's own windows while the
// object lives: what a window does once a manager frames it, as on any
// desktop, and not on the bare display of a widget test.
class TestWindowManager
{
public:
    TestWindowManager() : m_manager({"openbox"}) {}

    // Whether the manager has taken the display.
    bool Ready() const { return PumpUntil([] { return Running(); }, 30000); }

private:
    static bool Running()
    {
        Display* pDisplay = gdk_x11_display_get_xdisplay(gdk_display_get_default());
        const Atom check = XInternAtom(pDisplay, "_NET_SUPPORTING_WM_CHECK", False);
        Atom type = None;
        int iFormat = 0;
        unsigned long nItems = 0, nAfter = 0;
        unsigned char* pData = nullptr;
        const bool bFound = XGetWindowProperty(pDisplay, DefaultRootWindow(pDisplay), check, 0, 1, False, XA_WINDOW,
                                               &type, &iFormat, &nItems, &nAfter, &pData) == Success &&
                            nItems == 1;
        if (pData != nullptr)
            XFree(pData);
        return bFound;
    }

    BackgroundProcess m_manager;
};
