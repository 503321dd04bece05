#include "RepairRefDialog.h"

#include "PanelAlerts.h"
#include "ProjectBinder.h"

#include <wx/frame.h>

void RepairRefDialog::close()
{
    m_pOpenPanel.close();
}

void RepairRefDialog::alertInvalidFileReference(const SShow_RFR_NotValidReference& record)
{
    m_pOpenPanel.alertAcknowledged(record, &ProjectBinder::On_RFR_NotValidReference_OK);
}

void RepairRefDialog::alertInvalidFolderReference(const SShow_RFOR_NotValidReference& record)
{
    m_pOpenPanel.alertAcknowledged(record, &ProjectBinder::On_RFOR_NotValidReference_OK);
}

void RepairRefDialog::setInterfaceId(int iInterfaceId)
{
    m_iInterfaceId = iInterfaceId;
}

void RepairRefDialog::setFoldDialogInfo(const SShowRepairFolderRefDialog& record)
{
    m_bFold = true;
    m_pDefaultLocation = record.sLocation;
}

void RepairRefDialog::setFileDialogInfo(const SShowRepairFileRefDialog& record)
{
    m_bFold = false;
    m_pDefaultLocation = record.sLocation;
}

void RepairRefDialog::show(wxFrame* pParent)
{
    SOpenPanelSetup setup;
    setup.bFiles = !m_bFold;
    setup.bFolders = m_bFold;
    setup.sStartFolder = m_pDefaultLocation;
    m_pOpenPanel.begin(pParent, setup, [this](OpenPanel& panel) { panelValidateURL(panel); });
}

void RepairRefDialog::panelValidateURL(OpenPanel& panel)
{
    ProjectBinder* pBinder = PanelAlerts::Binder();
    if (pBinder == nullptr || panel.chosenPaths().empty())
        return;
    const std::string& sPath = panel.chosenPaths().front();
    if (m_bFold)
        pBinder->OnRepairFolderRefDialogOK(sPath);
    else
        pBinder->OnRepairFileRefDialogOK(sPath);
}
