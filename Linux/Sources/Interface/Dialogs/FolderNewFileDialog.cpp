/*
 * Runs the sheet that asks for the name and template of a new file in a folder. A request record
 * is first stored in plain fields, then show() copies them into the controls, so the data exists
 * before and after the window. Name and template steer each other: a chosen template rewrites the
 * extension, and a typed extension picks the template that is its default. The extension last
 * dealt with is kept in m_sCurrentFilename and stops the two from undoing one another. OK passes
 * name and template to the binder, and alerts about the answer come back through the alert
 * methods.
 */
#include "FolderNewFileDialog.h"

#include "CoreText.h"
#include "PanelAlerts.h"
#include "FileNameParts.h"
#include "ProjectBinder.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

using FileNameParts::Extension;
using FileNameParts::WithoutExtension;

void FolderNewFileDialog::alertEmptyFilename(const SShow_FNFI_FileNameIsEmpty& record)
{
    // The binder method passed along is the one that answers this record, so the core learns which
    // alert was acknowledged.
    alertAcknowledged(record, &ProjectBinder::On_FNFI_FileNameIsEmpty_OK);
}

void FolderNewFileDialog::alertInvalidFilename(const SShow_FNFI_NotValidFileName& record)
{
    alertAcknowledged(record, &ProjectBinder::On_FNFI_NotValidFileName_OK);
}

void FolderNewFileDialog::alertFileExists(const SShow_FNFI_FileNameExistsInFS& record)
{
    // This alert has a choice to report, not just an acknowledgement, and it needs the sheet to
    // hang on. Without a window the record is dropped and the binder gets no answer.
    if (SheetWindow* pWindow = window())
        pWindow->alertReplace(record, &ProjectBinder::On_FNFI_FileNameExistsInFS_OK);
}

void FolderNewFileDialog::alertInParentFilename(const SShow_FNFI_FileExistsInParent& record)
{
    alertAcknowledged(record, &ProjectBinder::On_FNFI_FileNameExistsInParent_OK);
}

// Selects the name up to its extension, so typing replaces only the name.
void FolderNewFileDialog::focusFilenameField()
{
    if (m_pFilenameTextField == nullptr)
        return;
    m_pFilenameTextField->SetFocus();
    // For "notes.txt" the selection runs from 0 to 5, leaving ".txt" untouched.
    m_pFilenameTextField->SetSelection(0, static_cast<long>(WithoutExtension(m_pFilename).length()));
}

// Stores the request and may run before the window exists, so the controls are touched behind null
// checks. The name goes in first and the two arrays are filled before setSelTemplate, which builds
// the final name from all three. The arrays and m_vTemplates share one index: entry i describes
// the same template in each.
void FolderNewFileDialog::setDialogInfo(const SShowFolderNewFileDialog& record)
{
    setFilename(CoreText(record.sFileName));
    m_pExtensionsArray.clear();
    m_pTemplatesArray.clear();
    m_vTemplates = record.vTemplates;
    for (const STemplateInfo& info : m_vTemplates)
    {
        wxString extension = CoreText(info.sExtension);
        // Kept without the dot, as setSelTemplate adds its own: ".css" is stored as "css".
        extension.Replace(".", wxEmptyString);
        m_pExtensionsArray.push_back(extension);
        m_pTemplatesArray.push_back(CoreText(info.sTemplateName));
    }
    if (m_bTemplateComboBox != nullptr)
        m_bTemplateComboBox->Set(m_pTemplatesArray.size(), m_pTemplatesArray.data());
    if (!m_vTemplates.empty())
        setSelTemplate(record.iTemplateIndex);
}

