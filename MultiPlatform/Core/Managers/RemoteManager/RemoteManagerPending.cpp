/*
 * Answers a range of RemoteManager calls with a plain refusal: each stores the same text in
 * m_sLastError and returns false. No argument is read and no output is written, so callers must go
 * by the return value alone. Many of these signatures also have full bodies in the class's other
 * files, and C++ allows a program just one definition of each.
 */
#include "RemoteManager.h"

bool RemoteManager::NotAvailableYet()
{
    m_sLastError = "not available yet";
    return false;
}

bool RemoteManager::InitCommHelper()
{
    m_sLastError = "not available yet";
    return false;
}

// No task is stopped and the helper is left as it is.
bool RemoteManager::StopTransfers()
{
    m_sLastError = "not available yet";
    return false;
}

bool RemoteManager::AddProjectRemoteInfo(int)
{
    return NotAvailableYet();
}

bool RemoteManager::SetProjectRemoteInfo(int, int, const std::string&, const std::string&)
{
    return NotAvailableYet();
}

bool RemoteManager::SetProjectRemoteInfo(int, int, const std::string&)
{
    return NotAvailableYet();
}

bool RemoteManager::SetProjectRemoteInfoVantryUrl(int, const std::string&)
{
    return NotAvailableYet();
}

// The server ID and path keep whatever the caller had in them.
bool RemoteManager::GetProjectRemoteInfo(int, int&, std::string&)
{
    return NotAvailableYet();
}

bool RemoteManager::GetProjectRemoteInfoServerID(int, int&)
{
    return NotAvailableYet();
}

bool RemoteManager::GetProjectRemoteInfoVantryUrl(int, std::string&)
{
    return NotAvailableYet();
}

bool RemoteManager::ShowServerManagementDialog(int)
{
    return NotAvailableYet();
}

bool RemoteManager::GetTaskInfo(int, ENodeType, int&)
{
    return NotAvailableYet();
}

bool RemoteManager::ShowInBrowser(int, int, ENodeType)
{
    return NotAvailableYet();
}

// False is also the answer that tells a caller not to start a transfer, but here no alert goes
// with it.
bool RemoteManager::CheckMultipleVantryOperations(int)
{
    return NotAvailableYet();
}

bool RemoteManager::GetVantryUrl(int, const std::string&, std::string&)
{
    return NotAvailableYet();
}

bool RemoteManager::GetAmountOfOperations(int&)
{
    return NotAvailableYet();
}

bool RemoteManager::OnProjectServerConfiguration(int, int)
{
    return NotAvailableYet();
}

bool RemoteManager::OnProjectServerConfigurationDialogOK(int, const std::string&)
{
    return NotAvailableYet();
}

bool RemoteManager::CancelOperation(long)
{
    return NotAvailableYet();
}

bool RemoteManager::CancelOperation(int, ENodeType)
{
    return NotAvailableYet();
}

// lTaskID isn't set, so it must not be used to cancel.
bool RemoteManager::GetDirLisForPSC(int, const std::string&, int, long&)
{
    return NotAvailableYet();
}

bool RemoteManager::GetDirLisForANPFFS(int, const std::string&, int, long&)
{
    return NotAvailableYet();
}

bool RemoteManager::GetDirLisForProjectLoad(int, const std::string&, int, long&)
{
    return NotAvailableYet();
}

bool RemoteManager::AddProjectFromServer(int, int, const std::string&, const std::string&, const std::string&,
                                         std::vector<SElementInfo>&, int)
{
    return NotAvailableYet();
}

bool RemoteManager::AddProjectFromWebsite(int, int, const std::string&, const std::string&, const std::string&, int)
{
    return NotAvailableYet();
}

// The record is neither released nor deleted, so its owner stays the same.
bool RemoteManager::AddProjectFromWebsiteOk(CAddPFWebsite*)
{
    return NotAvailableYet();
}

bool RemoteManager::UploadProject(int, int, const std::string&, int, const std::string&, std::vector<SElementInfo>&)
{
    return NotAvailableYet();
}

bool RemoteManager::UploadFolder(int, int, ENodeType, const std::string&, int, const std::string&, SElementInfo)
{
    return NotAvailableYet();
}

bool RemoteManager::UploadFile(int, int, ENodeType, const std::string&, int, const std::string&, SElementInfo)
{
    return NotAvailableYet();
}

// The answer callback is not called, so a caller must not wait for it, and whatever the last
// pointer refers to remains the caller's to free.
bool RemoteManager::CheckRemotePath(int, int, int, ENodeType, int, const std::string&, PFN_RemotePathAnswer, void*)
{
    return NotAvailableYet();
}
