#include "PrivateDisplay.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// Xvfb writes the display's number to the given descriptor once it accepts
// clients. It offers no GL: nothing under test draws with it (web views draw
// without compositing on a display that has no compositing manager), and
// with GL every server and every toolkit start on it loaded the software GL
// driver, about a quarter of the CPU time a widget test process takes to start.
PrivateDisplay::PrivateDisplay()
{
    int aPipe[2];
    if (pipe2(aPipe, O_CLOEXEC) != 0)
        return;
    // Above 9, so that the copy to 9 drops the close-on-exec flag.
    const int iWriteEnd = fcntl(aPipe[1], F_DUPFD_CLOEXEC, 10);
    close(aPipe[1]);
    char* aArgv[] = {const_cast<char*>("Xvfb"), const_cast<char*>("-displayfd"), const_cast<char*>("9"),
                     const_cast<char*>("-screen"), const_cast<char*>("0"), const_cast<char*>("1280x800x24"),
                     const_cast<char*>("-noreset"), const_cast<char*>("-nolisten"), const_cast<char*>("tcp"),
                     const_cast<char*>("-extension"), const_cast<char*>("GLX"), nullptr};
    char* aEnvp[] = {const_cast<char*>("PATH=/usr/bin:/bin"), nullptr};
    m_pid = fork();
    if (m_pid == 0)
    {
        // The server ends with the test process, also when that one crashes.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (dup2(iWriteEnd, 9) == 9)
            execvpe(aArgv[0], aArgv, aEnvp);
        _exit(127);
    }
    close(iWriteEnd);
    std::string sNumber;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (m_pid > 0 && std::chrono::steady_clock::now() < deadline && sNumber.find('\n') == std::string::npos)
    {
        pollfd entry{aPipe[0], POLLIN, 0};
        if (poll(&entry, 1, 100) <= 0)
            continue;
        char aBuffer[32];
        const ssize_t nRead = read(aPipe[0], aBuffer, sizeof(aBuffer));
        if (nRead <= 0)
            break;
        sNumber.append(aBuffer, static_cast<size_t>(nRead));
    }
    close(aPipe[0]);
    if (sNumber.find('\n') != std::string::npos)
        m_sName = ":" + sNumber.substr(0, sNumber.find('\n'));
}

PrivateDisplay::~PrivateDisplay()
{
    if (m_pid <= 0)
        return;
    kill(m_pid, SIGTERM);
    waitpid(m_pid, nullptr, 0);
}
