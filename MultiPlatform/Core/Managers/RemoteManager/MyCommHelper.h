#pragma once

#include "Porterly.h"
#include "SElementInfo.h"

#include <string>
#include <vector>

struct SDownloadFilesOrFolders
{
    std::string sRemotePath;
    std::string sLocalPath;
    std::vector<SElementInfo> vItems;
    int iServerId = -1;
};

struct SUploadFilesOrFolders
{
    std::string sRemotePath;
    std::vector<SElementInfo> vItems;
    int iServerId = -1;
};

struct SDirectoryList
{
    std::string sRemotePath;
    int iServerId = -1;
};

struct SDownloadWebsite
{
    std::vector<std::string> vResources;
    std::string sLocalFolder;
    std::string sSiteAddress;
    int iDownloadType = 0;
};

typedef void (*PFN_HelperUpdate)(void* pUser, long iTaskId, unsigned long iValue);
typedef void (*PFN_HelperFinish)(void* pUser, long iTaskId, int iResult);

// The program's side of the transfer engine: server records from the
// settings store, and the remote manager's requests turned into tasks whose
// callbacks lead back to it.
class MyCommHelper : public Porterly
{
public:
    MyCommHelper(bool bVerbose, const char* pLogPath);
    ~MyCommHelper() override;

    void RegisterUpdateCallback(PFN_HelperUpdate pfnUpdate, void* pUser);
    void RegisterFinishCallback(PFN_HelperFinish pfnFinish, void* pUser);
    static void cbPorterlyUpdateHelper(long iTaskId, unsigned long iValue, void* pUser);
    static void cbPorterlyFinishedHelper(long iTaskId, int iResult, void* pUser);

    bool DownloadFilesOrFolders(const SDownloadFilesOrFolders& request, long& iTaskId);
    bool UploadFilesOrFolders(const SUploadFilesOrFolders& request, long& iTaskId);
    bool GetDirectoryListing(const SDirectoryList& request, long& iTaskId);
    // Queues the download of a web site with wget; the caller starts it with
    // ExecTask like any other task.
    bool DownloadWebsite(const SDownloadWebsite& request, long& iTaskId);

    // The words of wget's command line for a request (program first).
    static std::vector<std::string> WgetCommand(const std::string& sWget, const SDownloadWebsite& request);

    ServerInfo GetServer(int iServerId) override;
    std::string GetProxyUrl(const ServerInfo& server) override;
    bool GetIncludeHidden() override;
    bool GetAutoPassive() override;
    FtpWorkerEngine* GetFtpEngine() override;
    std::string GetAppId() override;
    bool GetServerCredentials(ServerInfo& server) override;
    int GetTransferType() override;

private:
    bool QueueTask(int iTaskType, int iServerId, const std::string& sRemote, const std::string& sLocal,
                   const std::vector<SElementInfo>* pItems, long& iTaskId);

    ServerInfo m_ownServer;
    FtpWorkerEngine* m_pStandardEngine;
    PFN_HelperUpdate m_pfnUpdate;
    PFN_HelperFinish m_pfnFinish;
    void* m_pUpdateUser;
    void* m_pFinishUser;
};
