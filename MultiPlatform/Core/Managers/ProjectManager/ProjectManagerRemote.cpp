/*
 * Creates projects whose content is downloaded, either from a configured server or from a web
 * site. Dialog answers are collected in a pending request per flow and checked, and
 * StartRemoteProject then makes the local folder and the project before the neighbours are asked
 * to download. The outcome arrives later in a RemoteOK or RemoteCancel method. The flows share
 * m_mDownloadFolders, which maps a project ID to what its folder held before the download. Success
 * adds the downloaded items to the tree and forgets that record; cancelling uses it to throw away
 * only what is new.
 */
#include "AlertText.h"
#include "ProjectManager.h"
#include "ProjectNameCases.h"
#include "ServersInfo.h"

namespace
{
// Used both by the name checks and by the macro that handles their cases, so the two work with the
// same alert codes.
const SProjectNameCodes kServerCodes = {EPM_Show_NPFFS_ProjectNameIsEmpty, EPM_Show_NPFFS_NotValidProjectName,
                                        EPM_Show_NPFFS_ProjectNameExistsInFS, EPM_Show_NPFFS_ProjectExistsInInterface,
                                        false};
// The site address the web-site dialog offers first.
const char* const kDefaultSiteAddress = "www.example.com";
// Carries its dot because it is appended directly to the project name.
const char* const kProjectFileExtension = ".lwproj";
// The leading 0 makes this octal: read, write and execute for owner, group and others.
const int kProjectFolderMode = 0777;
} // namespace

// New project from a server.

bool ProjectManager::OnNewProjectFromServer(int iInterfaceID)
{
    if (!m_bInitialised || FindInterface(iInterfaceID) == nullptr)
        return false;
    // Replaced as a whole, so that no server, path or item from an abandoned run can slip into the
    // new one.
    m_PendingNewProjectFromServer = SNewProjectFromServer();
    m_PendingNewProjectFromServer.iInterfaceID = iInterfaceID;
    SShowNewProjectFromServerDialog dialog;
    dialog.iInterfaceID = iInterfaceID;
    dialog.sName = AlertText::Translated(L"Untitled");
    GetDefaultProjectLocation(dialog.sLocation);
    SendToInterface(EPM_ShowNewProjectFromServerDialog, &dialog);
    return true;
}

bool ProjectManager::OnNewProjectFromServerDialogOK(const std::string& sProjectName, const std::string& sLocation)
{
    if (!m_bInitialised || sLocation.empty())
        return false;
    SNewProjectFromServer& request = m_PendingNewProjectFromServer;
    // The name is stored without an extension, since the flow appends its own where a project file
    // name is needed.
    GetFileNameNoExtensionFromPath(sProjectName, request.sProjectName);
    request.sLocation = sLocation;
    // Has to happen before the checks: later code joins location and name by plain concatenation.
    AddPathTerminator(request.sLocation);
    if (!NewProjectFromServerChecks())
        return false;
    SendToInterface(EPM_CloseNPFFSDialog, nullptr);
    SShowNewProjectFromServerServerDialog dialog;
    dialog.iInterfaceID = request.iInterfaceID;
    void* pServers = nullptr;
    // Without server settings the second dialog still opens, just with an empty list.
    if (m_pNeighbours->GetSettingsInfo(ESM_Servers, pServers) && pServers != nullptr)
    {
        // Held in a local so that begin and end below come from the same container.
        const std::vector<ServerInfo> vServers = static_cast<ServersInfo*>(pServers)->GetServerList(false);
        dialog.lServers.assign(vServers.begin(), vServers.end());
    }
    SendToInterface(EPM_ShowNewProjectFromServerServerDialog, &dialog);
    return true;
}

bool ProjectManager::NewProjectFromServerChecks()
{
    const SNewProjectFromServer& request = m_PendingNewProjectFromServer;
    return ProjectNameChecks(kServerCodes, request.iInterfaceID, request.sProjectName, request.sLocation);
}

