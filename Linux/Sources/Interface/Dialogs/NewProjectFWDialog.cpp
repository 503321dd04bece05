/*
 * Asks for a web address, a download type, a name and a folder for a project made from a web site.
 * setDialogInfo stores the start values, show builds a save panel with an accessory for address
 * and type, and OK sends all four to the binder. m_iDownloadType follows the choice control and
 * decides whether the mirror warning is visible. The alerts here get plain names, not records, and
 * build their text through alertName.
 */
#include "NewProjectFWDialog.h"

#include "CoreText.h"
#include "PanelAlerts.h"
#include "ProjectBinder.h"
#include "SavePanel.h"

#include <wx/artprov.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{
const char* const kMirrorWarning =
    "Mirroring follows every link on the site's own host and can download a very large number of files.";
// Position of the mirror entry in the list filled by makeAccessory, counted from 0. Reordering
// that list means changing this too, or the warning appears for the wrong entry.
constexpr int kMirror = 2;
} // namespace

// The record sets no download type, so m_iDownloadType keeps the user's last choice for the next
// showing.
void NewProjectFWDialog::setDialogInfo(const SShowNewProjectFromWebsiteDialog& record)
{
    m_pProjectName = CoreText(record.sProjectName);
    m_pProjectLocation = CoreText(record.sLocation);
    m_pWebsiteURL = CoreText(record.sWebAddress);
}

void NewProjectFWDialog::show(wxFrame* pParent)
{
    SavePanel& panel =
        makePanel(pParent, CoreText(TranslatedText(25, "Project:")), "Save", m_pProjectName, m_pProjectLocation);
    panel.SetTitle("New Project from Web Site");
    makeAccessory(panel);
    beginPanel(pParent);
}

void NewProjectFWDialog::makeAccessory(SavePanel& panel)
{
    auto* pView = new wxPanel(&panel);
    m_pWebsiteTextField = new wxTextCtrl(pView, wxID_ANY, m_pWebsiteURL);
    m_pDownloadType = new wxChoice(pView, wxID_ANY);
    // The order matters beyond the display: the selected index itself is sent to the core as the
    // download type.
    for (const char* pKind : {"HTML only", "Complete page", "Mirror whole Website"})
        m_pDownloadType->Append(pKind);
    m_pDownloadType->SetSelection(m_iDownloadType);
    m_iWarningIcon = new wxStaticBitmap(pView, wxID_ANY, wxArtProvider::GetBitmapBundle(wxART_WARNING, wxART_MESSAGE_BOX));
    m_iWarningText = new wxStaticText(pView, wxID_ANY, kMirrorWarning);
    // Breaks the long sentence at 360 pixels, so it does not stretch the panel to the width of one
    // line.
    m_iWarningText->Wrap(360);

    auto* pGrid = new wxFlexGridSizer(2, 6, 8);
    // Column 1 holds the controls, so extra width goes to the address field and not to the labels.
    pGrid->AddGrowableCol(1);
    pGrid->Add(new wxStaticText(pView, wxID_ANY, "Web site:"), 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL);
    pGrid->Add(m_pWebsiteTextField, 1, wxEXPAND);
    pGrid->Add(new wxStaticText(pView, wxID_ANY, "Download:"), 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL);
    pGrid->Add(m_pDownloadType, 0);
    auto* pWarning = new wxBoxSizer(wxHORIZONTAL);
    pWarning->Add(m_iWarningIcon, 0, wxRIGHT, 6);
    pWarning->Add(m_iWarningText, 1);
    auto* pColumn = new wxBoxSizer(wxVERTICAL);
    pColumn->Add(pGrid, 0, wxEXPAND);
    pColumn->Add(pWarning, 0, wxEXPAND | wxTOP, 8);
    pView->SetSizer(pColumn);

    m_pDownloadType->Bind(wxEVT_CHOICE,
                          [this](wxCommandEvent& event)
                          {
                              // The index is stored first, since onClickedDownloadType reads the
                              // member and not the control.
                              m_iDownloadType = event.GetSelection();
                              onClickedDownloadType();
                          });
    // SetSelection sends no wxEVT_CHOICE, so the warning is matched to the starting type here,
    // before the accessory is handed to the panel.
    onClickedDownloadType();
    panel.setAccessoryView(pView);
}

