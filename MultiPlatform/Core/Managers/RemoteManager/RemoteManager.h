#pragma once

#include "EREM_RefreshCode.h"
#include "ManagerCallbacks.h"

#include "CAddPFWebsite.h"
#include "EFtpWorkerProtocols.h"
#include "ENodeType.h"
#include "SElementInfo.h"
#include <string>
#include <vector>

// The answer of a remote-path check, with the user pointer given to it.
typedef bool (*PFN_RemotePathAnswer)(void* pUserParam, void* pResult);

// Remote publishing: projects' publishing records and the running transfers.
// It lives until the process ends.
class RemoteManager
{
public:
    RemoteManager();
    virtual ~RemoteManager();
    RemoteManager(const RemoteManager&) = delete;
    RemoteManager& operator=(const RemoteManager&) = delete;

    bool Init();
    bool RegisterCallback(PFN_RefreshCallback<EREM_RefreshCode> pfnRefresh, void* pUserParam);
    void Done();
    bool Clear();
    const char* GetLastError() const { return m_sLastError.c_str(); }

    bool InitCommHelper();
    // Cancels every running transfer and returns once no transfer thread is
    // still inside one of its callbacks.
    bool StopTransfers();

    // Operations its binder forwards.
    bool AddProjectRemoteInfo(int);
    bool SetProjectRemoteInfo(int, int, const std::string&, const std::string&);
    bool SetProjectRemoteInfo(int, int, const std::string&);
    bool SetProjectRemoteInfoVantryUrl(int, const std::string&);
    bool GetProjectRemoteInfo(int, int&, std::string&);
    bool GetProjectRemoteInfoServerID(int, int&);
    bool GetProjectRemoteInfoVantryUrl(int, std::string&);
    bool ShowServerManagementDialog(int);
    bool GetTaskInfo(int, ENodeType, int&);
    bool ShowInBrowser(int, int, ENodeType);
    bool CheckMultipleVantryOperations(int);
    bool GetVantryUrl(int, const std::string&, std::string&);
    bool GetAmountOfOperations(int&);
    bool OnProjectServerConfiguration(int, int);
    bool OnProjectServerConfigurationDialogOK(int, const std::string&);
    bool CancelOperation(long);
    bool CancelOperation(int, ENodeType);
    bool GetDirLisForPSC(int, const std::string&, int, long&);
    bool GetDirLisForANPFFS(int, const std::string&, int, long&);
    bool GetDirLisForProjectLoad(int, const std::string&, int, long&);
    bool AddProjectFromServer(int, int, const std::string&, const std::string&, const std::string&, std::vector<SElementInfo>&,
                              int);
    bool AddProjectFromWebsite(int, int, const std::string&, const std::string&, const std::string&, int);
    bool AddProjectFromWebsiteOk(CAddPFWebsite*);
    bool UploadProject(int, int, const std::string&, int, const std::string&, std::vector<SElementInfo>&);
    bool UploadFolder(int, int, ENodeType, const std::string&, int, const std::string&, SElementInfo);
    bool UploadFile(int, int, ENodeType, const std::string&, int, const std::string&, SElementInfo);
    bool CheckRemotePath(int, int, int, ENodeType, int, const std::string&, PFN_RemotePathAnswer, void*);

private:
    // Answer of an operation that is not built yet.
    bool NotAvailableYet();

    bool m_bInitialized;
    std::string m_sLastError;
    PFN_RefreshCallback<EREM_RefreshCode> m_pfnRefresh;
    void* m_pUserParam;
};
