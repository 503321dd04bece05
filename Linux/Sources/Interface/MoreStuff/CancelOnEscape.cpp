/*
 * Binds key hooks on a top-level window, where a key arrives before the focused control gets it. A
 * hook that acts on its key does not skip the event, so the key stops there; other keys are
 * skipped on.
 */
#include "CancelOnEscape.h"

#include <wx/button.h>
#include <wx/grid.h>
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

namespace
{
// A text of several lines, or a table's cell, takes Enter for itself.
bool FocusKeepsEnter()
{
    wxWindow* pFocus = wxWindow::FindFocus();
    if (const auto* pText = dynamic_cast<wxTextCtrl*>(pFocus); pText != nullptr && pText->IsMultiLine())
        return true;
    // The focus may sit on a child window of the grid, so the parents are searched too, up to the
    // top-level window.
    for (wxWindow* pWindow = pFocus; pWindow != nullptr && !pWindow->IsTopLevel(); pWindow = pWindow->GetParent())
        if (dynamic_cast<wxGrid*>(pWindow) != nullptr)
            return true;
    return false;
}
} // namespace

void PressOnEnter(wxTopLevelWindow* pWindow, wxButton* pDefault)
{
    pDefault->SetDefault();
    // The hook can outlive the button; the weak reference turns null once the button is destroyed,
    // and Enter is then passed on.
    wxWeakRef<wxButton> button(pDefault);
    pWindow->Bind(wxEVT_CHAR_HOOK, [button](wxKeyEvent& event) {
        const int iKey = event.GetKeyCode();
        if ((iKey != WXK_RETURN && iKey != WXK_NUMPAD_ENTER) || event.HasAnyModifiers() || !button ||
            !button->IsEnabled() || !button->IsShownOnScreen() || FocusKeepsEnter())
        {
            event.Skip();
            return;
        }
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button.get());
        button->ProcessWindowEvent(click);
    });
}
