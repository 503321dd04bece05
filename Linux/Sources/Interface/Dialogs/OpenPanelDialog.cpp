/*
 * Starts the panel in the folder stored by the derived dialog and sends its OK on to
 * panelValidateURL.
 */
#include "OpenPanelDialog.h"

void OpenPanelDialog::setInterfaceId(int iInterfaceId)
{
    m_iInterfaceId = iInterfaceId;
}

void OpenPanelDialog::close()
{
    m_pOpenPanel.close();
}

void OpenPanelDialog::beginPanel(wxWindow* pParent, SOpenPanelSetup setup,
                                 const OpenPanelOwner::AccessoryFn& fnAccessory)
{
    // Replaces whatever start folder the caller put in the setup, so m_pDefaultLocation has to be
    // set before this call.
    setup.sStartFolder = m_pDefaultLocation;
    m_pOpenPanel.begin(
        pParent, setup,
        [this](OpenPanel& panel)
        {
            if (!panel.chosenPaths().empty())
                panelValidateURL(panel);
        },
        fnAccessory);
}

void OpenPanelDialog::alertAcknowledged(const SShowAlert& record, std::function<bool(ProjectBinder&)> fnAcknowledge)
{
    m_pOpenPanel.alertAcknowledged(record, std::move(fnAcknowledge));
}
