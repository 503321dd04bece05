#pragma once

#include "RemoteFolderBrowser.h"
#include "SProjectCodeRecords.h"

class wxButton;

// The server sheet of a new project from a server: a server, a folder walked
// to and the items there to download.
class ServerSettsController : public RemoteFolderBrowser
{
public:
    explicit ServerSettsController(wxWindow* pParent);

    void setDialogInfo(const SShowNewProjectFromServerServerDialog& record);
    void okClick();
    // Cancels a running listing; the window then ends the sheet.
    void cancelClick();
    // One of the core's three alerts on the sheet; its button answers.
    void showAlert(const SShowAlert& record, bool (ServerWindowsNeighbours::*pfnAnswer)());

    wxButton* okButton() const { return m_pOKButton; }
    wxButton* cancelButton() const { return m_pCancelButton; }

protected:
    bool startListing(const std::string& sPath, long& lTaskId) override;
    void directoryTableReloaded() override;

private:
    wxButton* m_pOKButton = nullptr;
    wxButton* m_pCancelButton = nullptr;
};
