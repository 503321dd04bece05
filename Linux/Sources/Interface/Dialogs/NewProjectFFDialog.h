#pragma once

#include "SProjectCodeRecords.h"

class wxFrame;

// The new-project-from-files-and-folders dialog, in two steps.
class NewProjectFFDialog
{
public:
    virtual ~NewProjectFFDialog() = default;

    // ---- project codes ------------------------------------------------------
    virtual void close();
    virtual void setDialogInfo2(const SShowNewProjectFromSelectionSelectionDialog& record);
    virtual void show2(wxFrame* pParent);
    virtual void alertEmptyProjectName(const SShow_NPFS_ProjectNameIsEmpty& record);
    virtual void alertInvalidProjectName(const SShow_NPFS_NotValidProjectName& record);
    virtual void alertProjectExists(const SShow_NPFS_ProjectNameExistsInFS& record);
    virtual void alertInInterfaceProjectName(const SShow_NPFS_ProjectExistsInInterface& record);

    // ---- hosting: created once, fed, then shown ----------------------------
    virtual void setInterfaceId(int iInterfaceId);
    virtual void setDialogInfo(const SShowNewProjectFromSelectionDialog& record);
    virtual void show(wxFrame* pParent);
};
