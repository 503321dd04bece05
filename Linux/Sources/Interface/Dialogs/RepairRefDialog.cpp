/*
 * Lets the user pick the new target of a reference, with m_bFold steering the whole exchange. The
 * two setters store the flag and the start folder, show turns the flag into the kind of item
 * allowed, and panelValidateURL uses it again to choose the binder call. The matching setter
 * therefore has to run before show.
 */
#include "RepairRefDialog.h"

#include "PanelAlerts.h"
#include "ProjectBinder.h"

#include <wx/frame.h>

void RepairRefDialog::alertInvalidFileReference(const SShow_RFR_NotValidReference& record)
{
    alertAcknowledged(record, &ProjectBinder::On_RFR_NotValidReference_OK);
}

void RepairRefDialog::alertInvalidFolderReference(const SShow_RFOR_NotValidReference& record)
{
    alertAcknowledged(record, &ProjectBinder::On_RFOR_NotValidReference_OK);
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
    setup.sTitle = "Repair Reference";
    // The two flags are opposites: for a folder reference bFiles is false and bFolders true, which
    // puts OpenPanel in folder mode.
    setup.bFiles = !m_bFold;
    setup.bFolders = m_bFold;
    beginPanel(pParent, setup);
}

void RepairRefDialog::panelValidateURL(OpenPanel& panel)
{
    ProjectBinder* pBinder = PanelAlerts::Binder();
    if (pBinder == nullptr)
        return;
    const std::string sPath = panel.chosenPaths().front();
    if (m_bFold)
        pBinder->OnRepairFolderRefDialogOK(sPath);
    else
        pBinder->OnRepairFileRefDialogOK(sPath);
}
