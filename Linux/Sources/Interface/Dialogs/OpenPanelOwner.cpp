#include "OpenPanelOwner.h"

OpenPanel& OpenPanelOwner::begin(wxWindow* pParent, const SOpenPanelSetup& setup, OpenPanel::OkFn fnOk,
                                 const AccessoryFn& fnAccessory, OpenPanel::EndFn fnEnd)
{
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

void OpenPanelOwner::alert(const SAlertTexts& texts, AlertSheet::AnswerFn fnAnswer)
{
    if (OpenPanel* pPanel = panel())
        AlertSheet::begin(pPanel, texts, std::move(fnAnswer));
}

OpenPanel* OpenPanelOwner::panel() const
{
    OpenPanel* pPanel = m_pPanel.get();
    return pPanel != nullptr && pPanel->isUp() ? pPanel : nullptr;
}
