#pragma once

#include <wx/textctrl.h>

class PTextField;

// What a text field tells its delegate.
class PTextFieldDelegate
{
public:
    virtual ~PTextFieldDelegate() = default;
    virtual void textFieldDidBecomeFirstResponder(PTextField* pField) = 0;
};

// A one-line text field that tells its delegate when it takes the keyboard focus.
class PTextField : public wxTextCtrl
{
public:
    PTextField(wxWindow* pParent, const wxString& value = wxString(), long lStyle = 0);

    void setDelegate(PTextFieldDelegate* pDelegate) { m_pDelegate = pDelegate; }
    PTextFieldDelegate* delegate() const { return m_pDelegate; }

private:
    void OnSetFocus(wxFocusEvent& event);

    PTextFieldDelegate* m_pDelegate = nullptr;
};
