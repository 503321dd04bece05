/*
 * Holds one transfer task's input, progress and outcome, and carries an abort to the transfer at
 * work. The input is set before the start and read without a lock; the results are shared between
 * worker and readers under m_mutex. Abort sets a flag that stops later callbacks, then reaches the
 * running transfer through the registered wake-up and process. Callbacks run outside the lock, so
 * they may call the getters.
 */
#include "PorterlyDat.h"

#include "PorterlyErrors.h"
#include "Process/Process.h"
#include "WideText.h"

#include <algorithm>

PorterlyDat::PorterlyDat(int iTaskType, const ServerInfo& server, int iServerId)
    : m_iTaskType(iTaskType)
    , m_iServerId(iServerId)
{
    // Assignment keeps the temporary password, which the copy would drop.
    m_server = server;
}

PorterlyDat::~PorterlyDat() = default;

void PorterlyDat::SetRemote(const std::wstring& sPath, const std::wstring&)
{
    m_sRemote = sPath;
}

void PorterlyDat::SetLocal(const std::wstring& sPath, const std::wstring&)
{
    m_sLocal = sPath;
}

void PorterlyDat::ResizeFileList(size_t iCount)
{
    m_vFiles.resize(iCount);
}

void PorterlyDat::SetCallbacks(PFN_PorterlyUpdate pfnUpdate, PFN_PorterlyFinish pfnFinish)
{
    m_pfnUpdate = pfnUpdate;
    m_pfnFinish = pfnFinish;
}

long PorterlyDat::GetTaskId() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_iTaskId;
}

int PorterlyDat::GetState() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_iState;
}

long PorterlyDat::GetErrorCode() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_iErrorCode;
}

std::wstring PorterlyDat::GetErrorText() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return Utf8ToWide(m_sErrorText);
}

int PorterlyDat::GetResultCode() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_iResultCode;
}

void PorterlyDat::SetResultCode(int iCode)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_iResultCode = iCode;
}

double PorterlyDat::GetTotalBytes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_dTotal;
}

double PorterlyDat::GetTransferredBytes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_dDone;
}

// Returns a copy, so the caller can go through it while the worker replaces the list.
std::vector<FtpFileInfo> PorterlyDat::GetResultList() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vResult;
}

// Takes the index that AddJob returned; an index out of range gives an empty string.
std::wstring PorterlyDat::GetJobName(unsigned long iValue) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return iValue < m_vJobs.size() ? Utf8ToWide(m_vJobs[iValue].first) : std::wstring();
}

std::wstring PorterlyDat::GetJobPath(unsigned long iValue) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return iValue < m_vJobs.size() ? Utf8ToWide(m_vJobs[iValue].second) : std::wstring();
}

void PorterlyDat::SetTaskId(long iId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_iTaskId = iId;
}

void PorterlyDat::SetState(int iState)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_iState = iState;
}

void PorterlyDat::SetError(long iCode, const std::string& sText)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_iErrorCode = iCode;
    m_sErrorText = sText;
}

void PorterlyDat::SetResultList(std::vector<FtpFileInfo> vList)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vResult = std::move(vList);
}

void PorterlyDat::AddTotal(double dBytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_dTotal += dBytes;
}

// The sum is capped at the total: with 90 of 100 done, adding 20 gives 100. The total must
// therefore be raised first, or the bytes are cut off.
void PorterlyDat::AddTransferred(double dBytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_dDone = std::min(m_dTotal, m_dDone + dBytes);
}

// Lifts the count to the total, whatever was counted before.
void PorterlyDat::CompleteBytes()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_dDone = m_dTotal;
}

// Jobs are only appended, so an index once returned keeps naming the same job.
unsigned long PorterlyDat::AddJob(const std::string& sName, const std::string& sPath)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vJobs.emplace_back(sName, sPath);
    return static_cast<unsigned long>(m_vJobs.size() - 1);
}

void PorterlyDat::Abort()
{
    std::shared_ptr<Process> pProcess;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bAbort = true;
        // The wake-up is called under the lock, so SetWakeup cannot replace the target in the
        // middle of the call. The function must not use this task's locking methods, or it would
        // deadlock.
        if (m_pfnWake != nullptr)
            m_pfnWake(m_pWakeTarget);
        pProcess = m_pProcess;
    }
    // Cancel runs after the lock is released; the shared pointer keeps the process object alive
    // until then.
    if (pProcess)
        pProcess->Cancel();
}

// The step runs with m_mutex held, so it must not call this task's getters or setters that lock,
// and should be short because readers wait too. The result is false both for an aborted task and
// for a step that fails.
bool PorterlyDat::RunUnlessAborted(const std::function<bool()>& step)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_bAbort && step();
}

// True means that the callback was made, not that it achieved anything.
bool PorterlyDat::CallUpdate(unsigned long iValue)
{
    if (m_bAbort || m_pfnUpdate == nullptr)
        return false;
    m_pfnUpdate(GetTaskId(), iValue, m_pUser);
    return true;
}

// Passes on the state as it is now, so the final state must be set before this call.
void PorterlyDat::CallFinish()
{
    if (!m_bAbort && m_pfnFinish != nullptr)
        m_pfnFinish(GetTaskId(), GetState(), m_pUser);
}

void PorterlyDat::SetWakeup(void (*pfnWake)(void*), void* pTarget)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pfnWake = pfnWake;
    m_pWakeTarget = pTarget;
}

void PorterlyDat::SetProcess(const std::shared_ptr<Process>& pProcess)
{
    bool bAborted = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pProcess = pProcess;
        // Storing the process and reading the flag under one lock closes the gap to Abort: an
        // abort that came earlier found no such process and is made up for here, while a later one
        // finds it in m_pProcess.
        bAborted = m_bAbort;
    }
    if (bAborted && pProcess)
        pProcess->Cancel();
}
