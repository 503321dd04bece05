#pragma once

#include <wx/dialog.h>
#include <wx/weakref.h>

#include <string>

class wxButton;
class wxCommandEvent;
class wxDialog;
class wxTextCtrl;
class wxWindow;

// The end-user agreement, asked as a sheet of the main window at the first
// start. Accept and Reject end the sheet and then tell the core; closing it
// any other way is not offered.
class UserAgreementDialog
{
public:
    UserAgreementDialog();
    virtual ~UserAgreementDialog();
    UserAgreementDialog(const UserAgreementDialog&) = delete;
    UserAgreementDialog& operator=(const UserAgreementDialog&) = delete;

    // The window itself.
    virtual wxWindow* window();

    // Shows the agreement file of the resources, or says it cannot be read.
    void loadEULA();
    void loadEULA(const std::string& path);
    void acceptClick();
    void rejectClick();

    wxTextCtrl* textView() const { return m_pEULA; }
    wxButton* acceptButton() const { return m_pAcceptButton; }
    wxButton* rejectButton() const { return m_pRejectButton; }

private:
    void endSheet();

    wxWeakRef<wxDialog> m_pWindow;
    wxButton* m_pAcceptButton = nullptr;
    wxButton* m_pRejectButton = nullptr;
    wxTextCtrl* m_pEULA = nullptr;
};
