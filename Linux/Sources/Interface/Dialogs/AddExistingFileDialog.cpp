/*
 * Runs one open panel for three kinds of request: add to a chosen project, add to a given project,
 * or copy or link into a folder. A setDialogInfo call stores the kind and its data, then show()
 * starts the panel with a matching accessory control. When the panel is confirmed,
 * panelValidateURL() reads that control and sends the paths to the ProjectBinder call for the
 * kind. The alerts report their acknowledgement through the binder too.
 */
#include "AddExistingFileDialog.h"

#include "CoreText.h"
#include "PanelAlerts.h"
#include "ProjectBinder.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace
{
// The values of m_DialogType. The kind decides the panel's title, whether several paths may be
// chosen, the accessory control and the binder call.
enum EAEF_Kind
{
    EAEF_ChosenProject = 0,
    EAEF_GivenProject = 1,
    EAEF_CopyOrLink = 2,
};
}

// One button: Escape and the close box answer as it does, so the alert
// acknowledges however it ends.
void AddExistingFileDialog::alertFileExists(const SShow_CLEFF_FFExistsInFS& record)
{
    alertAcknowledged(record, &ProjectBinder::On_CLEFF_FFExistsInFS_OK);
}

void AddExistingFileDialog::alertInParentFilename(const SShow_CLEFF_FFExistsInParent& record)
{
    alertAcknowledged(record, &ProjectBinder::On_CLEFF_FFExistsInParent_OK);
}

void AddExistingFileDialog::alertNoSelectedProject(const SShow_AEFOF_NoSelectedProject& record)
{
    alertAcknowledged(record, &ProjectBinder::On_AEFOF_NoSelectedProject_OK);
}

// The same alert serves both add requests; the kind in force picks the answer.
void AddExistingFileDialog::alertInProjectFilename(const SShow_AEFOF_FFExistsInProjectRoot& record)
{
    // Each member function takes the binder as its object. For the copy or link kind the function
    // stays empty, as neither branch applies.
    std::function<bool(ProjectBinder&)> fnAcknowledge;
    if (m_DialogType == EAEF_ChosenProject)
        fnAcknowledge = &ProjectBinder::On_AEFOF_FFNameExistsInProjectRoot_OK;
    else if (m_DialogType == EAEF_GivenProject)
        fnAcknowledge = &ProjectBinder::On_PAEFOF_FFNameExistsInProjectRoot_OK;
    alertAcknowledged(record, fnAcknowledge);
}

// A choice cannot open its list from code; it takes the focus.
void AddExistingFileDialog::setFocusProjectCombobox()
{
    // Null when no panel is open or its kind has no project choice; the call then does nothing.
    if (wxChoice* pChoice = projectComboBox())
        pChoice->SetFocus();
}

void AddExistingFileDialog::setDialogInfo(const SShowAddExistingFilesOrFoldersDialog& record)
{
    m_DialogType = EAEF_ChosenProject;
    m_pProjectsArray = record.vProjectNames;
    // An index outside the list is not taken over, and the previous selection stays. With three
    // projects, 0 to 2 are accepted.
    if (record.iProjectIndex >= 0 && static_cast<size_t>(record.iProjectIndex) < m_pProjectsArray.size())
        m_iSelProject = record.iProjectIndex;
    m_pDefaultLocation = record.sLocation;
}

void AddExistingFileDialog::setDialogInfoProj(const SShowProjectAddExistingFilesOrFoldersDialog& record)
{
    m_DialogType = EAEF_GivenProject;
    // This kind shows no project choice, so names from an earlier request are dropped.
    m_pProjectsArray.clear();
    m_pDefaultLocation = record.sLocation;
}

void AddExistingFileDialog::setDialogInfoFold(const SShowCopyLinkExistingFFDialog& record)
{
    m_DialogType = EAEF_CopyOrLink;
    m_pProjectsArray.clear();
    m_pDefaultLocation = record.sLocation;
    // Each request starts with a copy; a link ticked last time does not carry over.
    m_bSymbolicLink = false;
}

