/*
 * Lets the user pick a server and remote folder for a project, on top of the shared folder
 * browser. Each new record resets the browser, fills the server list and, when the saved server is
 * found, selects it and starts a listing. The saved folder is then selected when that listing
 * arrives. OK, Cancel and the Servers button each stop a running listing and hide the window; OK
 * and Servers then call the neighbours.
 */
#include "ProjectServerConfigurationController.h"

#include "ServerListRules.h"
#include "ServerWindowsNeighbours.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include <algorithm>

ProjectServerConfigurationController::ProjectServerConfigurationController(wxWindow* pParent)
    : RemoteFolderBrowser(pParent, false)
{
    m_pPToServerManagement = new wxButton(this, wxID_ANY, wxString::FromUTF8("Servers…"));
    m_pPToServerManagement->SetToolTip("Open the Server Management dialog");
    m_pCancelButton = new wxButton(this, wxID_CANCEL, "Cancel");
    m_pOKButton = new wxButton(this, wxID_OK, "OK");
    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    pButtons->Add(m_pPToServerManagement);
    pButtons->AddStretchSpacer();
    pButtons->Add(m_pCancelButton, 0, wxRIGHT, 8);
    pButtons->Add(m_pOKButton);
    GetSizer()->Add(pButtons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    m_pOKButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { okClick(); });
    m_pCancelButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { cancelClick(); });
    m_pPToServerManagement->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { toServerManagement(); });
}

void ProjectServerConfigurationController::setDialogInfo(const SShowProjectServersConfDialog& record)
{
    // The old listing is stopped and the old rows and selection cleared before refilling.
    // hasInitialConfiguration comes last because it looks up the saved id among the servers.
    cancelListing();
    clearServersList();
    wipePreviousSelection();
    fillServers(record.vServers);
    setInitialServerConfiguration(record.iServerID);
    setInitialRemoteConfiguration(record.sRemotePath);
    hasInitialConfiguration();
}

void ProjectServerConfigurationController::setInitialServerConfiguration(int iServerId)
{
    m_iServerID = iServerId;
}

void ProjectServerConfigurationController::setInitialRemoteConfiguration(const std::string& path)
{
    m_sInitialDirectory = m_Path.initial(path, isHosted());
}

void ProjectServerConfigurationController::hasInitialConfiguration()
{
    m_bHasInitialConf = true;
    if (m_iServerID == -1)
    {
        // An id of -1 means no saved server, so no saved folder is looked for in later listings
        // either.
        m_bHasInitialConf = false;
        return;
    }
    auto it = std::find_if(m_pServersArray.begin(), m_pServersArray.end(),
                           [this](const ServerItem& row) { return row.m_iServerId == m_iServerID; });
    if (it == m_pServersArray.end())
    {
        // Nothing to list: the name is looked for in the user's first listing.
        m_iServerID = -1;
        return;
    }
    // The position in the array is the row number: with ids 4, 9 and 12 and a saved 9, row 1 is
    // selected.
    selectServerRow(static_cast<int>(it - m_pServersArray.begin()));
    m_bAnySelection = true;
    checkEnabledControls();
    serverDirectoryListing();
}

bool ProjectServerConfigurationController::startListing(const std::string& sPath, long& lTaskId)
{
    return neighbours().GetDirLisForPSC(m_iInterfaceId, sPath, m_iServerID, lTaskId);
}

void ProjectServerConfigurationController::loadFileInfoList(const std::vector<FtpFileInfo>& files)
{
    // An answer that arrives after a cancel is ignored, so it does not use up the one search for
    // the saved folder.
    if (!isListing())
        return;
    // The base class takes in the new rows first, since the search below goes through them.
    RemoteFolderBrowser::loadFileInfoList(files);
    checkInitialConfigurationDirectory();
}

void ProjectServerConfigurationController::checkInitialConfigurationDirectory()
{
    if (m_bHasInitialConf)
    {
        for (size_t i = 0; i < m_pDirectoriesArray.size(); ++i)
        {
            const DirectoryItem& row = m_pDirectoriesArray[i];
            if (row.isSelectable() && row.m_pDirectoryName.utf8_string() == m_sInitialDirectory)
            {
                selectDirectoryRow(static_cast<int>(i));
                break;
            }
        }
    }
    // Cleared even when no row matched, so that later listings leave the selection to the user.
    m_bHasInitialConf = false;
}

void ProjectServerConfigurationController::okClick()
{
    std::vector<RemoteBrowserPath::SChosenRow> vRows;
    for (int iRow : selectedDirectoryRows())
    {
        const DirectoryItem& row = m_pDirectoriesArray[static_cast<size_t>(iRow)];
        // Selected rows that cannot be walked into add nothing to the path.
        if (row.isWalkable())
            vRows.push_back({row.m_pDirectoryName.utf8_string(), row.m_bIsSlug});
    }
    // The id and path are worked out before the listing is stopped and the window hidden, and
    // reported only afterwards.
    const int iServerId = m_iServerID;
    const std::string path = m_Path.okPath(vRows);
    cancelListing();
    closeWindow();
    neighbours().OnProjectServerConfigurationDialogOK(iServerId, path);
}

void ProjectServerConfigurationController::cancelClick()
{
    cancelListing();
    closeWindow();
}

void ProjectServerConfigurationController::toServerManagement()
{
    cancelListing();
    closeWindow();
    neighbours().ServerManagement();
}

void ProjectServerConfigurationController::closeWindow()
{
    // The window is hidden, not destroyed, so this object is still there for the neighbour calls
    // that follow closeWindow.
    if (wxWindow* pWindow = wxGetTopLevelParent(this))
        pWindow->Hide();
}
