/*
 * Runs the sheet that asks for a template name and passes it to the project binder. setDialogInfo
 * keeps the folder and the proposed name, and must come before show, which copies that name into
 * the text field. The control pointers are set in buildWindow and cleared in windowGone, so code
 * that may run without a window tests them first. Each alert method pairs its record with the
 * binder member that acknowledges it.
 */
#include "SaveAsTemplateDialog.h"

#include "CoreText.h"
#include "PanelAlerts.h"
#include "ProjectBinder.h"
#include "Reveal/Reveal.h"

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstdio>

void SaveAsTemplateDialog::alertEmptyFilename(const SShow_PSAT_ProjectNameIsEmpty& record)
{
    alertAcknowledged(record, &ProjectBinder::On_PSAT_TemplateNameIsEmpty_OK);
}

void SaveAsTemplateDialog::alertInvalidFilename(const SShow_PSAT_NotValidProjectName& record)
{
    alertAcknowledged(record, &ProjectBinder::On_PSAT_NotValidTemplateName_OK);
}

void SaveAsTemplateDialog::alertFileExists(const SShow_PSAT_ProjectNameExistsInFS& record)
{
    alertAcknowledged(record, &ProjectBinder::On_PSAT_TemplateNameExistsInFS_OK);
}

void SaveAsTemplateDialog::setDialogInfo(const SShowProjectSaveAsTemplateDialog& record)
{
    m_pLocation = record.sLocation;
    // This is the proposed name as text; m_pFilename is the control that shows it, and what the
    // user types is never written back here.
    m_pFilenameLabel = record.sName;
}

void SaveAsTemplateDialog::show(wxFrame* pParent)
{
    // This comes first because buildWindow creates the field that is used unchecked below.
    SheetWindow& sheet = windowOnce(pParent);
    m_pFilename->ChangeValue(CoreText(m_pFilenameLabel));
    // ChangeValue sends no wxEVT_TEXT, so the Save button has to be brought in line with the new
    // name by hand.
    textDidChange();
    sheet.begin(pParent);
    m_pFilename->SetFocus();
    m_pFilename->SelectAll();
}

void SaveAsTemplateDialog::saveClick()
{
    // The sheet is not closed here; the name goes out as UTF-8.
    ProjectBinder* pBinder = PanelAlerts::Binder();
    if (pBinder != nullptr && m_pFilename != nullptr)
        pBinder->OnProjectSaveAsTemplateDialogOK(m_pFilename->GetValue().utf8_string());
}

void SaveAsTemplateDialog::templatesClick()
{
    std::string sError;
    if (!Reveal::OpenFolder(m_pLocation, sError))
        fprintf(stderr, "loomwright: cannot open the templates folder: %s\n", sError.c_str());
}

void SaveAsTemplateDialog::windowGone()
{
    // The controls are children of the window and die with it, so these pointers would dangle.
    m_pFilename = nullptr;
    m_pSaveButton = nullptr;
    m_pCancelButton = nullptr;
}

void SaveAsTemplateDialog::buildWindow(SheetWindow& window)
{
    SheetWindow* pWindow = &window;
    pWindow->SetTitle("Save as Template");
    auto* pColumn = new wxBoxSizer(wxVERTICAL);
    pColumn->Add(new wxStaticText(pWindow, wxID_ANY, "Save the project as a template named:"), 0, wxALL, 12);
    m_pFilename = new wxTextCtrl(pWindow, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(320, -1));
    pColumn->Add(m_pFilename, 0, wxEXPAND | wxLEFT | wxRIGHT, 12);
    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    auto* pTemplates = new wxButton(pWindow, wxID_ANY, "Templates Folder");
    pButtons->Add(pTemplates);
    // The folder button stands apart from the two that end the dialog.
    pButtons->AddSpacer(24);
    pButtons->AddStretchSpacer();
    m_pCancelButton = new wxButton(pWindow, wxID_CANCEL, "Cancel");
    m_pSaveButton = new wxButton(pWindow, wxID_SAVE, "Save");
    m_pSaveButton->SetDefault();
    pButtons->Add(m_pCancelButton, 0, wxRIGHT, 8);
    pButtons->Add(m_pSaveButton);
    pColumn->Add(pButtons, 0, wxEXPAND | wxALL, 12);
    pWindow->SetSizerAndFit(pColumn);

    m_pFilename->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { textDidChange(); });
    m_pSaveButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { saveClick(); });
    m_pCancelButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { cancelClick(); });
    pTemplates->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { templatesClick(); });
}

void SaveAsTemplateDialog::textDidChange()
{
    // Only an empty field disables Save; a single space enables it, as nothing is trimmed.
    if (m_pFilename != nullptr && m_pSaveButton != nullptr)
        m_pSaveButton->Enable(!m_pFilename->GetValue().empty());
}