// Copies the stored state into the controls. windowOnce must come first, because the lines after
// it use the control pointers without a check.
void FolderNewFileDialog::show(wxFrame* pParent)
{
    SheetWindow& sheet = windowOnce(pParent);
    // Filling the list again covers a request that was stored before the control existed. Set also
    // drops the selection, so it is restored next, and only for an index inside the list.
    m_bTemplateComboBox->Set(m_pTemplatesArray.size(), m_pTemplatesArray.data());
    if (m_iSelTemplate >= 0 && static_cast<size_t>(m_iSelTemplate) < m_pTemplatesArray.size())
        m_bTemplateComboBox->SetSelection(m_iSelTemplate);
    // ChangeValue sends no text event, so showing the name does not run the extension check.
    m_pFilenameTextField->ChangeValue(m_pFilename);
    m_pOkButton->Enable(m_bOkEnabled);
    sheet.begin(pParent);
    focusFilenameField();
}

void FolderNewFileDialog::setSelTemplate(int iIndex)
{
    // The index is stored even when it is out of range; show() and okClick() test it again before
    // using it.
    m_iSelTemplate = iIndex;
    if (iIndex < 0 || static_cast<size_t>(iIndex) >= m_pExtensionsArray.size())
        return;
    if (m_pFilenameTextField != nullptr)
        m_pFilenameTextField->SetFocus();
    const wxString& extension = m_pExtensionsArray[static_cast<size_t>(iIndex)];
    // Recorded so that later typing in the stem finds the extension unchanged and leaves this
    // template selected, even if another template is the default for the same extension.
    m_sCurrentFilename = extension.utf8_string();
    // With "css" chosen, "notes.txt" becomes "notes.css". An empty name, or one whose stem begins
    // with a dot, becomes "Untitled.css".
    wxString base = WithoutExtension(m_pFilename);
    if (base.empty() || base.StartsWith("."))
        base = "Untitled";
    setFilename(base + "." + extension);
    focusFilenameField();
    // The name cannot be empty at this point, and setFilename raises no text event that would
    // enable the button.
    setOkEnabled(true);
}

// Works on the field's text, or on the stored name while there is no window. An unchanged
// extension ends the check at once; a new one is looked up among the templates marked as default,
// and without a match the selected template stays.
void FolderNewFileDialog::checkFilenameForExt()
{
    const wxString text = m_pFilenameTextField != nullptr ? m_pFilenameTextField->GetValue() : m_pFilename;
    const bool bNoExtension = text.IsSameAs(WithoutExtension(text), false);
    // A name such as ".css" counts as the extension "css" here.
    const wxString probeText = bNoExtension ? " " + text : text;
    if (Extension(probeText).utf8_string() == m_sCurrentFilename)
        return;
    // Recorded before the search, so an extension without a template is not searched for again
    // until it changes.
    m_sCurrentFilename = Extension(probeText).utf8_string();
    const wxString probe = "." + Extension(text);
    int iFound = -1;
    for (size_t i = 0; i < m_vTemplates.size(); ++i)
    {
        const STemplateInfo& info = m_vTemplates[i];
        // The comparison ignores case, and the name then takes the template's spelling:
        // "style.CSS" becomes "style.css" for a template with ".css". The loop does not stop at a
        // match, so with several defaults the last one wins.
        if (!info.bDefaultForExtension || !CoreText(info.sExtension).IsSameAs(probe, false))
            continue;
        setFilename(WithoutExtension(text) + CoreText(info.sExtension));
        m_sCurrentFilename = m_pExtensionsArray[i].utf8_string();
        iFound = static_cast<int>(i);
    }
    if (iFound < 0)
        return;
    m_iSelTemplate = iFound;
    if (m_bTemplateComboBox != nullptr)
        m_bTemplateComboBox->SetSelection(iFound);
}

void FolderNewFileDialog::okClick()
{
    // The sheet is not ended here; the name and template just go to the binder. A template index
    // outside the list is sent as an empty string.
    if (m_pFilenameTextField != nullptr)
        m_pFilename = m_pFilenameTextField->GetValue();
    ProjectBinder* pBinder = PanelAlerts::Binder();
    if (pBinder == nullptr)
        return;
    const bool bInRange = m_iSelTemplate >= 0 && static_cast<size_t>(m_iSelTemplate) < m_pTemplatesArray.size();
    pBinder->OnFolderNewFileDialogOK(m_pFilename.utf8_string(),
                                     bInRange ? m_pTemplatesArray[m_iSelTemplate].utf8_string() : std::string());
}

