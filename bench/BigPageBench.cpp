// A generated 50 MB page opened from the command line, in the editor and in
// the plain editors installed beside it (SciTE, Geany), each a real program
// on the display given: time to the mapped window and to the text shown, the
// longest time the window does not answer a _NET_WM_PING sent every 50 ms
// (from its mapping to 5 s after the text shows), the longest answer while
// ten characters are typed at the end 100 ms apart, and, without a file,
// start-up to the mapped window and resident memory 2 s after it. The
// editor's rows come last and carry their ratios to the peers.
#include "support/BenchProgram.h"

#include <benchmark/benchmark.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <map>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

const double kPingSeconds = 0.05;
const int kStarts = 5;

double Since(Clock::time_point begin)
{
    return std::chrono::duration<double>(Clock::now() - begin).count();
}

// The page, written once: about 50.0 MB in 1.15 million lines.
const std::string& BigPage()
{
    static std::string s_sPath;
    if (!s_sPath.empty())
        return s_sPath;
    s_sPath = "/tmp/lwbigpage-page.html";
    std::ofstream out(s_sPath, std::ios::binary | std::ios::trunc);
    out << "<!DOCTYPE html>\n<html>\n<head>\n<title>Big page</title>\n</head>\n<body>\n";
    size_t uSize = 70;
    for (int i = 0; uSize < 50000000; ++i)
    {
        const std::string sLine = "<p class=\"r" + std::to_string(i % 7) + "\">Row " + std::to_string(i) + " of it.</p>\n";
        out << sLine;
        uSize += sLine.size();
    }
    out << "</body>\n</html>\n";
    return s_sPath;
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

long ParentOf(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string sAll((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t uClose = sAll.rfind(')');
    return uClose == std::string::npos ? -1 : std::atol(sAll.c_str() + uClose + 4);
}

// The process and every process it started, however deep.
double TreeMegabytes(pid_t pid)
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
    return dTotal;
}

// The display, seen as a window manager sees it: windows mapped, titles, and
// the answers to pings, which a client sends to the root window.
class Watch
{
public:
    Watch()
    {
        m_pDisplay = XOpenDisplay(nullptr);
        if (m_pDisplay == nullptr)
            return;
        XSelectInput(m_pDisplay, DefaultRootWindow(m_pDisplay), SubstructureNotifyMask);
        m_aProtocols = XInternAtom(m_pDisplay, "WM_PROTOCOLS", False);
        m_aPing = XInternAtom(m_pDisplay, "_NET_WM_PING", False);
        m_aName = XInternAtom(m_pDisplay, "_NET_WM_NAME", False);
        m_aUtf8 = XInternAtom(m_pDisplay, "UTF8_STRING", False);
    }
    ~Watch()
    {
        if (m_pDisplay != nullptr)
            XCloseDisplay(m_pDisplay);
    }
    bool Usable() const { return m_pDisplay != nullptr; }

    // Starts the program and waits for its first mapped window: seconds, or -1.
    double StartUntilMapped(const std::vector<std::string>& vArguments, pid_t& rPid)
    {
        XSync(m_pDisplay, True);
        m_window = 0;
        const auto begin = Clock::now();
        rPid = Spawn(vArguments);
        while (Since(begin) < 60 && waitpid(rPid, nullptr, WNOHANG) == 0)
        {
            while (XPending(m_pDisplay) > 0)
            {
                XEvent event;
                XNextEvent(m_pDisplay, &event);
                if (event.type == MapNotify && !event.xmap.override_redirect && ProcessOf(m_pDisplay, event.xmap.window) == rPid)
                {
                    m_window = event.xmap.window;
                    m_begin = begin;
                    m_vPings.clear();
                    return Since(begin);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return -1;
    }

    // Pings the window every 50 ms until the condition holds or the time is
    // up; true when the condition held.
    template <class TCondition> bool PumpUntil(double dSeconds, TCondition condition)
    {
        const auto begin = Clock::now();
        while (Since(begin) < dSeconds)
        {
            if (m_vPings.empty() || Since(m_vPings.back().sent) >= kPingSeconds)
                Ping();
            while (XPending(m_pDisplay) > 0)
            {
                XEvent event;
                XNextEvent(m_pDisplay, &event);
                Answered(event);
            }
            if (condition())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    // The longest wait for an answer among the pings sent since the mark,
    // unanswered ones counted up to now; and how many waited over 100 ms.
    double LongestGap(size_t uFrom, int* pOver100 = nullptr) const
    {
        double dLongest = 0;
        int iOver = 0;
        for (size_t i = uFrom; i < m_vPings.size(); ++i)
        {
            const auto end = m_vPings[i].bAnswered ? m_vPings[i].answered : Clock::now();
            const double d = std::chrono::duration<double>(end - m_vPings[i].sent).count();
            dLongest = std::max(dLongest, d);
            iOver += d > 0.1;
        }
        if (pOver100 != nullptr)
            *pOver100 = iOver;
        return dLongest;
    }
    size_t Mark() const { return m_vPings.size(); }
    // When the last ping sent after the mark was answered; false when none was.
    bool AnsweredSince(size_t uFrom, double& rSeconds) const
    {
        for (size_t i = uFrom; i < m_vPings.size(); ++i)
            if (m_vPings[i].bAnswered)
            {
                rSeconds = std::chrono::duration<double>(m_vPings[i].answered - m_begin).count();
                return true;
            }
        return false;
    }
    std::string Title()
    {
        std::string sTitle;
        Atom type;
        int iFormat;
        unsigned long ulCount, ulAfter;
        unsigned char* pData = nullptr;
        if (XGetWindowProperty(m_pDisplay, m_window, m_aName, 0, 1024, False, m_aUtf8, &type, &iFormat, &ulCount, &ulAfter,
                               &pData) == Success &&
            pData != nullptr)
            sTitle.assign(reinterpret_cast<char*>(pData), ulCount);
        if (pData != nullptr)
            XFree(pData);
        return sTitle;
    }
    Window Target() const { return m_window; }

private:
    struct SPing
    {
        Clock::time_point sent;
        Clock::time_point answered;
        bool bAnswered = false;
    };

    void Ping()
    {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = m_window;
        event.xclient.message_type = m_aProtocols;
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(m_aPing);
        event.xclient.data.l[1] = static_cast<long>(m_vPings.size() + 1);
        event.xclient.data.l[2] = static_cast<long>(m_window);
        XSendEvent(m_pDisplay, m_window, False, NoEventMask, &event);
        XFlush(m_pDisplay);
        m_vPings.push_back(SPing{Clock::now(), {}, false});
    }

    void Answered(const XEvent& event)
    {
        if (event.type != ClientMessage || event.xclient.message_type != m_aProtocols ||
            event.xclient.data.l[0] != static_cast<long>(m_aPing))
            return;
        const long lIndex = event.xclient.data.l[1] - 1;
        if (lIndex >= 0 && static_cast<size_t>(lIndex) < m_vPings.size() && !m_vPings[lIndex].bAnswered)
        {
            m_vPings[lIndex].bAnswered = true;
            m_vPings[lIndex].answered = Clock::now();
        }
    }

    Display* m_pDisplay = nullptr;
    Atom m_aProtocols = 0, m_aPing = 0, m_aName = 0, m_aUtf8 = 0;
    Window m_window = 0;
    Clock::time_point m_begin;
    std::vector<SPing> m_vPings;
};

struct SBigPage
{
    double dMapped = -1;
    double dShown = -1;
    double dLongestGap = -1;
    double dEndStall = -1;
    double dTypingStall = -1;
    int iTypingStalls = 0;
};

struct SStart
{
    double dMapped = -1;
    double dMainMB = 0;
    double dTreeMB = 0;
};

std::map<std::string, SBigPage> g_mBigPage;
std::map<std::string, SStart> g_mStart;

// The text is shown once the title names the page and the window answers
// a ping sent after that.
SBigPage OpenBigPage(Watch& watch, const std::string& sProgram)
{
    SBigPage result;
    pid_t pid = -1;
    result.dMapped = watch.StartUntilMapped({sProgram, BigPage()}, pid);
    if (result.dMapped < 0)
    {
        End(pid);
        return result;
    }
    size_t uNamed = 0;
    bool bNamed = false;
    const bool bShown = watch.PumpUntil(120,
                                        [&]
                                        {
                                            if (!bNamed && watch.Title().find("lwbigpage-page.html") != std::string::npos)
                                            {
                                                bNamed = true;
                                                uNamed = watch.Mark();
                                            }
                                            return bNamed && watch.AnsweredSince(uNamed, result.dShown);
                                        });
    if (!bShown)
    {
        End(pid);
        return result;
    }
    watch.PumpUntil(5, [] { return false; });
    result.dLongestGap = watch.LongestGap(0);
    const std::string sWindow = std::to_string(watch.Target());
    const std::string sTool = Which("xdotool");
    if (!sTool.empty())
    {
        pid_t focus = Spawn({sTool, "windowfocus", "--sync", sWindow, "key", "--clearmodifiers", "ctrl+End"});
        watch.PumpUntil(10, [&] { return waitpid(focus, nullptr, WNOHANG) != 0; });
        // Going to the end is timed on its own: the typing starts once the
        // window answers a ping sent after the key.
        const size_t uEnd = watch.Mark();
        watch.PumpUntil(1, [] { return false; });
        double dAnswered = 0;
        watch.PumpUntil(60, [&] { return watch.AnsweredSince(watch.Mark() - 1, dAnswered); });
        result.dEndStall = watch.LongestGap(uEnd);
        const size_t uTyping = watch.Mark();
        pid_t type = Spawn({sTool, "type", "--delay", "100", "abcdefghij"});
        watch.PumpUntil(20, [&] { return waitpid(type, nullptr, WNOHANG) != 0; });
        watch.PumpUntil(1, [] { return false; });
        result.dTypingStall = watch.LongestGap(uTyping, &result.iTypingStalls);
    }
    End(pid);
    return result;
}

SStart StartAndIdle(Watch& watch, const std::string& sProgram)
{
    SStart result;
    pid_t pid = -1;
    double dTotal = 0;
    for (int i = 0; i < kStarts; ++i)
    {
        const double d = watch.StartUntilMapped({sProgram}, pid);
        if (d < 0)
        {
            End(pid);
            return result;
        }
        dTotal += d;
        if (i + 1 < kStarts)
            End(pid);
    }
    result.dMapped = dTotal / kStarts;
    watch.PumpUntil(2, [] { return false; });
    result.dMainMB = ResidentMegabytes(pid);
    result.dTreeMB = TreeMegabytes(pid);
    End(pid);
    return result;
}

std::string ProgramOf(const std::string& sName)
{
    return sName == "loomwright" ? std::string(LW_APPLICATION) : Which(sName.c_str());
}

void Ratio(benchmark::State& state, const char* pszName, double dOurs, double dTheirs)
{
    if (dOurs >= 0 && dTheirs > 0)
        state.counters[pszName] = dOurs / dTheirs;
}

// The program's path once a first start, not timed, has made its
// settings for the user; empty, the benchmark skipped, when it cannot run.
std::string FirstStarted(benchmark::State& state, const std::string& sName, Watch& watch, const BenchUser& user)
{
    const std::string sProgram = ProgramOf(sName);
    if (sProgram.empty() || !watch.Usable())
    {
        state.SkipWithError((sName + " is not installed or there is no display").c_str());
        return std::string();
    }
    pid_t pid = -1;
    watch.StartUntilMapped({sProgram}, pid);
    End(pid);
    if (sName == "loomwright")
        user.AcceptAgreement();
    return sProgram;
}

void BM_BigPage(benchmark::State& state, const std::string& sName)
{
    Watch watch;
    BenchUser user;
    const std::string sProgram = FirstStarted(state, sName, watch, user);
    if (sProgram.empty())
        return;
    SBigPage result;
    for (auto _ : state)
    {
        result = OpenBigPage(watch, sProgram);
        if (result.dShown < 0)
        {
            state.SkipWithError("the page was not shown within two minutes");
            return;
        }
        state.SetIterationTime(result.dShown);
    }
    g_mBigPage[sName] = result;
    state.counters["mapped_s"] = result.dMapped;
    state.counters["shown_s"] = result.dShown;
    state.counters["gap_ms"] = result.dLongestGap * 1000;
    state.counters["end_ms"] = result.dEndStall * 1000;
    state.counters["typing_ms"] = result.dTypingStall * 1000;
    state.counters["stalls"] = result.iTypingStalls;
    if (sName == "loomwright")
    {
        Ratio(state, "shown_vs_scite", result.dShown, g_mBigPage["scite"].dShown);   // goal: at most 1.5
    }
}

void BM_Start(benchmark::State& state, const std::string& sName)
{
    Watch watch;
    BenchUser user;
    const std::string sProgram = FirstStarted(state, sName, watch, user);
    if (sProgram.empty())
        return;
    SStart result;
    for (auto _ : state)
    {
        result = StartAndIdle(watch, sProgram);
        if (result.dMapped < 0)
        {
            state.SkipWithError("the window was not mapped within a minute");
            return;
        }
        state.SetIterationTime(result.dMapped);
    }
    g_mStart[sName] = result;
    state.counters["main_MB"] = result.dMainMB;
    state.counters["tree_MB"] = result.dTreeMB;
    if (sName == "loomwright")
        Ratio(state, "start_vs_geany", result.dMapped, g_mStart["geany"].dMapped);   // goal: at most 1.2
}
} // namespace

BENCHMARK_CAPTURE(BM_Start, scite, std::string("scite"))->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Start, geany, std::string("geany"))->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Start, loomwright, std::string("loomwright"))
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BigPage, scite, std::string("scite"))->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BigPage, geany, std::string("geany"))->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BigPage, loomwright, std::string("loomwright"))
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
