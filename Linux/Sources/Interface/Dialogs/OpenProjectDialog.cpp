#include "OpenProjectDialog.h"

#include "CoreText.h"
#include "PanelAlerts.h"
#include "ProjectBinder.h"

#include <wx/frame.h>

void OpenProjectDialog::close()
{
    m_pOpenPanel.close();
}

void OpenProjectDialog::setInterfaceId(int iInterfaceId)
{
    m_iInterfaceId = iInterfaceId;
}

void OpenProjectDialog::setDialogInfo(const SShowOpenProjectDialog& record)
{
    m_pDefaultLocation = record.sLocation;
}

void OpenProjectDialog::show(wxFrame* pParent)
{
    SOpenPanelSetup setup;
    setup.sExtension = "lwproj";
    setup.sNameFieldLabel = TranslatedText(25, "Project:");
    setup.sStartFolder = m_pDefaultLocation;
    m_pOpenPanel.begin(pParent, setup, [this](OpenPanel& panel) { panelValidateURL(panel); });
}

void OpenProjectDialog::panelValidateURL(OpenPanel& panel)
{
    ProjectBinder* pBinder = PanelAlerts::Binder();
    if (pBinder != nullptr && !panel.chosenPaths().empty())
        pBinder->OnOpenProjectDialogOK(panel.chosenPaths().front());
}
