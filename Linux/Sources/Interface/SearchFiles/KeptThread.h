#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// One thread, made with the object and kept, that runs the jobs posted to it
// in order. Making a thread maps its stack, and the mapping waits while
// another thread of the process fills a long text: for a timer of the window
// that wait was over a second.
class KeptThread
{
public:
    KeptThread();
    // Waits for the job under way; jobs not begun are dropped.
    ~KeptThread();
    KeptThread(const KeptThread&) = delete;
    KeptThread& operator=(const KeptThread&) = delete;

    void post(std::function<void()> fnJob);

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_deqJobs;
    bool m_bStop = false;
    // Last, so that it starts once the rest is made.
    std::thread m_thread;
};
