/*
 * Vetoes an ordinary close and hides the frame, which keeps its contents for the next showing; a
 * forced close is skipped on to the default handler, which destroys the frame.
 */
#include "PluginWindowClose.h"

#include <wx/frame.h>

void HideOnClose(wxFrame& frame)
{
    wxFrame* pFrame = &frame;
    pFrame->Bind(wxEVT_CLOSE_WINDOW,
                 [pFrame](wxCloseEvent& event)
                 {
                     if (!event.CanVeto())
                     {
                         event.Skip();
                         return;
                     }
                     event.Veto();
                     pFrame->Hide();
                 });
}
