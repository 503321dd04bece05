#pragma once

#include "SProjectCodeRecords.h"

class wxFrame;

// The save-as dialog of files and quick files.
class SaveAsDialog
{
public:
    virtual ~SaveAsDialog() = default;

    // ---- project codes ------------------------------------------------------
    virtual void close();
    virtual void alertEmptyFilename(const SShow_FSA_FileNameIsEmpty& record);
    virtual void alertInvalidFilename(const SShow_FSA_NotValidFileName& record);
    virtual void alertFileExists(const SShow_FSA_FileNameExistsInFS& record);
    virtual void alertEmptyQuickFilename(const SShow_SQFA_FileNameIsEmpty& record);
    virtual void alertInvalidQuickFilename(const SShow_SQFA_NotValidFileName& record);
    virtual void alertQuickFileExists(const SShow_SQFA_FileNameExistsInFS& record);

    // ---- hosting: created once, fed, then shown ----------------------------
    virtual void setInterfaceId(int iInterfaceId);
    virtual void setDialogInfo(const SShowFileSaveAsDialog& record);
    virtual void setQuickDialogInfo(const SShowSaveQuickFileAsDialog& record);
    virtual void show(wxFrame* pParent);
};
