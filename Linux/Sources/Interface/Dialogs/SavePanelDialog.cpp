/*
 * Runs one save panel at a time for a derived dialog: makePanel fills and remembers it, beginPanel
 * shows it, OK goes to panelUserEnteredFilename and the ending to panelEnded. The weak reference
 * m_pSavePanel decides which panel counts as the current one, and both handlers check it before
 * acting.
 */
#include "SavePanelDialog.h"

#include "PanelAlerts.h"
#include "SavePanel.h"

SavePanelDialog::~SavePanelDialog()
{
    // The panel's handlers point at this dialog: it ends without them.
    if (SavePanel* pPanel = m_pSavePanel.get())
    {
        m_pSavePanel = nullptr;
        pPanel->setOnConfirm({});
        pPanel->end();
    }
}

void SavePanelDialog::setInterfaceId(int iInterfaceId)
{
    m_iInterfaceId = iInterfaceId;
}

void SavePanelDialog::close()
{
    if (SavePanel* pPanel = m_pSavePanel.get())
        pPanel->end();
}

SavePanel& SavePanelDialog::makePanel(wxWindow* pParent, const wxString& nameLabel, const wxString& prompt, const wxString& name,
                                      const wxString& folder)
{
    // A new request replaces the one still up.
    close();
    auto* pPanel = new SavePanel(pParent, nameLabel, prompt);
    pPanel->setName(name);
    pPanel->setFolder(folder);
    pPanel->setOnConfirm(
        [this, pPanel]
        {
            if (pPanel == m_pSavePanel.get())
                panelUserEnteredFilename(*pPanel);
        });
    m_pSavePanel = pPanel;
    return *pPanel;
}

void SavePanelDialog::beginPanel(wxWindow* pParent)
{
    SavePanel* pPanel = m_pSavePanel.get();
    if (pPanel == nullptr)
        return;
    pPanel->begin(pParent,
                  [this, pPanel](int)
                  {
                      // A panel replaced in makePanel may end after its successor is stored;
                      // without this test its ending would clear the new panel and report
                      // panelEnded for it.
                      if (pPanel != m_pSavePanel.get())
                          return;
                      // Cleared first, so an override of panelEnded already finds savePanel()
                      // null.
                      m_pSavePanel = nullptr;
                      panelEnded();
                  });
}

void SavePanelDialog::alertAcknowledged(const SShowAlert& record, std::function<bool(ProjectBinder&)> fnAcknowledge)
{
    if (SavePanel* pPanel = m_pSavePanel.get())
        PanelAlerts::Acknowledged(pPanel, record, std::move(fnAcknowledge));
}
