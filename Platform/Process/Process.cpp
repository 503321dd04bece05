#include "Process.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
const int kPollMs = 50;

void CloseFd(int& fd)
{
    if (fd >= 0)
        close(fd);
    fd = -1;
}

std::string NameOf(const std::string& entry)
{
    return entry.substr(0, entry.find('='));
}
}

Process::Process(std::vector<std::string> vArguments)
    : m_vArguments(std::move(vArguments))
{
}

Process::~Process()
{
    Cancel();
}

void Process::SetVariable(const std::string& sName, const std::optional<std::string>& value)
{
    m_mVariables[sName] = value;
}

void Process::KeepOutput(EPO_Keep eKeep, size_t iBytes)
{
    m_eKeep = eKeep;
    m_iKeepBytes = iBytes;
}

std::vector<std::string> Process::BuildEnvironment() const
{
    std::vector<std::string> vEnv;
    for (char** p = environ; p != nullptr && *p != nullptr; ++p)
    {
        if (m_mVariables.count(NameOf(*p)) == 0)
            vEnv.emplace_back(*p);
    }
    for (const auto& [sName, value] : m_mVariables)
    {
        if (value)
            vEnv.push_back(sName + "=" + *value);
    }
    return vEnv;
}

bool Process::Start(int iOutFd, SProcessResult& result)
{
    std::vector<std::string> vEnv = BuildEnvironment();
    std::vector<char*> vArgv;
    std::vector<char*> vEnvp;
    for (std::string& s : m_vArguments)
        vArgv.push_back(s.data());
    vArgv.push_back(nullptr);
    for (std::string& s : vEnv)
        vEnvp.push_back(s.data());
    vEnvp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, iOutFd, 1);
    posix_spawn_file_actions_adddup2(&actions, iOutFd, 2);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    posix_spawnattr_setpgroup(&attr, 0);
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &all);

    pid_t pid = -1;
    const int iError = posix_spawnp(&pid, vArgv[0], &actions, &attr, vArgv.data(), vEnvp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (iError != 0)
    {
        result.sStartError = std::strerror(iError);
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pid = pid;
    m_bRunning = true;
    if (m_bCancelled)
        KillGroup();
    return true;
}

bool Process::Run(SProcessResult& result)
{
    result = SProcessResult();
    if (m_vArguments.empty() || m_vArguments[0].empty())
    {
        result.sStartError = "No program was named.";
        return false;
    }
    int aPipe[2];
    if (pipe2(aPipe, O_CLOEXEC) != 0)
    {
        result.sStartError = std::strerror(errno);
        return false;
    }
    const bool bStarted = Start(aPipe[1], result);
    CloseFd(aPipe[1]);
    if (!bStarted)
    {
        CloseFd(aPipe[0]);
        return false;
    }
    result.bStarted = true;
    Pump(aPipe[0], result);
    CloseFd(aPipe[0]);
    Reap(result);
    return true;
}

void Process::Pump(int iReadFd, SProcessResult& result)
{
    const auto start = std::chrono::steady_clock::now();
    char aBuffer[8192];
    bool bOpen = true;
    for (;;)
    {
        int iReady = 0;
        if (bOpen)
        {
            pollfd pfd{iReadFd, POLLIN, 0};
            iReady = poll(&pfd, 1, kPollMs);
            if (iReady > 0)
            {
                const ssize_t iRead = read(iReadFd, aBuffer, sizeof(aBuffer));
                if (iRead > 0)
                    Keep(aBuffer, static_cast<size_t>(iRead), result);
                else if (iRead == 0 || errno != EINTR)
                    bOpen = false;
            }
        }
        else
        {
            // The output is closed; the program may still be working.
            usleep(kPollMs * 1000 / 5);
        }
        if (m_iTimeLimitMs > 0 && std::chrono::steady_clock::now() - start > std::chrono::milliseconds(m_iTimeLimitMs))
        {
            result.bTimedOut = true;
            break;
        }
        if (result.bCapped)
            break;
        // Once the program has ended, a leftover member of its group may
        // still hold the pipe open: that does not keep us waiting.
        if (iReady == 0 && !(m_bWaitForOutputEnd && bOpen) && ChildHasExited())
            break;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    KillGroup();
}

void Process::Keep(const char* pData, size_t iLength, SProcessResult& result)
{
    if (m_handler)
        m_handler(pData, iLength);
    if (m_eKeep == EPO_KeepAll)
    {
        if (result.sOutput.size() + iLength > m_iKeepBytes)
        {
            result.sOutput.append(pData, m_iKeepBytes - result.sOutput.size());
            result.bCapped = true;
            return;
        }
        result.sOutput.append(pData, iLength);
    }
    else if (m_eKeep == EPO_KeepTail)
    {
        result.sOutput.append(pData, iLength);
        if (result.sOutput.size() > m_iKeepBytes)
            result.sOutput.erase(0, result.sOutput.size() - m_iKeepBytes);
    }
}

bool Process::ChildHasExited() const
{
    siginfo_t info;
    std::memset(&info, 0, sizeof(info));
    if (waitid(P_PID, static_cast<id_t>(m_pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0)
        return true;
    return info.si_pid != 0;
}

void Process::KillGroup()
{
    if (m_bRunning && m_pid > 0)
        killpg(m_pid, SIGKILL);
}

void Process::Reap(SProcessResult& result)
{
    siginfo_t info;
    std::memset(&info, 0, sizeof(info));
    while (waitid(P_PID, static_cast<id_t>(m_pid), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR)
    {
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        KillGroup();
        m_bRunning = false;
        result.bCancelled = m_bCancelled;
    }
    int iStatus = 0;
    while (waitpid(m_pid, &iStatus, 0) < 0 && errno == EINTR)
    {
    }
    m_exited.notify_all();
    if (WIFEXITED(iStatus))
    {
        result.bExited = true;
        result.iExitStatus = WEXITSTATUS(iStatus);
    }
    else if (WIFSIGNALED(iStatus))
    {
        result.iSignal = WTERMSIG(iStatus);
    }
}

void Process::Cancel()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_bCancelled = true;
    KillGroup();
    m_exited.wait(lock, [this] { return !m_bRunning; });
}
