/*
 * Shows the agreement text with two buttons and reports the choice to the core. The constructor
 * builds the window and loads the text but does not show it; the owner gets it through window().
 * Either button ends the sheet first and then calls the interface binder, if there is one.
 */
#include "UserAgreementDialog.h"

#include "CoreText.h"
#include "InterfaceBinder.h"
#include "Paths/Paths.h"
#include "SheetHost.h"

#include <wx/button.h>
#include <wx/convauto.h>
#include <wx/dialog.h>
#include <wx/ffile.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

UserAgreementDialog::UserAgreementDialog()
    : m_pWindow(new wxDialog(nullptr, wxID_ANY, "User Agreement", wxDefaultPosition, wxSize(620, 520),
                             wxCAPTION | wxRESIZE_BORDER))
{
    wxDialog* pWindow = m_pWindow.get();
    // Made first, Accept has the focus when the sheet comes up, and Return
    // presses it.
    m_pAcceptButton = new wxButton(pWindow, wxID_ANY, "Accept");
    m_pRejectButton = new wxButton(pWindow, wxID_ANY, "Reject");
    m_pEULA = new wxTextCtrl(pWindow, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                             wxTE_MULTILINE | wxTE_READONLY | wxTE_RICH2);
    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    pButtons->AddStretchSpacer();
    pButtons->Add(m_pRejectButton, 0, wxRIGHT, 8);
    pButtons->Add(m_pAcceptButton);
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(m_pEULA, 1, wxEXPAND | wxALL, 12);
    pSizer->Add(pButtons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);
    pWindow->SetSizer(pSizer);
    pWindow->SetEscapeId(wxID_NONE);
    m_pAcceptButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { acceptClick(); });
    m_pRejectButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { rejectClick(); });
    // The main window stays disabled until the user has answered.
    pWindow->Bind(wxEVT_CLOSE_WINDOW, [](wxCloseEvent& event) {
        // A close that cannot be vetoed, such as a forced one, must go on to the default handling.
        if (event.CanVeto())
            event.Veto();
        else
            event.Skip();
    });
    m_pAcceptButton->SetDefault();
    loadEULA();
}

UserAgreementDialog::~UserAgreementDialog()
{
    // The window has no parent that would destroy it, so this does; the weak reference is null if
    // it has already gone.
    if (m_pWindow)
        m_pWindow->Destroy();
}

wxWindow* UserAgreementDialog::window()
{
    return m_pWindow.get();
}

void UserAgreementDialog::loadEULA()
{
    std::string folder;
    // The strings are joined without a separator, so the folder has to end in "/". Without a
    // resources folder the bare name is looked up in the current directory.
    loadEULA(Paths::GetResourcesFolder(folder) ? folder + "EULA.txt" : std::string("EULA.txt"));
}

// A byte-order mark tells UTF-16 and UTF-32 apart; without one the text is
// UTF-8, with a fallback for stray bytes.
void UserAgreementDialog::loadEULA(const std::string& path)
{
    wxString text;
    wxFFile file;
    {
        // Keeps wxWidgets from logging a failed open, since the text field reports it. The scope
        // ends before the read.
        wxLogNull quiet;
        file.Open(wxString::FromUTF8(path), "rb");
    }
    // An empty file counts as unreadable too, so the user never faces a blank agreement.
    if (!file.IsOpened() || !file.ReadAll(&text, wxConvAuto()) || text.empty())
        text = "The agreement file could not be read: " + wxString::FromUTF8(path);
    // ChangeValue sends no text event, unlike SetValue.
    m_pEULA->ChangeValue(text);
    m_pEULA->ShowPosition(0);
}

void UserAgreementDialog::endSheet()
{
    SheetHost::end(m_pWindow.get(), wxID_OK);
    m_pWindow->Hide();
}

void UserAgreementDialog::acceptClick()
{
    endSheet();
    // Without a binder the click just ends the sheet.
    if (InterfaceBinder::HasInstance())
        InterfaceBinder::GetThis()->AcceptEULA();
}

void UserAgreementDialog::rejectClick()
{
    endSheet();
    if (InterfaceBinder::HasInstance())
        InterfaceBinder::GetThis()->RejectEULA();
}
