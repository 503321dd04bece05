#pragma once

#include "FtpWorkerEngine.h"
#include "PorterlyDat.h"
#include "PorterlyErrors.h"
#include "PorterlyList.h"
#include "ServerInfo.h"
#include "VantryEngine.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// What a task's worker needs of the engine, taken on the main thread when the
// task starts so that no worker calls back into the subclass.
struct STaskSettings
{
    int iConnectTimeoutMs = 30000;
    int iStallTimeoutMs = 60000;
    int iUpdateIntervalMs = 100;
    bool bAutoPassive = true;
    bool bIncludeHidden = false;
    int iTransferType = 2;
    std::string sAppId;
    std::string sProxyUrl;
    ServerInfo server;
    // Taken apart from the record, whose copies drop a temporary password.
    std::string sPassword;
};

// The transfer task engine: tasks are queued with AddTask and started with
// ExecTask; up to Init's count run at once, each on a worker thread of its own.
class Porterly
{
public:
    Porterly();
    virtual ~Porterly();
    Porterly(const Porterly&) = delete;
    Porterly& operator=(const Porterly&) = delete;

    // Both may be called again; Release aborts every task and joins the workers.
    bool Init(int iThreads);
    void Release();

    virtual ServerInfo GetServer(int iServerId) = 0;
    virtual std::string GetProxyUrl(const ServerInfo& server) = 0;
    virtual bool GetIncludeHidden() = 0;
    virtual bool GetAutoPassive() = 0;
    virtual FtpWorkerEngine* GetFtpEngine() = 0;
    virtual std::string GetAppId() = 0;
    virtual VantryEngine* GetVantryEngine(int iServerId);
    virtual bool GetServerCredentials(ServerInfo& server) = 0;
    virtual int GetTransferType() = 0;
    virtual bool RollbackVantryTransaction(int iServerId);
    virtual void ShowMessage(const std::wstring& sMessage);
    virtual PorterlyDat* CreateTaskDat(int iTaskType, const ServerInfo& server, void* pReserved1, void* pReserved2,
                                       int iServerId);

    // Takes ownership; the id is 1 or more, or negative when refused.
    long AddTask(PorterlyDat* pTask);
    // False for an unknown task or one already started.
    bool ExecTask(long iId);
    PorterlyList* GetTaskList() { return m_pTaskList; }

protected:
    PorterlyList* m_pTaskList;

private:
    void WorkerLoop();
    void RunTask(const std::shared_ptr<PorterlyDat>& pTask, const STaskSettings& settings);
    STaskSettings TakeSettings(const PorterlyDat& task);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::pair<std::shared_ptr<PorterlyDat>, STaskSettings>> m_qWaiting;
    std::vector<std::thread> m_vWorkers;
    int m_iMaxThreads = 0;
    int m_iIdle = 0;
    bool m_bStopping = false;
    VantryEngine m_vantry;
};
