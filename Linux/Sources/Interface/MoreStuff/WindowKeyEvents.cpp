/*
 * Hooks the window's key events, turns each into a character and lets PreferencesKeyRule choose
 * between closing through the delegate, swallowing the key and passing it on.
 */
#include "WindowKeyEvents.h"

#include "MacKeys.h"
#include "PreferencesDialog.h"
#include "PreferencesKeyRule.h"

WindowKeyEvents::WindowKeyEvents(wxTopLevelWindow* pWindow) : m_pWindow(pWindow)
{
    m_pWindow->Bind(wxEVT_CHAR_HOOK, &WindowKeyEvents::OnCharHook, this);
}

WindowKeyEvents::~WindowKeyEvents()
{
    if (m_pWindow)
        m_pWindow->Unbind(wxEVT_CHAR_HOOK, &WindowKeyEvents::OnCharHook, this);
}

bool WindowKeyEvents::keyDown(int iCharacter, bool bControl)
{
    switch (PreferencesKeyRule::decide(iCharacter, bControl, m_pDelegate != nullptr))
    {
    // The rule was told whether a delegate is set; m_pDelegate is not tested again, so this answer
    // needs one.
    case PreferencesKeyRule::EPK_Close:
        m_pDelegate->ClosePreferencesDialog();
        return true;
    case PreferencesKeyRule::EPK_Nothing:
        return true;
    case PreferencesKeyRule::EPK_Skip:
        break;
    }
    return false;
}

void WindowKeyEvents::OnCharHook(wxKeyEvent& event)
{
    int iCharacter = MacKeys::FromWxKeyCode(event.GetKeyCode(), false);
    // Keys without a MacKeys code go on as lower-case characters.
    if (iCharacter == 0 && event.GetUnicodeKey() != WXK_NONE)
        iCharacter = static_cast<int>(wxTolower(event.GetUnicodeKey()));
    if (!keyDown(iCharacter, event.ControlDown()))
        event.Skip();
}
