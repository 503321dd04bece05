#pragma once

#include "SProjectCodeRecords.h"

class wxFrame;

// The open-project dialog.
class OpenProjectDialog
{
public:
    virtual ~OpenProjectDialog() = default;

    // ---- project codes ------------------------------------------------------
    virtual void close();

    // ---- hosting: created once, fed, then shown ----------------------------
    virtual void setInterfaceId(int iInterfaceId);
    virtual void setDialogInfo(const SShowOpenProjectDialog& record);
    virtual void show(wxFrame* pParent);
};
