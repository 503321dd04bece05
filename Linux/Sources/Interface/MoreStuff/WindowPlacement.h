#pragma once

#include <wx/gdicmn.h>

class wxTopLevelWindow;
class wxWindow;

// Where windows open: the main window inside the screen, every other window
// centred over the main window and inside the screen.
class WindowPlacement
{
public:
    // The main window's frame at a first start: a share of the work area,
    // centred in it.
    static wxRect FirstMainFrame(const wxRect& workArea);
    // The frame moved, and shrunk where it must, to lie inside the work area.
    static wxRect Inside(const wxRect& frame, const wxRect& workArea);
    // A frame of this size centred over the owner's frame, inside the work area.
    static wxRect CentredOver(const wxSize& size, const wxRect& owner, const wxRect& workArea);

    // The work area of the display that shows the window (the first display
    // when none does).
    static wxRect WorkAreaOf(const wxWindow* pWindow);
    // Gives the main window its first frame: the one the last run left
    // (maximised again when it was), else a first start's.
    static void PlaceMainWindow(wxTopLevelWindow* pMainWindow);
    // Gives the main window its first frame again once the window manager
    // has mapped it: placed by the manager's own rule, it may lie elsewhere.
    static void PlaceMainWindowOnceMapped(wxTopLevelWindow* pMainWindow);
    // Before a window's first show: lays it out at its own size until the
    // window manager has framed it.
    static void SizeFirstLayout(wxWindow* pWindow);
    // Centres the window over the owner (the program's main window when
    // none is given, the screen when there is none) and inside the screen.
    static void CentreOverMainWindow(wxWindow* pWindow, const wxWindow* pOwner = nullptr);
    // Shows and raises the window, centred as above when it was hidden.
    static void ShowOverMainWindow(wxWindow* pWindow, const wxWindow* pOwner = nullptr);
};
