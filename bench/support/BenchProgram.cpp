/*
 * Runs programs as child processes under a temporary user and measures them from outside.
 * BenchUser points the environment at its own folders, so it must exist before Spawn, whose
 * children inherit that environment. Memory, CPU time, names and parentage are read from /proc as
 * text, and a process that vanishes meanwhile yields a fallback value. Windows are matched to
 * processes through a property on the X server. Settings can be changed only once a started
 * program has created its database.
 */
#include "BenchProgram.h"

#include <X11/Xatom.h>
#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
int RemoveEntry(const char* pszPath, const struct stat*, int, struct FTW*)
{
    return remove(pszPath);
}

// A file of /proc; empty when the process is gone, even while it is read
// (a stream would throw then).
std::string ProcFile(pid_t pid, const char* pszName)
{
    std::string sText;
    const int iFd = open(("/proc/" + std::to_string(pid) + "/" + pszName).c_str(), O_RDONLY | O_CLOEXEC);
    if (iFd < 0)
        return sText;
    char aBuffer[4096];
    ssize_t iRead = 0;
    // One read may return only part of the file, so reading goes on until 0 marks the end.
    while ((iRead = read(iFd, aBuffer, sizeof aBuffer)) > 0)
        sText.append(aBuffer, static_cast<size_t>(iRead));
    close(iFd);
    // A read that fails midway discards the part already gathered, so callers never parse a
    // cut-off file.
    return iRead < 0 ? std::string() : sText;
}

long ParentOf(pid_t pid)
{
    const std::string sAll = ProcFile(pid, "stat");
    // The name in parentheses may itself hold spaces or ")", so the last ")" is the one that ends
    // it. In "42 (a b) S 7", four characters past it starts the parent, 7.
    const size_t uClose = sAll.rfind(')');
    return uClose == std::string::npos ? -1 : std::atol(sAll.c_str() + uClose + 4);
}
} // namespace