// Takes the second dialog's answers into the pending request, then checks them. The dialog closes
// only when a server and at least one item are chosen, so it remains open for correction
// otherwise. Whether the server can be worked with is asked after that, and a refusal there ends
// the flow before anything is created locally.
bool ProjectManager::OnNewProjectFromServerDialog2OK(const std::string& sRemotePath, std::vector<SElementInfo>& vItems,
                                                     int iServerID)
{
    if (!m_bInitialised)
        return false;
    m_PendingNewProjectFromServer.sRemotePath = sRemotePath;
    m_PendingNewProjectFromServer.vItems = vItems;
    m_PendingNewProjectFromServer.iServerID = iServerID;
    if (!NewProjectFromServerDialog2Checks())
        return false;
    SendToInterface(EPM_CloseNPFFS_ServerDialog, nullptr);
    return NewProjectFromServerRemoteChecks() && DoNewProjectFromServer();
}

// The server is tested first, so when both are missing only that alert appears. An iServerID of -1
// stands for no selection. When an alert is sent, its result becomes the result of the check.
bool ProjectManager::NewProjectFromServerDialog2Checks()
{
    if (m_PendingNewProjectFromServer.iServerID == -1)
        return Treat_NPFFS_NoServerSelected();
    if (m_PendingNewProjectFromServer.vItems.empty())
        return Treat_NPFFS_NoSelectedItems();
    return true;
}

bool ProjectManager::NewProjectFromServerRemoteChecks()
{
    return m_pNeighbours->CheckMultipleVantryOperations(m_PendingNewProjectFromServer.iServerID);
}

bool ProjectManager::DoNewProjectFromServer()
{
    // A copy that is not const, because AddProjectFromServer takes the items by non-const
    // reference. Changes made to them there do not reach the pending request.
    SNewProjectFromServer request = m_PendingNewProjectFromServer;
    return AddProjectFromServer(request.iInterfaceID, request.sProjectName, request.sLocation, request.sRemotePath,
                                request.vItems, request.iServerID);
}

// Creates the local side first, since the remote settings are stored under the new project's ID.
// They are set before the transfer is requested, so the project already knows its server and
// address when the download begins.
bool ProjectManager::AddProjectFromServer(int iInterfaceID, const std::string& sProjectName, const std::string& sLocation,
                                          const std::string& sRemotePath, std::vector<SElementInfo>& vItems,
                                          int iServerID)
{
    std::string sFolder;
    int iProjectID = -1;
    if (!StartRemoteProject(iInterfaceID, sProjectName, sLocation, sFolder, iProjectID))
        return false;
    std::string sAddress;
    m_pNeighbours->GetVantryUrl(iServerID, sRemotePath, sAddress);
    m_pNeighbours->SetProjectRemoteInfo(iProjectID, iServerID, sRemotePath);
    m_pNeighbours->SetProjectRemoteInfoVantryUrl(iProjectID, sAddress);
    return m_pNeighbours->AddProjectFromServer(iInterfaceID, iProjectID, sProjectName, sRemotePath, sFolder, vItems,
                                               iServerID);
}

LW_PROJECT_NAME_CASES(NPFFS, m_PendingNewProjectFromServer, kServerCodes, EPM_NPFFS_AlertDone)

bool ProjectManager::Treat_NPFFS_NoServerSelected()
{
    return SendAlert(EPM_Show_NPFFS_NoServerSelected, m_PendingNewProjectFromServer.iInterfaceID,
                     AlertText::Translated(L"No server selected"), AlertText::Translated(L"OK"), "", "",
                     AlertText::Translated(L"Please select a server from the left table."));
}

bool ProjectManager::Treat_NPFFS_NoSelectedItems()
{
    return SendAlert(EPM_Show_NPFFS_NoSelectedItems, m_PendingNewProjectFromServer.iInterfaceID,
                     AlertText::Translated(L"No items selected"), AlertText::Translated(L"OK"), "", "",
                     AlertText::Translated(L"Please select at least one file or folder to download."));
}

bool ProjectManager::Treat_NPFFS_LocalPathIsEmpty()
{
    return SendAlert(EPM_Show_NPFFS_LocalPathIsEmpty, m_PendingNewProjectFromServer.iInterfaceID,
                     AlertText::Translated(L"Local path is empty"), AlertText::Translated(L"OK"), "", "",
                     AlertText::Translated(L"Please select a local path where to download your project files."));
}

// Alerts raised by the second dialog's checks are acknowledged with EPM_NPFFS_Server_AlertDone,
// not with the EPM_NPFFS_AlertDone used for the name alerts of the first dialog.
bool ProjectManager::On_NPFFS_NoServerSelected_OK()
{
    return SendAcknowledgement(EPM_NPFFS_Server_AlertDone, m_PendingNewProjectFromServer.iInterfaceID);
}

