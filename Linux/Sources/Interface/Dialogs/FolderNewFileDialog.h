#pragma once

#include "SProjectCodeRecords.h"

class wxFrame;

// The new-file-in-a-folder dialog.
class FolderNewFileDialog
{
public:
    virtual ~FolderNewFileDialog() = default;

    // ---- project codes ------------------------------------------------------
    virtual void close();
    virtual void alertEmptyFilename(const SShow_FNFI_FileNameIsEmpty& record);
    virtual void alertInvalidFilename(const SShow_FNFI_NotValidFileName& record);
    virtual void alertFileExists(const SShow_FNFI_FileNameExistsInFS& record);
    virtual void alertInParentFilename(const SShow_FNFI_FileExistsInParent& record);
    virtual void focusFilenameField();

    // ---- hosting: created once, fed, then shown ----------------------------
    virtual void setInterfaceId(int iInterfaceId);
    virtual void setDialogInfo(const SShowFolderNewFileDialog& record);
    virtual void show(wxFrame* pParent);
};
