#pragma once

#include "OpenPanelOwner.h"
#include "SProjectCodeRecords.h"
#include "SavePanelDialog.h"

#include <wx/string.h>

class wxFrame;

// The new-project-from-files-and-folders dialog, in two steps: a save panel
// for the project's name and folder, then an open panel for the items.
class NewProjectFFDialog : public SavePanelDialog
{
public:
    // ---- project codes ------------------------------------------------------
    // close (inherited) ends the first step.
    virtual void setDialogInfo2(const SShowNewProjectFromSelectionSelectionDialog& record);
    virtual void show2(wxFrame* pParent);
    virtual void alertEmptyProjectName(const SShow_NPFS_ProjectNameIsEmpty& record);
    virtual void alertInvalidProjectName(const SShow_NPFS_NotValidProjectName& record);
    virtual void alertProjectExists(const SShow_NPFS_ProjectNameExistsInFS& record);
    virtual void alertInInterfaceProjectName(const SShow_NPFS_ProjectExistsInInterface& record);

    // ---- hosting: created once, fed, then shown ----------------------------
    virtual void setDialogInfo(const SShowNewProjectFromSelectionDialog& record);
    virtual void show(wxFrame* pParent);

    const wxString& projectName() const { return m_pProjectName; }
    const wxString& projectLocation() const { return m_pProjectLocation; }
    // The second step's panel while it runs, else null.
    OpenPanel* openPanel() const { return m_pOpenPanel.panel(); }

protected:
    void panelUserEnteredFilename(SavePanel& panel) override;

private:
    void panelValidateURL(OpenPanel& panel);

    wxString m_pProjectName;
    wxString m_pProjectLocation;
    OpenPanelOwner m_pOpenPanel;
};
