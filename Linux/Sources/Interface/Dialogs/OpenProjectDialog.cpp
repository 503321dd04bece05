/*
 * Runs an open panel for a single "lwproj" file and hands its path to the project binder;
 * setDialogInfo has to come before show, which starts the panel in the stored folder.
 */
#include "OpenProjectDialog.h"

#include "CoreText.h"
#include "PanelAlerts.h"
#include "ProjectBinder.h"

#include <wx/frame.h>

void OpenProjectDialog::setDialogInfo(const SShowOpenProjectDialog& record)
{
    m_pDefaultLocation = record.sLocation;
}

void OpenProjectDialog::show(wxFrame* pParent)
{
    SOpenPanelSetup setup;
    setup.sTitle = "Open Project";
    setup.sExtension = "lwproj";
    setup.sNameFieldLabel = TranslatedText(25, "Project:");
    beginPanel(pParent, setup);
}

void OpenProjectDialog::panelValidateURL(OpenPanel& panel)
{
    if (ProjectBinder* pBinder = PanelAlerts::Binder())
        pBinder->OnOpenProjectDialogOK(panel.chosenPaths().front());
}
