/*
 * Builds a fixed-size window that explains the launcher link and lets the user install it or not.
 * The constructor makes the window and its controls once; showWindow brings it up, and both
 * buttons only hide it, so the same window serves the next showing. Install then also asks
 * InterfaceBinder for the link.
 */
#include "CommandLineUtilityDialog.h"

#include "CancelOnEscape.h"
#include "HideOnClose.h"
#include "InterfaceBinder.h"
#include "WindowPlacement.h"

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

CommandLineUtilityDialog::CommandLineUtilityDialog()
    : m_pWindow(new wxFrame(nullptr, wxID_ANY, "Command-Line Launcher", wxDefaultPosition, wxDefaultSize,
                            wxDEFAULT_FRAME_STYLE & ~(wxRESIZE_BORDER | wxMAXIMIZE_BOX)))
{
    auto* pPanel = new wxPanel(m_pWindow.get());
    auto* pText = new wxStaticText(pPanel, wxID_ANY,
                                   "Loomwright can put a link named \"lw\" in the folder ~/.local/bin, so that you "
                                   "can open files, folders and projects from a terminal:\n\n"
                                   "    lw index.html style.css\n\n"
                                   "No administrator rights are needed. Make sure ~/.local/bin is in your PATH.");
    // Wrapped before the sizer measures it, so that the window takes its width from lines of at
    // most 420 pixels and not from the longest unbroken one.
    pText->Wrap(420);
    auto* pOk = new wxButton(pPanel, wxID_OK, "Install");
    auto* pCancel = new wxButton(pPanel, wxID_CANCEL, "Cancel");
    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    pButtons->AddStretchSpacer();
    pButtons->Add(pCancel, 0, wxRIGHT, 8);
    pButtons->Add(pOk);
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(pText, 0, wxALL, 16);
    pSizer->Add(pButtons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 16);
    pPanel->SetSizer(pSizer);
    pSizer->SetSizeHints(m_pWindow.get());
    pOk->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { okClick(); });
    pCancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { cancelClick(); });
    HideOnClose(m_pWindow.get());
    CancelOnEscape(m_pWindow.get(), [this] { cancelClick(); });
    PressOnEnter(m_pWindow.get(), pOk);
}

CommandLineUtilityDialog::~CommandLineUtilityDialog()
{
    // The weak reference turns null if the frame has been destroyed elsewhere, so it is not
    // destroyed twice.
    if (m_pWindow)
        m_pWindow->Destroy();
}

void CommandLineUtilityDialog::showWindow()
{
    if (!m_pWindow)
        return;
    WindowPlacement::ShowOverMainWindow(m_pWindow.get());
}

void CommandLineUtilityDialog::okClick()
{
    if (m_pWindow)
        m_pWindow->Hide();
    // With no core running, the click just hides the window and no link is asked for.
    if (InterfaceBinder::HasInstance())
        InterfaceBinder::GetThis()->CreateLwSymbolicLink();
}

void CommandLineUtilityDialog::cancelClick()
{
    if (m_pWindow)
        m_pWindow->Hide();
}
