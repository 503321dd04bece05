#include "BenchProgram.h"

#include <X11/Xatom.h>
#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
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
