#pragma once

#include "SProjectCodeRecords.h"
#include "SavePanelDialog.h"

#include <wx/choice.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/string.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <string>

class wxFrame;

// A new project from a web site: a save panel for the project's name and
// folder, with the site's address and the download kind below. Its alerts
// build their message from the project name.
class NewProjectFWDialog : public SavePanelDialog
{
public:
    // ---- project codes ------------------------------------------------------
    // close (inherited) ends the panel.
    virtual void alertEmptyProjectName();
    virtual void alertInvalidProjectName(const std::string& projectName);
    virtual void alertProjectExists(const std::string& projectName);
    virtual void alertInInterfaceProjectName(const std::string& projectName);

    // ---- hosting: created once, fed, then shown ----------------------------
    virtual void setDialogInfo(const SShowNewProjectFromWebsiteDialog& record);
    virtual void show(wxFrame* pParent);

    void onClickedDownloadType();
    int selDownloadType() const { return m_iDownloadType; }
    const wxString& projectName() const { return m_pProjectName; }
    const wxString& projectLocation() const { return m_pProjectLocation; }
    // The accessory's controls while a panel runs, else null.
    wxTextCtrl* websiteField() const;
    wxChoice* downloadType() const;
    wxStaticText* warningText() const;

protected:
    void panelUserEnteredFilename(SavePanel& panel) override;

private:
    void makeAccessory(SavePanel& panel);
    void alertName(const char* pMessage, const std::string& projectName, const char* pRest,
                   bool (ProjectBinder::*pfnAnswer)());

    wxString m_pProjectName;
    wxString m_pProjectLocation;
    wxString m_pWebsiteURL;
    // The accessory's controls go with their panel.
    wxWeakRef<wxTextCtrl> m_pWebsiteTextField;
    wxWeakRef<wxChoice> m_pDownloadType;
    int m_iDownloadType = 0;
    wxWeakRef<wxStaticBitmap> m_iWarningIcon;
    wxWeakRef<wxStaticText> m_iWarningText;
};
