#pragma once

#include "SProjectCodeRecords.h"

#include <string>

class wxFrame;

// The new-file dialog.
class NewFileDialog
{
public:
    virtual ~NewFileDialog() = default;

    // ---- project codes ------------------------------------------------------
    virtual void close();
    virtual void alertNoSelectedProject(const SShow_NFI_NoSelectedProject& record);
    virtual void alertEmptyFilename(const SShow_NFI_FileNameIsEmpty& record);
    virtual void alertInvalidFilename(const SShow_NFI_NotValidFileName& record);
    virtual void alertFileExists(const SShow_NFI_FileNameExistsInFS& record);
    virtual void alertInProjectFilename(const std::string& fileName);
    virtual void setFocusProjectCombobox();

    // ---- hosting: created once, fed, then shown ----------------------------
    virtual void setInterfaceId(int iInterfaceId);
    virtual void setDialogInfo(const SShowNewFileDialog& record);
    virtual void show(wxFrame* pParent);
};
