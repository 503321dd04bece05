/*
 * Sends the progress and task-bar codes to the interface, and works out which remote menu items of
 * a tree node are enabled. The validators answer in two parts: the return value says whether the
 * question could be answered, and bEnabled carries the answer. Each one first finds the project
 * that the node belongs to. The MenuItems variants go through ValidateRemoteMenu and ask the
 * matching ContextMenuItems check only while bEnabled is still true. Transfer state, server list
 * and remote settings are read through m_pNeighbours.
 */
#include "EFtpWorkerProtocols.h"
#include "ProjectManager.h"
#include "ServersInfo.h"

namespace
{
// An empty path counts as the root too, so "" and "/" give true while "/site" gives false.
bool IsRootRemotePath(const std::string& sRemotePath)
{
    return sRemotePath.empty() || sRemotePath == "/";
}
} // namespace

// The window's busy indicator and task-bar message, for the remote
// manager's transfers and the plug-in report.

bool ProjectManager::ShowAndStartProgressBar()
{
    return SendProgressCode(EPM_ShowAndStartProgress, nullptr);
}

bool ProjectManager::HideAndStopProgressBar()
{
    return SendProgressCode(EPM_HideAndStopProgress, nullptr);
}

bool ProjectManager::ShowTaskBarMessage()
{
    return SendProgressCode(EPM_ShowTaskBarMessage, nullptr);
}

bool ProjectManager::SendTaskBarMessage(const wxString& sText, bool bClickable)
{
    // The record is a local, so the pointer sent with the code is good only until the call
    // returns.
    STaskBarMessage record;
    record.sMessage = std::string(sText.ToUTF8());
    record.bIsLink = bClickable;
    return SendProgressCode(EPM_SendTaskBarMessage, &record);
}

// The interface's answer does not matter: the transfer goes on either way.
bool ProjectManager::SendProgressCode(EPM_RefreshCode eCode, void* pRecord)
{
    if (!m_bInitialised)
        return false;
    SendToInterface(eCode, pRecord);
    return true;
}

bool ProjectManager::HideTaskBarMessage()
{
    return SendProgressCode(EPM_HideTaskBarMessage, nullptr);
}

// Remote menu items of a tree node.

bool ProjectManager::ProjectOfRemoteNode(int iNodeID, ENodeType eType, int& iProjectID) const
{
    // Set first, so that an unknown node, another node type or an uninitialised manager leaves -1
    // behind together with the false result.
    iProjectID = -1;
    if (!m_bInitialised || iNodeID == -1)
        return false;
    if (eType == ENT_Project)
    {
        // A project node's id is the project id itself and only has to exist; folders and files
        // name their project in their record.
        if (FindProject(iNodeID) != nullptr)
            iProjectID = iNodeID;
    }
    else if (IsFolderType(eType))
    {
        const SFolder* pFolder = FindFolder(iNodeID);
        if (pFolder != nullptr)
            iProjectID = pFolder->iProjectID;
    }
    else if (IsFileType(eType))
    {
        const SFile* pFile = FindFile(iNodeID);
        if (pFile != nullptr)
            iProjectID = pFile->iProjectID;
    }
    return iProjectID != -1;
}

bool ProjectManager::IsNodeTransferring(int iNodeID, ENodeType eType)
{
    // The call needs somewhere to put a task id, but only its result is used here.
    int iTaskID = -1;
    return m_pNeighbours->GetTaskInfo(iNodeID, eType, iTaskID);
}

// A server id the list no longer holds counts as no server: the lookup
// gives the default record for it.
bool ProjectManager::GetRemoteServer(int iProjectID, ServerInfo& server, std::string& sRemotePath)
{
    int iServerID = -1;
    sRemotePath = "/";
    if (!m_pNeighbours->GetProjectRemoteInfo(iProjectID, iServerID, sRemotePath))
    {
        // A failed call may have written to its outputs, so both go back to "no server" and the
        // root.
        iServerID = -1;
        sRemotePath = "/";
    }
    void* pRecord = nullptr;
    if (iServerID == -1 || !m_pNeighbours->GetSettingsInfo(ESM_Servers, pRecord) || pRecord == nullptr)
        return false;
    server = static_cast<ServersInfo*>(pRecord)->GetServerById(iServerID);
    return server.IDServer == iServerID;
}