// The controls are children of the window and go with it. Nulling the pointers is what makes the
// checks in the other methods work, while name, templates and selection stay for the next show().
void FolderNewFileDialog::windowGone()
{
    m_pFilenameTextField = nullptr;
    m_bTemplateComboBox = nullptr;
    m_pOkButton = nullptr;
    m_pCancelButton = nullptr;
}

void FolderNewFileDialog::buildWindow(SheetWindow& window)
{
    SheetWindow* pWindow = &window;
    pWindow->SetTitle("New File");
    auto* pColumn = new wxBoxSizer(wxVERTICAL);
    auto* pGrid = new wxFlexGridSizer(2, 6, 8);
    pGrid->AddGrowableCol(1);
    auto* pNameLabel = new wxStaticText(pWindow, wxID_ANY, wxEmptyString);
    // SetLabelText shows an "&" in the translation as it is, where SetLabel would take it for a
    // mnemonic.
    pNameLabel->SetLabelText(CoreText(TranslatedText(24, "File name:")));
    m_pFilenameTextField = new wxTextCtrl(pWindow, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(280, -1));
    pGrid->Add(pNameLabel, 0, wxALIGN_CENTRE_VERTICAL);
    pGrid->Add(m_pFilenameTextField, 1, wxEXPAND);
    pGrid->Add(new wxStaticText(pWindow, wxID_ANY, "Template:"), 0, wxALIGN_CENTRE_VERTICAL);
    m_bTemplateComboBox = new wxChoice(pWindow, wxID_ANY);
    pGrid->Add(m_bTemplateComboBox, 1, wxEXPAND);
    pColumn->Add(pGrid, 0, wxEXPAND | wxALL, 12);
    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    pButtons->AddStretchSpacer();
    m_pCancelButton = new wxButton(pWindow, wxID_CANCEL, "Cancel");
    m_pOkButton = new wxButton(pWindow, wxID_OK, "OK");
    m_pOkButton->SetDefault();
    pButtons->Add(m_pCancelButton, 0, wxRIGHT, 8);
    pButtons->Add(m_pOkButton);
    pColumn->Add(pButtons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);
    pWindow->SetSizerAndFit(pColumn);

    // Bound after the controls are complete. The handlers capture this object, so it has to
    // outlive the window's controls.
    m_pFilenameTextField->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { controlTextDidChange(); });
    m_bTemplateComboBox->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) { setSelTemplate(event.GetSelection()); });
    m_pOkButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { okClick(); });
    m_pCancelButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { cancelClick(); });
}

void FolderNewFileDialog::controlTextDidChange()
{
    // The stored name is updated first, because setSelTemplate works from it and not from the
    // field. The extension check comes last, as it may rewrite the name once more.
    m_pFilename = m_pFilenameTextField->GetValue();
    setOkEnabled(!m_pFilename.empty());
    checkFilenameForExt();
}

// The field shows the name; setting it from code is no typing.
void FolderNewFileDialog::setFilename(const wxString& name)
{
    m_pFilename = name;
    // An equal text is left alone, which keeps the user's selection and cursor.
    if (m_pFilenameTextField != nullptr && m_pFilenameTextField->GetValue() != name)
    {
        // ChangeValue moves the cursor, so it is put back, at most to the end of the new text:
        // position 9 becomes 7 when "notes.txt" turns into "notes.c".
        const long lInsertion = m_pFilenameTextField->GetInsertionPoint();
        m_pFilenameTextField->ChangeValue(name);
        m_pFilenameTextField->SetInsertionPoint(std::min<long>(lInsertion, m_pFilenameTextField->GetLastPosition()));
    }
}

void FolderNewFileDialog::setOkEnabled(bool bEnabled)
{
    // Kept apart from the button so that show() can apply it to a window built later.
    m_bOkEnabled = bEnabled;
    if (m_pOkButton != nullptr)
        m_pOkButton->Enable(bEnabled);
}
