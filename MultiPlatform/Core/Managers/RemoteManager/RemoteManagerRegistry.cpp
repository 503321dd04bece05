/*
 * Keeps the manager's books: the remote settings of each project, the two-way binding between
 * nodes and tasks, and the jobs that hold each task's callbacks and record. Engine reports arrive
 * through the two static cbPorterly functions, hop to the main thread and are passed to the
 * matching job. A task is registered before it starts, and UnRegisterTask finally removes its
 * binding, record and engine task together. Cancelling and stopping take shorter paths that
 * silence the job or forget it before the engine's work is torn down.
 */
#include "RemoteManager.h"

#include "AlertText.h"
#include "MainThreadHop.h"
#include "MyCommHelper.h"
#include "WideText.h"

#include <cassert>

namespace
{
// An end state with no other meaning than a normal end.
const int kStateEndedAlso = 5;
// Stands for a task the engine no longer lists. OnTaskEnd treats it as a failure.
const int kStateMissing = 7;
// A task can reach EPS_Ended and still have failed; this result code tells the two apart.
const int kFailedResultCode = 1;
}

bool RemoteManager::AddProjectRemoteInfo(int iProjectID)
{
    if (!m_bInitialized || iProjectID < 0)
        return false;
    SProjectRemoteInfo info;
    info.iProjectID = iProjectID;
    // Calling this again for a known project resets its record, losing the server, path and
    // address.
    m_mProjects[iProjectID] = info;
    return true;
}

bool RemoteManager::SetProjectRemoteInfo(int iProjectID, int iServerID, const std::string& sRemotePath,
                                         const std::string& sVantryUrl)
{
    // The setters call down to the one that checks the project ID, so an unknown project fails
    // before anything is written.
    if (!SetProjectRemoteInfo(iProjectID, iServerID, sRemotePath))
        return false;
    m_mProjects[iProjectID].sVantryUrl = sVantryUrl;
    return true;
}

bool RemoteManager::SetProjectRemoteInfo(int iProjectID, int iServerID, const std::string& sRemotePath)
{
    if (!SetProjectRemoteInfoServerID(iProjectID, iServerID))
        return false;
    // sVantryUrl is left alone here; use the overload with four arguments when the address must
    // change with the server.
    m_mProjects[iProjectID].sRemotePath = sRemotePath;
    return true;
}

bool RemoteManager::SetProjectRemoteInfoServerID(int iProjectID, int iServerID)
{
    if (!IsInUseProjectID(iProjectID))
        return false;
    m_mProjects[iProjectID].iServerID = iServerID;
    return true;
}

bool RemoteManager::SetProjectRemoteInfoRemotePath(int iProjectID, const std::string& sRemotePath)
{
    if (!IsInUseProjectID(iProjectID))
        return false;
    m_mProjects[iProjectID].sRemotePath = sRemotePath;
    return true;
}

bool RemoteManager::SetProjectRemoteInfoVantryUrl(int iProjectID, const std::string& sVantryUrl)
{
    if (!IsInUseProjectID(iProjectID))
        return false;
    m_mProjects[iProjectID].sVantryUrl = sVantryUrl;
    return true;
}

bool RemoteManager::GetProjectRemoteInfo(int iProjectID, int& iServerID, std::string& sRemotePath, std::string& sVantryUrl)
{
    // On failure the outputs keep the caller's values.
    if (!GetProjectRemoteInfo(iProjectID, iServerID, sRemotePath))
        return false;
    sVantryUrl = m_mProjects[iProjectID].sVantryUrl;
    return true;
}

bool RemoteManager::GetProjectRemoteInfo(int iProjectID, int& iServerID, std::string& sRemotePath)
{
    if (!IsInUseProjectID(iProjectID))
        return false;
    iServerID = m_mProjects[iProjectID].iServerID;
    sRemotePath = m_mProjects[iProjectID].sRemotePath;
    return true;
}

bool RemoteManager::GetProjectRemoteInfoServerID(int iProjectID, int& iServerID)
{
    if (!IsInUseProjectID(iProjectID))
        return false;
    iServerID = m_mProjects[iProjectID].iServerID;
    return true;
}

