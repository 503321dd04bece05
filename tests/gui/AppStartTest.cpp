// The editor's first start on a fresh account: the settings file and the
// user's library folders appear while the window is up.
#include "AppHarness.h"
#include "Paths/Paths.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// POSIX leaves this declaration to the program. posix_spawn is given it so that the editor sees
// the same XDG_DATA_HOME from which the expected paths are built.
extern char** environ;

namespace
{
// A path that cannot be read counts as no folder; stat follows links, so a link to a folder counts
// as one.
bool IsFolder(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The product folder comes first and the nine subfolders after it, ten entries in all.
// XDG_DATA_HOME must be set, since a null pointer cannot become a string.
std::vector<std::string> ExpectedFolders()
{
    std::vector<std::string> vFolders{std::string(std::getenv("XDG_DATA_HOME")) + "/Quenbrook Software/Loomwright/"};
    for (Paths::EPF_SubFolder eWhich :
         {Paths::EPF_ColorSchemes, Paths::EPF_Log, Paths::EPF_Plugins, Paths::EPF_Snippets, Paths::EPF_Templates,
          Paths::EPF_ExampleFiles, Paths::EPF_FileTemplates, Paths::EPF_ProjectTemplates,
          Paths::EPF_ProjectThumbnails})
    {
        std::string sFolder;
        EXPECT_TRUE(Paths::GetProductSubFolder(eWhich, sFolder));
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // subfolder lies under the product folder.
        EXPECT_EQ(0u, sFolder.rfind(vFolders[0], 0)) << sFolder;
        vFolders.push_back(sFolder);
    }
    return vFolders;
}

// The settings path only has to exist, while each other path has to be a folder. One that is not
// there yet gives false, which the caller takes as a reason to look again.
bool AllThere(const std::vector<std::string>& vFolders, const std::string& sSettings)
{
    struct stat info {};
    if (stat(sSettings.c_str(), &info) != 0)
        return false;
    for (const std::string& sFolder : vFolders)
    {
        if (!IsFolder(sFolder))
            return false;
    }
    return true;
}

using AppStartTest = IsolatedTest;

TEST_F(AppStartTest, FirstStartMakesTheSettingsAndLibraryFolders)
{
    const std::vector<std::string> vFolders = ExpectedFolders();
    ASSERT_EQ(10u, vFolders.size());
    std::string sSettings;
    ASSERT_TRUE(Paths::GetSharedSettingsFile(sSettings));
    // Checked after the paths were asked for and before the editor starts, so a folder found later
    // is the editor's work and not this process's.
    ASSERT_FALSE(IsFolder(vFolders[0]));

    pid_t pid = 0;
    char* argv[] = {const_cast<char*>(LW_APPLICATION), nullptr};
    // posix_spawn returns the error number itself, so 0 means the process was made.
    ASSERT_EQ(0, posix_spawn(&pid, LW_APPLICATION, nullptr, nullptr, argv, environ));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool bThere = false;
    bool bExited = false;
    // Three things end the wait: everything is there, the editor has ended, or a minute has
    // passed.
    while (!bThere && !bExited && std::chrono::steady_clock::now() < deadline)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        bThere = AllThere(vFolders, sSettings);
        int iStatus = 0;
        // With WNOHANG the answer is 0 while the editor runs and its process id once it has ended.
        // That answer also releases the id, so the kill below must not follow it.
        bExited = waitpid(pid, &iStatus, WNOHANG) == pid;
    }
    if (!bExited)
    {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    EXPECT_FALSE(bExited) << "the editor stopped on its own";
    EXPECT_TRUE(bThere);
}
// iStatus is the raw status from waitpid and means something only when bExited is true. A run that
// could not be set up or that ran out of time leaves bExited false.
struct SRun
{
    bool bExited = false;
    int iStatus = 0;
    std::string sErrors;
};

// Runs the editor on a display of its own with standard error in a pipe,
// for at most a minute, and answers its start-up error as a user would. With
// `sReadOnly`, that folder is made read-only for the editor alone: through a
// read-only mount of its own for root, whom file modes do not stop.
SRun RunEditor(const std::string& sReadOnly)
{
    SRun run;
    AppHarness harness;
    int aPipe[2];
    if (!harness.Ready() || pipe2(aPipe, O_CLOEXEC) != 0)
        return run;
    // vEnvp points into these strings, so they must stay unchanged until execve. Both lists are
    // built before the fork, which leaves the child little to do.
    std::vector<std::string> vEnvironment = harness.Environment();
    std::vector<char*> vEnvp;
    for (std::string& sEntry : vEnvironment)
        vEnvp.push_back(sEntry.data());
    vEnvp.push_back(nullptr);
    pid_t pid = fork();
    if (pid == 0)
    {
        // The new mount namespace and the private "/" keep these mounts from reaching the rest of
        // the system. The folder is first bound onto itself to become a mount point, which the
        // last call can then make read-only. Other users skip this and depend on the folder's
        // mode.
        if (!sReadOnly.empty() && getuid() == 0 &&
            (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
             mount(sReadOnly.c_str(), sReadOnly.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
             mount(nullptr, sReadOnly.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0))
            _exit(125);
        // Both pipe ends close at execve, but the copy made by dup2 does not carry that flag, so
        // the editor keeps its standard error.
        dup2(aPipe[1], STDERR_FILENO);
        char* argv[] = {const_cast<char*>(LW_APPLICATION), nullptr};
        execve(LW_APPLICATION, argv, vEnvp.data());
        // Reached only when execve fails. 125 and 126 differ from the 1 the test expects, and
        // _exit leaves the parent's copied buffers and exit handlers alone.
        _exit(126);
    }
    // While the parent held this end open, read could never report the end of the pipe.
    close(aPipe[1]);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    char aBuffer[4096];
    bool bAnswered = false;
    for (;;)
    {
        pollfd entry{aPipe[0], POLLIN, 0};
        if (poll(&entry, 1, 100) > 0)
        {
            ssize_t iRead = read(aPipe[0], aBuffer, sizeof(aBuffer));
            if (iRead > 0)
            {
                run.sErrors.append(aBuffer, static_cast<size_t>(iRead));
                // As long as bytes arrive they are read first; the window, the exit and the
                // deadline are looked at in a round that brings none.
                continue;
            }
        }
        // A key press that could not be sent is tried again in the next round; one that was sent
        // is not repeated.
        if (!bAnswered && harness.HasWindow("Error"))
            bAnswered = harness.SendKeys("Error", {"Return"});
        if (waitpid(pid, &run.iStatus, WNOHANG) == pid)
        {
            run.bExited = true;
            break;
        }
        if (std::chrono::steady_clock::now() > deadline)
        {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            break;
        }
    }
    close(aPipe[0]);
    return run;
}

// Gives the whole line around the first match, or an empty string without one. For "a\nbc\nd" and
// "c" the match is at 3, the line begins at 2 and the next break is at 4, so the result is "bc".
// On a last line without a break substr stops at the end of the text.
std::string LineHolding(const std::string& sText, const std::string& sPart)
{
    size_t at = sText.find(sPart);
    if (at == std::string::npos)
        return "";
    size_t begin = sText.rfind('\n', at);
    begin = begin == std::string::npos ? 0 : begin + 1;
    return sText.substr(begin, sText.find('\n', at) - begin);
}
} // namespace

// The maker's folder cannot take the settings folder: the editor says which
// step failed and why, writes nothing there and ends by itself.
TEST_F(AppStartTest, ASettingsFolderThatCannotBeMadeEndsTheStartWithTheReason)
{
    const std::string sMaker = std::string(std::getenv("XDG_DATA_HOME")) + "/Quenbrook Software";
    struct SCase
    {
        const char* szName;
        bool bReadOnlyFolder;
    };
    for (const SCase& c : {SCase{"read-only folder", true}, SCase{"regular file in its place", false}})
    {
        SCOPED_TRACE(c.szName);
        // Clears what the case before left, as the same path is a folder in one case and a file in
        // the other.
        RemoveTree(sMaker);
        ASSERT_TRUE(Paths::MakeFolder(std::getenv("XDG_DATA_HOME"), 0700));
        if (c.bReadOnlyFolder)
        {
            ASSERT_EQ(0, mkdir(sMaker.c_str(), 0700));
            // Mode 0500 allows reading and entering but no new entries.
            ASSERT_EQ(0, chmod(sMaker.c_str(), 0500));
        }
        else
            m_env.WriteFile(sMaker.substr(m_env.Root().size()), "not a folder");
        // Taken after the case is laid out, so the comparison after the run shows anything the
        // editor added or removed.
        const std::vector<std::string> vBefore = FolderTree(std::getenv("XDG_DATA_HOME"));

        SRun run = RunEditor(c.bReadOnlyFolder ? sMaker : "");
        ASSERT_TRUE(run.bExited) << "the editor did not end by itself";
        // The exit code below can be read from the status only if the process was not ended by a
        // signal.
        ASSERT_TRUE(WIFEXITED(run.iStatus)) << "ended by signal " << WTERMSIG(run.iStatus) << "\n" << run.sErrors;
        EXPECT_EQ(1, WEXITSTATUS(run.iStatus)) << run.sErrors;
        const std::string sLine = LineHolding(run.sErrors, "Failed to create the directory for the settings database.");
        ASSERT_FALSE(sLine.empty()) << run.sErrors;
        // The reason differs by obstacle: the read-only mount for root, the folder's mode for
        // other users, and a parent that is a file in the second case.
        EXPECT_NE(std::string::npos, sLine.find(c.bReadOnlyFolder ? (getuid() == 0 ? "Read-only file system"
                                                                                  : "Permission denied")
                                                                 : "Not a directory"))
            << sLine;
        EXPECT_EQ(vBefore, FolderTree(std::getenv("XDG_DATA_HOME")));
        chmod(sMaker.c_str(), 0700);
    }
}
