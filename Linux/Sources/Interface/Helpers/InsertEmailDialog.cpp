/*
 * Collects the parts of an e-mail link and hands them to HelperBinder as an EHM_Email insertion.
 * The constructor builds the rows, clearDialog empties them before a new use, and okClick copies
 * them into an SInsertEmailInfo and ends through cancelClick.
 */
#include "InsertEmailDialog.h"

#include "HelperBinder.h"
#include "MarkupEscaped.h"

#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

InsertEmailDialog::InsertEmailDialog() : HelperDialog("Insert E-mail Link")
{
    m_pLinkText = addTextRow("Link text:");
    m_pEmailToLink = addTextRow("E-mail address:");
    m_pSubject = addTextRow("Subject:");
    m_pShowStatusBarMsg = new wxCheckBox(panel(), wxID_ANY, "Status bar message:");
    m_pStatusBarMsg = new wxTextCtrl(panel(), wxID_ANY);
    // The check box takes the place of the row's label.
    addRow(m_pShowStatusBarMsg, m_pStatusBarMsg);
    finishLayout();
}

void InsertEmailDialog::clearDialog()
{
    for (wxTextCtrl* pField : {m_pLinkText, m_pEmailToLink, m_pSubject, m_pStatusBarMsg})
        pField->ChangeValue(wxString());
    m_pShowStatusBarMsg->SetValue(false);
}

// Every typed text goes escaped: the core puts it into the markup as it comes.
void InsertEmailDialog::okClick()
{
    SInsertEmailInfo info;
    info.sLinkText = MarkupEscaped(typedText(m_pLinkText));
    info.sEmailToLink = MarkupEscaped(typedText(m_pEmailToLink));
    info.sSubject = MarkupEscaped(typedText(m_pSubject));
    // The flag and the message travel separately: a typed message is passed on even when the box
    // is not ticked.
    info.bShowStatusBarMsg = m_pShowStatusBarMsg->GetValue();
    info.sStatusBarMsg = MarkupEscaped(typedText(m_pStatusBarMsg));
    if (HelperBinder::HasInstance())
        HelperBinder::GetThis()->InsertHelper(EHM_Email, &info);
    cancelClick();
}
