#pragma once

#include <wx/toplevel.h>
#include <wx/weakref.h>

class PreferencesDialog;
class wxKeyEvent;

// The Preferences window's close keys: Escape and Ctrl+W close it through
// its delegate when one is set; a plain "w" does nothing; other keys go on.
class WindowKeyEvents
{
public:
    explicit WindowKeyEvents(wxTopLevelWindow* pWindow);
    ~WindowKeyEvents();
    WindowKeyEvents(const WindowKeyEvents&) = delete;
    WindowKeyEvents& operator=(const WindowKeyEvents&) = delete;

    void setDelegate(PreferencesDialog* pDelegate) { m_pDelegate = pDelegate; }
    // The key's character without modifiers, 0 for none; true when taken.
    bool keyDown(int iCharacter, bool bControl);

private:
    void OnCharHook(wxKeyEvent& event);

    // The window may go first (the program's end takes every window down).
    wxWeakRef<wxTopLevelWindow> m_pWindow;
    PreferencesDialog* m_pDelegate = nullptr;
};
