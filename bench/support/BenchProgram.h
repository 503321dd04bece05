#pragma once

// A program under measure, started as its own process for a fresh user.
#include <X11/Xlib.h>

#include <string>
#include <sys/types.h>
#include <vector>

// The folders of a fresh user (home, data, config, runtime) for the
// processes started while it lives; removed with it.
class BenchUser
{
public:
    BenchUser();
    ~BenchUser();
    BenchUser(const BenchUser&) = delete;
    BenchUser& operator=(const BenchUser&) = delete;

    // After a first start of the editor: the agreement accepted and the
    // daily tips off, as a user has them from the second start on.
    void AcceptAgreement() const;
    // After that start: the preview area collapsed, as a user who closed it
    // has it at the next start.
    void CollapsePreview() const;

private:
    void Settle(const char* pszSql) const;

    std::string m_sRoot;
};

// Starts the program with the arguments, the first being its path.
pid_t Spawn(const std::vector<std::string>& vArguments);
// Asks the process to end, then ends it after five seconds.
void End(pid_t pid);
// The same, then ends every process it had started that outlived it.
void EndTree(pid_t pid);
// The process's resident memory; 0 once it is gone.
double ResidentMegabytes(pid_t pid);
// The process and every process it started, however deep; their number
// in *pCount when given.
double TreeMegabytes(pid_t pid, int* pCount = nullptr);
// The same processes, the given one first.
std::vector<pid_t> ProcessTree(pid_t pid);
// The process's command name, as the kernel keeps it.
std::string ProcessName(pid_t pid);
// CPU seconds the process has used, all its threads; -1 once it is gone.
double ProcessCpuSeconds(pid_t pid);
// The program of that name in /usr/bin or /usr/local/bin; empty when neither has it.
std::string Which(const char* pszName);
// The process that owns the window, from its _NET_WM_PID; -1 when it has none.
pid_t ProcessOf(Display* pDisplay, Window window);
// The window of process pid at or below a mapped one (a window manager's
// frame holds it further down); 0 when it belongs to another program.
Window WindowOfProcess(Display* pDisplay, Window window, pid_t pid);