bool ProjectManager::On_NPFFS_LocalPathIsEmpty_OK()
{
    return SendAcknowledgement(EPM_NPFFS_Server_AlertDone, m_PendingNewProjectFromServer.iInterfaceID);
}

bool ProjectManager::On_NPFFS_NoSelectedItems_OK()
{
    return SendAcknowledgement(EPM_NPFFS_Server_AlertDone, m_PendingNewProjectFromServer.iInterfaceID);
}

// New project from a web site.

bool ProjectManager::OnNewProjectFromWebsite(int iInterfaceID)
{
    if (!m_bInitialised || FindInterface(iInterfaceID) == nullptr)
        return false;
    m_PendingNewProjectFromWebsite = SNewProjectFromWebsiteRequest();
    m_PendingNewProjectFromWebsite.iInterfaceID = iInterfaceID;
    SShowNewProjectFromWebsiteDialog dialog;
    dialog.iInterfaceID = iInterfaceID;
    dialog.sProjectName = AlertText::Translated(L"Untitled");
    GetDefaultProjectLocation(dialog.sLocation);
    dialog.sWebAddress = kDefaultSiteAddress;
    SendToInterface(EPM_ShowNewProjectFromWebsiteDialog, &dialog);
    return true;
}

// An empty address or location is turned down without an alert and before the pending request is
// touched. Name problems are reported by the checks instead, and the dialog then stays open.
bool ProjectManager::OnNewProjectFromWebsiteDialogOK(const std::string& sSiteAddress, const std::string& sProjectName,
                                                     const std::string& sLocation, int iDownloadKind)
{
    if (!m_bInitialised || sSiteAddress.empty() || sLocation.empty())
        return false;
    SNewProjectFromWebsiteRequest& request = m_PendingNewProjectFromWebsite;
    request.sSiteAddress = sSiteAddress;
    GetFileNameNoExtensionFromPath(sProjectName, request.sProjectName);
    request.sLocation = sLocation;
    // The checks append the project name directly to the location, so the terminator has to be
    // there by then.
    AddPathTerminator(request.sLocation);
    request.iDownloadKind = iDownloadKind;
    if (!NewProjectFromWebsiteChecks())
        return false;
    SendToInterface(EPM_CloseNPFWDialog, nullptr);
    return DoNewProjectFromWebsite();
}

// The interface composes these alerts: only the name or the path goes out.
bool ProjectManager::NewProjectFromWebsiteChecks()
{
    const SNewProjectFromWebsiteRequest& request = m_PendingNewProjectFromWebsite;
    if (IsEmptyOrSpaces(request.sProjectName))
        return Treat_NPFW_ProjectNameIsEmpty();
    if (!IsValidNameForFileSystem(request.sProjectName))
        return Treat_NPFW_NotValidProjectName();
    if (m_pFileSystemHelper->FileExists(request.sLocation + request.sProjectName + kProjectFileExtension))
        return Treat_NPFW_ProjectNameExistsInFS();
    if (IsProjectInInterface(request.sProjectName, request.iInterfaceID))
        return Treat_NPFW_ProjectNameExistsInInterface();
    return true;
}

// Like the other three methods of this group, it sends its record and returns false, so the check
// can return the call directly and thereby stop the flow.
bool ProjectManager::Treat_NPFW_ProjectNameIsEmpty()
{
    SInterfaceRequest record;
    record.iInterfaceID = m_PendingNewProjectFromWebsite.iInterfaceID;
    SendToInterface(EPM_NPFW_ProjectNameIsEmpty, &record);
    return false;
}

bool ProjectManager::Treat_NPFW_NotValidProjectName()
{
    SNewProjectFromWebsiteName record;
    record.iInterfaceID = m_PendingNewProjectFromWebsite.iInterfaceID;
    record.sProjectName = m_PendingNewProjectFromWebsite.sProjectName;
    SendToInterface(EPM_NPFW_NotValidProjectName, &record);
    return false;
}

bool ProjectManager::Treat_NPFW_ProjectNameExistsInFS()
{
    const SNewProjectFromWebsiteRequest& request = m_PendingNewProjectFromWebsite;
    SNewProjectFromWebsiteName record;
    record.iInterfaceID = request.iInterfaceID;
    // Here the name field carries the full path of the project file in the way, not just the name.
    record.sProjectName = request.sLocation + request.sProjectName + kProjectFileExtension;
    SendToInterface(EPM_NPFW_ProjectNameExistsInFS, &record);
    return false;
}

