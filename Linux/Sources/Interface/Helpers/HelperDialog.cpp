/*
 * Gives its subclasses a frame with a two-column grid of labels and fields above a row with Cancel
 * and OK. A subclass adds its rows first and then calls finishLayout, which places the grid, sizes
 * the window and binds the buttons. The frame is held by a weak reference, which showWindow,
 * cancelClick and the destructor test before they use it.
 */
#include "HelperDialog.h"

#include "CancelOnEscape.h"
#include "DestroyWithOwner.h"
#include "HideOnClose.h"
#include "WindowPlacement.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

HelperDialog::HelperDialog(const char* szTitle)
    : m_pWindow(new wxFrame(nullptr, wxID_ANY, szTitle, wxDefaultPosition, wxDefaultSize,
                            wxDEFAULT_FRAME_STYLE & ~wxMAXIMIZE_BOX)),
      m_pPanel(new wxPanel(m_pWindow.get())), m_pFields(new wxFlexGridSizer(2, 8, 8))
{
    // The field column takes the extra width when the window grows; the label column stays as wide
    // as its widest label.
    m_pFields->AddGrowableCol(1);
    HideOnClose(m_pWindow.get());
    CancelOnEscape(m_pWindow.get(), [this] { cancelClick(); });
}

HelperDialog::~HelperDialog()
{
    // The weak reference turns null when the frame is destroyed elsewhere, and then there is
    // nothing left to release.
    if (m_pWindow)
        DestroyWithOwner(m_pWindow.get());
}

void HelperDialog::addRow(const wxString& label, wxSizer* pFieldSizer)
{
    m_pFields->Add(new wxStaticText(m_pPanel, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT);
    m_pFields->Add(pFieldSizer, 1, wxEXPAND);
}

void HelperDialog::addRow(wxWindow* pLabel, wxWindow* pField)
{
    m_pFields->Add(pLabel, 0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT);
    m_pFields->Add(pField, 1, wxEXPAND);
}

wxTextCtrl* HelperDialog::addTextRow(const wxString& label)
{
    // The height of -1 leaves it to the control's default.
    auto* pField = new wxTextCtrl(m_pPanel, wxID_ANY, wxString(), wxDefaultPosition, wxSize(280, -1));
    addRow(new wxStaticText(m_pPanel, wxID_ANY, label), pField);
    return pField;
}

void HelperDialog::finishLayout()
{
    auto* pOk = new wxButton(m_pPanel, wxID_OK);
    auto* pCancel = new wxButton(m_pPanel, wxID_CANCEL);
    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    pButtons->AddStretchSpacer();
    pButtons->Add(pCancel, 0, wxRIGHT, 8);
    pButtons->Add(pOk);
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(m_pFields, 1, wxEXPAND | wxALL, 16);
    pSizer->Add(pButtons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 16);
    m_pPanel->SetSizer(pSizer);
    // Fits the frame to the content and makes that its minimum size, so rows added after this
    // would not be counted.
    pSizer->SetSizeHints(m_pWindow.get());
    pOk->SetDefault();
    // okClick is pure virtual in this class. The lambda calls it only at the click, when the
    // subclass is fully built, so it can be bound during construction.
    pOk->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { okClick(); });
    pCancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { cancelClick(); });
}

void HelperDialog::showWindow()
{
    if (!m_pWindow)
        return;
    WindowPlacement::ShowOverMainWindow(m_pWindow.get());
}

void HelperDialog::cancelClick()
{
    // Hiding leaves the typed values in the fields; nothing here calls clearDialog.
    if (m_pWindow)
        m_pWindow->Hide();
}

std::string HelperDialog::typedText(const wxTextCtrl* pField)
{
    return pField->GetValue().utf8_string();
}
