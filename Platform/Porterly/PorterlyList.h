#pragma once

#include <map>
#include <memory>
#include <mutex>

class PorterlyDat;

// The engine's tasks by id. Safe from any thread.
class PorterlyList
{
public:
    PorterlyList() = default;
    PorterlyList(const PorterlyList&) = delete;
    PorterlyList& operator=(const PorterlyList&) = delete;

    // Null once the task is unknown or deleted.
    PorterlyDat* GetTask(long iId) const;
    // Stops and forgets the task; never waits for its worker. After it
    // returns, no callback of the task starts.
    bool Delete(long iId);

    long Add(std::shared_ptr<PorterlyDat> pTask);
    std::shared_ptr<PorterlyDat> Share(long iId) const;
    // Aborts and forgets every task.
    void DeleteAll();

private:
    mutable std::mutex m_mutex;
    std::map<long, std::shared_ptr<PorterlyDat>> m_mTasks;
    long m_iNextId = 1;
};
