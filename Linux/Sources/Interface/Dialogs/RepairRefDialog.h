#pragma once

#include "SProjectCodeRecords.h"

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
};
