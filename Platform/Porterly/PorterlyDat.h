#pragma once

#include "FtpFileInfo.h"
#include "PorterlyErrors.h"
#include "ServerInfo.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class Process;

typedef void (*PFN_PorterlyUpdate)(long iTaskId, unsigned long iValue, void* pUser);
typedef void (*PFN_PorterlyFinish)(long iTaskId, int iResult, void* pUser);

// One transfer task: what to do, and what became of it. The caller fills it
// before ExecTask; afterwards the worker writes its state and every reader
// goes through the lock.
class PorterlyDat
{
public:
    PorterlyDat(int iTaskType, const ServerInfo& server, int iServerId);
    virtual ~PorterlyDat();
    PorterlyDat(const PorterlyDat&) = delete;
    PorterlyDat& operator=(const PorterlyDat&) = delete;

    // Filled before the task starts.
    void SetRemote(const std::wstring& sPath, const std::wstring& sExtra);
    void SetLocal(const std::wstring& sPath, const std::wstring& sExtra);
    void ResizeFileList(size_t iCount);
    FtpFileInfo& GetFileInfo(size_t iIndex) { return m_vFiles[iIndex]; }
    size_t GetFileCount() const { return m_vFiles.size(); }
    const std::vector<FtpFileInfo>& GetFileList() const { return m_vFiles; }
    void SetUserData(void* pUser) { m_pUser = pUser; }
    void SetCallbacks(PFN_PorterlyUpdate pfnUpdate, PFN_PorterlyFinish pfnFinish);
    void SetUploadOption(bool bSet) { m_bUploadOption = bSet; }
    // The program and words of a web-site download.
    void SetCommand(const std::vector<std::string>& vArguments) { m_vCommand = vArguments; }

    int GetTaskType() const { return m_iTaskType; }
    const ServerInfo& GetServerRecord() const { return m_server; }
    const std::wstring& GetRemote() const { return m_sRemote; }
    const std::wstring& GetLocal() const { return m_sLocal; }
    bool GetUploadOption() const { return m_bUploadOption; }
    const std::vector<std::string>& GetCommand() const { return m_vCommand; }
    void* GetUserData() const { return m_pUser; }

    // Read at any time.
    long GetTaskId() const;
    int GetState() const;
    long GetErrorCode() const;
    virtual std::wstring GetErrorText() const;
    int GetResultCode() const;
    double GetTotalBytes() const;
    double GetTransferredBytes() const;
    int GetServerId() const { return m_iServerId; }
    std::vector<FtpFileInfo> GetResultList() const;
    std::wstring GetJobName(unsigned long iValue) const;
    std::wstring GetJobPath(unsigned long iValue) const;

    // Written by the engine.
    void SetTaskId(long iId);
    void SetState(int iState);
    void SetError(long iCode, const std::string& sText);
    void SetResultCode(int iCode);
    void SetResultList(std::vector<FtpFileInfo> vList);
    void AddTotal(double dBytes);
    void AddTransferred(double dBytes);
    void CompleteBytes();
    unsigned long AddJob(const std::string& sName, const std::string& sPath);
    bool IsAborted() const { return m_bAbort.load(); }
    // Marks the task deleted; afterwards no callback of it starts.
    void Abort();
    // Runs step unless the task is aborted, and keeps Abort waiting while it
    // runs: what an abort's caller does next (throwing a folder away) never
    // comes between the check and the step.
    bool RunUnlessAborted(const std::function<bool()>& step);
    bool CallUpdate(unsigned long iValue);
    void CallFinish();
    // Where an abort must reach: the running transfer's wake-up and program.
    void SetWakeup(void (*pfnWake)(void*), void* pTarget);
    void SetProcess(const std::shared_ptr<Process>& pProcess);

private:
    const int m_iTaskType;
    ServerInfo m_server;
    const int m_iServerId;
    std::wstring m_sRemote;
    std::wstring m_sLocal;
    std::vector<FtpFileInfo> m_vFiles;
    std::vector<std::string> m_vCommand;
    void* m_pUser = nullptr;
    PFN_PorterlyUpdate m_pfnUpdate = nullptr;
    PFN_PorterlyFinish m_pfnFinish = nullptr;
    bool m_bUploadOption = false;

    mutable std::mutex m_mutex;
    long m_iTaskId = -1;
    int m_iState = 0;
    long m_iErrorCode = 0;
    std::string m_sErrorText;
    int m_iResultCode = PORTERLY_RESCODE;
    double m_dTotal = 0;
    double m_dDone = 0;
    std::vector<FtpFileInfo> m_vResult;
    std::vector<std::pair<std::string, std::string>> m_vJobs;
    std::atomic<bool> m_bAbort{false};
    void (*m_pfnWake)(void*) = nullptr;
    void* m_pWakeTarget = nullptr;
    std::shared_ptr<Process> m_pProcess;
};
