/*
 * Builds the web address of a project or of a node inside it, and passes server choices and
 * notices to the interface through Report. GetUrl joins the stored project record, its server
 * record and the node's place in the project, with small helpers keeping the slashes right. On a
 * Vantry server the first segment of the remote path is the account's slug, which names the host,
 * or is dropped when a site address is stored. OnProjectServerConfiguration remembers the project
 * that the later dialog OK writes to, so the two calls belong in that order.
 */
#include "RemoteManager.h"

#include "AlertText.h"
#include "MyCommHelper.h"
#include "Pushvane.h"
#include "SRemoteCodeRecords.h"

namespace
{
// The hosted publishing service's public domain, after the account's slug.
const char* const kVantryDomain = "vantry.example.com";
}

void RemoteManager::DelPathBeginner(std::string& sPath)
{
    if (!sPath.empty() && sPath.front() == '/')
        sPath.erase(0, 1);
}

void RemoteManager::AddPathTerminator(std::string& sPath)
{
    // An empty path stays empty, which lets GetUrl still test for a missing site address after
    // calling this.
    if (!sPath.empty() && sPath.back() != '/')
        sPath += '/';
}

void RemoteManager::DelPathTerminator(std::string& sPath)
{
    if (!sPath.empty() && sPath.back() == '/')
        sPath.pop_back();
}

void RemoteManager::GetSlug(const std::string& sPath, std::string& sSlug)
{
    // RemoveSlug edits its argument, so a copy keeps the caller's path whole.
    std::string sCopy = sPath;
    RemoveSlug(sCopy, sSlug);
}

void RemoteManager::RemoveSlug(std::string& sPath, std::string& sSlug)
{
    // Trimming first makes "/site/blog/" into "site/blog", which splits into slug "site" and path
    // "blog/". A single segment becomes the slug and leaves the path empty.
    DelPathBeginner(sPath);
    DelPathTerminator(sPath);
    const size_t iSlash = sPath.find('/');
    if (iSlash == std::string::npos)
    {
        sSlug = sPath;
        sPath.clear();
        return;
    }
    sSlug = sPath.substr(0, iSlash);
    sPath = sPath.substr(iSlash + 1);
    AddPathTerminator(sPath);
}

bool RemoteManager::GetUrl(int iProjectID, int iNodeID, ENodeType eType, std::string& sAddress)
{
    if (!IsInUseProjectID(iProjectID))
        return false;
    sAddress.clear();
    // The check above guarantees a record here; operator[] would otherwise insert an empty one.
    const SProjectRemoteInfo info = m_mProjects[iProjectID];
    std::string sRemotePath = info.sRemotePath;
    std::string sSiteAddress = info.sVantryUrl;
    DelPathBeginner(sRemotePath);
    AddPathTerminator(sSiteAddress);
    const ServerInfo server = ServerRecord(info.iServerID);
    std::string sBase;
    if (server.Protocol == EFWP_Vantry)
    {
        std::string sSlug;
        RemoveSlug(sRemotePath, sSlug);
        // A stored site address wins. Without one, "/site/blog" gives a host that starts with
        // "site", followed by the path "blog/".
        sBase = !sSiteAddress.empty() ? sSiteAddress + sRemotePath
                                      : "http://" + sSlug + "." + kVantryDomain + "/" + sRemotePath;
    }
    else
    {
        sBase = server.Url;
        AddPathTerminator(sBase);
        sBase += sRemotePath;
    }
    AddPathTerminator(sBase);
    // A project's address ends with a slash, a node's with its bare name. If the node can't be
    // placed, the method fails and leaves sAddress empty.
    if (eType != ENT_Project)
    {
        std::string sRelative;
        std::string sName;
        if (!m_pNeighbours->GetPathRelativeToProject(iProjectID, iNodeID, eType, sRelative) ||
            !m_pNeighbours->GetNodeName(iNodeID, eType, sName))
            return false;
        if (!sRelative.empty())
        {
            sBase += sRelative;
            AddPathTerminator(sBase);
        }
        sBase += sName;
    }
    sAddress = sBase;
    return true;
}

bool RemoteManager::ShowInBrowser(int iProjectID, int iNodeID, ENodeType eType)
{
    SopenUrlInBrowser record;
    if (!GetUrl(iProjectID, iNodeID, eType, record.sAddress))
        return false;
    Report(EREM_OpenUrlInBrowser, &record);
    return true;
}

