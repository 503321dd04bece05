#include "CancelOnEscape.h"

#include <wx/toplevel.h>

void CancelOnEscape(wxTopLevelWindow* pWindow, std::function<void()> fnCancel)
{
    pWindow->Bind(wxEVT_CHAR_HOOK, [fnCancel](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE)
            fnCancel();
        else
            event.Skip();
    });
}

void CloseOnEscape(wxTopLevelWindow* pWindow)
{
    CancelOnEscape(pWindow, [pWindow] { pWindow->Close(); });
}