void NewProjectFWDialog::onClickedDownloadType()
{
    // Both controls are needed below; when either is gone there is nothing to update.
    if (m_iWarningIcon.get() == nullptr || m_iWarningText.get() == nullptr)
        return;
    const bool bMirror = m_iDownloadType == kMirror;
    m_iWarningIcon->Show(bMirror);
    m_iWarningText->Show(bMirror);
    // Sizers leave out hidden windows, so the parent must lay out again to give the warning its
    // room or take it back.
    m_iWarningText->GetParent()->Layout();
}

wxTextCtrl* NewProjectFWDialog::websiteField() const
{
    // Null without a running panel, as with the two accessors below, so callers must check before
    // use.
    return savePanel() != nullptr ? m_pWebsiteTextField.get() : nullptr;
}

wxChoice* NewProjectFWDialog::downloadType() const
{
    return savePanel() != nullptr ? m_pDownloadType.get() : nullptr;
}

wxStaticText* NewProjectFWDialog::warningText() const
{
    return savePanel() != nullptr ? m_iWarningText.get() : nullptr;
}

void NewProjectFWDialog::panelUserEnteredFilename(SavePanel& panel)
{
    // With no address field the core gets an empty address, while name and location still come
    // from the panel.
    const std::string address =
        m_pWebsiteTextField.get() != nullptr ? m_pWebsiteTextField->GetValue().utf8_string() : std::string();
    // All values are read before the binder is called, so the call works on copies and not on the
    // panel's controls.
    const std::string name = panel.nameUtf8();
    const std::string location = panel.locationUtf8();
    if (ProjectBinder* pBinder = PanelAlerts::Binder())
        pBinder->OnNewProjectFromWebsiteDialogOK(address, name, location, m_iDownloadType);
}

// The name goes between the quotes as text, never as a format.
void NewProjectFWDialog::alertName(const char* pMessage, const std::string& projectName, const char* pRest,
                                   bool (ProjectBinder::*pfnAnswer)())
{
    SShowAlert record;
    record.messageText = pMessage;
    record.defaultButton = "OK";
    // With pRest the name is quoted and the rest follows: Shop gives "Shop" is not valid, and so
    // on. With a null pRest, projectName is shown unquoted as the whole text.
    record.informativeText = pRest != nullptr ? "\"" + projectName + "\"" + pRest : projectName;
    alertAcknowledged(record, pfnAnswer);
}

void NewProjectFWDialog::alertEmptyProjectName()
{
    // There is no name to quote, so the advice itself travels in the projectName argument and the
    // null selects the unquoted form.
    alertName("Project name field is empty or contains only blanks", "Please write a project name.", nullptr,
              &ProjectBinder::On_NPFW_ProjectNameIsEmpty_OK);
}

void NewProjectFWDialog::alertInvalidProjectName(const std::string& projectName)
{
    // The last part starts with a space because alertName joins it directly to the closing quote;
    // the two alerts below rely on the same.
    alertName("Invalid project name", projectName, " is not valid. Please write a valid project name.",
              &ProjectBinder::On_NPFW_NotValidProjectName_OK);
}

void NewProjectFWDialog::alertProjectExists(const std::string& projectName)
{
    alertName("Error", projectName, " already exists in your file system. Please write a different project name.",
              &ProjectBinder::On_NPFW_ProjectNameExistsInFS_OK);
}

void NewProjectFWDialog::alertInInterfaceProjectName(const std::string& projectName)
{
    alertName("Project name currently in use", projectName, " is already in use. Please write a different project name.",
              &ProjectBinder::On_NPFW_ProjectNameExistsInInterface_OK);
}
