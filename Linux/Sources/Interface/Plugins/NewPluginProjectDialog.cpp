/*
 * Asks for a new plug-in's name and sends it to the core through ProjectBinder. setDialogInfo
 * stores the proposed name, show puts it in the field, and saveClick sends what the user typed.
 * The core's objections come back as alerts, each paired with the ProjectBinder call that
 * acknowledges it. The control pointers are set by buildWindow and cleared by windowGone.
 */
#include "NewPluginProjectDialog.h"

#include "CoreText.h"
#include "PanelAlerts.h"
#include "ProjectBinder.h"

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

void NewPluginProjectDialog::alertEmptyFilename(const SShow_NPP_ProjectNameIsEmpty& record)
{
    // The four alerts differ only in the record and in the binder member passed along; a
    // mismatched pair would acknowledge the wrong alert to the core.
    alertAcknowledged(record, &ProjectBinder::On_NPP_ProjectNameIsEmpty_OK);
}

void NewPluginProjectDialog::alertInvalidFilename(const SShow_NPP_NotValidProjectName& record)
{
    alertAcknowledged(record, &ProjectBinder::On_NPP_NotValidProjectName_OK);
}

void NewPluginProjectDialog::alertFileExists(const SShow_NPP_ProjectNameExistsInFS& record)
{
    alertAcknowledged(record, &ProjectBinder::On_NPP_ProjectNameExistsInFS_OK);
}

void NewPluginProjectDialog::alertInInterfaceProjectName(const SShow_NPP_ProjectExistsInInterface& record)
{
    alertAcknowledged(record, &ProjectBinder::On_NPP_ProjectNameExistsInInterface_OK);
}

void NewPluginProjectDialog::setDialogInfo(const SShowNewPluginProjectDialog& record)
{
    // Only stored here; the field takes the name at the next show.
    m_iInterfaceId = record.iInterfaceID;
    m_pFilenameLabel = CoreText(record.sProjectName);
}

void NewPluginProjectDialog::show(wxFrame* pParent)
{
    // Comes first, because the field and button used below are created in buildWindow.
    SheetWindow& sheet = windowOnce(pParent);
    // ChangeValue sends no text event, so textDidChange does not run and Save must be set by hand
    // on the next line.
    m_pFilename->ChangeValue(m_pFilenameLabel);
    m_pSaveButton->Enable(!m_pFilenameLabel.empty());
    sheet.begin(pParent);
    m_pFilename->SetFocus();
    m_pFilename->SelectAll();
}

void NewPluginProjectDialog::saveClick()
{
    // The field is null before the window is built and after it has gone.
    if (m_pFilename == nullptr)
        return;
    ProjectBinder* pBinder = PanelAlerts::Binder();
    if (pBinder != nullptr)
        pBinder->OnNewPluginProjectDialogOK(m_pFilename->GetValue().utf8_string());
}

void NewPluginProjectDialog::textDidChange()
{
    // Only an empty name disables Save; a name of spaces passes here and is left to the core to
    // judge.
    m_pSaveButton->Enable(!m_pFilename->GetValue().empty());
}

void NewPluginProjectDialog::windowGone()
{
    // The window owns these controls and they go with it, so the pointers are dropped rather than
    // deleted.
    m_pSaveButton = nullptr;
    m_pCancelButton = nullptr;
    m_pFilename = nullptr;
}

void NewPluginProjectDialog::buildWindow(SheetWindow& window)
{
    SheetWindow* pWindow = &window;
    pWindow->SetTitle("New Plugin");
    auto* pColumn = new wxBoxSizer(wxVERTICAL);
    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    pRow->Add(new wxStaticText(pWindow, wxID_ANY, "Plugin name:"), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 6);
    m_pFilename = new wxTextCtrl(pWindow, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(260, -1));
    pRow->Add(m_pFilename, 1, wxEXPAND);
    pColumn->Add(pRow, 0, wxEXPAND | wxALL, 12);
    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    pButtons->AddStretchSpacer();
    m_pCancelButton = new wxButton(pWindow, wxID_CANCEL, "Cancel");
    m_pSaveButton = new wxButton(pWindow, wxID_OK, "Save");
    // Makes Enter press Save.
    m_pSaveButton->SetDefault();
    pButtons->Add(m_pCancelButton, 0, wxRIGHT, 8);
    pButtons->Add(m_pSaveButton);
    pColumn->Add(pButtons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);
    pWindow->SetSizerAndFit(pColumn);

    // Bound once the controls exist, since textDidChange uses the Save button.
    m_pFilename->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { textDidChange(); });
    m_pSaveButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { saveClick(); });
    m_pCancelButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { cancelClick(); });
}
