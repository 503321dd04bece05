// Start to main window mapped, for the editor and for a minimal wx program
// with the same heavy controls, on the display given (the benchmark script
// provides a virtual one when none is set). Every run is a second start: the
// settings database exists. The editor's row also gives its ratio to the
// reference and its resident memory once idle, WebKit's helpers not counted.
#include "support/BenchProgram.h"

#include <benchmark/benchmark.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
using Clock = std::chrono::steady_clock;

const int kRuns = 5;
double g_dReferenceSeconds = 0;

bool HasTitle(Display* pDisplay, Window window, const std::string& sTitle)
{
    char* pszName = nullptr;
    bool bMatch = false;
    if (XFetchName(pDisplay, window, &pszName) && pszName != nullptr)
        bMatch = sTitle == pszName;
    if (pszName != nullptr)
        XFree(pszName);
    return bMatch;
}

// One start of the program up to the mapping of its window; the program is
// left running for the caller.
struct SStart
{
    pid_t pid = -1;
    double dSeconds = -1;
};

// One connection for the whole program: an X server without clients resets,
// and refuses whoever connects at that moment.
// A window may go between its mapping and our look at it.
int IgnoreError(Display*, XErrorEvent*)
{
    return 0;
}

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

// The window is told by its process: a program may map its main window
// before giving it its final title, so the title is checked at the mapping
// and at each change after it, and the start ends at the mapping.
SStart StartUntilMapped(const char* pszProgram, const std::string& sTitle)
{
    SStart start;
    Display* pDisplay = SharedDisplay();
    if (pDisplay == nullptr)
        return start;
    XSync(pDisplay, True);
    const auto begin = Clock::now();
    start.pid = fork();
    if (start.pid == 0)
    {
        execl(pszProgram, pszProgram, static_cast<char*>(nullptr));
        _exit(126);
    }
    std::map<Window, Clock::time_point> mMapped;
    auto settled = [&](Window window) {
        if (!HasTitle(pDisplay, window, sTitle))
            return false;
        start.dSeconds = std::chrono::duration<double>(mMapped[window] - begin).count();
        return true;
    };
    const auto deadline = begin + std::chrono::seconds(60);
    while (Clock::now() < deadline && waitpid(start.pid, nullptr, WNOHANG) == 0)
    {
        while (XPending(pDisplay) > 0)
        {
            XEvent event;
            XNextEvent(pDisplay, &event);
            if (event.type == MapNotify)
            {
                const Window window = WindowOfProcess(pDisplay, event.xmap.window, start.pid);
                if (window == 0)
                    continue;
                mMapped.emplace(window, Clock::now());
                XSelectInput(pDisplay, window, PropertyChangeMask);
                if (settled(window))
                    return start;
            }
            else if (event.type == PropertyNotify && mMapped.count(event.xproperty.window) != 0 &&
                     settled(event.xproperty.window))
                return start;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return start;
}

// Runs kRuns starts; the mean in seconds, or a skip message.
double TimeStarts(benchmark::State& state, const char* pszProgram, const std::string& sTitle)
{
    double dTotal = 0;
    for (auto _ : state)
    {
        const SStart start = StartUntilMapped(pszProgram, sTitle);
        End(start.pid);
        if (start.dSeconds < 0)
        {
            state.SkipWithError("the window was not mapped within a minute");
            return -1;
        }
        state.SetIterationTime(start.dSeconds);
        dTotal += start.dSeconds;
    }
    return dTotal / kRuns;
}

void BM_ReferenceStart(benchmark::State& state)
{
    BenchUser user;
    End(StartUntilMapped(LW_STARTUP_REFERENCE, "Startup reference").pid);
    g_dReferenceSeconds = TimeStarts(state, LW_STARTUP_REFERENCE, "Startup reference");
}

void BM_EditorStart(benchmark::State& state)
{
    BenchUser user;
    // The first start creates the settings database; it is not timed.
    End(StartUntilMapped(LW_APPLICATION, "Loomwright").pid);
    const double dMean = TimeStarts(state, LW_APPLICATION, "Loomwright");
    if (dMean < 0)
        return;
    if (g_dReferenceSeconds > 0)
        state.counters["ratio"] = dMean / g_dReferenceSeconds;   // goal: at most 1.5
    const SStart idle = StartUntilMapped(LW_APPLICATION, "Loomwright");
    std::this_thread::sleep_for(std::chrono::seconds(5));
    state.counters["idle_rss_MB"] = ResidentMegabytes(idle.pid);   // goal: at most 150
    End(idle.pid);
}
} // namespace

BENCHMARK(BM_ReferenceStart)->UseManualTime()->Iterations(kRuns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorStart)->UseManualTime()->Iterations(kRuns)->Unit(benchmark::kMillisecond);