bool ProjectManager::Treat_NPFW_ProjectNameExistsInInterface()
{
    SNewProjectFromWebsiteName record;
    record.iInterfaceID = m_PendingNewProjectFromWebsite.iInterfaceID;
    record.sProjectName = m_PendingNewProjectFromWebsite.sProjectName;
    SendToInterface(EPM_NPFW_ProjectExistsInInterface, &record);
    return false;
}

// The four acknowledgements of this flow send the same code, so the interface cannot tell from it
// which alert was dismissed.
bool ProjectManager::On_NPFW_ProjectNameIsEmpty_OK()
{
    return SendAcknowledgement(EPM_NPFW_AlertDone, m_PendingNewProjectFromWebsite.iInterfaceID);
}

bool ProjectManager::On_NPFW_NotValidProjectName_OK()
{
    return SendAcknowledgement(EPM_NPFW_AlertDone, m_PendingNewProjectFromWebsite.iInterfaceID);
}

bool ProjectManager::On_NPFW_ProjectNameExistsInFS_OK()
{
    return SendAcknowledgement(EPM_NPFW_AlertDone, m_PendingNewProjectFromWebsite.iInterfaceID);
}

bool ProjectManager::On_NPFW_ProjectNameExistsInInterface_OK()
{
    return SendAcknowledgement(EPM_NPFW_AlertDone, m_PendingNewProjectFromWebsite.iInterfaceID);
}

bool ProjectManager::DoNewProjectFromWebsite()
{
    // A copy, so the values passed on stay fixed even if a new dialog replaces the pending request
    // during the call.
    const SNewProjectFromWebsiteRequest request = m_PendingNewProjectFromWebsite;
    return AddProjectFromWebsite(request.iInterfaceID, request.sProjectName, request.sLocation, request.sSiteAddress,
                                 request.iDownloadKind);
}

bool ProjectManager::AddProjectFromWebsite(int iInterfaceID, const std::string& sProjectName, const std::string& sLocation,
                                           const std::string& sSiteAddress, int iDownloadKind)
{
    std::string sFolder;
    int iProjectID = -1;
    // The order of the two operands is essential: StartRemoteProject fills sFolder and iProjectID,
    // which the second call reads. If it fails, no download is requested.
    return StartRemoteProject(iInterfaceID, sProjectName, sLocation, sFolder, iProjectID) &&
           m_pNeighbours->AddProjectFromWebsite(iInterfaceID, iProjectID, sProjectName, sSiteAddress, sFolder,
                                                iDownloadKind);
}

// The shared start and the completions.

bool ProjectManager::StartRemoteProject(int iInterfaceID, const std::string& sProjectName, const std::string& sLocation,
                                        std::string& sFolder, int& iProjectID)
{
    sFolder = sLocation + sProjectName;
    SDownloadFolder folder;
    std::vector<SFolderEntry> vBefore;
    // Taken before the folder is created or anything is downloaded; later there would be no
    // telling the user's own entries from the new ones. A folder that cannot be listed leaves the
    // set empty.
    if (m_pFileSystemHelper->ListFolder(sFolder, vBefore))
    {
        for (const SFolderEntry& entry : vBefore)
            folder.setNamesBefore.insert(entry.sName);
    }
    // A false result is recorded, not treated as an error. It later decides whether a cancel may
    // remove the folder itself or only the new entries in it.
    folder.bCreated = m_pFileSystemHelper->CreateFolder(sFolder, kProjectFolderMode);
    AddPathTerminator(sFolder);
    if (!AddProjectInCore(iInterfaceID, sProjectName, sLocation, false, iProjectID))
    {
        // Only a folder this flow made, and only while nothing is in it.
        std::vector<SFolderEntry> vNow;
        if (folder.bCreated && m_pFileSystemHelper->ListFolder(sFolder, vNow) && vNow.empty())
            m_pFileSystemHelper->DeleteFile(sFolder, false);
        return false;
    }
    // Stored only once the project exists, because its ID is the key. The completions find the
    // record through it.
    m_mDownloadFolders[iProjectID] = folder;
    return true;
}

