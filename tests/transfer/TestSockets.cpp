/*
 * Gives tests a loopback peer that can be silent, slow or cut off. The listener's accept thread
 * starts one thread per connection, which runs the handler and then closes the socket, so a
 * handler must leave its descriptor open. The proxy builds on such a listener: its handler opens a
 * second socket to the target port and copies bytes both ways until one end closes, a send fails
 * or the cut rule fires.
 */
#include "TestSockets.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
int Connect(int iPort)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(iPort));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
    {
        close(fd);
        return -1;
    }
    return fd;
}

bool SendAll(int fd, const char* pData, size_t iLength)
{
    while (iLength > 0)
    {
        // Without MSG_NOSIGNAL, writing to a peer that has gone would raise SIGPIPE and end the
        // whole test process.
        const ssize_t iSent = send(fd, pData, iLength, MSG_NOSIGNAL);
        if (iSent <= 0)
            return false;
        pData += iSent;
        iLength -= static_cast<size_t>(iSent);
    }
    return true;
}
}

TestListener::TestListener(THandler handler)
    : m_handler(std::move(handler))
{
    m_iListen = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // sin_port is still 0, so the kernel picks a free port, which getsockname reads back below.
    bind(m_iListen, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    listen(m_iListen, 64);
    socklen_t iLength = sizeof(address);
    getsockname(m_iListen, reinterpret_cast<sockaddr*>(&address), &iLength);
    m_iPort = ntohs(address.sin_port);
    m_acceptor = std::thread(&TestListener::AcceptLoop, this);
}

TestListener::~TestListener()
{
    m_bStop = true;
    shutdown(m_iListen, SHUT_RDWR);
    // The acceptor goes first: it still polls m_iListen, so the close has to wait for it, and it
    // is what adds to m_vHandlers, so the list is final once it has ended.
    m_acceptor.join();
    close(m_iListen);
    std::lock_guard<std::mutex> lock(m_mutex);
    for (std::thread& handler : m_vHandlers)
        handler.join();
}

void TestListener::AcceptLoop()
{
    while (!m_bStop)
    {
        pollfd pfd{m_iListen, POLLIN, 0};
        if (poll(&pfd, 1, 50) <= 0)
            continue;
        const int fd = accept4(m_iListen, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        ++m_iAccepted;
        const int iNow = ++m_iActive;
        int iMax = m_iMax;
        // A failed exchange reloads iMax, so the loop ends once the stored maximum is at least
        // iNow.
        while (iNow > iMax && !m_iMax.compare_exchange_weak(iMax, iNow))
        {
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_vHandlers.emplace_back([this, fd] {
            m_handler(fd, *this);
            --m_iActive;
            close(fd);
        });
    }
}

TestListener::THandler Silent()
{
    return [](int, TestListener& self) {
        // The listener's destructor joins this thread, so the handler must watch Stopping() itself
        // or the join would not return.
        while (!self.Stopping())
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    };
}

TestListener::THandler HangUpAfter(int iMilliseconds)
{
    return [iMilliseconds](int, TestListener&) { std::this_thread::sleep_for(std::chrono::milliseconds(iMilliseconds)); };
}

// m_listener is declared last, so its threads start after the members Forward() uses are set, and
// are joined before those members are destroyed.
ForwardingProxy::ForwardingProxy(int iTargetPort, size_t iBytesPerSecond, TCutRule cut)
    : m_iTarget(iTargetPort)
    , m_iRate(iBytesPerSecond)
    , m_cut(std::move(cut))
    , m_listener([this](int fd, TestListener&) { Forward(fd); })
{
}

void ForwardingProxy::Forward(int fdClient)
{
    const int fdServer = Connect(m_iTarget);
    if (fdServer < 0)
        return;
    const size_t iChunk = 16384;
    char aBuffer[16384];
    pollfd aPoll[2] = {{fdClient, POLLIN, 0}, {fdServer, POLLIN, 0}};
    bool bOpen = true;
    // A cut ends the connection it came on; later ones pass, so that the
    // client can still reach the server to tidy up.
    while (bOpen)
    {
        if (poll(aPoll, 2, 50) <= 0)
            continue;
        for (int i = 0; i < 2 && bOpen; ++i)
        {
            if ((aPoll[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0)
                continue;
            const ssize_t iRead = recv(aPoll[i].fd, aBuffer, iChunk, 0);
            if (iRead <= 0)
            {
                bOpen = false;
                break;
            }
            const bool bUpstream = i == 0;
            if (bUpstream)
                m_iUpstream += static_cast<size_t>(iRead);
            // The count already includes this chunk and runs on over the proxy's connections, not
            // per connection. A chunk that triggers the cut is dropped, so the other side does not
            // receive it.
            if (m_cut && m_cut(m_iUpstream, std::string(aBuffer, static_cast<size_t>(iRead)), bUpstream))
            {
                m_bCut = true;
                bOpen = false;
                break;
            }
            bOpen = SendAll(aPoll[1 - i].fd, aBuffer, static_cast<size_t>(iRead));
            // Sleeps for as long as the chunk should have taken: 16384 bytes at 65536 per second
            // give 250000 microseconds. Only the direction towards the server is slowed.
            if (m_iRate > 0 && bUpstream)
                std::this_thread::sleep_for(std::chrono::microseconds(iRead * 1000000 / static_cast<ssize_t>(m_iRate)));
        }
    }
    close(fdServer);
}
