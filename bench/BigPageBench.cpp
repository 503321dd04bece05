// A generated 50 MB page opened from the command line, in the editor and in
// the plain editors installed beside it (SciTE, Geany), each a real program
// on the display given, first bare, then under a window manager (openbox,
// started for those runs when the display has none). For each: the time to
// the title naming the page and to its text drawn in the editor (the first
// frame whose editor area equals the settled one's, the caret's blink
// aside; the area is found the same way for every program, from outside:
// the tiles that Ctrl+End, which goes to the focused editor, moves; see
// EditorArea); the longest time the window does not answer a _NET_WM_PING
// sent every 50 ms, from its mapping to 5 s after the text is drawn,
// untouched and with a key pressed and a click made in the editor while the
// page loads; the longest hold from Ctrl+End until all the program's
// processes are at rest; the longest answer while ten characters are typed
// at the end of the editor 100 ms apart, right after Ctrl+End and once at
// rest; whether Ctrl+End reached the editor; the resident memory of every
// process of the program (the web engine's among them) when the window has
// settled, before Ctrl+End, after the typing and 60 s after the start; and
// the CPU of all of them from 5 s after the last key.
// Without a file: start-up to the mapped window and resident memory 2 s
// after it. Last come the tables of goals, the editor against SciTE.
#include "support/BenchProgram.h"
#include "support/BenchTimes.h"

#include <benchmark/benchmark.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdint>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <thread>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

const double kPingSeconds = 0.05;
const double kFrameSeconds = 0.025;
// Frames are compared in tiles of this many pixels a side.
const int kTile = 16;
const int kStarts = 5;

double Since(Clock::time_point begin)
{
    return std::chrono::duration<double>(Clock::now() - begin).count();
}

size_t g_uPageLines = 0;

// The page, written once: 50.0 MB in about 1.4 million lines.
const std::string& BigPage()
{
    static std::string s_sPath;
    if (!s_sPath.empty())
        return s_sPath;
    // A folder of this run's own, so that runs side by side do not write
    // each other's page; removed when the benchmark ends.
    char aFolder[] = "/tmp/lwbigpage-XXXXXX";
    if (mkdtemp(aFolder) == nullptr)
        return s_sPath;
    s_sPath = std::string(aFolder) + "/lwbigpage-page.html";
    static const struct SRemove
    {
        std::string sFolder;
        ~SRemove()
        {
            std::remove((sFolder + "/lwbigpage-page.html").c_str());
            rmdir(sFolder.c_str());
        }
    } s_remove{aFolder};
    std::ofstream out(s_sPath, std::ios::binary | std::ios::trunc);
    out << "<!DOCTYPE html>\n<html>\n<head>\n<title>Big page</title>\n</head>\n<body>\n";
    size_t uSize = 70;
    for (int i = 0; uSize < 50000000; ++i)
    {
        const std::string sLine = "<p class=\"r" + std::to_string(i % 7) + "\">Row " + std::to_string(i) + " of it.</p>\n";
        out << sLine;
        uSize += sLine.size();
        ++g_uPageLines;
    }
    out << "</body>\n</html>\n";
    g_uPageLines += 8;
    return s_sPath;
}

// A frame of the window as one hash per tile, row by row.
struct SFrame
{
    double dSeconds = 0;
    int iColumns = 0;
    int iRows = 0;
    std::vector<unsigned long> vTiles;
    bool SameSize(const SFrame& other) const { return iColumns != 0 && iColumns == other.iColumns && iRows == other.iRows; }
};

// A frame asked of a window partly off the screen, or one being moved by a
// window manager, fails with BadMatch: that frame is empty, the run goes on.
int IgnoreXError(Display*, XErrorEvent*)
{
    return 0;
}