// Shared end of both successful downloads. Erasing the record makes the content permanent as far
// as this flow is concerned; an ID without a record is simply ignored by the map.
bool ProjectManager::FinishRemoteProject(int iProjectID)
{
    m_mDownloadFolders.erase(iProjectID);
    SendToInterface(EPM_ScrollToBottomProjectTree, nullptr);
    return FinishNewProject(iProjectID);
}

// Adds each downloaded item below the project's root, folders with their whole content and files
// singly. If one cannot be added it returns false at once: items added before stay in the tree,
// and the download record is kept because FinishRemoteProject is not reached.
bool ProjectManager::AddProjectFromServerRemoteOK(int iInterfaceID, const std::string& sLocalPath,
                                                  std::vector<SElementInfo>& vItems, int iProjectID)
{
    int iRootID = -1;
    std::string sRootName;
    ENodeType eRootType = ENT_Project;
    if (!GetRootNodeInfo(iProjectID, iRootID, sRootName, eRootType))
        return false;
    for (SElementInfo& item : vItems)
    {
        // Turns the item's path into a local one by plain concatenation: /work/Demo/ and css give
        // /work/Demo/css. It changes the caller's vector, so passing the same items again would
        // add the prefix twice.
        item.sPath = sLocalPath + item.sPath;
        int iNodeID = -1;
        const bool bAdded = item.bIsFolder ? AddFolderInCoreRecursive(iInterfaceID, iProjectID, iRootID, eRootType,
                                                                      item.sPath, "", ENT_FolderReference, false, true,
                                                                      iNodeID)
                                           : AddFileInCore(iInterfaceID, iProjectID, iRootID, eRootType, item.sPath, "",
                                                           ENT_FileReference, false, true, iNodeID);
        if (!bAdded)
            return false;
    }
    return FinishRemoteProject(iProjectID);
}

// In contrast to the server flow, the downloaded folder goes in as a single folder reference with
// everything below it, so there is no list of items to walk.
bool ProjectManager::AddProjectFromWebsiteRemoteOK(int iInterfaceID, const std::string& sLocalFolder, int iProjectID)
{
    int iRootID = -1;
    std::string sRootName;
    ENodeType eRootType = ENT_Project;
    int iNodeID = -1;
    if (!GetRootNodeInfo(iProjectID, iRootID, sRootName, eRootType) ||
        !AddFolderInCoreRecursive(iInterfaceID, iProjectID, iRootID, eRootType, sLocalFolder, "", ENT_FolderReference,
                                  false, true, iNodeID))
        return false;
    return FinishRemoteProject(iProjectID);
}

bool ProjectManager::AddProjectFromServerRemoteCancel(int iInterfaceID, const std::string& sLocalPath, int iProjectID)
{
    return ThrowAwayRemoteProject(iInterfaceID, sLocalPath, iProjectID);
}

bool ProjectManager::AddProjectFromWebsiteRemoteCancel(int iInterfaceID, const std::string& sLocalFolder, int iProjectID)
{
    return ThrowAwayRemoteProject(iInterfaceID, sLocalFolder, iProjectID);
}

// A folder the user already had stays with what it held before; only what
// the download brought goes to the Trash.
bool ProjectManager::ThrowAwayRemoteProject(int iInterfaceID, const std::string& sFolder, int iProjectID)
{
    auto it = m_mDownloadFolders.find(iProjectID);
    const SDownloadFolder folder = it != m_mDownloadFolders.end() ? it->second : SDownloadFolder();
    bool bTrashed = true;
    if (folder.bCreated)
        bTrashed = m_pFileSystemHelper->DeleteFile(sFolder, true);
    else
    {
        std::vector<SFolderEntry> vNow;
        // The result is not looked at: a folder that cannot be listed gives no entries, so nothing
        // is trashed and the project is still deleted.
        m_pFileSystemHelper->ListFolder(sFolder, vNow);
        std::string sBase = sFolder;
        AddPathTerminator(sBase);
        for (const SFolderEntry& entry : vNow)
        {
            // A failure is noted but does not end the loop, so the remaining new entries are still
            // removed.
            if (folder.setNamesBefore.count(entry.sName) == 0 && !m_pFileSystemHelper->DeleteFile(sBase + entry.sName, true))
                bTrashed = false;
        }
    }
    // Leaves both the project and its record in place, so the same cancel can be tried again with
    // the original names still known.
    if (!bTrashed)
        return false;
    m_mDownloadFolders.erase(iProjectID);
    return DeleteProjectInCore(iInterfaceID, iProjectID);
}