bool RemoteManager::GetProjectRemoteInfoRemotePath(int iProjectID, std::string& sRemotePath)
{
    if (!IsInUseProjectID(iProjectID))
        return false;
    sRemotePath = m_mProjects[iProjectID].sRemotePath;
    return true;
}

bool RemoteManager::GetProjectRemoteInfoVantryUrl(int iProjectID, std::string& sVantryUrl)
{
    if (!IsInUseProjectID(iProjectID))
        return false;
    sVantryUrl = m_mProjects[iProjectID].sVantryUrl;
    return true;
}

bool RemoteManager::IsInUseProjectID(int iProjectID)
{
    // The accessors must ask this before using operator[], which would insert a record for an
    // unknown ID and so make it count as in use.
    return m_bInitialized && m_mProjects.count(iProjectID) > 0;
}

bool RemoteManager::SetTaskInfo(int iNodeID, ENodeType eType, int iTaskID)
{
    if (!m_bInitialized)
        return false;
    int iOldTask = -1;
    // The old binding goes first so both maps keep mirroring each other. If node 4 moves from task
    // 10 to task 12, both entries for 10 are removed before 4 and 12 are linked. Task 10 itself
    // isn't cancelled, and its job stays registered.
    if (GetTaskInfo(iNodeID, eType, iOldTask))
        RemoveTaskInfo(iOldTask);
    m_mNodeTasks[{iNodeID, eType}] = iTaskID;
    SItemInfo node;
    node.iNodeID = iNodeID;
    node.eNodeType = eType;
    m_mTaskNodes[iTaskID] = node;
    return true;
}

bool RemoteManager::GetTaskInfo(int iNodeID, ENodeType eType, int& iTaskID)
{
    if (!m_bInitialized)
        return false;
    auto it = m_mNodeTasks.find({iNodeID, eType});
    // A miss sets -1, but an uninitialized manager leaves iTaskID untouched.
    iTaskID = it != m_mNodeTasks.end() ? it->second : -1;
    return it != m_mNodeTasks.end();
}

bool RemoteManager::GetTaskInfo(int iTaskID, int& iNodeID, ENodeType& eType)
{
    if (!m_bInitialized)
        return false;
    auto it = m_mTaskNodes.find(iTaskID);
    iNodeID = it != m_mTaskNodes.end() ? it->second.iNodeID : -1;
    // ENT_Project is just a filler on a miss, so the return value has to be checked.
    eType = it != m_mTaskNodes.end() ? it->second.eNodeType : ENT_Project;
    return it != m_mTaskNodes.end();
}

bool RemoteManager::RemoveTaskInfo(int iTaskID)
{
    if (!m_bInitialized)
        return false;
    auto it = m_mTaskNodes.find(iTaskID);
    if (it == m_mTaskNodes.end())
        return false;
    const std::pair<int, ENodeType> key(it->second.iNodeID, it->second.eNodeType);
    auto itNode = m_mNodeTasks.find(key);
    // The node's entry goes only if it still names this task, so the end of an older task can't
    // unbind a newer one.
    if (itNode != m_mNodeTasks.end() && itNode->second == iTaskID)
        m_mNodeTasks.erase(itNode);
    m_mTaskNodes.erase(it);
    return true;
}

bool RemoteManager::RegisterTask(long iTaskID, PFN_JobFinish pfnFinish, PFN_JobUpdate pfnUpdate, PFN_JobFail pfnFail,
                                 PFN_JobCancel pfnCancel, Params* pRecord)
{
    // The job map has no lock; it relies on being changed on the main thread alone.
    assert(MainThreadHop::IsMainThread());
    SJob& job = m_mJobs[iTaskID];
    // A reused task ID frees the record of the earlier job. Passing the record already stored
    // there would therefore leave the job with a deleted one.
    delete job.pRecord;
    job.pfnFinish = pfnFinish;
    job.pfnUpdate = pfnUpdate;
    job.pfnFail = pfnFail;
    job.pfnCancel = pfnCancel;
    job.pRecord = pRecord;
    return true;
}

