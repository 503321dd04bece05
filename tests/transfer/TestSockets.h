#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A listening socket on 127.0.0.1 that hands each connection to a handler
// on a thread of its own.
class TestListener
{
public:
    typedef std::function<void(int fd, TestListener& self)> THandler;
    explicit TestListener(THandler handler);
    ~TestListener();
    int Port() const { return m_iPort; }
    bool Stopping() const { return m_bStop; }
    int MaxConcurrent() const { return m_iMax; }
    int Accepted() const { return m_iAccepted; }

private:
    void AcceptLoop();

    THandler m_handler;
    int m_iListen = -1;
    int m_iPort = 0;
    std::atomic<bool> m_bStop{false};
    std::atomic<int> m_iActive{0};
    std::atomic<int> m_iMax{0};
    std::atomic<int> m_iAccepted{0};
    std::thread m_acceptor;
    std::mutex m_mutex;
    std::vector<std::thread> m_vHandlers;
};

// Accepts and never says a word.
TestListener::THandler Silent();
// Waits, then closes without a word.
TestListener::THandler HangUpAfter(int iMilliseconds);

// Forwards connections to a port on 127.0.0.1, slowed to about iBytesPerSecond
// when that is not 0, and cuts a connection when cut() says so of one of its
// chunks, given the bytes sent towards the server so far and the chunk.
class ForwardingProxy
{
public:
    typedef std::function<bool(size_t iUpstreamBytes, const std::string& sChunk, bool bUpstream)> TCutRule;
    ForwardingProxy(int iTargetPort, size_t iBytesPerSecond, TCutRule cut);
    int Port() const { return m_listener.Port(); }
    bool HasCut() const { return m_bCut; }

private:
    void Forward(int fdClient);

    int m_iTarget;
    size_t m_iRate;
    TCutRule m_cut;
    std::atomic<bool> m_bCut{false};
    std::atomic<size_t> m_iUpstream{0};
    TestListener m_listener;
};
