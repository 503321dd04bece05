#include "CancelOnEscape.h"

#include <wx/button.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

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

void PressOnEnter(wxTopLevelWindow* pWindow, wxButton* pDefault)
{
    pDefault->SetDefault();
    wxWeakRef<wxButton> button(pDefault);
    pWindow->Bind(wxEVT_CHAR_HOOK, [button](wxKeyEvent& event) {
        const int iKey = event.GetKeyCode();
        const auto* pText = dynamic_cast<wxTextCtrl*>(wxWindow::FindFocus());
        if ((iKey != WXK_RETURN && iKey != WXK_NUMPAD_ENTER) || event.HasAnyModifiers() || !button ||
            !button->IsEnabled() || !button->IsShownOnScreen() || (pText != nullptr && pText->IsMultiLine()))
        {
            event.Skip();
            return;
        }
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button.get());
        button->ProcessWindowEvent(click);
    });
}