bool RemoteManager::UnRegisterTask(long iTaskID)
{
    assert(MainThreadHop::IsMainThread());
    // Pointers obtained from Record for this task are dead after this method, so callers must copy
    // out what they still need. An unknown task is no error.
    RemoveTaskInfo(static_cast<int>(iTaskID));
    auto it = m_mJobs.find(iTaskID);
    if (it != m_mJobs.end())
    {
        delete it->second.pRecord;
        m_mJobs.erase(it);
    }
    if (m_pHelper != nullptr && m_pHelper->GetTaskList() != nullptr)
        m_pHelper->GetTaskList()->Delete(iTaskID);
    return true;
}

template <class TRecord> TRecord* RemoteManager::Record(long iTaskID)
{
    auto it = m_mJobs.find(iTaskID);
    // The cast is checked, so asking for the wrong record type gives null. The job keeps ownership
    // of what is returned.
    return it != m_mJobs.end() ? dynamic_cast<TRecord*>(it->second.pRecord) : nullptr;
}

// The template's body is visible only in this source file, so the other files link against these
// instantiations. A new record type needs its own line here.
template CUploadJob* RemoteManager::Record<CUploadJob>(long);
template CCheckRemotePath* RemoteManager::Record<CCheckRemotePath>(long);
template CGetDirLisForPSC* RemoteManager::Record<CGetDirLisForPSC>(long);
template CGetDirLisForANPFFS* RemoteManager::Record<CGetDirLisForANPFFS>(long);
template CGetDirLisForProjectLoad* RemoteManager::Record<CGetDirLisForProjectLoad>(long);
template CAddPFFServer* RemoteManager::Record<CAddPFFServer>(long);
template CAddPFWebsite* RemoteManager::Record<CAddPFWebsite>(long);

int RemoteManager::CheckTaskState(long iTaskID, int& iErrorCode, std::string& sErrorText, int& iResultCode)
{
    // The outputs are reset first, so a missing task reports error -1, no text and result 0.
    iErrorCode = -1;
    sErrorText.clear();
    iResultCode = 0;
    PorterlyDat* pTask = m_pHelper != nullptr && m_pHelper->GetTaskList() != nullptr
                             ? m_pHelper->GetTaskList()->GetTask(iTaskID)
                             : nullptr;
    if (pTask == nullptr)
        return kStateMissing;
    const int iState = pTask->GetState();
    if (iState == EPS_Failed)
    {
        iErrorCode = static_cast<int>(pTask->GetErrorCode());
        sErrorText = WideToUtf8(pTask->GetErrorText());
    }
    iResultCode = pTask->GetResultCode();
    return iState;
}

void RemoteManager::cbPorterlyUpdate(void* pManager, long iTaskID, unsigned long iValue)
{
    RemoteManager* self = static_cast<RemoteManager*>(pManager);
    // Engine workers call this. Capturing locals by reference works because RunAndWait holds the
    // worker until the main thread is done; with the hop closed the report is dropped.
    if (MainThreadHop::IsOpen())
        MainThreadHop::RunAndWait([&] { self->OnTaskUpdate(iTaskID, iValue); });
}

void RemoteManager::cbPorterlyFinished(void* pManager, long iTaskID, int iResult)
{
    RemoteManager* self = static_cast<RemoteManager*>(pManager);
    if (MainThreadHop::IsOpen())
        MainThreadHop::RunAndWait([&] { self->OnTaskEnd(iTaskID, iResult); });
}

void RemoteManager::OnTaskUpdate(long iTaskID, unsigned long iValue)
{
    auto it = m_mJobs.find(iTaskID);
    // PorterlyCancel clears the update pointer, so a cancelled job stays quiet.
    if (it != m_mJobs.end() && it->second.pfnUpdate != nullptr)
        it->second.pfnUpdate(this, iTaskID, iValue);
}

