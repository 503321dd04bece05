/*
 * Disables the event handlers of a window and its descendants, then asks for the window's
 * destruction.
 */
#include "DestroyWithOwner.h"

#include <wx/toplevel.h>

namespace
{
void Silence(wxWindow* pWindow)
{
    // Handlers pushed onto a window form a chain, so each one is disabled.
    for (wxEvtHandler* pHandler = pWindow->GetEventHandler(); pHandler != nullptr; pHandler = pHandler->GetNextHandler())
        pHandler->SetEvtHandlerEnabled(false);
    for (wxWindow* pChild : pWindow->GetChildren())
        Silence(pChild);
}
} // namespace

void DestroyWithOwner(wxTopLevelWindow* pWindow)
{
    Silence(pWindow);
    pWindow->Destroy();
}
