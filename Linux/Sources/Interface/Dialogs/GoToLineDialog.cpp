/*
 * Asks for a line number and keeps it between uses. The setters store line and highest line and
 * pass them to the number field through showLine(). OK, by button or by Enter in the field, reads
 * the field back and ends the sheet; Cancel ends it without reading.
 */
#include "GoToLineDialog.h"

#include "SheetHost.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

GoToLineDialog::GoToLineDialog(wxWindow* pParent)
    : m_pWindow(new wxDialog(pParent, wxID_ANY, "Go to Line")),
      m_pTextField(new wxSpinCtrl(m_pWindow.get(), wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                  wxSP_ARROW_KEYS | wxTE_PROCESS_ENTER))
{
    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    pRow->Add(new wxStaticText(m_pWindow.get(), wxID_ANY, "Line:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    pRow->Add(m_pTextField, 1, wxALIGN_CENTER_VERTICAL);
    auto* pButtons = new wxStdDialogButtonSizer();
    pButtons->AddButton(new wxButton(m_pWindow.get(), wxID_OK));
    pButtons->AddButton(new wxButton(m_pWindow.get(), wxID_CANCEL));
    pButtons->Realize();
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(pRow, 0, wxEXPAND | wxALL, 12);
    pSizer->Add(pButtons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);
    m_pWindow->SetSizerAndFit(pSizer);
    m_pWindow->SetEscapeId(wxID_CANCEL);
    m_pWindow->Bind(wxEVT_BUTTON, &GoToLineDialog::OnOk, this, wxID_OK);
    m_pWindow->Bind(wxEVT_BUTTON, &GoToLineDialog::OnCancel, this, wxID_CANCEL);
    // Works because the field is created with wxTE_PROCESS_ENTER, which makes it send this event.
    m_pTextField->Bind(wxEVT_TEXT_ENTER, &GoToLineDialog::OnOk, this);
    showLine();
}

GoToLineDialog::~GoToLineDialog()
{
    if (m_pWindow)
        m_pWindow->Destroy();
}

void GoToLineDialog::setLine(int iLine)
{
    m_iLine = iLine;
    showLine();
}

void GoToLineDialog::setMaxLines(int iMaxLines)
{
    m_iMaxLines = iMaxLines;
    showLine();
}

void GoToLineDialog::showLine()
{
    // The field is a child of the window, so its pointer may be used only while the window lives.
    // The setters still store their values after that.
    if (!m_pWindow)
        return;
    // The range is set before the value, since the old range could cut a larger line number. A
    // highest line of 0 gives the range 1 to 1.
    m_pTextField->SetRange(1, std::max(1, m_iMaxLines));
    m_pTextField->SetValue(m_iLine);
}

// Focus first, as a typed number is only taken when the field lets it go.
void GoToLineDialog::okClick()
{
    if (!m_pWindow)
        return;
    m_pTextField->SetFocus();
    m_iLine = m_pTextField->GetValue();
    SheetHost::end(m_pWindow.get(), wxID_OK);
    m_pWindow->Hide();
}

void GoToLineDialog::cancelClick()
{
    if (!m_pWindow)
        return;
    // m_iLine is not touched, so line() still returns the last accepted or set number.
    SheetHost::end(m_pWindow.get(), wxID_CANCEL);
    m_pWindow->Hide();
}

void GoToLineDialog::OnOk(wxCommandEvent&)
{
    okClick();
}

void GoToLineDialog::OnCancel(wxCommandEvent&)
{
    cancelClick();
}
