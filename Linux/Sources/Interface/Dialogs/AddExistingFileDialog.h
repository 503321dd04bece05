#pragma once

#include "SProjectCodeRecords.h"

class wxFrame;

// The dialog that copies, links or adds existing files and folders.
class AddExistingFileDialog
{
public:
    virtual ~AddExistingFileDialog() = default;

    // ---- project codes ------------------------------------------------------
    virtual void close();
    virtual void alertFileExists(const SShow_CLEFF_FFExistsInFS& record);
    virtual void alertInParentFilename(const SShow_CLEFF_FFExistsInParent& record);
    virtual void alertNoSelectedProject(const SShow_AEFOF_NoSelectedProject& record);
    virtual void alertInProjectFilename(const SShow_AEFOF_FFExistsInProjectRoot& record);
    virtual void setFocusProjectCombobox();

    // ---- hosting: created once, fed, then shown ----------------------------
    virtual void setInterfaceId(int iInterfaceId);
    virtual void setDialogInfo(const SShowAddExistingFilesOrFoldersDialog& record);
    virtual void setDialogInfoProj(const SShowProjectAddExistingFilesOrFoldersDialog& record);
    virtual void setDialogInfoFold(const SShowCopyLinkExistingFFDialog& record);
    virtual void show(wxFrame* pParent);
};