bool ProjectManager::ValidateRemoteMenu(int iNodeID, ENodeType eType, bool& bEnabled)
{
    int iProjectID = -1;
    if (!ProjectOfRemoteNode(iNodeID, eType, iProjectID))
        return false;
    bEnabled = true;
    const SProject* pProject = FindProject(iProjectID);
    // An internal project is a valid question with the answer "disabled", hence true and not
    // false.
    if (pProject == nullptr || pProject->bInternalProject)
    {
        bEnabled = false;
        return true;
    }
    int iCount = 0;
    // bEnabled is already true at this point, so callers must not read it when the result is
    // false.
    if (!m_pNeighbours->GetAmountOfOperations(iCount))
        return false;
    // While anything transfers, only the nodes being transferred keep
    // their remote items, so that Cancel stays reachable.
    if (iCount > 0)
        bEnabled = IsNodeTransferring(iNodeID, eType);
    return true;
}

// Upload needs a known server and a node that is not in transfer. With EFWP_Vantry a remote path
// of "" or "/" disables it as well; other protocols may upload to the root.
bool ProjectManager::ValidateUploadContextMenuItems(int iNodeID, ENodeType eType, bool& bEnabled)
{
    int iProjectID = -1;
    if (!ProjectOfRemoteNode(iNodeID, eType, iProjectID))
        return false;
    ServerInfo server;
    std::string sRemotePath;
    if (!GetRemoteServer(iProjectID, server, sRemotePath))
        bEnabled = false;
    else if (server.Protocol == EFWP_Vantry && IsRootRemotePath(sRemotePath))
        bEnabled = false;
    else
        bEnabled = !IsNodeTransferring(iNodeID, eType);
    return true;
}

bool ProjectManager::ValidateCancelContextMenuItems(int iNodeID, ENodeType eType, bool& bEnabled)
{
    int iProjectID = -1;
    if (!ProjectOfRemoteNode(iNodeID, eType, iProjectID))
        return false;
    bEnabled = IsNodeTransferring(iNodeID, eType);
    return true;
}

bool ProjectManager::ValidateShowInBroserContextMenuItems(int iNodeID, ENodeType eType, bool& bEnabled)
{
    int iProjectID = -1;
    if (!ProjectOfRemoteNode(iNodeID, eType, iProjectID))
        return false;
    ServerInfo server;
    std::string sRemotePath;
    // Both parts are needed: a server with the path "/" gives disabled, the same server with
    // "/site" gives enabled. A running transfer has no say here.
    bEnabled = GetRemoteServer(iProjectID, server, sRemotePath) && !IsRootRemotePath(sRemotePath);
    return true;
}

bool ProjectManager::ValidateConfigurationContextMenuItems(int iNodeID, ENodeType eType, bool& bEnabled)
{
    int iProjectID = -1;
    if (!ProjectOfRemoteNode(iNodeID, eType, iProjectID))
        return false;
    bEnabled = !IsNodeTransferring(iNodeID, eType);
    return true;
}

bool ProjectManager::ValidateUploadMenuItems(int iNodeID, ENodeType eType, bool& bEnabled)
{
    if (!ValidateRemoteMenu(iNodeID, eType, bEnabled))
        return false;
    // A disabled item is already a full answer, so the result is true without the second check.
    // Otherwise that check overwrites bEnabled and supplies the result.
    return !bEnabled || ValidateUploadContextMenuItems(iNodeID, eType, bEnabled);
}

bool ProjectManager::ValidateCancelMenuItems(int iNodeID, ENodeType eType, bool& bEnabled)
{
    if (!ValidateRemoteMenu(iNodeID, eType, bEnabled))
        return false;
    // With nothing in transfer the first check leaves bEnabled true, and the second turns it off
    // because this node has no task.
    return !bEnabled || ValidateCancelContextMenuItems(iNodeID, eType, bEnabled);
}

bool ProjectManager::ValidateConfigurationMenuItems(int iNodeID, ENodeType eType, bool& bEnabled)
{
    if (!ValidateRemoteMenu(iNodeID, eType, bEnabled))
        return false;
    if (!bEnabled)
        return true;
    // This variant offers configuration on project nodes only; the context check has no such limit
    // and takes folders and files too.
    if (eType != ENT_Project)
    {
        bEnabled = false;
        return true;
    }
    return ValidateConfigurationContextMenuItems(iNodeID, eType, bEnabled);
}
