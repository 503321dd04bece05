#pragma once

#include <wx/window.h>
#include <wx/weakref.h>

#include <memory>

class wxActivateEvent;
class wxWindowDestroyEvent;

// Gives a control the focus back once its window is active again, after a
// sheet over that window has ended: the toolkit leaves the window without a
// focused control, and a window whose keys go through its focused control
// (Escape) would hear none. It deletes itself once it has acted, or with
// the window.
class FocusReturn
{
public:
    // What stands for one; empty once it has gone.
    using Token = std::weak_ptr<FocusReturn*>;

    // Empty for no control.
    static Token For(wxWindow* pFocus);
    // From now on the window's activation, or the next idle moment, gives the
    // control its focus when the window has no focused control of its own.
    static void Arm(const Token& token);

private:
    FocusReturn(wxWindow* pFocus, wxWindow* pTop);
    void arm();
    void giveBack();
    void go();
    void OnActivate(wxActivateEvent& event);
    void OnDestroy(wxWindowDestroyEvent& event);

    wxWeakRef<wxWindow> m_focus;
    wxWindow* m_pTop;
    bool m_bArmed = false;
    std::shared_ptr<FocusReturn*> m_pAlive = std::make_shared<FocusReturn*>(this);
};