bool RemoteManager::GetVantryUrl(int iServerID, const std::string& sRemotePath, std::string& sVantryUrl)
{
    if (!m_bInitialized)
        return false;
    // From here on the result is true even when no address turns up, so callers must test
    // sVantryUrl for empty.
    sVantryUrl.clear();
    if (ServerRecord(iServerID).Protocol != EFWP_Vantry)
        return true;
    std::string sSlug;
    GetSlug(sRemotePath, sSlug);
    std::map<int, SAccountData> mAccounts;
    Pushvane::SlugsMapGet(m_pHelper != nullptr ? m_pHelper->GetVantryEngine(-1) : nullptr, mAccounts);
    for (const auto& account : mAccounts)
    {
        if (account.second.sSlug == sSlug)
        {
            sVantryUrl = account.second.sSiteUrl;
            break;
        }
    }
    return true;
}

bool RemoteManager::CheckMultipleVantryOperations(int iServerID)
{
    // True means a new transfer may start. False comes with an alert only when a Vantry operation
    // was counted, not when the count itself failed.
    if (!m_bInitialized)
        return false;
    if (ServerRecord(iServerID).Protocol != EFWP_Vantry)
        return true;
    int iCount = 0;
    if (!GetAmountOfOperations(EFWP_Vantry, iCount))
        return false;
    if (iCount == 0)
        return true;
    SShowMultipleVantryOperations alert;
    alert.messageText = AlertText::Translated(L"Vantry Error.");
    alert.defaultButton = AlertText::Translated(L"OK");
    alert.informativeText = AlertText::Translated(L"Error: There is already an Vantry transfer in progress.") + "\n" +
                            AlertText::Translated(L"Please wait until that transfer has completed before starting a new one.");
    Report(EREM_ShowMultipleVantryOperations, &alert);
    return false;
}

bool RemoteManager::GetAmountOfOperations(int& iCount)
{
    if (!m_bInitialized)
        return false;
    // Counts tasks bound to nodes, so a listing, which StartListing registers without SetTaskInfo,
    // is left out.
    iCount = static_cast<int>(m_mNodeTasks.size());
    return true;
}

bool RemoteManager::GetAmountOfOperations(EFtpWorkerProtocols eProtocol, int& iCount)
{
    if (!m_bInitialized || m_pHelper == nullptr || m_pHelper->GetTaskList() == nullptr)
        return false;
    iCount = 0;
    for (const auto& node : m_mNodeTasks)
    {
        PorterlyDat* pTask = m_pHelper->GetTaskList()->GetTask(node.second);
        // A binding whose engine task is gone doesn't count.
        if (pTask != nullptr && ServerRecord(pTask->GetServerId()).Protocol == eProtocol)
            ++iCount;
    }
    return true;
}

bool RemoteManager::GetServerInfo(int iServerID, ServerInfo& server)
{
    if (!m_bInitialized)
        return false;
    server = ServerRecord(iServerID);
    return true;
}

bool RemoteManager::ShowServerManagementDialog(int iInterfaceID)
{
    if (!m_bInitialized)
        return false;
    SShowServerManagementDialog record;
    record.iInterfaceID = iInterfaceID;
    record.vServers = AllServers();
    Report(EREM_ShowServerManagementDialog, &record);
    return true;
}

bool RemoteManager::OnProjectServerConfiguration(int iInterfaceID, int iProjectID)
{
    if (!m_bInitialized)
        return false;
    // Kept for OnProjectServerConfigurationDialogOK, which isn't told the project. A second call
    // before that OK replaces it.
    m_iConfInterfaceID = iInterfaceID;
    m_iConfProjectID = iProjectID;
    SShowProjectServersConfDialog record;
    record.iInterfaceID = iInterfaceID;
    if (!GetProjectRemoteInfo(iProjectID, record.iServerID, record.sRemotePath))
    {
        record.iServerID = -1;
        record.sRemotePath.clear();
    }
    record.vServers = AllServers();
    Report(EREM_ShowProjectServersConfDialog, &record);
    return true;
}

bool RemoteManager::OnProjectServerConfigurationDialogOK(int iServerID, const std::string& sRemotePath)
{
    if (!m_bInitialized)
        return false;
    std::string sVantryUrl;
    // For a server of another protocol this yields an empty string, which then overwrites the
    // project's earlier Vantry address.
    GetVantryUrl(iServerID, sRemotePath, sVantryUrl);
    SetProjectRemoteInfo(m_iConfProjectID, iServerID, sRemotePath, sVantryUrl);
    return true;
}
