/*
 * Shows one window for both adding and editing a snippet, and sends the result to the helper
 * binder. clearDialog prepares it for a new snippet and fillDialog for an existing one; each sets
 * the fields, the language name, the id and the flag that okClick later reads. The window is
 * hidden rather than destroyed between uses, so one of the two must be called each time before the
 * user edits.
 */
#include "SnippetsDialog.h"

#include "CoreText.h"
#include "HelperBinder.h"
#include "HideOnClose.h"
#include "SnippetItem.h"
#include "WindowPlacement.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// The frame has no parent, so no other window destroys it and the destructor has to.
SnippetsDialog::SnippetsDialog() : m_pWindow(new wxFrame(nullptr, wxID_ANY, "Snippet", wxDefaultPosition, wxSize(460, 420)))
{
    auto* pPanel = new wxPanel(m_pWindow.get());
    m_pLabelTextField = new wxTextCtrl(pPanel, wxID_ANY);
    m_pDescTextView = new wxTextCtrl(pPanel, wxID_ANY, wxString(), wxDefaultPosition, wxSize(-1, 60), wxTE_MULTILINE);
    m_pValueTextView = new wxTextCtrl(pPanel, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE);
    auto* pOk = new wxButton(pPanel, wxID_OK);
    auto* pCancel = new wxButton(pPanel, wxID_CANCEL);
    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    pButtons->AddStretchSpacer();
    pButtons->Add(pCancel, 0, wxRIGHT, 8);
    pButtons->Add(pOk);
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(new wxStaticText(pPanel, wxID_ANY, "Label:"), 0, wxLEFT | wxTOP, 12);
    pSizer->Add(m_pLabelTextField, 0, wxEXPAND | wxLEFT | wxRIGHT, 12);
    pSizer->Add(new wxStaticText(pPanel, wxID_ANY, "Description:"), 0, wxLEFT | wxTOP, 12);
    pSizer->Add(m_pDescTextView, 0, wxEXPAND | wxLEFT | wxRIGHT, 12);
    pSizer->Add(new wxStaticText(pPanel, wxID_ANY, "Snippet:"), 0, wxLEFT | wxTOP, 12);
    pSizer->Add(m_pValueTextView, 1, wxEXPAND | wxLEFT | wxRIGHT, 12);
    pSizer->Add(pButtons, 0, wxEXPAND | wxALL, 12);
    pPanel->SetSizer(pSizer);
    pOk->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { okClick(); });
    pCancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { cancelClick(); });
    HideOnClose(m_pWindow.get());
}

SnippetsDialog::~SnippetsDialog()
{
    if (m_pWindow)
        m_pWindow->Destroy();
}

void SnippetsDialog::showWindow()
{
    if (!m_pWindow)
        return;
    WindowPlacement::ShowOverMainWindow(m_pWindow.get());
}

void SnippetsDialog::clearDialog()
{
    m_pLabelTextField->ChangeValue(CoreText(TranslatedText(0, "New snippet")));
    m_pDescTextView->ChangeValue(wxString());
    m_pValueTextView->ChangeValue(wxString());
    // The name is emptied as well, so a caller sets the language after this call, not before.
    m_sLangName.clear();
    m_bAddSnippet = true;
    // A new snippet has no id yet, so -1 goes into the record.
    m_iSnippetId = -1;
}

void SnippetsDialog::fillDialog(const SnippetItem& item)
{
    m_pLabelTextField->ChangeValue(CoreText(item.label));
    m_pDescTextView->ChangeValue(CoreText(item.description));
    m_pValueTextView->ChangeValue(CoreText(item.value));
    m_sLangName = item.langName;
    // Makes okClick send an edit, with the id below naming the snippet to change.
    m_bAddSnippet = false;
    m_iSnippetId = item.snippetId;
}

// The record's language id is the core's, from the language name.
void SnippetsDialog::okClick()
{
    SnippetInfo info;
    info.IDSnippet = m_iSnippetId;
    // The text goes to the core as UTF-8, whatever form wxString uses inside.
    info.Label = m_pLabelTextField->GetValue().utf8_string();
    info.Description = m_pDescTextView->GetValue().utf8_string();
    info.Value = m_pValueTextView->GetValue().utf8_string();
    info.CursorPos = -1;
    info.IsUser = true;
    if (HelperBinder::HasInstance())
    {
        // Both calls take the same record; for an edit it carries the id taken from the item.
        if (m_bAddSnippet)
            HelperBinder::GetThis()->AddSnippet(m_sLangName, info);
        else
            HelperBinder::GetThis()->EditSnippet(m_sLangName, info);
    }
    // Used here only to hide the window; the record has already been sent.
    cancelClick();
}

void SnippetsDialog::cancelClick()
{
    // The fields keep their text until the next clearDialog or fillDialog overwrites them.
    if (m_pWindow)
        m_pWindow->Hide();
}