// Every end of a registered task ends its job: a normal end through its
// finish, anything else through its fail, so no task stays bound to a node.
void RemoteManager::OnTaskEnd(long iTaskID, int iResult)
{
    auto it = m_mJobs.find(iTaskID);
    if (it == m_mJobs.end())
        return;
    // Copied because a callback may change m_mJobs, which could leave the iterator invalid.
    const SJob job = it->second;
    int iErrorCode = -1;
    int iResultCode = 0;
    std::string sErrorText;
    const int iState = CheckTaskState(iTaskID, iErrorCode, sErrorText, iResultCode);
    // EPS_Ended with result 0 goes to finish, while EPS_Ended with result 1 goes to fail with code
    // -1 and empty text. State 5 goes to finish whatever its result.
    const bool bFailedEnd = iState == EPS_Ended && iResultCode == kFailedResultCode;
    if ((iState == EPS_Ended && !bFailedEnd) || iState == kStateEndedAlso)
    {
        if (job.pfnFinish != nullptr)
            job.pfnFinish(this, iTaskID, iResult);
    }
    else
    {
        // Covers the remaining states. A missing task, for example, is reported as unexpected
        // state 7.
        if (iState != EPS_Failed && !bFailedEnd)
        {
            iErrorCode = -1;
            sErrorText = UnexpectedStateText(iState);
        }
        if (job.pfnFail != nullptr)
            job.pfnFail(this, iTaskID, iResult, iErrorCode, sErrorText);
    }
    // Comes last because the callbacks look up their record through the job.
    UnRegisterTask(iTaskID);
}

std::string RemoteManager::UnexpectedStateText(int iState)
{
    return AlertText::Format(L"The transfer ended in an unexpected state (%d).", {std::to_string(iState)});
}

bool RemoteManager::CancelOperation(long iTaskID)
{
    return m_bInitialized && PorterlyCancel(iTaskID);
}

bool RemoteManager::CancelOperation(int iNodeID, ENodeType eType)
{
    int iTaskID = -1;
    // GetTaskInfo also fails on an uninitialized manager, so this overload needs no check of its
    // own.
    return GetTaskInfo(iNodeID, eType, iTaskID) && PorterlyCancel(iTaskID);
}

// The engine task is stopped before the job hears of the cancel, so nothing
// writes into what the job's cancel takes away.
bool RemoteManager::PorterlyCancel(long iTaskID)
{
    auto it = m_mJobs.find(iTaskID);
    if (it == m_mJobs.end())
        return false;
    // Cleared before the engine task is deleted, so a report that still comes in can't run finish,
    // update or fail on a cancelled job.
    it->second.pfnFinish = nullptr;
    it->second.pfnUpdate = nullptr;
    it->second.pfnFail = nullptr;
    // Copied now so the call below doesn't depend on the map entry still being there.
    const PFN_JobCancel pfnCancel = it->second.pfnCancel;
    if (m_pHelper != nullptr && m_pHelper->GetTaskList() != nullptr)
        m_pHelper->GetTaskList()->Delete(iTaskID);
    if (pfnCancel != nullptr)
        pfnCancel(this, iTaskID);
    // The cancel callback reads the record, so it is freed only afterwards.
    UnRegisterTask(iTaskID);
    return true;
}

bool RemoteManager::StartRegistered(long iTaskID, void (RemoteManager::*pfnHide)(int), int iProjectID)
{
    // The task must already be registered and its bar shown, since a failed start undoes both.
    if (m_pHelper->ExecTask(iTaskID))
        return true;
    UnRegisterTask(iTaskID);
    (this->*pfnHide)(iProjectID);
    return false;
}

void RemoteManager::ForgetAllJobs()
{
    // No callback runs for these jobs; their records are simply freed.
    for (auto& job : m_mJobs)
        delete job.second.pRecord;
    m_mJobs.clear();
    m_mNodeTasks.clear();
    m_mTaskNodes.clear();
    // Frees the website records still waiting for their page, so a late answer won't be matched.
    m_lWaitingSites.clear();
    if (m_pHelper != nullptr && m_pHelper->GetTaskList() != nullptr)
        m_pHelper->GetTaskList()->DeleteAll();
}

bool RemoteManager::StopTransfers()
{
    // Jobs go first, so a report still on its way finds none to run.
    ForgetAllJobs();
    if (m_pHelper == nullptr)
        return true;
    // Joining the workers needs every one of them out of the hop.
    const bool bWasOpen = MainThreadHop::IsOpen();
    // Closed only if it was open, and reopened below on the same condition, so a caller that had
    // closed the hop finds it still closed.
    if (bWasOpen)
        MainThreadHop::Close();
    delete m_pHelper;
    // Later calls test for null, so no download or listing can start until a helper is set again.
    m_pHelper = nullptr;
    if (bWasOpen)
        MainThreadHop::Open();
    return true;
}
