/*
 * Maps ids to tasks under its own lock and shares their ownership with the workers. Deleting takes
 * a task out of the map first and aborts it afterwards, so a worker still holding it can finish
 * with a valid object.
 */
#include "PorterlyList.h"

#include "PorterlyDat.h"

#include <limits>
#include <vector>

// The plain pointer keeps nothing alive: it is valid only while the list or another owner holds
// the task. Share avoids that limit.
PorterlyDat* PorterlyList::GetTask(long iId) const
{
    return Share(iId).get();
}

std::shared_ptr<PorterlyDat> PorterlyList::Share(long iId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_mTasks.find(iId);
    return it == m_mTasks.end() ? nullptr : it->second;
}

bool PorterlyList::Delete(long iId)
{
    std::shared_ptr<PorterlyDat> pTask;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_mTasks.find(iId);
        if (it == m_mTasks.end())
            return false;
        pTask = it->second;
        m_mTasks.erase(it);
    }
    // Abort takes the task's own lock and may have to wait, so the list is not locked meanwhile.
    pTask->Abort();
    return true;
}

long PorterlyList::Add(std::shared_ptr<PorterlyDat> pTask)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Refusing at the largest value keeps the counter from overflowing.
    if (m_iNextId == std::numeric_limits<long>::max())
        return -1;
    const long iId = m_iNextId++;
    // The id is set before the task can be found in the map.
    pTask->SetTaskId(iId);
    m_mTasks[iId] = std::move(pTask);
    return iId;
}

void PorterlyList::DeleteAll()
{
    std::vector<std::shared_ptr<PorterlyDat>> vTasks;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto& [iId, pTask] : m_mTasks)
            vTasks.push_back(pTask);
        m_mTasks.clear();
    }
    for (auto& pTask : vTasks)
        pTask->Abort();
}
