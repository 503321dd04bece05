/*
 * Runs child programs with their stdin and stdout connected to pipes. Spawn sets up the pipes and
 * starts the program, and WaitFor collects its exit status; both RunWithInput and CChildProcess
 * build on these two. RunWithInput does one complete exchange, while CChildProcess keeps the pipes
 * open so that a test can read line by line and decide when the input ends.
 */
#include "TestProcess.h"

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
bool Spawn(const std::vector<std::string>& vArgs, int& rPid, int& rIn, int& rOut)
{
    int aiIn[2];
    int aiOut[2];
    // Close-on-exec keeps these descriptors out of the child; the copies made by dup2 lack the
    // flag and stay open there. Otherwise the child would hold the write end of its own stdin and
    // never see its end.
    if (pipe2(aiIn, O_CLOEXEC) != 0)
        return false;
    if (pipe2(aiOut, O_CLOEXEC) != 0)
    {
        close(aiIn[0]);
        close(aiIn[1]);
        return false;
    }
    posix_spawn_file_actions_t oActions;
    posix_spawn_file_actions_init(&oActions);
    posix_spawn_file_actions_adddup2(&oActions, aiIn[0], 0);
    posix_spawn_file_actions_adddup2(&oActions, aiOut[1], 1);
    std::vector<char*> vArgv;
    for (const std::string& s : vArgs)
        vArgv.push_back(const_cast<char*>(s.c_str()));
    vArgv.push_back(nullptr);
    const int iRc = posix_spawnp(&rPid, vArgv[0], &oActions, nullptr, vArgv.data(), environ);
    posix_spawn_file_actions_destroy(&oActions);
    // The parent has to drop the child's ends: with aiOut[1] still open here, reading the output
    // would never reach its end.
    close(aiIn[0]);
    close(aiOut[1]);
    if (iRc != 0)
    {
        close(aiIn[1]);
        close(aiOut[0]);
        return false;
    }
    rIn = aiIn[1];
    rOut = aiOut[0];
    return true;
}

// Retries when a signal interrupts the wait; a child ended by a signal gives -1.
int WaitFor(int iPid)
{
    int iStatus = 0;
    while (waitpid(iPid, &iStatus, 0) < 0)
    {
        if (errno != EINTR)
            return -1;
    }
    return WIFEXITED(iStatus) ? WEXITSTATUS(iStatus) : -1;
}
} // namespace

int RunWithInput(const std::vector<std::string>& vArgs, const std::string& sInput, std::string& rsOutput)
{
    int iPid = -1;
    int iIn = -1;
    int iOut = -1;
    rsOutput.clear();
    if (!Spawn(vArgs, iPid, iIn, iOut))
        return -1;
    // Inputs are small enough for the pipe's buffer.
    size_t iDone = 0;
    while (iDone < sInput.size())
    {
        const ssize_t n = write(iIn, sInput.data() + iDone, sInput.size() - iDone);
        if (n <= 0)
            break;
        iDone += static_cast<size_t>(n);
    }
    // Lets a child that reads to the end of its input finish.
    close(iIn);
    char acBuf[4096];
    for (ssize_t n; (n = read(iOut, acBuf, sizeof(acBuf))) != 0;)
    {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        rsOutput.append(acBuf, static_cast<size_t>(n));
    }
    close(iOut);
    return WaitFor(iPid);
}

CChildProcess::~CChildProcess()
{
    CloseInput();
    if (m_iPid > 0)
        Wait();
}

bool CChildProcess::Start(const std::vector<std::string>& vArgs)
{
    return Spawn(vArgs, m_iPid, m_iIn, m_iOut);
}

// Reads byte by byte, so nothing behind the line break is consumed. Text without a final line
// break is left in rsLine, but the result is false.
bool CChildProcess::ReadLine(std::string& rsLine)
{
    rsLine.clear();
    char c;
    for (ssize_t n; (n = read(m_iOut, &c, 1)) != 0;)
    {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (c == '\n')
            return true;
        rsLine += c;
    }
    return false;
}

void CChildProcess::CloseInput()
{
    if (m_iIn >= 0)
    {
        close(m_iIn);
        m_iIn = -1;
    }
}

int CChildProcess::Wait()
{
    // Both pipes close before the wait, so a child blocked on reading input or on writing to a
    // full pipe is released.
    CloseInput();
    if (m_iOut >= 0)
    {
        close(m_iOut);
        m_iOut = -1;
    }
    if (m_iPid <= 0)
        return -1;
    const int iStatus = WaitFor(m_iPid);
    // A second call, or the destructor, then finds no child to wait for.
    m_iPid = -1;
    return iStatus;
}
