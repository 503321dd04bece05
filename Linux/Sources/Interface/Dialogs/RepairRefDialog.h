#pragma once

#include "OpenPanelOwner.h"
#include "SProjectCodeRecords.h"

#include <string>

class wxFrame;

// The dialog that points a broken file or folder reference at its new place.
class RepairRefDialog
{
public:
    virtual ~RepairRefDialog() = default;

    // ---- project codes ------------------------------------------------------
    virtual void close();
    virtual void alertInvalidFileReference(const SShow_RFR_NotValidReference& record);
    virtual void alertInvalidFolderReference(const SShow_RFOR_NotValidReference& record);

    // ---- hosting: created once, fed, then shown ----------------------------
    virtual void setInterfaceId(int iInterfaceId);
    virtual void setFoldDialogInfo(const SShowRepairFolderRefDialog& record);
    virtual void setFileDialogInfo(const SShowRepairFileRefDialog& record);
    virtual void show(wxFrame* pParent);

    int interfaceId() const { return m_iInterfaceId; }
    bool isFolderReference() const { return m_bFold; }
    const std::string& defaultLocation() const { return m_pDefaultLocation; }
    // Null while no panel runs.
    OpenPanel* openPanel() const { return m_pOpenPanel.panel(); }

private:
    void panelValidateURL(OpenPanel& panel);

    int m_iInterfaceId = -1;
    std::string m_pDefaultLocation;
    bool m_bFold = false;
    OpenPanelOwner m_pOpenPanel;
};
