#include "OpenFileDialog.h"

#include "CoreText.h"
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
    setup.sTitle = "Open File";
    setup.sNameFieldLabel = TranslatedText(24, "File name:");
    beginPanel(pParent, setup);
}

void OpenFileDialog::panelValidateURL(OpenPanel& panel)
{
    if (ProjectBinder* pBinder = PanelAlerts::Binder())
        pBinder->OnOpenFileDialogOK(panel.chosenPaths().front());
}
