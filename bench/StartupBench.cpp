// Start-up of the editor beside the plain editors installed with it (SciTE,
// Geany), each a real program started with no file for a user who has
// started it before: the time from the start to its first mapped window, and
// the resident memory of all its processes (the main one and every process
// it started, the web engine's among them) 2 s after that mapping. The three
// programs take turns, a different one first in each round, and each figure
// is the median of five starts. The figures are taken on the display as
// given and, when it has no window manager, again under openbox; the load
// average is printed beside them.
#include "support/BenchProgram.h"

#include <benchmark/benchmark.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

const int kStarts = 5;
const double kSettleSeconds = 2;
const char* const kPrograms[] = {"loomwright", "scite", "geany"};

double Since(Clock::time_point begin)
{
    return std::chrono::duration<double>(Clock::now() - begin).count();
}

// A window may go between its mapping and our look at it.
int IgnoreError(Display*, XErrorEvent*)
{
    return 0;
}

// One connection for the whole program: an X server without clients resets,
// and refuses whoever connects at that moment.
Display* SharedDisplay()
{
    static Display* s_pDisplay = nullptr;
    if (s_pDisplay == nullptr && (s_pDisplay = XOpenDisplay(nullptr)) != nullptr)
    {
        XSetErrorHandler(IgnoreError);
        XSelectInput(s_pDisplay, DefaultRootWindow(s_pDisplay), SubstructureNotifyMask);
    }
    return s_pDisplay;
}

