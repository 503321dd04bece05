#pragma once

#include "OpenPanelOwner.h"
#include "SProjectCodeRecords.h"

#include <string>

class wxFrame;

// The open-project dialog: one project file.
class OpenProjectDialog
{
public:
    virtual ~OpenProjectDialog() = default;

    // ---- project codes ------------------------------------------------------
    virtual void close();

    // ---- hosting: created once, fed, then shown ----------------------------
    virtual void setInterfaceId(int iInterfaceId);
    virtual void setDialogInfo(const SShowOpenProjectDialog& record);
    virtual void show(wxFrame* pParent);

    int interfaceId() const { return m_iInterfaceId; }
    const std::string& defaultLocation() const { return m_pDefaultLocation; }
    // Null while no panel runs.
    OpenPanel* openPanel() const { return m_pOpenPanel.panel(); }

private:
    void panelValidateURL(OpenPanel& panel);

    int m_iInterfaceId = -1;
    std::string m_pDefaultLocation;
    OpenPanelOwner m_pOpenPanel;
};
