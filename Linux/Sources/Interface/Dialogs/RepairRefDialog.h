#pragma once

#include "OpenPanelDialog.h"
#include "SProjectCodeRecords.h"

class wxFrame;

// The dialog that points a broken file or folder reference at its new place.
class RepairRefDialog : public OpenPanelDialog
{
public:
    // ---- project codes ------------------------------------------------------
    virtual void alertInvalidFileReference(const SShow_RFR_NotValidReference& record);
    virtual void alertInvalidFolderReference(const SShow_RFOR_NotValidReference& record);

    // ---- hosting: created once, fed, then shown ----------------------------
    virtual void setFoldDialogInfo(const SShowRepairFolderRefDialog& record);
    virtual void setFileDialogInfo(const SShowRepairFileRefDialog& record);
    virtual void show(wxFrame* pParent);

    bool isFolderReference() const { return m_bFold; }

protected:
    void panelValidateURL(OpenPanel& panel) override;

private:
    bool m_bFold = false;
};
