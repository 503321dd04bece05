/*
 * Runs posted jobs one after another on a thread that sleeps on m_wake while the queue is empty.
 * m_mutex guards the queue and the stop flag, which the destructor raises before it joins.
 */
#include "KeptThread.h"

KeptThread::KeptThread() : m_thread([this] { run(); }) {}

KeptThread::~KeptThread()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = true;
        m_deqJobs.clear();
    }
    m_wake.notify_one();
    m_thread.join();
}

void KeptThread::post(std::function<void()> fnJob)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_deqJobs.push_back(std::move(fnJob));
    }
    m_wake.notify_one();
}

void KeptThread::run()
{
    for (;;)
    {
        std::function<void()> fnJob;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_bStop || !m_deqJobs.empty(); });
            if (m_bStop)
                return;
            fnJob = std::move(m_deqJobs.front());
            m_deqJobs.pop_front();
        }
        // Run outside the lock, so post() need not wait for a long job.
        fnJob();
    }
}
