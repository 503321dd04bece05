/*
 * Runs a program to its end and returns its exit status and what it wrote to standard output and
 * error. RunChild sends both streams to temporary files, so a child that writes a lot cannot block
 * on a full pipe. It builds the argument and environment arrays, spawns the child, waits with or
 * without a deadline, then reads the files and removes them.
 */
#include "ChildRun.h"

#include "TestEnvironment.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace
{
// Inherited variables named in the changes are dropped first, then those with a value are added
// again; one set to nullopt thus disappears and none occurs twice.
std::vector<std::string> ChildEnvironment(const std::map<std::string, std::optional<std::string>>& mChanges)
{
    std::vector<std::string> vEnv;
    for (char** pp = environ; *pp != nullptr; ++pp)
    {
        const std::string sEntry = *pp;
        const std::string sName = sEntry.substr(0, sEntry.find('='));
        if (mChanges.count(sName) == 0)
            vEnv.push_back(sEntry);
    }
    for (const auto& rChange : mChanges)
    {
        if (rChange.second)
            vEnv.push_back(rChange.first + "=" + *rChange.second);
    }
    return vEnv;
}

// The pointers lead into rvTexts, which must outlive them unchanged. The closing null ends the
// array, as posix_spawn requires.
std::vector<char*> Pointers(std::vector<std::string>& rvTexts)
{
    std::vector<char*> vOut;
    for (std::string& rsText : rvTexts)
        vOut.push_back(&rsText[0]);
    vOut.push_back(nullptr);
    return vOut;
}
int WaitForChild(pid_t iPid, int iDeadlineMs)
{
    int iStatus = 0;
    if (iDeadlineMs <= 0)
    {
        // A signal can interrupt waitpid with -1, so the call is repeated.
        while (waitpid(iPid, &iStatus, 0) < 0)
        {
        }
        return iStatus;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(iDeadlineMs);
    while (waitpid(iPid, &iStatus, WNOHANG) == 0)
    {
        if (std::chrono::steady_clock::now() >= deadline)
        {
            kill(iPid, SIGKILL);
            // Collects the killed child, so no zombie stays and the status records the signal: 128
            // + 9 = 137.
            waitpid(iPid, &iStatus, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return iStatus;
}
} // namespace

SChildResult RunChild(const SChildRun& rRun)
{
    SChildResult oResult;
    char acOut[] = "/tmp/lw-child-out-XXXXXX";
    char acErr[] = "/tmp/lw-child-err-XXXXXX";
    const int iOut = mkstemp(acOut);
    const int iErr = mkstemp(acErr);
    close(iOut);
    close(iErr);
    const std::string sOutPath = rRun.sStdoutFile.empty() ? std::string(acOut) : rRun.sStdoutFile;

    posix_spawn_file_actions_t oActions;
    posix_spawn_file_actions_init(&oActions);
    // Without O_CREAT the file must already exist, a caller's sStdoutFile included.
    posix_spawn_file_actions_addopen(&oActions, 1, sOutPath.c_str(), O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_addopen(&oActions, 2, acErr, O_WRONLY | O_TRUNC, 0);
    // Actions run in order, so the output paths above are resolved before the folder changes.
    if (!rRun.sFolder.empty())
        posix_spawn_file_actions_addchdir_np(&oActions, rRun.sFolder.c_str());
    std::vector<std::string> vArgv = rRun.vArgv;
    std::vector<std::string> vEnv = ChildEnvironment(rRun.mEnv);
    std::vector<char*> vArgvPtr = Pointers(vArgv);
    std::vector<char*> vEnvPtr = Pointers(vEnv);
    pid_t iPid = 0;
    if (posix_spawn(&iPid, rRun.sProgram.c_str(), &oActions, nullptr, vArgvPtr.data(), vEnvPtr.data()) == 0)
    {
        const int iStatus = WaitForChild(iPid, rRun.iDeadlineMs);
        oResult.iStatus = WIFEXITED(iStatus) ? WEXITSTATUS(iStatus) : 128 + WTERMSIG(iStatus);
    }
    posix_spawn_file_actions_destroy(&oActions);
    if (rRun.sStdoutFile.empty())
        oResult.sOut = ReadFileText(acOut);
    oResult.sErr = ReadFileText(acErr);
    unlink(acOut);
    unlink(acErr);
    return oResult;
}
