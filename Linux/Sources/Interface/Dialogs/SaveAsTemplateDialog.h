#pragma once

#include "SProjectCodeRecords.h"

class wxFrame;

// The dialog that saves a project as a template.
class SaveAsTemplateDialog
{
public:
    virtual ~SaveAsTemplateDialog() = default;

    // ---- project codes ------------------------------------------------------
    virtual void close();
    virtual void alertEmptyFilename(const SShow_PSAT_ProjectNameIsEmpty& record);
    virtual void alertInvalidFilename(const SShow_PSAT_NotValidProjectName& record);
    virtual void alertFileExists(const SShow_PSAT_ProjectNameExistsInFS& record);

    // ---- hosting: created once, fed, then shown ----------------------------
    virtual void setInterfaceId(int iInterfaceId);
    virtual void setDialogInfo(const SShowProjectSaveAsTemplateDialog& record);
    virtual void show(wxFrame* pParent);
};
