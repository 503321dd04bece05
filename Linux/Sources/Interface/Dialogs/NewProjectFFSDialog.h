#pragma once

#include "SProjectCodeRecords.h"

class wxFrame;

// The new-project-from-a-server dialog.
class NewProjectFFSDialog
{
public:
    virtual ~NewProjectFFSDialog() = default;

    // ---- project codes ------------------------------------------------------
    virtual void close();
    virtual void alertEmptyProjectName(const SShow_NPFFS_ProjectNameIsEmpty& record);
    virtual void alertInvalidProjectName(const SShow_NPFFS_NotValidProjectName& record);
    virtual void alertProjectExists(const SShow_NPFFS_ProjectNameExistsInFS& record);
    virtual void alertInInterfaceProjectName(const SShow_NPFFS_ProjectExistsInInterface& record);

    // ---- hosting: created once, fed, then shown ----------------------------
    virtual void setInterfaceId(int iInterfaceId);
    virtual void setDialogInfo(const SShowNewProjectFromServerDialog& record);
    virtual void show(wxFrame* pParent);
};
