/*
 * Declares the e-mail link dialog, which adds its own fields to a HelperDialog and overrides how
 * they are cleared and inserted.
 */
#pragma once

#include "HelperDialog.h"

class wxCheckBox;
class wxTextCtrl;

// Builds an e-mail link from its text, address, subject and status-bar
// message.
class InsertEmailDialog : public HelperDialog
{
public:
    InsertEmailDialog();

    void clearDialog() override;
    void okClick() override;

    wxTextCtrl* linkTextField() const { return m_pLinkText; }
    wxTextCtrl* emailField() const { return m_pEmailToLink; }
    wxTextCtrl* subjectField() const { return m_pSubject; }
    wxCheckBox* showStatusBarMsgBox() const { return m_pShowStatusBarMsg; }
    wxTextCtrl* statusBarMsgField() const { return m_pStatusBarMsg; }

private:
    wxTextCtrl* m_pLinkText;
    wxTextCtrl* m_pEmailToLink;
    wxTextCtrl* m_pSubject;
    // Created as a child of panel(), as is the message field, so wxWidgets deletes both and plain
    // pointers are enough.
    wxCheckBox* m_pShowStatusBarMsg;
    wxTextCtrl* m_pStatusBarMsg;
};