// The display, seen as a window manager sees it: windows mapped, titles,
// the answers to pings, which a client sends to the root window, and frames
// of the window.
class Watch
{
public:
    Watch()
    {
        m_pDisplay = XOpenDisplay(nullptr);
        if (m_pDisplay == nullptr)
            return;
        XSetErrorHandler(IgnoreXError);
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

    // Whether a window manager runs on the display.
    bool Managed() const
    {
        const Atom aCheck = XInternAtom(m_pDisplay, "_NET_SUPPORTING_WM_CHECK", True);
        Atom type;
        int iFormat;
        unsigned long ulCount = 0, ulAfter;
        unsigned char* pData = nullptr;
        const bool bManaged = aCheck != None &&
                              XGetWindowProperty(m_pDisplay, DefaultRootWindow(m_pDisplay), aCheck, 0, 1, False, XA_WINDOW,
                                                 &type, &iFormat, &ulCount, &ulAfter, &pData) == Success &&
                              ulCount == 1;
        if (pData != nullptr)
            XFree(pData);
        return bManaged;
    }
    // Once the window manager this run started has ended: its mark on the
    // root window would otherwise outlive it.
    void ForgetManager()
    {
        const Atom aCheck = XInternAtom(m_pDisplay, "_NET_SUPPORTING_WM_CHECK", True);
        if (aCheck != None)
            XDeleteProperty(m_pDisplay, DefaultRootWindow(m_pDisplay), aCheck);
        XSync(m_pDisplay, False);
    }

    // What the figures were taken on.
    std::string DisplayKind() const
    {
        const int iScreen = DefaultScreen(m_pDisplay);
        return std::string(ServerVendor(m_pDisplay)) + " X server, " + std::to_string(DisplayWidth(m_pDisplay, iScreen)) +
               "x" + std::to_string(DisplayHeight(m_pDisplay, iScreen)) + "x" +
               std::to_string(DefaultDepth(m_pDisplay, iScreen)) + (Managed() ? ", window manager" : ", no window manager");
    }

    // Starts the program and waits for its first mapped window: seconds, or -1.
    double StartUntilMapped(const std::vector<std::string>& vArguments, pid_t& rPid)
    {
        XSync(m_pDisplay, True);
        m_window = 0;
        m_vPings.clear();
        m_vFrames.clear();
        const auto begin = Clock::now();
        rPid = Spawn(vArguments);
        while (Since(begin) < 60 && waitpid(rPid, nullptr, WNOHANG) == 0)
        {
            while (XPending(m_pDisplay) > 0)
            {
                XEvent event;
                XNextEvent(m_pDisplay, &event);
                if (event.type != MapNotify || event.xmap.override_redirect)
                    continue;
                m_window = WindowOfProcess(m_pDisplay, event.xmap.window, rPid);
                if (m_window != 0)
                {
                    m_begin = begin;
                    return Since(begin);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return -1;
    }

    // Pings the window every 50 ms, and takes a frame every 25 ms while
    // recording, until the condition holds or the time is up; true when the
    // condition held.
    bool PumpUntil(double dSeconds, const std::function<bool()>& condition)
    {
        const auto begin = Clock::now();
        while (Since(begin) < dSeconds)
        {
            if (m_vPings.empty() || Since(m_vPings.back().sent) >= kPingSeconds)
                Ping();
            if (m_bRecording && (m_vFrames.empty() || Since(m_begin) - m_vFrames.back().dSeconds >= kFrameSeconds))
                m_vFrames.push_back(Frame());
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
    void Wait(double dSeconds)
    {
        PumpUntil(dSeconds, [] { return false; });
    }
    // Waits without pinging: the program's own idle work alone.
    void Quiet(double dSeconds)
    {
        const auto begin = Clock::now();
        while (Since(begin) < dSeconds)
        {
            while (XPending(m_pDisplay) > 0)
            {
                XEvent event;
                XNextEvent(m_pDisplay, &event);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    // Waits for the window to answer a ping sent from now on.
    bool Answers(double dSeconds)
    {
        const size_t uFrom = Mark() + 1;
        double dAnswered = 0;
        return PumpUntil(dSeconds, [&] { return AnsweredSince(uFrom, dAnswered); });
    }

    // The longest wait for an answer among the pings sent from the mark up
    // to a time (seconds from the start), unanswered ones counted up to now;
    // and how many waited over 100 ms, and when the longest was sent.
    double LongestGap(size_t uFrom, double dUntil = 1e9, int* pOver100 = nullptr, double* pAt = nullptr) const
    {
        double dLongest = 0;
        int iOver = 0;
        for (size_t i = uFrom; i < m_vPings.size(); ++i)
        {
            if (std::chrono::duration<double>(m_vPings[i].sent - m_begin).count() > dUntil)
                break;
            const auto end = m_vPings[i].bAnswered ? m_vPings[i].answered : Clock::now();
            const double d = std::chrono::duration<double>(end - m_vPings[i].sent).count();
            if (d > dLongest && pAt != nullptr)
                *pAt = std::chrono::duration<double>(m_vPings[i].sent - m_begin).count();
            dLongest = std::max(dLongest, d);
            iOver += d > 0.1;
        }
        if (pOver100 != nullptr)
            *pOver100 = iOver;
        return dLongest;
    }
    size_t Mark() const { return m_vPings.size(); }
    // When the first ping sent after the mark was answered; false when none was.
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
    double Now() const { return Since(m_begin); }

    void Record(bool bOn) { m_bRecording = bOn; }
    const std::vector<SFrame>& Frames() const { return m_vFrames; }
    SFrame Frame()
    {
        SFrame frame;
        frame.dSeconds = Since(m_begin);
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(m_pDisplay, m_window, &attributes) || attributes.map_state != IsViewable)
            return frame;
        XImage* pImage =
            XGetImage(m_pDisplay, m_window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
        if (pImage == nullptr)
            return frame;
        frame.iColumns = (attributes.width + kTile - 1) / kTile;
        frame.iRows = (attributes.height + kTile - 1) / kTile;
        frame.vTiles.assign(static_cast<size_t>(frame.iColumns * frame.iRows), 1469598103934665603UL);
        // 32-bit pixels, a tile's part of a row hashed in one go.
        for (int y = 0; y < attributes.height && pImage->bits_per_pixel == 32; ++y)
        {
            const auto* pRow = reinterpret_cast<const uint32_t*>(pImage->data + y * pImage->bytes_per_line);
            unsigned long* pHashes = &frame.vTiles[static_cast<size_t>((y / kTile) * frame.iColumns)];
            for (int x = 0; x < attributes.width; x += kTile)
            {
                unsigned long ulHash = pHashes[x / kTile];
                for (int i = x; i < std::min(x + kTile, attributes.width); ++i)
                    ulHash = (ulHash ^ pRow[i]) * 1099511628211UL;
                pHashes[x / kTile] = ulHash;
            }
        }
        XDestroyImage(pImage);
        return frame;
    }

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
    bool m_bRecording = false;
    std::vector<SFrame> m_vFrames;
};

// Equal but for the caret's blink: two tiles at the most.
bool Same(const SFrame& a, const SFrame& b)
{
    if (!a.SameSize(b))
        return false;
    int iDiffering = 0;
    for (size_t i = 0; i < a.vTiles.size(); ++i)
        iDiffering += a.vTiles[i] != b.vTiles[i];
    return iDiffering <= 2;
}

// A rectangle of tiles: columns [iLeft, iRight), rows [iTop, iBottom).
struct SArea
{
    int iLeft = 0, iTop = 0, iRight = 0, iBottom = 0;
    int Width() const { return iRight - iLeft; }
    int Height() const { return iBottom - iTop; }
};

// The editor's area: the largest group of touching tiles that differ
// between the settled frame and the frame after Ctrl+End went to the window
// (the key reaches the widget that has the focus, which in every program
// measured is its editor showing the page: the text, its margins and its
// scroll bars move to the page's end, nothing else of the window moves with
// them). Its bounding rectangle; empty when nothing moved.
SArea EditorArea(const SFrame& settled, const SFrame& atEnd)
{
    SArea best;
    if (!settled.SameSize(atEnd))
        return best;
    const int iColumns = settled.iColumns;
    std::vector<char> vSeen(settled.vTiles.size(), 0);
    size_t uBestCount = 0;
    for (size_t uStart = 0; uStart < settled.vTiles.size(); ++uStart)
    {
        if (vSeen[uStart] || settled.vTiles[uStart] == atEnd.vTiles[uStart])
            continue;
        SArea area{static_cast<int>(uStart) % iColumns, static_cast<int>(uStart) / iColumns, 0, 0};
        area.iRight = area.iLeft + 1;
        area.iBottom = area.iTop + 1;
        size_t uCount = 0;
        std::vector<size_t> vTodo{uStart};
        vSeen[uStart] = 1;
        while (!vTodo.empty())
        {
            const size_t u = vTodo.back();
            vTodo.pop_back();
            ++uCount;
            const int iX = static_cast<int>(u) % iColumns, iY = static_cast<int>(u) / iColumns;
            area = SArea{std::min(area.iLeft, iX), std::min(area.iTop, iY), std::max(area.iRight, iX + 1),
                         std::max(area.iBottom, iY + 1)};
            for (const auto& step : {std::pair<int, int>{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
            {
                const int iNextX = iX + step.first, iNextY = iY + step.second;
                if (iNextX < 0 || iNextY < 0 || iNextX >= iColumns || iNextY >= settled.iRows)
                    continue;
                const size_t uNext = static_cast<size_t>(iNextY * iColumns + iNextX);
                if (!vSeen[uNext] && settled.vTiles[uNext] != atEnd.vTiles[uNext])
                {
                    vSeen[uNext] = 1;
                    vTodo.push_back(uNext);
                }
            }
        }
        if (uCount > uBestCount)
        {
            uBestCount = uCount;
            best = area;
        }
    }
    return best;
}

// The area's tiles equal but for the caret's blink: two tiles at the most.
bool SameIn(const SFrame& a, const SFrame& b, const SArea& area)
{
    if (!a.SameSize(b))
        return false;
    int iDiffering = 0;
    for (int y = area.iTop; y < area.iBottom; ++y)
        for (int x = area.iLeft; x < area.iRight; ++x)
            iDiffering += a.vTiles[static_cast<size_t>(y * a.iColumns + x)] != b.vTiles[static_cast<size_t>(y * a.iColumns + x)];
    return iDiffering <= 2;
}

// Resident memory of each process of a program and their sum.
struct SMemory
{
    std::vector<std::pair<std::string, double>> vProcesses;
    double dSum = 0;
};

SMemory MemoryOf(pid_t pid)
{
    SMemory memory;
    for (pid_t member : ProcessTree(pid))
    {
        const double dMB = ResidentMegabytes(member);
        memory.vProcesses.emplace_back(ProcessName(member), dMB);
        memory.dSum += dMB;
    }
    return memory;
}

// CPU seconds of the process and all it started, those still running.
double TreeCpuSeconds(pid_t pid)
{
    double dTotal = 0;
    for (pid_t member : ProcessTree(pid))
        dTotal += std::max(0.0, ProcessCpuSeconds(member));
    return dTotal;
}

struct SBigPage
{
    double dMapped = -1;
    double dTitled = -1;
    double dDrawn = -1;
    double dLongestGap = -1;
    // Ten characters typed 100 ms apart: right after Ctrl+End at the end of
    // the page, or once the program is at rest after it; the longest hold
    // from the key on, and how many pings waited over 100 ms.
    double dTypingStall = -1;
    int iTypingStalls = 0;
    // From Ctrl+End to the program at rest again (the styling of the page
    // to its end, in one piece or in idle turns), and the longest hold
    // between the two.
    double dEndWork = -1;
    double dEndHold = -1;
    // Ctrl+End moved the editor's view, and once the characters were typed
    // a second Ctrl+End moved nothing: the caret was on the last line.
    bool bReached = false;
    SMemory settled, beforeEnd, typed;
    double dMainMB = 0;
    // All the processes 60 s after the start; -1 when not waited for.
    double dTreeMB60 = -1;
    // CPU of all the processes, % of a core, from 5 s after the last key.
    double dIdleCpu = -1;
    double dLoad = -1;
    // When the longest holds began, seconds from the start.
    double dGapAt = -1, dTypingAt = -1, dEndHoldAt = -1, dEndAt = -1;
    // The editor's area, in pixels of the window; its middle is the point
    // clicked in the run with input.
    int iAreaX = -1, iAreaY = -1, iAreaWidth = 0, iAreaHeight = 0;
    int ClickX() const { return iAreaX + iAreaWidth / 2; }
    int ClickY() const { return iAreaY + iAreaHeight / 2; }
};

struct SStart
{
    double dMapped = -1;
    double dMainMB = 0;
    double dTreeMB = 0;
};

std::map<std::string, SBigPage> g_mBigPage;
std::map<std::string, SBigPage> g_mBigPageInput;
std::map<std::string, SStart> g_mStart;
std::map<bool, std::string> g_mDisplayKind;

std::string KeyOf(const std::string& sName, bool bManaged)
{
    return sName + (bManaged ? "/wm" : "/bare");
}

void Xdotool(Watch& watch, std::vector<std::string> vArguments)
{
    vArguments.insert(vArguments.begin(), Which("xdotool"));
    const pid_t tool = Spawn(vArguments);
    watch.PumpUntil(20, [&] { return waitpid(tool, nullptr, WNOHANG) != 0; });
}

constexpr double kRestSpan = 0.5;

// Until all the program's processes together used less than a tenth of a
// core over half a second.
bool WaitUntilAtRest(Watch& watch, pid_t pid, double dLimit)
{
    const double dUntil = watch.Now() + dLimit;
    double dCpu = TreeCpuSeconds(pid);
    while (watch.Now() < dUntil)
    {
        watch.Wait(kRestSpan);
        const double dNow = TreeCpuSeconds(pid);
        if (dNow - dCpu < kRestSpan / 10)
            return true;
        dCpu = dNow;
    }
    return false;
}

// Ten characters, 100 ms apart, to the focused widget.
void TypeTen(Watch& watch)
{
    Xdotool(watch, {"type", "--delay", "100", "abcdefghij"});
    watch.Wait(1);
}

// Opens the page and takes a frame every 25 ms until the window has been
// settled for two seconds. With a click point, a click there and a key
// reach the window as soon as its title names the page, while the page
// loads. 5 s after the text is drawn the window is given the focus and
// Ctrl+End goes to its editor; the ten characters are typed right after
// it (bAtOnce) or once every process of the program is at rest. Ctrl+End
// finds the editor's area (EditorArea); the text is drawn at the first
// frame whose editor area equals the settled one's, the page's first lines
// as the settled window shows them.
SBigPage OpenBigPage(Watch& watch, const std::string& sProgram, bool bAtOnce, int iClickX = -1, int iClickY = -1)
{
    SBigPage result;
    result.dLoad = LoadAverage();
    pid_t pid = -1;
    result.dMapped = watch.StartUntilMapped({sProgram, BigPage()}, pid);
    if (result.dMapped < 0 || Which("xdotool").empty())
    {
        EndTree(pid);
        return result;
    }
    const std::string sWindow = std::to_string(watch.Target());
    watch.Record(true);
    if (watch.PumpUntil(120, [&] { return watch.Title().find("lwbigpage-page.html") != std::string::npos; }))
        result.dTitled = watch.Now();
    if (result.dTitled >= 0 && iClickX >= 0)
        Xdotool(watch, {"mousemove", "--window", sWindow, std::to_string(iClickX), std::to_string(iClickY), "click", "1",
                        "key", "Down"});
    const auto settled = [&]
    {
        const auto& vFrames = watch.Frames();
        if (vFrames.size() < 2 || vFrames.back().dSeconds - result.dTitled < 2)
            return false;
        for (size_t i = vFrames.size() - 1; i-- > 0 && vFrames.back().dSeconds - vFrames[i].dSeconds <= 2;)
            if (!Same(vFrames[i], vFrames.back()))
                return false;
        return true;
    };
    if (result.dTitled < 0 || !watch.PumpUntil(60, settled))
    {
        EndTree(pid);
        return result;
    }
    watch.Record(false);
    result.settled = MemoryOf(pid);
    const std::vector<SFrame>& vFrames = watch.Frames();
    // The gaps are counted up to 5 s after the text is drawn, and all
    // answered before Ctrl+End makes an editor style the page to its end:
    // the editor's area is drawn at the latest when the whole window is.
    const auto whole = std::find_if(vFrames.begin(), vFrames.end(), [&](const SFrame& f) { return Same(f, vFrames.back()); });
    watch.Wait(whole->dSeconds + 5.2 - watch.Now());
    result.beforeEnd = MemoryOf(pid);
    // Without a window manager nothing gives the window the focus: the keys
    // would go wherever the pointer is.
    Xdotool(watch, {"windowfocus", sWindow});
    watch.Answers(10);
    const size_t uEnd = watch.Mark();
    const double dEnd = watch.Now();
    result.dEndAt = dEnd;
    Xdotool(watch, {"key", "--clearmodifiers", "ctrl+End"});
    if (bAtOnce)
    {
        TypeTen(watch);
        result.dTypingStall = watch.LongestGap(uEnd, 1e9, &result.iTypingStalls, &result.dTypingAt);
    }
    watch.Answers(60);
    watch.Wait(1);
    // Whether the program did the work Ctrl+End started at once or in idle
    // turns, it is over when all its processes are at rest.
    if (WaitUntilAtRest(watch, pid, 60))
        result.dEndWork = watch.Now() - dEnd - kRestSpan;
    result.dEndHold = watch.LongestGap(uEnd, 1e9, nullptr, &result.dEndHoldAt);
    const SArea area = EditorArea(vFrames.back(), watch.Frame());
    // Less than a few lines of a few words is not an editor's text.
    if (area.Width() < 8 || area.Height() < 8)
    {
        EndTree(pid);
        return result;
    }
    for (const SFrame& frame : vFrames)
        if (SameIn(frame, vFrames.back(), area))
        {
            result.dDrawn = frame.dSeconds;
            break;
        }
    result.dLongestGap = watch.LongestGap(0, result.dDrawn + 5, nullptr, &result.dGapAt);
    result.iAreaX = area.iLeft * kTile;
    result.iAreaY = area.iTop * kTile;
    result.iAreaWidth = area.Width() * kTile;
    result.iAreaHeight = area.Height() * kTile;
    if (!bAtOnce)
    {
        const size_t uTyping = watch.Mark();
        TypeTen(watch);
        result.dTypingStall = watch.LongestGap(uTyping, 1e9, &result.iTypingStalls, &result.dTypingAt);
    }
    result.typed = MemoryOf(pid);
    result.dMainMB = ResidentMegabytes(pid);
    // The typed characters went where Ctrl+End put the caret when a second
    // Ctrl+End leaves the editor's view as it is.
    WaitUntilAtRest(watch, pid, 30);
    const SFrame typed = watch.Frame();
    Xdotool(watch, {"key", "--clearmodifiers", "ctrl+End"});
    const double dLastKey = watch.Now();
    watch.Answers(10);
    watch.Wait(0.5);
    result.bReached = SameIn(typed, watch.Frame(), area);
    watch.Quiet(dLastKey + 5 - watch.Now());
    const double dCpu = TreeCpuSeconds(pid);
    watch.Quiet(5);
    result.dIdleCpu = (TreeCpuSeconds(pid) - dCpu) / 5 * 100;
    if (!bAtOnce)
    {
        watch.Wait(60 - watch.Now());
        result.dTreeMB60 = TreeMegabytes(pid);
    }
    EndTree(pid);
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
    watch.Wait(2);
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

// LW_BIG_PAGE_PREVIEW=collapsed: the editor's figures without its preview,
// as a user who closed the preview area has them.
bool PreviewCollapsed()
{
    const char* psz = std::getenv("LW_BIG_PAGE_PREVIEW");
    return psz != nullptr && std::string(psz) == "collapsed";
}

// Openbox on the display for the runs that ask for a window manager when
// it has none, ended after them; a display that has one keeps it.
class WindowManager
{
public:
    WindowManager(Watch& watch, bool bWanted) : m_watch(watch)
    {
        if (!bWanted || watch.Managed() || Which("openbox").empty())
            return;
        m_pid = Spawn({Which("openbox"), "--sm-disable"});
        watch.PumpUntil(20, [&] { return watch.Managed(); });
    }
    ~WindowManager()
    {
        if (m_pid <= 0)
            return;
        End(m_pid);
        m_watch.ForgetManager();
    }
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

private:
    Watch& m_watch;
    pid_t m_pid = -1;
};

// One program's run: a first start, not timed, makes its settings for the
// user; then one timed iteration. False, the benchmark skipped, when the
// program cannot run or the run failed.
template <class TResult>
bool RunProgram(benchmark::State& state, const std::string& sName, TResult& result,
                const std::function<TResult(Watch&, const std::string&)>& run, double (*seconds)(const TResult&),
                bool bManaged = false)
{
    Watch watch;
    BenchUser user;
    const std::string sProgram = ProgramOf(sName);
    if (sProgram.empty() || !watch.Usable())
    {
        state.SkipWithError((sName + " is not installed or there is no display").c_str());
        return false;
    }
    WindowManager manager(watch, bManaged);
    g_mDisplayKind[bManaged] = watch.DisplayKind();
    pid_t pid = -1;
    watch.StartUntilMapped({sProgram}, pid);
    End(pid);
    if (sName == "loomwright")
        user.AcceptAgreement();
    if (sName == "loomwright" && PreviewCollapsed())
        user.CollapsePreview();
    for (auto _ : state)
    {
        result = run(watch, sProgram);
        if (seconds(result) < 0)
        {
            state.SkipWithError("the program did not come up, or its window never settled");
            return false;
        }
        state.SetIterationTime(seconds(result));
    }
    return true;
}

void BM_BigPage(benchmark::State& state, const std::string& sName, bool bManaged)
{
    SBigPage result;
    if (!RunProgram<SBigPage>(
            state, sName, result, [](Watch& watch, const std::string& sProgram) { return OpenBigPage(watch, sProgram, false); },
            [](const SBigPage& r) { return r.dDrawn; }, bManaged))
        return;
    g_mBigPage[KeyOf(sName, bManaged)] = result;
    state.counters["load"] = result.dLoad;
    state.counters["mapped_s"] = result.dMapped;
    state.counters["titled_s"] = result.dTitled;
    state.counters["drawn_s"] = result.dDrawn;
    state.counters["gap_ms"] = result.dLongestGap * 1000;
    state.counters["end_work_s"] = result.dEndWork;
    state.counters["end_hold_ms"] = result.dEndHold * 1000;
    state.counters["typing_ms"] = result.dTypingStall * 1000;
    state.counters["stalls"] = result.iTypingStalls;
    state.counters["reached"] = result.bReached;
    state.counters["main_MB"] = result.dMainMB;
    state.counters["all_MB"] = result.typed.dSum;
    state.counters["all_60s_MB"] = result.dTreeMB60;
    state.counters["idle_cpu_pc"] = result.dIdleCpu;
}

// A key and a click in the editor while the page loads, and the typing
// right after Ctrl+End.
void BM_BigPageInput(benchmark::State& state, const std::string& sName, bool bManaged)
{
    const SBigPage& untouched = g_mBigPage[KeyOf(sName, bManaged)];
    SBigPage result;
    if (untouched.iAreaX < 0)
    {
        state.SkipWithError("the untouched run found no editor to click in");
        return;
    }
    if (!RunProgram<SBigPage>(
            state, sName, result,
            [&](Watch& watch, const std::string& sProgram)
            { return OpenBigPage(watch, sProgram, true, untouched.ClickX(), untouched.ClickY()); },
            [](const SBigPage& r) { return r.dDrawn; }, bManaged))
        return;
    g_mBigPageInput[KeyOf(sName, bManaged)] = result;
    state.counters["load"] = result.dLoad;
    state.counters["drawn_s"] = result.dDrawn;
    state.counters["gap_ms"] = result.dLongestGap * 1000;
    state.counters["end_hold_ms"] = result.dEndHold * 1000;
    state.counters["typing_ms"] = result.dTypingStall * 1000;
    state.counters["reached"] = result.bReached;
    state.counters["idle_cpu_pc"] = result.dIdleCpu;
}

void BM_Start(benchmark::State& state, const std::string& sName)
{
    SStart result;
    if (!RunProgram<SStart>(state, sName, result, StartAndIdle, [](const SStart& r) { return r.dMapped; }))
        return;
    g_mStart[sName] = result;
    state.counters["main_MB"] = result.dMainMB;
    state.counters["tree_MB"] = result.dTreeMB;
    if (sName == "loomwright")
        Ratio(state, "start_vs_geany", result.dMapped, g_mStart["geany"].dMapped);   // goal: at most 1.2
}

// One row of the goals: the editor's figure and SciTE's; the goal is a
// ratio to SciTE's figure, or a bound when dBound is set, or none.
void GoalRow(const char* pszMeasure, const char* pszUnit, double dOurs, double dTheirs, double dRatioGoal, double dBound = -1)
{
    const double dRatio = dOurs >= 0 && dTheirs > 0 ? dOurs / dTheirs : 0;
    char aGoal[32] = "-";
    const char* pszMet = "";
    if (dBound >= 0 || dRatioGoal > 0)
    {
        if (dBound >= 0)
            std::snprintf(aGoal, sizeof aGoal, "<= %.0f %s", dBound, pszUnit);
        else
            std::snprintf(aGoal, sizeof aGoal, "<= %.1fx SciTE", dRatioGoal);
        const bool bKnown = dOurs >= 0 && (dBound >= 0 || dRatio > 0);
        pszMet = !bKnown ? "?" : (dBound >= 0 ? dOurs <= dBound : dRatio <= dRatioGoal) ? "met" : "NOT";
    }
    std::printf("| %-52s | %9.2f %-2s | %9.2f %-2s | %5.2fx | %-14s | %-3s |\n", pszMeasure, dOurs, pszUnit, dTheirs, pszUnit,
                dRatio, aGoal, pszMet);
}

void PrintMemory(const char* pszWhen, const SMemory& memory)
{
    std::printf("    %-22s %8.1f MB:", pszWhen, memory.dSum);
    for (const auto& process : memory.vProcesses)
        std::printf(" %s %.1f,", process.first.c_str(), process.second);
    std::printf("\n");
}

void PrintProcesses(const std::string& sName, bool bManaged)
{
    for (const auto* pRuns : {&g_mBigPage, &g_mBigPageInput})
    {
        const auto found = pRuns->find(KeyOf(sName, bManaged));
        if (found == pRuns->end())
            continue;
        const SBigPage& run = found->second;
        std::printf("  %s, %s (load %.1f): Ctrl+End %s, its work over after %.2f s\n", sName.c_str(),
                    pRuns == &g_mBigPage ? "typing once at rest" : "a key and a click while it loads, typing at once",
                    run.dLoad, run.bReached ? "reached the editor (caret on the last line)" : "did NOT reach the editor",
                    run.dEndWork);
        std::printf("    mapped %.2f s, text drawn %.2f s, Ctrl+End %.2f s from the start; longest holds at %.2f s "
                    "(to 5 s after the text), %.2f s (Ctrl+End to rest), %.2f s (typing)\n",
                    run.dMapped, run.dDrawn, run.dEndAt, run.dGapAt, run.dEndHoldAt, run.dTypingAt);
        PrintMemory("settled", run.settled);
        PrintMemory("before Ctrl+End", run.beforeEnd);
        PrintMemory("after typing", run.typed);
    }
}

void GoalTable(bool bManaged)
{
    const SBigPage& ours = g_mBigPage[KeyOf("loomwright", bManaged)];
    const SBigPage& theirs = g_mBigPage[KeyOf("scite", bManaged)];
    const SBigPage& oursInput = g_mBigPageInput[KeyOf("loomwright", bManaged)];
    const SBigPage& theirsInput = g_mBigPageInput[KeyOf("scite", bManaged)];
    std::printf("\nBig page goals: a 50 MB page of %.2f M lines given on the command line%s; %s; load %.1f and %.1f\n",
                static_cast<double>(g_uPageLines) / 1e6, PreviewCollapsed() ? ", the editor's preview collapsed" : "",
                g_mDisplayKind[bManaged].c_str(), ours.dLoad, oursInput.dLoad);
    std::printf("| %-52s | %12s | %12s | %6s | %-14s | %-3s |\n", "measure", "loomwright", "SciTE", "ratio", "goal", "");
    GoalRow("text drawn in the editor", "s", ours.dDrawn, theirs.dDrawn, 1.2);
    GoalRow("title names the page", "s", ours.dTitled, theirs.dTitled, 0);
    GoalRow("longest hold, mapping to 5 s after the text", "ms", ours.dLongestGap * 1000, theirs.dLongestGap * 1000, 0, 100);
    GoalRow("the same, a key and a click while it loads", "ms", oursInput.dLongestGap * 1000,
            theirsInput.dLongestGap * 1000, 0, 100);
    GoalRow("typing 10 characters right after Ctrl+End, longest hold", "ms", oursInput.dTypingStall * 1000,
            theirsInput.dTypingStall * 1000, 1.5);
    GoalRow("typing 10 characters once at rest, longest hold", "ms", ours.dTypingStall * 1000, theirs.dTypingStall * 1000, 0);
    GoalRow("longest hold, Ctrl+End until at rest", "ms", ours.dEndHold * 1000, theirs.dEndHold * 1000, 0, 100);
    GoalRow("the same, typing right after Ctrl+End", "ms", oursInput.dEndHold * 1000, theirsInput.dEndHold * 1000, 0, 100);
    GoalRow("Ctrl+End until all processes at rest", "s", ours.dEndWork, theirs.dEndWork, 0);
    GoalRow("main process after ten typed characters", "MB", ours.dMainMB, theirs.dMainMB, 2.0);
    GoalRow("all processes after ten typed characters", "MB", ours.typed.dSum, theirs.typed.dSum, 0);
    GoalRow("all processes 60 s after the start, typed in", "MB", ours.dTreeMB60, theirs.dTreeMB60, 4.0);
    GoalRow("CPU of all processes from 5 s after the last key", "%", ours.dIdleCpu, theirs.dIdleCpu, 0, 1);
    GoalRow("the same, typing right after Ctrl+End", "%", oursInput.dIdleCpu, theirsInput.dIdleCpu, 0, 1);
    std::printf("Each program's processes (resident MB, all of them and each):\n");
    for (const char* pszName : {"loomwright", "scite", "geany"})
        PrintProcesses(pszName, bManaged);
}

void BM_BigPageGoals(benchmark::State& state)
{
    for (auto _ : state)
    {
    }
    for (bool bManaged : {false, true})
        if (g_mDisplayKind.count(bManaged) != 0)
            GoalTable(bManaged);
    std::fflush(stdout);
    const SBigPage& ours = g_mBigPage[KeyOf("loomwright", false)];
    const SBigPage& theirs = g_mBigPage[KeyOf("scite", false)];
    Ratio(state, "drawn_vs_scite", ours.dDrawn, theirs.dDrawn);
    Ratio(state, "memory_vs_scite", ours.dMainMB, theirs.dMainMB);
}
} // namespace

#define LW_PEERS(bench)                                                                                                     \
    BENCHMARK_CAPTURE(bench, scite, std::string("scite"))->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond); \
    BENCHMARK_CAPTURE(bench, geany, std::string("geany"))->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond); \
    BENCHMARK_CAPTURE(bench, loomwright, std::string("loomwright"))                                                       \
        ->UseManualTime()                                                                                                 \
        ->Iterations(1)                                                                                                   \
        ->Unit(benchmark::kMillisecond)

// On a bare display, then under a window manager.
#define LW_PEERS_ON(bench, display, managed)                                                                               \
    BENCHMARK_CAPTURE(bench, scite_##display, std::string("scite"), managed)                                               \
        ->UseManualTime()                                                                                                  \
        ->Iterations(1)                                                                                                    \
        ->Unit(benchmark::kMillisecond);                                                                                   \
    BENCHMARK_CAPTURE(bench, geany_##display, std::string("geany"), managed)                                               \
        ->UseManualTime()                                                                                                  \
        ->Iterations(1)                                                                                                    \
        ->Unit(benchmark::kMillisecond);                                                                                   \
    BENCHMARK_CAPTURE(bench, loomwright_##display, std::string("loomwright"), managed)                                      \
        ->UseManualTime()                                                                                                  \
        ->Iterations(1)                                                                                                    \
        ->Unit(benchmark::kMillisecond)

LW_PEERS(BM_Start);
LW_PEERS_ON(BM_BigPage, bare, false);
LW_PEERS_ON(BM_BigPageInput, bare, false);
LW_PEERS_ON(BM_BigPage, openbox, true);
LW_PEERS_ON(BM_BigPageInput, openbox, true);
BENCHMARK(BM_BigPageGoals)->Iterations(1);
