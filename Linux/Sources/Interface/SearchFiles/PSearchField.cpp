#include "PSearchField.h"

#include <wx/toplevel.h>

PSearchField::PSearchField(wxWindow* pParent) : wxSearchCtrl(pParent, wxID_ANY)
{
    Bind(wxEVT_KEY_DOWN, &PSearchField::OnKeyDown, this);
    Bind(wxEVT_SET_FOCUS, &PSearchField::OnSetFocus, this);
    Bind(wxEVT_KILL_FOCUS, &PSearchField::OnKillFocus, this);
    Bind(wxEVT_TEXT, &PSearchField::OnText, this);
}

void PSearchField::OnKeyDown(wxKeyEvent& event)
{
    const int iCode = event.GetKeyCode();
    if (iCode == WXK_TAB)
        m_eMovement = event.ShiftDown() ? PSearchFieldDelegate::ETM_Backtab : PSearchFieldDelegate::ETM_Tab;
    else if (iCode == WXK_RETURN || iCode == WXK_NUMPAD_ENTER)
        m_eMovement = PSearchFieldDelegate::ETM_Return;
    if (m_pDelegate != nullptr && m_pDelegate->keyDownHandled(event))
        return;
    // Escape empties the field, which hides the results.
    if (iCode == WXK_ESCAPE && !event.HasAnyModifiers() && !IsEmpty())
    {
        Clear();
        return;
    }
    event.Skip();
}

// The focus coming back from another window or program is no new editing.
void PSearchField::OnSetFocus(wxFocusEvent& event)
{
    event.Skip();
    if (m_bEditing)
        return;
    m_bEditing = true;
    m_eMovement = PSearchFieldDelegate::ETM_Other;
    if (m_pDelegate != nullptr)
        m_pDelegate->searchFieldDidBecomeFirstResponder(this);
}

// Editing ends only when the focus goes to another view of the same window;
// a pop-up or another program taking the focus leaves it going.
void PSearchField::OnKillFocus(wxFocusEvent& event)
{
    event.Skip();
    wxWindow* pTo = event.GetWindow();
    if (pTo == nullptr || wxGetTopLevelParent(pTo) != wxGetTopLevelParent(this))
        return;
    m_bEditing = false;
    if (m_pDelegate != nullptr)
        m_pDelegate->searchFieldDidResignFirstResponder(this, m_eMovement);
}

void PSearchField::OnText(wxCommandEvent& event)
{
    event.Skip();
    if (m_pDelegate != nullptr && event.GetEventObject() == this)
        m_pDelegate->searchFieldTextDidChange(this);
}