BenchUser::BenchUser()
{
    char aPattern[] = "/tmp/lwbench-XXXXXX";
    m_sRoot = mkdtemp(aPattern);
    for (const char* pszSub : {"/home", "/data", "/config", "/runtime"})
        mkdir((m_sRoot + pszSub).c_str(), 0700);
    // These change the benchmark's own environment, and the destructor does not restore them.
    setenv("HOME", (m_sRoot + "/home").c_str(), 1);
    setenv("XDG_DATA_HOME", (m_sRoot + "/data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (m_sRoot + "/config").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (m_sRoot + "/runtime").c_str(), 1);
    setenv("GDK_BACKEND", "x11", 1);
}

BenchUser::~BenchUser()
{
    nftw(m_sRoot.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

void BenchUser::AcceptAgreement() const
{
    // Deleting first leaves one row for each setting, whether or not the program had already
    // stored it.
    Settle("DELETE FROM TExtraSettings WHERE ESName IN ('ShowUserAgreement', 'ShowDailyTips');"
           "INSERT INTO TExtraSettings (IDApp, ESName, ESValue, ESFormat) VALUES "
           "(1, 'ShowUserAgreement', '0', 0), (1, 'ShowDailyTips', '0', 0)");
}

void BenchUser::CollapsePreview() const
{
    // The pane arrangement's first bit: the preview collapsed.
    Settle("DELETE FROM TExtraSettings WHERE ESName = 'PaneArrangement';"
           "INSERT INTO TExtraSettings (IDApp, ESName, ESValue, ESFormat) VALUES (1, 'PaneArrangement', '1', 0)");
}

// Runs the statements on the settings database under the user's data folder. Without the create
// flag, a missing database stays missing and nothing is run.
void BenchUser::Settle(const char* pszSql) const
{
    const std::string sSettings = m_sRoot + "/data/Quenbrook Software/Common/SharedSettings.qbs";
    sqlite3* pDb = nullptr;
    if (sqlite3_open_v2(sSettings.c_str(), &pDb, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
        sqlite3_exec(pDb, pszSql, nullptr, nullptr, nullptr);
    // Closed after a failed open too, as SQLite usually hands back a handle even then; closing
    // null does nothing.
    sqlite3_close(pDb);
}

pid_t Spawn(const std::vector<std::string>& vArguments)
{
    const pid_t pid = fork();
    if (pid == 0)
    {
        // The pointers refer to the strings in vArguments, which outlive the call; execv needs the
        // null at the end and does not search PATH.
        std::vector<char*> vArgv;
        for (const std::string& s : vArguments)
            vArgv.push_back(const_cast<char*>(s.c_str()));
        vArgv.push_back(nullptr);
        execv(vArgv[0], vArgv.data());
        // Reached only when execv fails. _exit keeps the child from running the parent's exit
        // handlers or flushing its copied buffers.
        _exit(126);
    }
    return pid;
}

void End(pid_t pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    // waitpid gives 0 while the child still runs, so 100 waits of 50 ms make the five seconds; a
    // child that ends sooner is reaped here and stops the loop.
    for (int i = 0; i < 100 && waitpid(pid, nullptr, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

void EndTree(pid_t pid)
{
    // The tree is recorded before the end, because orphans get a new parent and could no longer be
    // found from pid. Names are kept to recognise a number that was reused.
    std::vector<std::pair<pid_t, std::string>> vOthers;
    for (pid_t member : ProcessTree(pid))
        if (member != pid)
            vOthers.emplace_back(member, ProcessName(member));
    End(pid);
    // A helper left behind is ended once it is still the process it was.
    for (const auto& other : vOthers)
        if (ProcessName(other.first) == other.second)
            kill(other.first, SIGKILL);
}

double ResidentMegabytes(pid_t pid)
{
    const std::string sStatus = ProcFile(pid, "status");
    // The newline ties the match to the start of a line, and 7 is the length of the searched text.
    // The value is in kB: 204800 gives 200.
    const size_t uAt = sStatus.find("\nVmRSS:");
    return uAt == std::string::npos ? 0 : std::atof(sStatus.c_str() + uAt + 7) / 1024.0;
}

pid_t ProcessOf(Display* pDisplay, Window window)
{
    // Looked up once and kept, so later calls use the atom from the first display passed in.
    static const Atom s_pidAtom = XInternAtom(pDisplay, "_NET_WM_PID", False);
    Atom type;
    int iFormat;
    unsigned long nCount, nAfter;
    unsigned char* pData = nullptr;
    pid_t pid = -1;
    // Xlib returns 32-bit items as an array of unsigned long, even where long has 64 bits, hence
    // the cast below. The type, count and format are checked before the value is read.
    if (XGetWindowProperty(pDisplay, window, s_pidAtom, 0, 1, False, XA_CARDINAL, &type, &iFormat, &nCount, &nAfter,
                           &pData) == Success &&
        pData != nullptr && nCount == 1 && iFormat == 32)
        pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(pData));
    if (pData != nullptr)
        XFree(pData);
    return pid;
}

std::vector<pid_t> ProcessTree(pid_t pid)
{
    std::vector<pid_t> vAll;
    if (DIR* pDir = opendir("/proc"))
    {
        // Entries that are not process numbers turn into 0 and are skipped.
        while (dirent* pEntry = readdir(pDir))
            if (std::atoi(pEntry->d_name) > 0)
                vAll.push_back(std::atoi(pEntry->d_name));
        closedir(pDir);
    }
    std::vector<pid_t> vTree = {pid};
    // The list grows while it is walked, so children found here are searched for their own
    // children later. An index stays valid when push_back moves the storage, which an iterator
    // would not.
    for (size_t i = 0; i < vTree.size(); ++i)
        for (pid_t other : vAll)
            if (ParentOf(other) == vTree[i])
                vTree.push_back(other);
    return vTree;
}

double TreeMegabytes(pid_t pid, int* pCount)
{
    const std::vector<pid_t> vTree = ProcessTree(pid);
    double dTotal = 0;
    for (pid_t member : vTree)
        dTotal += ResidentMegabytes(member);
    if (pCount != nullptr)
        *pCount = static_cast<int>(vTree.size());
    return dTotal;
}

std::string ProcessName(pid_t pid)
{
    const std::string sName = ProcFile(pid, "comm");
    // The kernel ends the name with a newline, which is cut off; an empty text stays empty.
    return sName.substr(0, sName.find('\n'));
}

double ProcessCpuSeconds(pid_t pid)
{
    const std::string sStat = ProcFile(pid, "stat");
    const size_t uAfterName = sStat.rfind(')');
    if (uAfterName == std::string::npos)
        return -1;
    // utime and stime, the 14th and 15th fields of the line: the 12th and
    // 13th after the name.
    const char* psz = sStat.c_str() + uAfterName + 2;
    // psz starts at the state, the third field; stepping over 11 spaces brings it to the 14th.
    for (int i = 0; i < 11 && psz != nullptr; ++i)
    {
        psz = std::strchr(psz, ' ');
        if (psz != nullptr)
            ++psz;
    }
    if (psz == nullptr)
        return -1;
    char* pEnd = nullptr;
    const double dUser = std::strtod(psz, &pEnd);
    const double dSystem = std::strtod(pEnd, nullptr);
    // Both are clock ticks: 250 and 50 at 100 ticks a second give 3 seconds.
    return (dUser + dSystem) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::string Which(const char* pszName)
{
    // The order matters: a program present in both folders is taken from /usr/bin.
    for (const char* pszFolder : {"/usr/bin/", "/usr/local/bin/"})
    {
        const std::string sPath = std::string(pszFolder) + pszName;
        if (access(sPath.c_str(), X_OK) == 0)
            return sPath;
    }
    return "";
}

// Searches depth first, testing a window before its children, and stops at the first match. Each
// level frees its own child list after the recursion is done with it.
Window WindowOfProcess(Display* pDisplay, Window window, pid_t pid)
{
    if (ProcessOf(pDisplay, window) == pid)
        return window;
    Window root, parent, *pChildren = nullptr;
    unsigned int uCount = 0;
    Window found = 0;
    if (XQueryTree(pDisplay, window, &root, &parent, &pChildren, &uCount))
        for (unsigned int i = 0; i < uCount && found == 0; ++i)
            found = WindowOfProcess(pDisplay, pChildren[i], pid);
    if (pChildren != nullptr)
        XFree(pChildren);
    return found;
}
