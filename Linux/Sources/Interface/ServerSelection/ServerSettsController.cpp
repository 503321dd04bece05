/*
 * Adds Cancel and OK buttons below the RemoteFolderBrowser panel and turns what is chosen there
 * into calls on the neighbours object. The two overrides supply the listing request and decide
 * whether OK may be pressed after a folder is shown. okClick reports the folder, the selected
 * items and the server, but does not end the sheet.
 */
#include "ServerSettsController.h"

#include "AlertSheet.h"
#include "CoreText.h"
#include "ServerListRules.h"
#include "ServerWindowsNeighbours.h"

#include <wx/button.h>
#include <wx/sizer.h>

ServerSettsController::ServerSettsController(wxWindow* pParent) : RemoteFolderBrowser(pParent, true)
{
    m_pCancelButton = new wxButton(this, wxID_CANCEL, "Cancel");
    m_pOKButton = new wxButton(this, wxID_OK, CoreText(TranslatedText(30, "OK")));
    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    pButtons->AddStretchSpacer();
    pButtons->Add(m_pCancelButton, 0, wxRIGHT, 8);
    pButtons->Add(m_pOKButton);
    GetSizer()->Add(pButtons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    m_pOKButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { okClick(); });
}

void ServerSettsController::setDialogInfo(const SShowNewProjectFromServerServerDialog& record)
{
    clearServersList();
    fillServers(std::vector<ServerInfo>(record.lServers.begin(), record.lServers.end()));
    wipePreviousSelection();
    // Enabled, so OK with no server brings the core's alert.
    m_pOKButton->Enable();
}

bool ServerSettsController::startListing(const std::string& sPath, long& lTaskId)
{
    return neighbours().GetDirLisForANPFFS(m_iInterfaceId, sPath, m_iServerID, lTaskId);
}

// The hosted service's root lists only sites, which are not downloaded whole.
void ServerSettsController::directoryTableReloaded()
{
    const ServerItem* pServer = selectedServer();
    // OK is off only when both hold: the hosted protocol and an empty remote path. With that
    // protocol and the path "site", it is on again.
    if (pServer != nullptr)
        m_pOKButton->Enable(!(pServer->m_iProtocol == kHostedProtocol && m_Path.remotePath().empty()));
}

void ServerSettsController::okClick()
{
    // Stays empty when no row is selected, and is still sent, so the receiver must accept an empty
    // list.
    std::vector<SElementInfo> vItems;
    for (int iRow : selectedDirectoryRows())
    {
        const DirectoryItem& row = m_pDirectoriesArray[static_cast<size_t>(iRow)];
        SElementInfo item;
        item.sPath = row.m_pDirectoryName.utf8_string();
        item.bIsFolder = row.isWalkable();
        item.uSize = row.m_lSize;
        item.iModificationTime = 0;
        vItems.push_back(item);
    }
    neighbours().OnNewProjectFromServerDialog2OK(m_Path.directoryPath(), vItems, m_iServerID);
}

void ServerSettsController::cancelClick()
{
    cancelListing();
}

void ServerSettsController::showAlert(const SShowAlert& record, bool (ServerWindowsNeighbours::*pfnAnswer)())
{
    // The answer comes later, so the lambda holds the neighbours object and not this controller.
    // That object must outlive the alert.
    ServerWindowsNeighbours* pNeighbours = &neighbours();
    AlertSheet::begin(wxGetTopLevelParent(this), AlertSheet::oneButtonTextsOf(record),
                      [pNeighbours, pfnAnswer](int iAnswer)
                      {
                          if (iAnswer == AlertSheet::EAS_Default)
                              (pNeighbours->*pfnAnswer)();
                      });
}
