// lw: opens projects, folders and files in Loomwright from a terminal. It
// checks every source, then starts the application with absolute paths and
// returns at once.
#include "LaunchArguments.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

extern char** environ;

#ifndef LW_APPLICATION_PATH
// Empty when the build sets no path; ApplicationPath then looks beside the launcher.
#define LW_APPLICATION_PATH ""
#endif

namespace
{
const int EXIT_BAD_ARGUMENTS = 1;
const int EXIT_NOT_STARTED = 2;

void Say(const std::string& sLine)
{
    fputs((sLine + "\n").c_str(), stdout);
    fflush(stdout);
}

void PrintUsage()
{
    Say("Usage: lw [options] [source] ...");
    Say("Options:");
    Say("  -h                 This help and exit.");
    Say("Source:");
    Say("  A Loomwright project, file system folder, or editable file.");
}

bool CurrentFolder(std::string& rsFolder)
{
    // PATH_MAX is only the first size: on ERANGE the buffer doubles and getcwd is tried again,
    // while another error ends the loop.
    std::vector<char> vBuffer(PATH_MAX);
    for (;;)
    {
        if (getcwd(vBuffer.data(), vBuffer.size()) != nullptr)
        {
            rsFolder = vBuffer.data();
            return true;
        }
        if (errno != ERANGE)
            return false;
        vBuffer.resize(vBuffer.size() * 2);
    }
}

// Replaces each source by its absolute standardised path; false when one
// does not exist (each missing one is reported).
bool ResolveSources(std::vector<std::string>& rvArgs)
{
    std::string sFolder;
    const bool bHaveFolder = CurrentFolder(sFolder);
    bool bAllThere = true;
    // Starts at 1 because argv[0] is the launcher's own name, which Start passes on as it is.
    for (size_t i = 1; i < rvArgs.size(); ++i)
    {
        std::string& rsArg = rvArgs[i];
        struct stat oStat;
        const bool bRelative = rsArg.empty() || rsArg[0] != '/';
        // An absolute source works even when the current folder can't be read; an empty one is
        // always reported as missing.
        if (!rsArg.empty() && (!bRelative || bHaveFolder))
        {
            // Stored before the test, so the message below names the full path that was looked
            // for.
            rsArg = LaunchArguments::Standardise(LaunchArguments::MakeAbsolute(rsArg, sFolder));
            if (stat(rsArg.c_str(), &oStat) == 0)
                continue;
        }
        Say("lw: " + rsArg + ": No such file, folder or project.");
        bAllThere = false;
    }
    return bAllThere;
}

// The installed application, else the one beside this launcher.
std::string ApplicationPath()
{
    struct stat oStat;
    const std::string sFixed = LW_APPLICATION_PATH;
    if (!sFixed.empty() && stat(sFixed.c_str(), &oStat) == 0)
        return sFixed;
    std::vector<char> vBuffer(PATH_MAX + 1);
    // readlink writes no terminating NUL, so the string is built from the returned length.
    const ssize_t iLength = readlink("/proc/self/exe", vBuffer.data(), vBuffer.size() - 1);
    // May return an empty path, which Start reports as ENOENT.
    if (iLength <= 0)
        return sFixed;
    std::string sSelf(vBuffer.data(), static_cast<size_t>(iLength));
    // Keeps the slash: "/opt/x/lw" gives "/opt/x/loomwright".
    return sSelf.substr(0, sSelf.rfind('/') + 1) + "loomwright";
}

int Start(const std::vector<std::string>& vArgs)
{
    const std::string sApplication = ApplicationPath();
    std::vector<char*> vArgv;
    // The pointers are borrowed from vArgs, which must stay unchanged until the spawn returns; the
    // null after them ends the list.
    for (const std::string& rsArg : vArgs)
        vArgv.push_back(const_cast<char*>(rsArg.c_str()));
    vArgv.push_back(nullptr);
    pid_t iPid = 0;
    // posix_spawn returns the error number itself instead of setting errno, and it doesn't search
    // PATH.
    const int iError =
        sApplication.empty() ? ENOENT : posix_spawn(&iPid, sApplication.c_str(), nullptr, nullptr, vArgv.data(), environ);
    if (iError != 0)
    {
        Say("lw: " + sApplication + ": " + strerror(iError));
        return EXIT_NOT_STARTED;
    }
    // The child is not waited for, so 0 means started, not finished.
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> vArgs(argv, argv + argc);
    // The first option decides, before any source is looked at: "lw a -x -h" reports -x and prints
    // no help. A file whose name begins with "-" has to be given as "./-name".
    const int iOption = LaunchArguments::FindOption(vArgs);
    if (iOption >= 0)
    {
        if (vArgs[iOption] == "-h")
        {
            PrintUsage();
            return 0;
        }
        Say("lw: illegal option " + vArgs[iOption]);
        return EXIT_BAD_ARGUMENTS;
    }
    if (!ResolveSources(vArgs))
        return EXIT_BAD_ARGUMENTS;
    return Start(vArgs);
}
