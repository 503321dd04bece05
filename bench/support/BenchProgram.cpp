#include "BenchProgram.h"

#include <X11/Xatom.h>
#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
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

long ParentOf(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string sAll((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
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
    const std::string sSettings = m_sRoot + "/data/Quenbrook Software/Common/SharedSettings.qbs";
    sqlite3* pDb = nullptr;
    if (sqlite3_open_v2(sSettings.c_str(), &pDb, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
        sqlite3_exec(pDb,
                     "DELETE FROM TExtraSettings WHERE ESName IN ('ShowUserAgreement', 'ShowDailyTips');"
                     "INSERT INTO TExtraSettings (IDApp, ESName, ESValue, ESFormat) VALUES "
                     "(1, 'ShowUserAgreement', '0', 0), (1, 'ShowDailyTips', '0', 0)",
                     nullptr, nullptr, nullptr);
    sqlite3_close(pDb);
}

pid_t Spawn(const std::vector<std::string>& vArguments)
{
    const pid_t pid = fork();
    if (pid == 0)
    {
        std::vector<char*> vArgv;
        for (const std::string& s : vArguments)
            vArgv.push_back(const_cast<char*>(s.c_str()));
        vArgv.push_back(nullptr);
        execv(vArgv[0], vArgv.data());
        _exit(126);
    }
    return pid;
}

void End(pid_t pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 100 && waitpid(pid, nullptr, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

double ResidentMegabytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string sLine;
    while (std::getline(status, sLine))
        if (sLine.rfind("VmRSS:", 0) == 0)
            return std::atof(sLine.c_str() + 6) / 1024.0;
    return 0;
}

pid_t ProcessOf(Display* pDisplay, Window window)
{
    static const Atom s_pidAtom = XInternAtom(pDisplay, "_NET_WM_PID", False);
    Atom type;
    int iFormat;
    unsigned long nCount, nAfter;
    unsigned char* pData = nullptr;
    pid_t pid = -1;
    if (XGetWindowProperty(pDisplay, window, s_pidAtom, 0, 1, False, XA_CARDINAL, &type, &iFormat, &nCount, &nAfter,
                           &pData) == Success &&
        pData != nullptr && nCount == 1 && iFormat == 32)
        pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(pData));
    if (pData != nullptr)
        XFree(pData);
    return pid;
}

double TreeMegabytes(pid_t pid, int* pCount)
{
    std::vector<pid_t> vAll;
    if (DIR* pDir = opendir("/proc"))
    {
        while (dirent* pEntry = readdir(pDir))
            if (std::atoi(pEntry->d_name) > 0)
                vAll.push_back(std::atoi(pEntry->d_name));
        closedir(pDir);
    }
    std::vector<pid_t> vTree = {pid};
    for (size_t i = 0; i < vTree.size(); ++i)
        for (pid_t other : vAll)
            if (ParentOf(other) == vTree[i])
                vTree.push_back(other);
    double dTotal = 0;
    for (pid_t member : vTree)
        dTotal += ResidentMegabytes(member);
    if (pCount != nullptr)
        *pCount = static_cast<int>(vTree.size());
    return dTotal;
}

std::string Which(const char* pszName)
{
    for (const char* pszFolder : {"/usr/bin/", "/usr/local/bin/"})
    {
        const std::string sPath = std::string(pszFolder) + pszName;
        if (access(sPath.c_str(), X_OK) == 0)
            return sPath;
    }
    return "";
}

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
