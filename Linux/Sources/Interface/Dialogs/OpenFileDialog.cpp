#include "OpenFileDialog.h"

#include "PanelAlerts.h"
#include "ProjectBinder.h"

#include <wx/frame.h>

void OpenFileDialog::alertInProjectFilename(const SShow_OF_FileNameExistsInInternalProject& record)
{
    alertAcknowledged(record, &ProjectBinder::On_OF_FileNameExistsInInternalProject_OK);
}

void OpenFileDialog::setDialogInfo(const SShowOpenFileDialog& record)
{
    m_pDefaultLocation = record.sLocation;
}

void OpenFileDialog::show(wxFrame* pParent)
{
    SOpenPanelSetup setup;
    // The chooser's location field stands for the name field: it needs no
    // heading of its own.
    setup.sTitle = "Open File";
    beginPanel(pParent, setup);
}

void OpenFileDialog::panelValidateURL(OpenPanel& panel)
{
    if (ProjectBinder* pBinder = PanelAlerts::Binder())
        pBinder->OnOpenFileDialogOK(panel.chosenPaths().front());
}
