#pragma once

#include "SProjectCodeRecords.h"

class wxFrame;

// The open-file dialog.
class OpenFileDialog
{
public:
    virtual ~OpenFileDialog() = default;

    // ---- project codes ------------------------------------------------------
    virtual void close();
    virtual void alertInProjectFilename(const SShow_OF_FileNameExistsInInternalProject& record);

    // ---- hosting: created once, fed, then shown ----------------------------
    virtual void setInterfaceId(int iInterfaceId);
    virtual void setDialogInfo(const SShowOpenFileDialog& record);
    virtual void show(wxFrame* pParent);
};
