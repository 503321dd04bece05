/*
 * Declares the single-instance binder through which the application reaches RemoteManager.
 * Instance handling is static, setup and teardown override the base class, and the forwarders
 * mirror the manager's methods argument for argument. A change to a manager signature therefore
 * has to be repeated in the declaration here and in the forwarding lambda.
 */
#pragma once

#include "BaseBinders.h"
#include "RemoteManager.h"

#include <atomic>
#include <string>

// Owns the remote publishing manager; it lives until the process ends.
class RemoteBinder : public BaseBinders
{
public:
    static void CreateInstance();
    static RemoteBinder* GetThis();
    static void ReleaseInstance();
    static bool HasInstance();

    RemoteBinder();
    ~RemoteBinder() override;

    // Hands out the raw pointer for direct use, bypassing the forwarders. It is null before Init,
    // and ownership stays with the binder, so callers must not delete it or keep it beyond Done.
    RemoteManager* GetManager() { return m_pManager; }
    bool Init() override;
    // Neither interface phase is used by this binder, so false here is a fixed answer and not a
    // sign that setup failed.
    bool InitPreInterface() override { return false; }
    bool InitPostInterface() override { return false; }
    void Done() override;
    bool Clear() override;

    // Needs a successful Init first and returns false otherwise.
    bool InitCommHelper();
    // Returns once no transfer thread is inside a callback any more.
    bool StopTransfers();

    // Forwarders to the manager.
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
    // The last parameter is passed by value, so the caller may change or discard its own element
    // once the call returns.
    bool UploadFolder(int, int, ENodeType, const std::string&, int, const std::string&, SElementInfo);
    bool UploadFile(int, int, ENodeType, const std::string&, int, const std::string&, SElementInfo);
    bool CheckRemotePath(int, int, int, ENodeType, int, const std::string&, PFN_RemotePathAnswer, void*);

    // Static so that it can be registered as a plain function pointer; the user parameter is
    // accepted to fit the callback's signature and is not read.
    static bool ToInterfaceRefreshRemote(void* pUserParam, EREM_RefreshCode eCode, void* pRecord);

private:
    static std::atomic<RemoteBinder*> m_pThis;
    RemoteManager* m_pManager;
};