bool HasWindowManager(Display* pDisplay)
{
    const Atom aCheck = XInternAtom(pDisplay, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type;
    int iFormat;
    unsigned long ulCount = 0, ulAfter;
    unsigned char* pData = nullptr;
    const bool bManaged = XGetWindowProperty(pDisplay, DefaultRootWindow(pDisplay), aCheck, 0, 1, False, XA_WINDOW, &type,
                                             &iFormat, &ulCount, &ulAfter, &pData) == Success &&
                          ulCount == 1;
    if (pData != nullptr)
        XFree(pData);
    return bManaged;
}

void DropEvents(Display* pDisplay)
{
    while (XPending(pDisplay) > 0)
    {
        XEvent event;
        XNextEvent(pDisplay, &event);
    }
}

// Starts the program and waits for the first window of its process that is
// mapped (under a window manager, inside the frame it maps): seconds, or -1.
double StartUntilMapped(const std::string& sProgram, pid_t& rPid)
{
    Display* pDisplay = SharedDisplay();
    XSync(pDisplay, True);
    const auto begin = Clock::now();
    rPid = Spawn({sProgram});
    while (Since(begin) < 60 && waitpid(rPid, nullptr, WNOHANG) == 0)
    {
        while (XPending(pDisplay) > 0)
        {
            XEvent event;
            XNextEvent(pDisplay, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect &&
                WindowOfProcess(pDisplay, event.xmap.window, rPid) != 0)
                return Since(begin);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return -1;
}

std::string LoadAverage()
{
    std::ifstream in("/proc/loadavg");
    std::string s1, s5, s15;
    in >> s1 >> s5 >> s15;
    return s1 + " " + s5 + " " + s15;
}

// openbox on the display until destroyed, its output dropped.
class WindowManager
{
public:
    explicit WindowManager(Display* pDisplay)
    {
        const std::string sOpenbox = Which("openbox");
        if (sOpenbox.empty())
            return;
        m_pid = fork();
        if (m_pid == 0)
        {
            const int iNull = open("/dev/null", O_RDWR);
            dup2(iNull, STDOUT_FILENO);
            dup2(iNull, STDERR_FILENO);
            execl(sOpenbox.c_str(), sOpenbox.c_str(), "--sm-disable", static_cast<char*>(nullptr));
            _exit(126);
        }
        const auto begin = Clock::now();
        while (Since(begin) < 20 && !HasWindowManager(pDisplay) && waitpid(m_pid, nullptr, WNOHANG) == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        m_bRunning = HasWindowManager(pDisplay);
    }
    ~WindowManager() { End(m_pid); }
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;
    bool Running() const { return m_bRunning; }

private:
    pid_t m_pid = -1;
    bool m_bRunning = false;
};

struct SFigures
{
    std::vector<double> vMapped;
    std::vector<double> vTreeMB;
    std::vector<double> vMainMB;
    std::vector<double> vProcesses;
};

double Median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::string ProgramOf(const std::string& sName)
{
    return sName == "loomwright" ? std::string(LW_APPLICATION) : Which(sName.c_str());
}

// One start: mapped, then 2 s for what the program does once its window is
// up, then its memory; the program is ended before the next one starts.
bool StartOnce(const std::string& sProgram, SFigures& rFigures)
{
    pid_t pid = -1;
    const double dMapped = StartUntilMapped(sProgram, pid);
    if (dMapped < 0)
    {
        End(pid);
        return false;
    }
    const auto mapped = Clock::now();
    while (Since(mapped) < kSettleSeconds)
    {
        DropEvents(SharedDisplay());
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    int iProcesses = 0;
    rFigures.vMapped.push_back(dMapped);
    rFigures.vMainMB.push_back(ResidentMegabytes(pid));
    rFigures.vTreeMB.push_back(TreeMegabytes(pid, &iProcesses));
    rFigures.vProcesses.push_back(iProcesses);
    End(pid);
    return true;
}

void Row(const char* pszMeasure, const char* pszUnit, double dOurs, double dScite, double dGeany, const char* pszPeer,
         double dGoal)
{
    const double dPeer = std::string(pszPeer) == "SciTE" ? dScite : dGeany;
    const double dRatio = dOurs > 0 && dPeer > 0 ? dOurs / dPeer : 0;
    std::printf("| %-40s | %8.3f %-2s | %8.3f %-2s | %8.3f %-2s | %5.2fx %-5s | <= %.1fx %-5s | %-3s |\n", pszMeasure, dOurs,
                pszUnit, dScite, pszUnit, dGeany, pszUnit, dRatio, pszPeer, dGoal, pszPeer,
                dRatio <= 0 ? "?" : dRatio <= dGoal ? "met" : "NOT");
}

void BM_Start(benchmark::State& state, bool bUnderOpenbox)
{
    BenchUser user;
    Display* pDisplay = SharedDisplay();
    if (pDisplay == nullptr)
    {
        state.SkipWithError("there is no display");
        return;
    }
    const bool bGivenManaged = HasWindowManager(pDisplay);
    if (bUnderOpenbox && bGivenManaged)
    {
        state.SkipWithError("the display has a window manager of its own: measured as given");
        return;
    }
    std::unique_ptr<WindowManager> pManager;
    if (bUnderOpenbox)
    {
        pManager = std::make_unique<WindowManager>(pDisplay);
        if (!pManager->Running())
        {
            state.SkipWithError("openbox is not installed or did not start");
            return;
        }
    }
    std::vector<std::string> vPrograms;
    for (const char* pszName : kPrograms)
        if (!ProgramOf(pszName).empty())
            vPrograms.push_back(pszName);
    // A first start, not timed, makes each program's settings for the user.
    SFigures untimed;
    for (const std::string& sName : vPrograms)
        StartOnce(ProgramOf(sName), untimed);
    user.AcceptAgreement();
    const std::string sLoadBefore = LoadAverage();
    std::map<std::string, SFigures> mFigures;
    for (auto _ : state)
    {
        for (int iRound = 0; iRound < kStarts; ++iRound)
            for (size_t i = 0; i < vPrograms.size(); ++i)
            {
                const std::string& sName = vPrograms[(i + iRound) % vPrograms.size()];
                if (!StartOnce(ProgramOf(sName), mFigures[sName]))
                {
                    state.SkipWithError((sName + ": no window was mapped within a minute").c_str());
                    return;
                }
            }
        state.SetIterationTime(Median(mFigures["loomwright"].vMapped));
    }
    auto figure = [&](const char* pszName, std::vector<double> SFigures::*pField) {
        return mFigures.count(pszName) != 0 ? Median(mFigures[pszName].*pField) : -1;
    };
    std::printf("\nStart-up, %s; load average %s before, %s after; medians of %d interleaved starts\n",
                bUnderOpenbox ? "under openbox" : (bGivenManaged ? "display as given (window manager)" : "no window manager"),
                sLoadBefore.c_str(), LoadAverage().c_str(), kStarts);
    std::printf("| %-40s | %11s | %11s | %11s | %-12s | %-13s | %-3s |\n", "measure", "loomwright", "SciTE", "Geany",
                "ratio", "goal", "");
    Row("first window mapped", "s", figure("loomwright", &SFigures::vMapped), figure("scite", &SFigures::vMapped),
        figure("geany", &SFigures::vMapped), "SciTE", 1.2);
    Row("resident, all processes, 2 s after", "MB", figure("loomwright", &SFigures::vTreeMB),
        figure("scite", &SFigures::vTreeMB), figure("geany", &SFigures::vTreeMB), "Geany", 1.2);
    Row("resident, main process, 2 s after", "MB", figure("loomwright", &SFigures::vMainMB),
        figure("scite", &SFigures::vMainMB), figure("geany", &SFigures::vMainMB), "Geany", 1.2);
    std::printf("processes 2 s after: loomwright %.0f, SciTE %.0f, Geany %.0f\n", figure("loomwright", &SFigures::vProcesses),
                figure("scite", &SFigures::vProcesses), figure("geany", &SFigures::vProcesses));
    std::fflush(stdout);
    state.counters["mapped_s"] = figure("loomwright", &SFigures::vMapped);
    state.counters["scite_mapped_s"] = figure("scite", &SFigures::vMapped);
    state.counters["geany_mapped_s"] = figure("geany", &SFigures::vMapped);
    state.counters["all_MB"] = figure("loomwright", &SFigures::vTreeMB);
    state.counters["geany_all_MB"] = figure("geany", &SFigures::vTreeMB);
}
} // namespace

BENCHMARK_CAPTURE(BM_Start, as_given, false)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Start, openbox, true)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
