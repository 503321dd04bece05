#pragma once

#include <wx/window.h>
#include <wx/weakref.h>

class wxActivateEvent;
class wxWindowDestroyEvent;

// The one keeper of where the keyboard goes back to once a sheet, dialog or
// panel over a window has ended. Its control is noted before anything over
// the window disables it: a disabled window loses its focused control, and
// the toolkit leaves it without one once it is enabled again, so that it
// hears no key at all. At the end the control gets the focus back at once,
// and again when the window is next activated if by then nothing in it holds
// the focus; what the end itself put in front keeps the focus it was given.
class FocusReturn
{
public:
    // The control of the window holding pParent that has, or last had, the
    // keyboard; the window's first control that takes it when the toolkit
    // names none (a web view keeps its focus to itself).
    static wxWindow* Note(wxWindow* pParent);
    // Nothing for no control or one whose window has gone.
    static void GiveBack(wxWindow* pFocus);

private:
    FocusReturn(wxWindow* pFocus, wxWindow* pTop);
    ~FocusReturn();
    void giveBack();
    // The window is active: the control gets the focus unless something of
    // the window holds it; then this goes.
    void settle();
    void OnActivate(wxActivateEvent& event);
    void OnDestroy(wxWindowDestroyEvent& event);

    wxWeakRef<wxWindow> m_focus;
    wxWindow* m_pTop;
    // Tells this one from a later one made at the same address.
    unsigned long m_ulSerial = 0;
};
