#pragma once

#include "OpenPanelDialog.h"
#include "SProjectCodeRecords.h"

class wxFrame;

// The open-project dialog: one project file.
class OpenProjectDialog : public OpenPanelDialog
{
public:
    // ---- hosting: created once, fed, then shown ----------------------------
    virtual void setDialogInfo(const SShowOpenProjectDialog& record);
    virtual void show(wxFrame* pParent);

protected:
    void panelValidateURL(OpenPanel& panel) override;
};
