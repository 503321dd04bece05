#pragma once

#include "SProjectCodeRecords.h"
#include "SavePanelDialog.h"

#include <wx/string.h>

class wxFrame;

// The first step of a new project from a server: a save panel for the
// project's name and folder. The server sheet follows once the core accepts.
class NewProjectFFSDialog : public SavePanelDialog
{
public:
    // ---- project codes ------------------------------------------------------
    // close (inherited) ends the panel.
    virtual void alertEmptyProjectName(const SShow_NPFFS_ProjectNameIsEmpty& record);
    virtual void alertInvalidProjectName(const SShow_NPFFS_NotValidProjectName& record);
    virtual void alertProjectExists(const SShow_NPFFS_ProjectNameExistsInFS& record);
    virtual void alertInInterfaceProjectName(const SShow_NPFFS_ProjectExistsInInterface& record);

    // ---- hosting: created once, fed, then shown ----------------------------
    virtual void setDialogInfo(const SShowNewProjectFromServerDialog& record);
    virtual void show(wxFrame* pParent);

    const wxString& projectName() const { return m_pProjectName; }
    const wxString& projectLocation() const { return m_pProjectLocation; }

protected:
    void panelUserEnteredFilename(SavePanel& panel) override;

private:
    wxString m_pProjectName;
    wxString m_pProjectLocation;
};
