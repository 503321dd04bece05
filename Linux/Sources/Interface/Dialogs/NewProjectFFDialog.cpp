/*
 * Creates a project from existing files and folders in two steps that the core drives.
 * setDialogInfo and show run a save panel for name and location, whose OK goes to the binder;
 * setDialogInfo2 and show2 then run an open panel, whose chosen paths go to the binder in a second
 * call. m_pProjectLocation is shared: the second record overwrites it, and it becomes the open
 * panel's start folder.
 */
#include "NewProjectFFDialog.h"

#include "CoreText.h"
#include "PanelAlerts.h"
#include "ProjectBinder.h"
#include "SavePanel.h"

#include <wx/frame.h>
#include <wx/stattext.h>

namespace
{
// Both steps' panels.
const char* const kTitle = "New Project from Files and Folders";
} // namespace

void NewProjectFFDialog::setDialogInfo(const SShowNewProjectFromSelectionDialog& record)
{
    m_pProjectName = CoreText(record.sName);
    m_pProjectLocation = CoreText(record.sLocation);
}

void NewProjectFFDialog::show(wxFrame* pParent)
{
    // makePanel returns the panel by reference, so the title can be set before beginPanel.
    makePanel(pParent, CoreText(TranslatedText(25, "Project:")), CoreText(TranslatedText(26, "Next")),
              m_pProjectName, m_pProjectLocation)
        .SetTitle(kTitle);
    beginPanel(pParent);
}

void NewProjectFFDialog::panelUserEnteredFilename(SavePanel& panel)
{
    if (ProjectBinder* pBinder = PanelAlerts::Binder())
        pBinder->OnNewProjectFromSelectionDialogOK(panel.nameUtf8(), panel.locationUtf8());
}

void NewProjectFFDialog::setDialogInfo2(const SShowNewProjectFromSelectionSelectionDialog& record)
{
    // Only the location is replaced; the project name from the first step stays as it was.
    m_pProjectLocation = CoreText(record.sLocation);
}

void NewProjectFFDialog::show2(wxFrame* pParent)
{
    SOpenPanelSetup setup;
    setup.sTitle = kTitle;
    setup.bFiles = true;
    setup.bFolders = true;
    setup.bMultiple = true;
    setup.sNameFieldLabel = TranslatedText(29, "Files:");
    setup.sPrompt = TranslatedText(30, "OK");
    // Goes back from wxString to UTF-8, as the setup holds its texts as std::string.
    setup.sStartFolder = m_pProjectLocation.utf8_string();
    // The first callback captures this and handles OK, so the dialog must outlive the open panel.
    // The second builds the explanatory text and needs nothing from the dialog.
    m_pOpenPanel.begin(pParent, setup, [this](OpenPanel& panel) { panelValidateURL(panel); },
                       [](OpenPanel& panel) -> wxWindow*
                       {
                           // With the panel as parent, wxWidgets destroys the text along with it.
                           return new wxStaticText(&panel, wxID_ANY,
                                                   "The chosen files and folders go into the new project as "
                                                   "references: they stay where they are.");
                       });
}

// This step's panel closes itself at OK, then hands the items over.
void NewProjectFFDialog::panelValidateURL(OpenPanel& panel)
{
    // The paths are copied into a local before close, because the panel must not be read once it
    // is closed.
    const std::vector<std::string> vPaths = panel.chosenPaths();
    m_pOpenPanel.close();
    if (ProjectBinder* pBinder = PanelAlerts::Binder())
        pBinder->OnNewProjectFromSelectionDialog2OK(vPaths);
}

void NewProjectFFDialog::alertEmptyProjectName(const SShow_NPFS_ProjectNameIsEmpty& record)
{
    // A pointer to the binder's member function names the answer; each of the four alerts passes
    // its own.
    alertAcknowledged(record, &ProjectBinder::On_NPFS_ProjectNameIsEmpty_OK);
}

void NewProjectFFDialog::alertInvalidProjectName(const SShow_NPFS_NotValidProjectName& record)
{
    alertAcknowledged(record, &ProjectBinder::On_NPFS_NotValidProjectName_OK);
}

void NewProjectFFDialog::alertProjectExists(const SShow_NPFS_ProjectNameExistsInFS& record)
{
    alertAcknowledged(record, &ProjectBinder::On_NPFS_ProjectNameExistsInFS_OK);
}

void NewProjectFFDialog::alertInInterfaceProjectName(const SShow_NPFS_ProjectExistsInInterface& record)
{
    alertAcknowledged(record, &ProjectBinder::On_NPFS_ProjectNameExistsInInterface_OK);
}
