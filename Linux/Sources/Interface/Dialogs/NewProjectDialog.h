#pragma once

#include "SProjectCodeRecords.h"

class wxFrame;

// The new-project-from-a-template dialog.
class NewProjectDialog
{
public:
    virtual ~NewProjectDialog() = default;

    // ---- project codes ------------------------------------------------------
    virtual void close();
    virtual void alertEmptyProjectName(const SShow_NPFT_ProjectNameIsEmpty& record);
    virtual void alertInvalidProjectName(const SShow_NPFT_NotValidProjectName& record);
    virtual void alertProjectExists(const SShow_NPFT_ProjectNameExistsInFS& record);
    virtual void alertInInterfaceProjectName(const SShow_NPFT_ProjectExistsInInterface& record);

    // ---- hosting: created once, fed, then shown ----------------------------
    virtual void setInterfaceId(int iInterfaceId);
    virtual void setDialogInfo(const SShowNewProjectFromTemplateDialog& record);
    virtual void show(wxFrame* pParent);
};
