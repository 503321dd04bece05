/*
 * Asks for the name and folder of a project that is to come from a server. The record's values are
 * kept by setDialogInfo and used by show to fill a save panel; OK passes what the user left there
 * to the binder. Each alert sends its record through alertAcknowledged with its matching binder
 * answer.
 */
#include "NewProjectFFSDialog.h"

#include "CoreText.h"
#include "PanelAlerts.h"
#include "ProjectBinder.h"
#include "SavePanel.h"

#include <wx/frame.h>

void NewProjectFFSDialog::setDialogInfo(const SShowNewProjectFromServerDialog& record)
{
    m_pProjectName = CoreText(record.sName);
    m_pProjectLocation = CoreText(record.sLocation);
}

void NewProjectFFSDialog::show(wxFrame* pParent)
{
    makePanel(pParent, CoreText(TranslatedText(25, "Project:")), CoreText(TranslatedText(30, "OK")), m_pProjectName,
              m_pProjectLocation)
        .SetTitle("New Project from Server");
    // Comes last, once the panel has its prompt, start values and title.
    beginPanel(pParent);
}

// The core closes this panel and opens the server sheet inside the call:
// nothing of the panel is touched after it.
void NewProjectFFSDialog::panelUserEnteredFilename(SavePanel& panel)
{
    // Local copies keep both strings alive for the whole call, even though the panel they came
    // from is closed during it.
    const std::string name = panel.nameUtf8();
    const std::string location = panel.locationUtf8();
    if (ProjectBinder* pBinder = PanelAlerts::Binder())
        pBinder->OnNewProjectFromServerDialogOK(name, location);
}

void NewProjectFFSDialog::alertEmptyProjectName(const SShow_NPFFS_ProjectNameIsEmpty& record)
{
    alertAcknowledged(record, &ProjectBinder::On_NPFFS_ProjectNameIsEmpty_OK);
}

void NewProjectFFSDialog::alertInvalidProjectName(const SShow_NPFFS_NotValidProjectName& record)
{
    alertAcknowledged(record, &ProjectBinder::On_NPFFS_NotValidProjectName_OK);
}

void NewProjectFFSDialog::alertProjectExists(const SShow_NPFFS_ProjectNameExistsInFS& record)
{
    alertAcknowledged(record, &ProjectBinder::On_NPFFS_ProjectNameExistsInFS_OK);
}

void NewProjectFFSDialog::alertInInterfaceProjectName(const SShow_NPFFS_ProjectExistsInInterface& record)
{
    alertAcknowledged(record, &ProjectBinder::On_NPFFS_ProjectNameExistsInInterface_OK);
}