void AddExistingFileDialog::show(wxFrame* pParent)
{
    SOpenPanelSetup setup;
    setup.sTitle = m_DialogType == EAEF_CopyOrLink ? "Copy or Link Existing Files or Folders"
                                                   : "Add Existing Files or Folders";
    setup.bFiles = true;
    setup.bFolders = true;
    // Copying or linking handles a single path, and panelValidateURL() passes on just the first
    // one.
    setup.bMultiple = m_DialogType != EAEF_CopyOrLink;
    // Both pointers refer to controls of the previous panel. They are cleared before the new panel
    // starts, because MakeAccessoryView() sets at most one of them.
    m_bProjectComboBox = nullptr;
    m_pSymLinkView = nullptr;
    beginPanel(pParent, setup, [this](OpenPanel& panel) { return MakeAccessoryView(panel); });
}

wxChoice* AddExistingFileDialog::projectComboBox() const
{
    // The control belongs to the panel, so the stored pointer is handed out only while a panel is
    // open.
    return openPanel() != nullptr ? m_bProjectComboBox : nullptr;
}

wxCheckBox* AddExistingFileDialog::symLinkView() const
{
    return openPanel() != nullptr ? m_pSymLinkView : nullptr;
}

// Builds the extra control for the kind in force as a child of the panel, or returns null for a
// given project, which has nothing to ask. The pointers it stores are read back by ReadControls().
wxWindow* AddExistingFileDialog::MakeAccessoryView(OpenPanel& panel)
{
    if (m_DialogType == EAEF_CopyOrLink)
    {
        m_pSymLinkView = new wxCheckBox(&panel, wxID_ANY, "Make a symbolic link instead of a copy");
        m_pSymLinkView->SetValue(m_bSymbolicLink);
        return m_pSymLinkView;
    }
    if (m_DialogType != EAEF_ChosenProject)
        return nullptr;
    auto* pView = new wxPanel(&panel);
    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    auto* pLabel = new wxStaticText(pView, wxID_ANY, wxEmptyString);
    pLabel->SetLabelText(CoreText(TranslatedText(25, "Project:")));
    pRow->Add(pLabel, 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 6);
    m_bProjectComboBox = new wxChoice(pView, wxID_ANY);
    // Rows are added in the order of m_pProjectsArray, so a row's index is also the index of its
    // project.
    for (const std::string& entry : m_pProjectsArray)
        m_bProjectComboBox->Append(CoreText(entry));
    if (m_iSelProject >= 0 && static_cast<size_t>(m_iSelProject) < m_pProjectsArray.size())
        m_bProjectComboBox->SetSelection(m_iSelProject);
    pRow->Add(m_bProjectComboBox, 1);
    pView->SetSizer(pRow);
    return pView;
}

// Copies the accessory's state into the members, which remain after the panel is gone. A control
// that is absent, or a choice with no selection, leaves its member unchanged.
void AddExistingFileDialog::ReadControls()
{
    if (wxChoice* pChoice = projectComboBox(); pChoice != nullptr && pChoice->GetSelection() != wxNOT_FOUND)
        m_iSelProject = pChoice->GetSelection();
    if (wxCheckBox* pLink = symLinkView())
        m_bSymbolicLink = pLink->GetValue();
}

void AddExistingFileDialog::panelValidateURL(OpenPanel& panel)
{
    // Runs before the binder check, so the user's choice is kept even when there is no binder to
    // send it to.
    ReadControls();
    ProjectBinder* pBinder = PanelAlerts::Binder();
    const std::vector<std::string> vPaths = panel.chosenPaths();
    if (pBinder == nullptr)
        return;
    switch (m_DialogType)
    {
    case EAEF_ChosenProject:
    {
        // An entry out of range is none: the core refuses an empty one.
        const bool bInRange = m_iSelProject >= 0 && static_cast<size_t>(m_iSelProject) < m_pProjectsArray.size();
        // With two projects, index 1 sends the second name, while -1 or 2 sends an empty one.
        pBinder->OnAddExistingFilesOrFoldersDialogOK(bInRange ? m_pProjectsArray[m_iSelProject] : std::string(),
                                                     vPaths);
        break;
    }
    case EAEF_GivenProject:
        pBinder->OnProjectAddExistingFilesOrFoldersDialogOK(vPaths);
        break;
    case EAEF_CopyOrLink:
        pBinder->OnCopyLinkExistFFDialogOK(vPaths.front(), m_bSymbolicLink);
        break;
    default:
        break;
    }
}
