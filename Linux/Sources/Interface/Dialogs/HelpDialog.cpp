/*
 * Shows a help message with a clickable address below it. The texts are set through
 * setHelpDialogInfo before the sheet is begun, and OK ends the sheet and hides the window, which
 * stays for the next message.
 */
#include "HelpDialog.h"

#include "CoreText.h"
#include "SheetHost.h"

#include <wx/button.h>
#include <wx/hyperlink.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

HelpDialog::HelpDialog()
    : m_pWindow(new wxDialog(nullptr, wxID_ANY, "Help")),
      m_pHelpMsg(new wxStaticText(m_pWindow.get(), wxID_ANY, wxString())),
      m_pCustomizedMsg(new wxHyperlinkCtrl(m_pWindow.get(), wxID_ANY, " ", " "))
{
    auto* pOk = new wxButton(m_pWindow.get(), wxID_OK);
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(m_pHelpMsg, 0, wxEXPAND | wxALL, 12);
    pSizer->Add(m_pCustomizedMsg, 0, wxLEFT | wxRIGHT, 12);
    pSizer->Add(pOk, 0, wxALIGN_RIGHT | wxALL, 12);
    m_pWindow->SetSizer(pSizer);
    pOk->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { okClick(); });
}

HelpDialog::~HelpDialog()
{
    if (m_pWindow)
        m_pWindow->Destroy();
}

// The link's text is its own address.
void HelpDialog::setHelpDialogInfo(const std::string& message, const std::string& url)
{
    m_pHelpMsg->SetLabelText(CoreText(message));
    m_pCustomizedMsg->SetLabel(CoreText(url));
    m_pCustomizedMsg->SetURL(CoreText(url));
    // Fitted last, as the size depends on the new texts.
    m_pWindow->Fit();
}

void HelpDialog::okClick()
{
    SheetHost::end(m_pWindow.get(), wxID_OK);
    m_pWindow->Hide();
}
