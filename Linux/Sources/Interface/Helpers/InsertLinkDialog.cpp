/*
 * Collects the parts of a link and hands them to HelperBinder as an EHM_Link insertion. The
 * address can be typed or filled in from a file panel, and the target is picked from a fixed list
 * whose position selects the attribute text. okClick escapes the typed texts, adds the target as
 * it is and ends through cancelClick.
 */
#include "InsertLinkDialog.h"

#include "HelperBinder.h"
#include "MarkupEscaped.h"
#include "OpenPanel.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <iterator>

namespace
{
// Shown and inserted texts of the targets, in the same order.
const char* const kTargetsToShow[] = {"Page Default (none)", "Same Frame (target=\"_self\")",
                                      "Whole Page (target=\"_top\")", "New Browser Window (target=\"_blank\")",
                                      "Parent Frame (target=\"_parent\")"};
// Position is the sole tie to kTargetsToShow, so entries are added, removed or moved in both
// arrays together. Selection 3 shows "New Browser Window" and yields target="_blank" with a
// leading blank, which separates it from whatever stands before it in the tag.
const char* const kTargets[] = {"", " target=\"_self\"", " target=\"_top\"", " target=\"_blank\"",
                                " target=\"_parent\""};
} // namespace

InsertLinkDialog::InsertLinkDialog() : HelperDialog("Insert Link")
{
    m_pLinkText = addTextRow("Link text:");
    m_pUrlToLink = new wxTextCtrl(panel(), wxID_ANY);
    // The ellipsis is not ASCII, so the label is converted from UTF-8 explicitly.
    m_pChooseButton = new wxButton(panel(), wxID_ANY, wxString::FromUTF8("Choose…"));
    auto* pUrlRow = new wxBoxSizer(wxHORIZONTAL);
    pUrlRow->Add(m_pUrlToLink, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    pUrlRow->Add(m_pChooseButton, 0, wxALIGN_CENTER_VERTICAL);
    addRow("URL:", pUrlRow);
    m_pTargetChoice = new wxChoice(panel(), wxID_ANY);
    for (const char* szTarget : kTargetsToShow)
        m_pTargetChoice->Append(wxString::FromUTF8(szTarget));
    auto* pTargetRow = new wxBoxSizer(wxHORIZONTAL);
    pTargetRow->Add(m_pTargetChoice, 1);
    addRow("Target:", pTargetRow);
    m_pTitle = addTextRow("Title:");
    m_pShowStatusBarMsg = new wxCheckBox(panel(), wxID_ANY, "Status bar message:");
    m_pStatusBarMsg = new wxTextCtrl(panel(), wxID_ANY);
    addRow(m_pShowStatusBarMsg, m_pStatusBarMsg);
    finishLayout();
    m_pChooseButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { chooseClick(); });
    // A newly filled wxChoice has no selection; this picks entry 0, the page default. It comes
    // last because it touches the controls created above.
    clearDialog();
}

void InsertLinkDialog::clearDialog()
{
    for (wxTextCtrl* pField : {m_pLinkText, m_pUrlToLink, m_pTitle, m_pStatusBarMsg})
        pField->ChangeValue(wxString());
    m_pTargetChoice->SetSelection(0);
    m_pShowStatusBarMsg->SetValue(false);
}

std::string InsertLinkDialog::target() const
{
    const int iTarget = m_pTargetChoice->GetSelection();
    // Without a selection GetSelection gives wxNOT_FOUND, which is -1; the range check turns that
    // into the same empty text as the page default.
    return iTarget >= 0 && iTarget < static_cast<int>(std::size(kTargets)) ? kTargets[iTarget] : "";
}

// The panel is a sheet of this window only; a cancelled choice keeps the
// address.
void InsertLinkDialog::chooseClick()
{
    SOpenPanelSetup setup;
    setup.sTitle = "Choose File";
    // The callback may run after the dialog has gone. The weak reference becomes null when the
    // field is destroyed, and the path is then dropped.
    wxWeakRef<wxTextCtrl> field(m_pUrlToLink);
    OpenPanel::chooseOne(window(), setup,
                         [field](const std::string& sPath)
                         {
                             // The path is shown unescaped, as if typed; okClick escapes it with
                             // the other fields.
                             if (field)
                                 field->ChangeValue(wxString::FromUTF8(sPath));
                         });
}

// The core puts the fields into the markup as they come, so every typed text
// goes escaped: it stays inside its attribute or its element as typed.
void InsertLinkDialog::okClick()
{
    SInsertLinkInfo info;
    info.sLinkText = MarkupEscaped(typedText(m_pLinkText));
    info.sUrlToLink = MarkupEscaped(typedText(m_pUrlToLink));
    // Not escaped: its quotes are part of the markup and would otherwise turn into &quot;.
    info.sTarget = target();
    info.sTitle = MarkupEscaped(typedText(m_pTitle));
    info.bShowStatusBarMsg = m_pShowStatusBarMsg->GetValue();
    info.sStatusBarMsg = MarkupEscaped(typedText(m_pStatusBarMsg));
    // Without a HelperBinder nothing is inserted, yet the dialog still ends through cancelClick.
    if (HelperBinder::HasInstance())
        HelperBinder::GetThis()->InsertHelper(EHM_Link, &info);
    cancelClick();
}
