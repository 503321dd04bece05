/*
 * Holds a weak reference to the latest panel and reaches it through panel(), which gives null for
 * one that has ended or been destroyed.
 */
#include "OpenPanelOwner.h"

#include "PanelAlerts.h"

OpenPanelOwner::~OpenPanelOwner()
{
    if (OpenPanel* pPanel = panel())
    {
        pPanel->setOnOk({});
        pPanel->cancel();
    }
}

OpenPanel& OpenPanelOwner::begin(wxWindow* pParent, const SOpenPanelSetup& setup, OpenPanel::OkFn fnOk,
                                 const AccessoryFn& fnAccessory, OpenPanel::EndFn fnEnd)
{
    // The old panel ends while m_pPanel still refers to it; after the assignment below it could
    // not be reached.
    if (OpenPanel* pOld = panel())
        pOld->cancel();
    auto* pPanel = new OpenPanel(pParent, setup);
    if (fnAccessory)
        pPanel->setAccessoryView(fnAccessory(*pPanel));
    pPanel->setOnOk(std::move(fnOk));
    m_pPanel = pPanel;
    pPanel->begin(pParent, std::move(fnEnd));
    return *pPanel;
}

void OpenPanelOwner::close()
{
    if (OpenPanel* pPanel = panel())
        pPanel->close();
}

void OpenPanelOwner::alertAcknowledged(const SShowAlert& record, std::function<bool(ProjectBinder&)> fnAcknowledge)
{
    if (OpenPanel* pPanel = panel())
        PanelAlerts::Acknowledged(pPanel, record, std::move(fnAcknowledge));
}

OpenPanel* OpenPanelOwner::panel() const
{
    OpenPanel* pPanel = m_pPanel.get();
    // An ended panel can exist a little longer, until pending events are done, so a non-null
    // pointer alone does not mean it is up.
    return pPanel != nullptr && pPanel->isUp() ? pPanel : nullptr;
}
