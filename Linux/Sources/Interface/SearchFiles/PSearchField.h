#pragma once

#include <wx/srchctrl.h>

class PSearchField;

// What the search field tells its delegate. A key goes to keyDownHandled
// before the field edits its text; true consumes it.
class PSearchFieldDelegate
{
public:
    // How editing ended: by Return, Tab, Back-tab or anything else.
    enum ETextMovement
    {
        ETM_Other = 0,
        ETM_Return = 16,
        ETM_Tab = 17,
        ETM_Backtab = 18,
    };

    virtual ~PSearchFieldDelegate() = default;
    virtual bool keyDownHandled(const wxKeyEvent& event) = 0;
    virtual void searchFieldDidBecomeFirstResponder(PSearchField* pField) = 0;
    virtual void searchFieldDidResignFirstResponder(PSearchField* pField, ETextMovement eMovement) = 0;
    virtual void searchFieldTextDidChange(PSearchField* pField) = 0;
};

// The toolbar's search field: focus changes, keys and edits go to its delegate.
class PSearchField : public wxSearchCtrl
{
public:
    explicit PSearchField(wxWindow* pParent);

    void setDelegate(PSearchFieldDelegate* pDelegate) { m_pDelegate = pDelegate; }
    PSearchFieldDelegate* delegate() const { return m_pDelegate; }

private:
    void OnKeyDown(wxKeyEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnText(wxCommandEvent& event);

    PSearchFieldDelegate* m_pDelegate = nullptr;
    bool m_bEditing = false;
    // The last Tab, Back-tab or Return typed since the field took the focus.
    PSearchFieldDelegate::ETextMovement m_eMovement = PSearchFieldDelegate::ETM_Other;
};
