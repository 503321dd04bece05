#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// What became of one run of a program.
struct SProcessResult
{
    bool bStarted = false;
    std::string sStartError;   // the system's reason when it did not start
    bool bExited = false;      // ended by itself with iExitStatus
    int iExitStatus = -1;
    int iSignal = 0;           // the signal that ended it, else 0
    bool bTimedOut = false;
    bool bCapped = false;
    bool bCancelled = false;
    std::string sOutput;       // kept output (all up to the cap, or the tail)
};

// Starts one program from an argument vector (never through a shell), in a
// process group of its own, with standard input from /dev/null and standard
// error joined to standard output. Run blocks until the program has ended;
// Cancel may be called from any other thread.
class Process
{
public:
    enum EPO_Keep
    {
        EPO_KeepNothing,
        EPO_KeepAll,    // up to the cap; past it the group is killed
        EPO_KeepTail,   // only the last bytes
    };
    typedef std::function<void(const char* pData, size_t iLength)> TOutputHandler;

    explicit Process(std::vector<std::string> vArguments);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // The caller's environment with this variable set, or removed (nullopt).
    void SetVariable(const std::string& sName, const std::optional<std::string>& value);
    void SetOutputHandler(TOutputHandler handler) { m_handler = std::move(handler); }
    void KeepOutput(EPO_Keep eKeep, size_t iBytes);
    // 0: no limit.
    void SetTimeLimit(int iMilliseconds) { m_iTimeLimitMs = iMilliseconds; }
    // Waits for the output to end even after the program has exited, so a
    // background child holding it open keeps the run going (up to the time
    // limit). Off by default.
    void SetWaitForOutputEnd(bool bWait) { m_bWaitForOutputEnd = bWait; }

    // Runs the program to its end; false when it did not start.
    bool Run(SProcessResult& result);
    // Kills the group and returns once the program has exited. Harmless
    // before Run, after it, or twice.
    void Cancel();

private:
    std::vector<std::string> BuildEnvironment() const;
    bool Start(int iOutFd, SProcessResult& result);
    void Pump(int iReadFd, SProcessResult& result);
    void Keep(const char* pData, size_t iLength, SProcessResult& result);
    bool ChildHasExited() const;
    void KillGroup();
    void Reap(SProcessResult& result);

    std::vector<std::string> m_vArguments;
    std::map<std::string, std::optional<std::string>> m_mVariables;
    TOutputHandler m_handler;
    EPO_Keep m_eKeep = EPO_KeepNothing;
    size_t m_iKeepBytes = 0;
    int m_iTimeLimitMs = 0;
    bool m_bWaitForOutputEnd = false;

    std::mutex m_mutex;
    std::condition_variable m_exited;
    pid_t m_pid = -1;
    bool m_bRunning = false;   // started and not yet known to have exited
    bool m_bCancelled = false;
};
