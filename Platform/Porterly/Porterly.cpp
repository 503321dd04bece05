/*
 * Runs transfer tasks on a pool of worker threads that grows on demand. AddTask puts a task in the
 * list, and ExecTask takes a snapshot of its settings and queues both; a worker then takes the
 * pair, runs it and reports the end. The queue, the worker counts and the stop flag are shared
 * under m_mutex, which is not held while a task runs. Release stops everything, and Init makes the
 * engine usable again.
 */
#include "Porterly.h"

#include "TaskRunner.h"
#include "TraceSystem.h"
#include "WideText.h"

Porterly::Porterly()
    : m_pTaskList(nullptr)
{
    Init(10);
}

Porterly::~Porterly()
{
    Release();
}

// A count below 1 changes nothing. A later call with a lower count ends no existing worker; it
// only limits new ones.
bool Porterly::Init(int iThreads)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (iThreads < 1)
        return false;
    m_iMaxThreads = iThreads;
    m_bStopping = false;
    if (m_pTaskList == nullptr)
        m_pTaskList = new PorterlyList();
    return true;
}

void Porterly::Release()
{
    // Workers and list are moved out under the lock but joined outside it, because a worker needs
    // m_mutex to see the stop flag and leave.
    std::vector<std::thread> vWorkers;
    PorterlyList* pList = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStopping = true;
        m_qWaiting.clear();
        vWorkers.swap(m_vWorkers);
        pList = m_pTaskList;
        m_pTaskList = nullptr;
    }
    m_wake.notify_all();
    // Running tasks are aborted before the join, which otherwise would wait for their transfers to
    // end by themselves.
    if (pList != nullptr)
        pList->DeleteAll();
    for (std::thread& worker : vWorkers)
        worker.join();
    delete pList;
}

VantryEngine* Porterly::GetVantryEngine(int)
{
    return &m_vantry;
}

bool Porterly::RollbackVantryTransaction(int)
{
    return true;
}

void Porterly::ShowMessage(const std::wstring& sMessage)
{
    TraceSystem::GetInstance().Write(WideToUtf8(sMessage));
}

PorterlyDat* Porterly::CreateTaskDat(int iTaskType, const ServerInfo& server, void*, void*, int iServerId)
{
    if (iTaskType != EPT_Download && iTaskType != EPT_Upload && iTaskType != EPT_Listing && iTaskType != EPT_Website)
        return nullptr;
    // A negative id means that the id in the server record is used.
    return new PorterlyDat(iTaskType, server, iServerId >= 0 ? iServerId : server.IDServer);
}

long Porterly::AddTask(PorterlyDat* pTask)
{
    // Ownership is taken before any check, so a refused task is freed too.
    std::shared_ptr<PorterlyDat> pOwned(pTask);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (pTask == nullptr || m_pTaskList == nullptr)
        return -1;
    return m_pTaskList->Add(std::move(pOwned));
}

STaskSettings Porterly::TakeSettings(const PorterlyDat& task)
{
    STaskSettings settings;
    // Without an engine object the defaults of STaskSettings stay.
    if (FtpWorkerEngine* pEngine = GetFtpEngine())
    {
        settings.iConnectTimeoutMs = pEngine->m_iConnectTimeoutMs;
        settings.iStallTimeoutMs = pEngine->m_iStallTimeoutMs;
        settings.iUpdateIntervalMs = pEngine->m_iUpdateIntervalMs;
    }
    settings.bAutoPassive = GetAutoPassive();
    settings.bIncludeHidden = GetIncludeHidden();
    settings.iTransferType = GetTransferType();
    settings.sAppId = GetAppId();
    settings.server = task.GetServerRecord();
    settings.sProxyUrl = GetProxyUrl(settings.server);
    // This call may change the record, so the password is read after it.
    GetServerCredentials(settings.server);
    settings.sPassword = settings.server.GetEffectivePass();
    return settings;
}

bool Porterly::ExecTask(long iId)
{
    std::shared_ptr<PorterlyDat> pTask = m_pTaskList != nullptr ? m_pTaskList->Share(iId) : nullptr;
    if (!pTask || pTask->GetState() != EPS_Created)
        return false;
    // The subclass is asked before m_mutex is taken, so its overrides do not run under the lock.
    STaskSettings settings = TakeSettings(*pTask);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_bStopping)
        return false;
    pTask->SetState(EPS_Queued);
    m_qWaiting.emplace_back(pTask, std::move(settings));
    const int iBusy = static_cast<int>(m_vWorkers.size()) - m_iIdle;
    // A thread is added only when the waiting jobs outnumber the idle workers: with none idle and
    // one job queued, 0 < 1 starts one; with one idle, 1 < 1 does not. At the limit the job waits
    // for a worker to finish.
    if (m_iIdle < static_cast<int>(m_qWaiting.size()) && static_cast<int>(m_vWorkers.size()) < m_iMaxThreads &&
        iBusy + m_iIdle < m_iMaxThreads)
        m_vWorkers.emplace_back(&Porterly::WorkerLoop, this);
    m_wake.notify_one();
    return true;
}

void Porterly::WorkerLoop()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;)
    {
        ++m_iIdle;
        // The wait releases the lock, and its condition also catches a job queued before the
        // worker got here.
        m_wake.wait(lock, [this] { return m_bStopping || !m_qWaiting.empty(); });
        --m_iIdle;
        if (m_bStopping)
            return;
        auto job = std::move(m_qWaiting.front());
        m_qWaiting.pop_front();
        lock.unlock();
        RunTask(job.first, job.second);
        // This may be the last reference, so the task is let go before the lock is taken again.
        job.first.reset();
        lock.lock();
    }
}

void Porterly::RunTask(const std::shared_ptr<PorterlyDat>& pTask, const STaskSettings& settings)
{
    // A task deleted while queued ends here without running or calling back.
    if (pTask->IsAborted())
        return;
    pTask->SetState(EPS_Running);
    TaskRunner runner(*pTask, settings);
    runner.Run();
    pTask->CallFinish();
}
