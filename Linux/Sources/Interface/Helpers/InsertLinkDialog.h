#pragma once

#include "HelperDialog.h"

#include <string>

class wxButton;
class wxCheckBox;
class wxChoice;
class wxTextCtrl;

// Builds a link from its text, address, target, title and status-bar
// message. The target is one of five fixed choices: nothing typed can
// reach its attribute.
class InsertLinkDialog : public HelperDialog
{
public:
    InsertLinkDialog();

    void clearDialog() override;
    void okClick() override;
    // The attribute text of the shown target with its leading blank; empty
    // for the page default.
    std::string target() const;
    // A chosen file's path becomes the address, as text.
    void chooseClick();

    wxTextCtrl* linkTextField() const { return m_pLinkText; }
    wxTextCtrl* urlField() const { return m_pUrlToLink; }
    wxButton* chooseButton() const { return m_pChooseButton; }
    wxChoice* targetChoice() const { return m_pTargetChoice; }
    wxTextCtrl* titleField() const { return m_pTitle; }
    wxCheckBox* showStatusBarMsgBox() const { return m_pShowStatusBarMsg; }
    wxTextCtrl* statusBarMsgField() const { return m_pStatusBarMsg; }

private:
    wxTextCtrl* m_pLinkText;
    wxTextCtrl* m_pUrlToLink;
    wxButton* m_pChooseButton;
    wxChoice* m_pTargetChoice;
    wxTextCtrl* m_pTitle;
    wxCheckBox* m_pShowStatusBarMsg;
    wxTextCtrl* m_pStatusBarMsg;
};
