#pragma once

#include "OpenPanelOwner.h"

#include <string>

class wxWindow;

// What the dialogs that run an open panel share: the start folder of the
// request, the panel of the current showing, its ending at the core's close
// code, and the core's alerts on top of it.
class OpenPanelDialog
{
public:
    OpenPanelDialog() = default;
    OpenPanelDialog(const OpenPanelDialog&) = delete;
    OpenPanelDialog& operator=(const OpenPanelDialog&) = delete;
    virtual ~OpenPanelDialog() = default;

    virtual void setInterfaceId(int iInterfaceId);
    // Ends the running panel; nothing when none runs.
    virtual void close();

    int interfaceId() const { return m_iInterfaceId; }
    const std::string& defaultLocation() const { return m_pDefaultLocation; }
    // Null while no panel runs.
    OpenPanel* openPanel() const { return m_pOpenPanel.panel(); }

protected:
    // A new panel in the start folder, whose OK answers through
    // panelValidateURL.
    void beginPanel(wxWindow* pParent, SOpenPanelSetup setup, const OpenPanelOwner::AccessoryFn& fnAccessory = {});
    // OK of the dialog's own panel, with at least one item chosen; the
    // panel stays up.
    virtual void panelValidateURL(OpenPanel& panel) = 0;
    void alertAcknowledged(const SShowAlert& record, std::function<bool(ProjectBinder&)> fnAcknowledge);

    int m_iInterfaceId = -1;
    std::string m_pDefaultLocation;
    OpenPanelOwner m_pOpenPanel;
};
