/*
 * Binds a close handler that vetoes the close and hides the window, or lets an unvetoable close go
 * on to the default handling.
 */
#include "HideOnClose.h"

#include <wx/toplevel.h>

void HideOnClose(wxTopLevelWindow* pWindow, std::function<void()> fnHide)
{
    pWindow->Bind(wxEVT_CLOSE_WINDOW, [pWindow, fnHide](wxCloseEvent& event) {
        if (!event.CanVeto())
        {
            event.Skip();
            return;
        }
        event.Veto();
        if (fnHide)
            fnHide();
        else
            pWindow->Hide();
    });
}
