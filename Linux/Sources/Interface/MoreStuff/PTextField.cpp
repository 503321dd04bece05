/*
 * Tells an optional delegate of each focus gain, skipping the event so that the toolkit's own
 * focus handling still runs.
 */
#include "PTextField.h"

PTextField::PTextField(wxWindow* pParent, const wxString& value, long lStyle)
    : wxTextCtrl(pParent, wxID_ANY, value, wxDefaultPosition, wxDefaultSize, lStyle)
{
    Bind(wxEVT_SET_FOCUS, &PTextField::OnSetFocus, this);
}

void PTextField::OnSetFocus(wxFocusEvent& event)
{
    event.Skip();
    if (m_pDelegate != nullptr)
        m_pDelegate->textFieldDidBecomeFirstResponder(this);
}
