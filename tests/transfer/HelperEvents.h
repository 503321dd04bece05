/*
 * Turns the helper's update and finish callbacks into records a test can wait for and read. The
 * callbacks fill three maps keyed by task id, and the readers copy out of them under the same
 * mutex. Call WaitEnd before End: End's lookup inserts a default entry for an unknown id, and
 * WaitEnd takes an entry's presence as the end. The helper is given a bare pointer to this object,
 * so the object must stay until the callbacks stop.
 */
#pragma once

#include "MyCommHelper.h"
#include "WideText.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>

// What the helper's registered callbacks saw, by task id.
struct SHelperEnd
{
    int iResult = -1;
    int iState = -1;
    std::string sError;
    std::vector<FtpFileInfo> vList;
};

class HelperEvents
{
public:
    explicit HelperEvents(MyCommHelper& helper) : m_helper(helper)
    {
        helper.RegisterUpdateCallback(&HelperEvents::OnUpdate, this);
        helper.RegisterFinishCallback(&HelperEvents::OnFinish, this);
    }

    bool WaitEnd(long iId, int iSeconds = 60)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The predicate is tested before sleeping too, so a task that ended earlier returns at
        // once; false means the time ran out.
        return m_done.wait_for(lock, std::chrono::seconds(iSeconds), [&] { return m_mEnds.count(iId) > 0; });
    }
    SHelperEnd End(long iId)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_mEnds[iId];
    }
    int Updates(long iId)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_mUpdates[iId];
    }
    std::vector<std::string> JobNames(long iId)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_mJobNames[iId];
    }

private:
    static void OnUpdate(void* pUser, long iId, unsigned long iValue)
    {
        HelperEvents* self = static_cast<HelperEvents*>(pUser);
        // Looked up before locking, so the task list is not called with m_mutex held.
        PorterlyDat* pTask = self->m_helper.GetTaskList()->GetTask(iId);
        std::lock_guard<std::mutex> lock(self->m_mutex);
        ++self->m_mUpdates[iId];
        if (pTask != nullptr)
            self->m_mJobNames[iId].push_back(WideToUtf8(pTask->GetJobName(iValue)));
    }
    static void OnFinish(void* pUser, long iId, int iResult)
    {
        HelperEvents* self = static_cast<HelperEvents*>(pUser);
        PorterlyDat* pTask = self->m_helper.GetTaskList()->GetTask(iId);
        std::lock_guard<std::mutex> lock(self->m_mutex);
        SHelperEnd& end = self->m_mEnds[iId];
        end.iResult = iResult;
        // For a task no longer in the list only iResult is filled; iState stays -1.
        if (pTask != nullptr)
        {
            end.iState = pTask->GetState();
            end.sError = WideToUtf8(pTask->GetErrorText());
            end.vList = pTask->GetResultList();
        }
        self->m_done.notify_all();
    }

    MyCommHelper& m_helper;
    std::mutex m_mutex;
    std::condition_variable m_done;
    std::map<long, SHelperEnd> m_mEnds;
    std::map<long, int> m_mUpdates;
    std::map<long, std::vector<std::string>> m_mJobNames;
};
