#pragma once

#include "OpenPanelDialog.h"
#include "SProjectCodeRecords.h"

class wxFrame;

// The open-file dialog: one file, of any type, opened outside the projects.
class OpenFileDialog : public OpenPanelDialog
{
public:
    // ---- project codes ------------------------------------------------------
    virtual void alertInProjectFilename(const SShow_OF_FileNameExistsInInternalProject& record);

    // ---- hosting: created once, fed, then shown ----------------------------
    virtual void setDialogInfo(const SShowOpenFileDialog& record);
    virtual void show(wxFrame* pParent);

protected:
    void panelValidateURL(OpenPanel& panel) override;
};
