/*
 * Finds out which of two windows lies higher by asking the X server for the root window's children
 * and comparing their places in that list. Windows are recognised by the title in their
 * _NET_WM_NAME property, and unmapped ones are passed over. The query uses a display connection of
 * its own, opened and closed within the call.
 */
#include "TopLevelStacking.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace
{
// Xlib's default handler ends the process on an error, so one that does nothing has to take its
// place.
int IgnoreXErrors(Display*, XErrorEvent*)
{
    return 0;
}

std::string Title(Display* pDisplay, Window window)
{
    const Atom netName = XInternAtom(pDisplay, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(pDisplay, "UTF8_STRING", False);
    Atom type;
    int iFormat;
    unsigned long nCount, nAfter;
    unsigned char* pData = nullptr;
    std::string sTitle;
    // The length is given in units of four bytes, so up to 4096 bytes of title are read. A missing
    // property leaves the title empty.
    if (XGetWindowProperty(pDisplay, window, netName, 0, 1024, False, utf8, &type, &iFormat, &nCount, &nAfter,
                           &pData) == Success &&
        pData != nullptr)
        sTitle.assign(reinterpret_cast<char*>(pData), nCount);
    if (pData != nullptr)
        XFree(pData);
    return sTitle;
}
} // namespace

// The root's children come bottom first. Windows may vanish while they are
// looked at: errors are ignored on this connection's watch.
bool StackedAbove(const std::string& sUpper, const std::string& sLower)
{
    XErrorHandler pOld = XSetErrorHandler(IgnoreXErrors);
    Display* pDisplay = XOpenDisplay(nullptr);
    long lUpper = -1;
    long lLower = -1;
    Window root, parent, *pChildren = nullptr;
    unsigned int nCount = 0;
    if (pDisplay != nullptr && XQueryTree(pDisplay, DefaultRootWindow(pDisplay), &root, &parent, &pChildren, &nCount))
    {
        for (unsigned int i = 0; i < nCount; ++i)
        {
            XWindowAttributes attributes;
            if (!XGetWindowAttributes(pDisplay, pChildren[i], &attributes) || attributes.map_state != IsViewable)
                continue;
            const std::string sTitle = Title(pDisplay, pChildren[i]);
            // Later children lie higher, so if several windows share a title the topmost one
            // counts.
            if (sTitle == sUpper)
                lUpper = i;
            if (sTitle == sLower)
                lLower = i;
        }
    }
    if (pChildren != nullptr)
        XFree(pChildren);
    if (pDisplay != nullptr)
    {
        // Errors arrive late. The sync brings them in while the ignoring handler is still set.
        XSync(pDisplay, False);
        XCloseDisplay(pDisplay);
    }
    XSetErrorHandler(pOld);
    return lUpper >= 0 && lLower >= 0 && lUpper > lLower;
}
