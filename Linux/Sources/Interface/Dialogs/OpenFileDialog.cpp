#include "OpenFileDialog.h"

#include "CoreText.h"
#include "PanelAlerts.h"
#include "ProjectBinder.h"

#include <wx/frame.h>

void OpenFileDialog::close()
{
    m_pOpenPanel.close();
}

void OpenFileDialog::alertInProjectFilename(const SShow_OF_FileNameExistsInInternalProject& record)
{
    m_pOpenPanel.alertAcknowledged(record, &ProjectBinder::On_OF_FileNameExistsInInternalProject_OK);
}

void OpenFileDialog::setInterfaceId(int iInterfaceId)
{
    m_iInterfaceId = iInterfaceId;
}

void OpenFileDialog::setDialogInfo(const SShowOpenFileDialog& record)
{
    m_pDefaultLocation = record.sLocation;
}

void OpenFileDialog::show(wxFrame* pParent)
{
    SOpenPanelSetup setup;
    setup.sNameFieldLabel = TranslatedText(24, "File name:");
    setup.sStartFolder = m_pDefaultLocation;
    m_pOpenPanel.begin(pParent, setup, [this](OpenPanel& panel) { panelValidateURL(panel); });
}

void OpenFileDialog::panelValidateURL(OpenPanel& panel)
{
    ProjectBinder* pBinder = PanelAlerts::Binder();
    if (pBinder != nullptr && !panel.chosenPaths().empty())
        pBinder->OnOpenFileDialogOK(panel.chosenPaths().front());
}
