#pragma once

#include "OpenPanelOwner.h"
#include "SProjectCodeRecords.h"

#include <string>

class wxFrame;

// The open-file dialog: one file, of any type, opened outside the projects.
class OpenFileDialog
{
public:
    virtual ~OpenFileDialog() = default;

    // ---- project codes ------------------------------------------------------
    virtual void close();
    virtual void alertInProjectFilename(const SShow_OF_FileNameExistsInInternalProject& record);

    // ---- hosting: created once, fed, then shown ----------------------------
    virtual void setInterfaceId(int iInterfaceId);
    virtual void setDialogInfo(const SShowOpenFileDialog& record);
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
