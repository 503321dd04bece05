// The program's own main window over the real core, with a large site made by
// large-site/make-large-site.py under the build folder: LW_LARGE_SITE_FILES
// files (default 100,000) of about LW_LARGE_SITE_KB each (default 25: 2.5 GB;
// smaller values make a tree that fits a smaller disk), a rare word in 50 of
// them, one project whose only node is the site's folder. One run, warm file
// cache, measures in this order:
// - opening the project until the window is idle (the items added, the disk
//   passed over and the quick search's names prepared, all in turns of the
//   loop), the longest time the window did not answer meanwhile, and the
//   resident memory then;
// - the quick search's first keystroke until its rows were drawn (the median
//   of three), beside fzf doing the same work warm: started beforehand in a
//   pseudo-terminal with the same names on its input, timed from the query
//   sent to its --listen port until the frame with its rows was written to
//   the terminal (the median of three; `fzf --filter`, a cold process, is
//   printed too);
// - the CPU the idle program uses over 10 s;
// - find in all files, for each query of a table (a rare word, a common word,
//   a word of common letters; match case on and off): the last result, wall
//   and CPU time, beside `rg -j1 -F -n` (with `-i` for match case off), which
//   prints the matching lines as the window lists them; and the first result
//   drawn. The window scans on more than one thread: its CPU time is what
//   compares with rg's one thread. Each query starts with the program at
//   rest: the first hit the last one showed may be a style sheet or script,
//   whose related pages are looked for meanwhile;
// - the resident memory after the searches;
// - the first showing of the files-by-type tree, which makes its rows;
// - a new project from a template, the longest time the window did not
//   answer.
// Every row gives the load average of the machine when it was taken.
// With LW_OPEN_ONLY set, only the open is measured (and the programs beside
// it are not run); with LW_FIND_ONLY, only the open and the searches; with
// LW_NEW_PROJECT_ONLY, the open, the first query and the new project.
#include "support/BenchMainWindow.h"
#include "support/BenchTimes.h"
#include "support/BenchWxMain.h"

#include "AppController.h"
#include "FileSearchTableView.h"
#include "InterfaceBinder.h"
#include "MasterBinder.h"
#include "NewProjectDialog.h"
#include "PSearchResultTableView.h"
#include "ProjectBinder.h"
#include "ProjectController.h"
#include "SearchController.h"
#include "SearchReplaceDialog.h"
#include "SearchResultController.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/eventfilter.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/stc/stc.h>
#include <wx/timer.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <ftw.h>
#include <functional>
#include <map>
#include <memory>
#include <netinet/in.h>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <string>
#include <tuple>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{
using Clock = std::chrono::steady_clock;

const char* const kWord = "quillborough";
// The site's common word and its word of common letters.
const char* const kCommonWord = "lantern";
const char* const kLettersWord = "tension";
const char* const kQuickKey = "9";
const int kHits = 50;
const double kIdleSeconds = 10;

double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

double Seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

int EnvInt(const char* pszName, int iDefault)
{
    const char* pszValue = getenv(pszName);
    return pszValue != nullptr && atoi(pszValue) > 0 ? atoi(pszValue) : iDefault;
}

// What a program beside the window took: wall and CPU seconds, -1 when it
// failed to run.
struct STimes
{
    double dWall = -1;
    double dCpu = -1;
};

// Runs a program, its output into sOutput (else thrown away) and its input
// from a file when one is named.
STimes TimeProgram(const std::vector<std::string>& vArgs, const std::string& sInput = std::string(),
                   const std::string& sOutput = std::string())
{
    std::vector<char*> vArgv;
    for (const std::string& sArg : vArgs)
        vArgv.push_back(const_cast<char*>(sArg.c_str()));
    vArgv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, sOutput.empty() ? "/dev/null" : sOutput.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (!sInput.empty())
        posix_spawn_file_actions_addopen(&actions, 0, sInput.c_str(), O_RDONLY, 0);
    const auto start = Clock::now();
    pid_t pid = 0;
    const int iError = posix_spawnp(&pid, vArgv[0], &actions, nullptr, vArgv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int iStatus = 0;
    rusage usage{};
    if (iError != 0 || wait4(pid, &iStatus, 0, &usage) != pid || !WIFEXITED(iStatus) || WEXITSTATUS(iStatus) > 1)
        return STimes();
    return {Seconds(Clock::now() - start), CpuOf(usage)};
}

size_t CountLines(const std::string& sPath)
{
    std::ifstream in(sPath);
    return static_cast<size_t>(std::count(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), '\n'));
}

// The time of the last event that was not a timer's, a paint or an idle time.
// A blinking caret repaints the frame, its non-client area too, every 0.4 or
// 0.8 s, and the editor's caret repaints it twice a second, each time telling
// of its paint: that is no work of the program's.
class ActivityWatch : public wxEventFilter
{
public:
    ActivityWatch() { wxEvtHandler::AddFilter(this); }
    ~ActivityWatch() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        if (event.GetEventCategory() != wxEVT_CATEGORY_TIMER && type != wxEVT_IDLE && type != wxEVT_PAINT &&
            type != wxEVT_NC_PAINT && type != wxEVT_ERASE_BACKGROUND && type != wxEVT_UPDATE_UI &&
            type != wxEVT_STC_PAINTED)
            m_last = Clock::now();
        return Event_Skip;
    }
    Clock::time_point m_last = Clock::now();
};


// Runs the program's event loop until done answers true (looked at every
// iEveryMs) or the time is up.
bool RunUntil(const std::function<bool()>& done, double dTimeout, int iEveryMs = 2)
{
    if (done())
        return true;
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(dTimeout));
    wxGUIEventLoop loop;
    wxTimer timer;
    bool bDone = false;
    timer.Bind(wxEVT_TIMER,
               [&](wxTimerEvent&)
               {
                   bDone = done();
                   if (bDone || Clock::now() > deadline)
                       loop.Exit();
               });
    timer.Start(iEveryMs);
    loop.Run();
    timer.Stop();
    return bDone;
}

// Watches the frames GTK draws of a widget.
class DrawWatch
{
public:
    explicit DrawWatch(GtkWidget* pWidget) : m_pWidget(pWidget)
    {
        if (m_pWidget != nullptr)
            m_ulHandler = g_signal_connect_after(m_pWidget, "draw", G_CALLBACK(&DrawWatch::OnDraw), this);
    }
    ~DrawWatch()
    {
        if (m_ulHandler != 0)
            g_signal_handler_disconnect(m_pWidget, m_ulHandler);
    }
    DrawWatch(const DrawWatch&) = delete;
    DrawWatch& operator=(const DrawWatch&) = delete;

    // The first frame drawn while m_fnWhen answers true, and its end.
    std::function<bool()> m_fnWhen;
    bool m_bDrawn = false;
    Clock::time_point m_drawn;
    int m_iFrames = 0;

private:
    static gboolean OnDraw(GtkWidget*, cairo_t*, gpointer pSelf)
    {
        DrawWatch& self = *static_cast<DrawWatch*>(pSelf);
        ++self.m_iFrames;
        if (!self.m_bDrawn && self.m_fnWhen && self.m_fnWhen())
        {
            self.m_bDrawn = true;
            self.m_drawn = Clock::now();
        }
        return FALSE;
    }

    GtkWidget* m_pWidget;
    gulong m_ulHandler = 0;
};

// Watches the frames in which row 0 of a tree view is on the screen with its
// text: after each frame the tree view drew, every cell of row 0 is read back
// from the window and must hold ink (pixels unlike the cell's background).
// A frame that draws the list but not the row does not count.
class RowDrawWatch
{
public:
    // A list not on the screen yet shows nothing old when it comes.
    explicit RowDrawWatch(GtkWidget* pTreeView)
        : m_bSeenEmpty(pTreeView != nullptr && !gtk_widget_get_mapped(pTreeView)), m_pTreeView(pTreeView)
    {
        if (m_pTreeView == nullptr)
            return;
        m_ulDraw = g_signal_connect_after(m_pTreeView, "draw", G_CALLBACK(&RowDrawWatch::OnDraw), this);
        m_pModel = gtk_tree_view_get_model(GTK_TREE_VIEW(m_pTreeView));
        if (m_pModel != nullptr)
            m_ulInserted = g_signal_connect_after(m_pModel, "row-inserted", G_CALLBACK(&RowDrawWatch::OnInserted), this);
    }
    ~RowDrawWatch()
    {
        if (m_ulDraw != 0)
            g_signal_handler_disconnect(m_pTreeView, m_ulDraw);
        if (m_ulInserted != 0)
            g_signal_handler_disconnect(m_pModel, m_ulInserted);
        if (m_ulPaint != 0)
            g_signal_handler_disconnect(m_pClock, m_ulPaint);
    }
    RowDrawWatch(const RowDrawWatch&) = delete;
    RowDrawWatch& operator=(const RowDrawWatch&) = delete;

    // Row 0 exists when m_fnWhen answers true. Rows are looked for only once
    // a frame showed the list empty (what its first row's place showed
    // before may still be on the screen).
    std::function<bool()> m_fnWhen;
    bool m_bSeenEmpty;
    // The first row the list was told of; the first frame with row 0 drawn,
    // and the first frame the list drew with row 0 in it, drawn or not.
    bool m_bInserted = false;
    Clock::time_point m_inserted;
    bool m_bDrawn = false;
    Clock::time_point m_drawn;
    bool m_bFramed = false;
    Clock::time_point m_framed;
    int m_iFrames = 0;
    // When set, the screen is saved at both instants: <prefix>-frame.png and
    // <prefix>-row0.png.
    std::string m_sShotPrefix;

private:
    static gboolean OnDraw(GtkWidget*, cairo_t*, gpointer pSelf)
    {
        RowDrawWatch& self = *static_cast<RowDrawWatch*>(pSelf);
        ++self.m_iFrames;
        self.m_bDrewThisFrame = true;
        if (self.m_ulPaint == 0 && (self.m_pClock = gtk_widget_get_frame_clock(self.m_pTreeView)) != nullptr)
            self.m_ulPaint =
                g_signal_connect_after(self.m_pClock, "after-paint", G_CALLBACK(&RowDrawWatch::OnAfterPaint), &self);
        return FALSE;
    }

    static void OnInserted(GtkTreeModel*, GtkTreePath*, GtkTreeIter*, gpointer pSelf)
    {
        RowDrawWatch& self = *static_cast<RowDrawWatch*>(pSelf);
        if (!self.m_bInserted)
        {
            self.m_bInserted = true;
            self.m_inserted = Clock::now();
        }
    }

    static void OnAfterPaint(GdkFrameClock*, gpointer pSelf)
    {
        RowDrawWatch& self = *static_cast<RowDrawWatch*>(pSelf);
        const bool bDrew = self.m_bDrewThisFrame;
        self.m_bDrewThisFrame = false;
        if (!bDrew || self.m_bDrawn || !self.m_fnWhen)
            return;
        if (!self.m_fnWhen())
        {
            self.m_bSeenEmpty = self.m_bSeenEmpty || !self.TopHasInk();
            return;
        }
        if (!self.m_bSeenEmpty)
            return;
        const auto now = Clock::now();
        if (!self.m_bFramed)
        {
            self.m_bFramed = true;
            self.m_framed = now;
            self.Shoot("-frame");
        }
        if (self.RowHasInk())
        {
            self.m_bDrawn = true;
            self.m_drawn = now;
            self.Shoot("-row0");
        }
    }

    // Every column's cell of row 0, as the window shows it now, holds ink.
    bool RowHasInk() const
    {
        GtkTreeView* pView = GTK_TREE_VIEW(m_pTreeView);
        GdkWindow* pBin = gtk_tree_view_get_bin_window(pView);
        if (pBin == nullptr)
            return false;
        const int iBinWidth = gdk_window_get_width(pBin);
        const int iBinHeight = gdk_window_get_height(pBin);
        GtkTreePath* pPath = gtk_tree_path_new_first();
        bool bInk = gtk_tree_view_get_n_columns(pView) > 0;
        for (guint u = 0; bInk && u < gtk_tree_view_get_n_columns(pView); ++u)
        {
            GdkRectangle cell;
            gtk_tree_view_get_cell_area(pView, pPath, gtk_tree_view_get_column(pView, static_cast<int>(u)), &cell);
            const int iX = std::max(cell.x, 0);
            const int iY = std::max(cell.y, 0);
            const int iWidth = std::min(cell.x + cell.width, iBinWidth) - iX;
            const int iHeight = std::min(cell.y + cell.height, iBinHeight) - iY;
            bInk = iWidth > 0 && iHeight > 0 && HasInk(pBin, iX, iY, iWidth, iHeight);
        }
        gtk_tree_path_free(pPath);
        return bInk;
    }

    // The top of the list, where its first row goes, holds ink.
    bool TopHasInk() const
    {
        GdkWindow* pBin = gtk_tree_view_get_bin_window(GTK_TREE_VIEW(m_pTreeView));
        return pBin == nullptr ||
               HasInk(pBin, 0, 0, gdk_window_get_width(pBin), std::min(gdk_window_get_height(pBin), kTopHeight));
    }

    // Enough pixels of the area differ clearly from its commonest colour.
    static bool HasInk(GdkWindow* pWindow, int iX, int iY, int iWidth, int iHeight)
    {
        GdkPixbuf* pPixels = gdk_pixbuf_get_from_window(pWindow, iX, iY, iWidth, iHeight);
        if (pPixels == nullptr)
            return false;
        const int iChannels = gdk_pixbuf_get_n_channels(pPixels);
        const int iStride = gdk_pixbuf_get_rowstride(pPixels);
        const guchar* pData = gdk_pixbuf_read_pixels(pPixels);
        const int iW = gdk_pixbuf_get_width(pPixels);
        const int iH = gdk_pixbuf_get_height(pPixels);
        auto colour = [&](int x, int y)
        {
            const guchar* p = pData + y * iStride + x * iChannels;
            return (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
        };
        std::map<uint32_t, int> mCount;
        for (int y = 0; y < iH; ++y)
            for (int x = 0; x < iW; ++x)
                ++mCount[colour(x, y)];
        uint32_t uBackground = 0;
        int iMost = 0;
        for (const auto& entry : mCount)
            if (entry.second > iMost)
                std::tie(uBackground, iMost) = entry;
        int iInk = 0;
        for (const auto& entry : mCount)
        {
            int iDiff = 0;
            for (int iShift = 0; iShift <= 16; iShift += 8)
                iDiff += std::abs(int((entry.first >> iShift) & 0xff) - int((uBackground >> iShift) & 0xff));
            if (iDiff > 120)
                iInk += entry.second;
        }
        g_object_unref(pPixels);
        return iInk >= 4;
    }

    void Shoot(const char* pszSuffix) const
    {
        if (m_sShotPrefix.empty())
            return;
        GdkWindow* pRoot = gdk_get_default_root_window();
        GdkPixbuf* pScreen =
            gdk_pixbuf_get_from_window(pRoot, 0, 0, gdk_window_get_width(pRoot), gdk_window_get_height(pRoot));
        if (pScreen == nullptr)
            return;
        gdk_pixbuf_save(pScreen, (m_sShotPrefix + pszSuffix + ".png").c_str(), "png", nullptr, nullptr);
        g_object_unref(pScreen);
    }

    static constexpr int kTopHeight = 24;
    GtkWidget* m_pTreeView;
    GdkFrameClock* m_pClock = nullptr;
    GtkTreeModel* m_pModel = nullptr;
    gulong m_ulDraw = 0;
    gulong m_ulInserted = 0;
    gulong m_ulPaint = 0;
    bool m_bDrewThisFrame = false;
};

// Whether the program still works in turns of its loop that send no event:
// a project being opened or its disk passed over, or the quick search's
// names being prepared.
bool WorksInTurns(AppController& controller)
{
    bool bOpening = false;
    bool bPassing = false;
    ProjectBinder::GetThis()->IsOpeningProjects(bOpening);
    ProjectBinder::GetThis()->IsPassingOverDisk(bPassing);
    return bOpening || bPassing || controller.m_pSearchController->isPreparing();
}

// The longest time the loop went without serving its 2 ms timer, from the
// start until for half a second no event but timers' came and the program
// did no work in turns: an event or timer that runs long counts until it
// ends. Answers the time to that idle.
double RunUntilIdle(const ActivityWatch& watch, AppController& controller, Clock::time_point start,
                    double& dLongestGap)
{
    auto busy = start;
    auto lastTick = start;
    dLongestGap = 0;
    RunUntil(
        [&]
        {
            const auto now = Clock::now();
            dLongestGap = std::max(dLongestGap, Seconds(now - lastTick));
            if (now - lastTick > std::chrono::milliseconds(100) || WorksInTurns(controller))
                busy = now;
            lastTick = now;
            return now - std::max(watch.m_last, busy) > std::chrono::milliseconds(500);
        },
        600);
    return Seconds(std::max(watch.m_last, busy) - start);
}

// fzf in its interactive mode inside a pseudo-terminal, started beforehand
// with the names on its input: a query goes to its --listen port and is
// timed until the terminal got the frame with the matching count and the
// best row, as the window is timed from the key to its rows drawn.
class WarmFzf
{
public:
    WarmFzf(const std::string& sNames, size_t nNames) : m_sNames(sNames), m_nNames(nNames) {}
    ~WarmFzf()
    {
        if (m_pid > 0)
        {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_iMaster >= 0)
            close(m_iMaster);
    }
    WarmFzf(const WarmFzf&) = delete;
    WarmFzf& operator=(const WarmFzf&) = delete;

    // Starts fzf on a terminal of 40 rows and waits until it shows every name.
    bool Start()
    {
        m_iPort = FreePort();
        const int iNames = open(m_sNames.c_str(), O_RDONLY | O_CLOEXEC);
        if (m_iPort <= 0 || iNames < 0)
            return false;
        const std::string sPort = std::to_string(m_iPort);
        std::vector<char*> vArgv = {const_cast<char*>("fzf"), const_cast<char*>("--listen"), const_cast<char*>(sPort.c_str()),
                                    nullptr};
        std::vector<std::string> vEnv = {"TERM=xterm-256color"};
        for (char** ppVar = environ; *ppVar != nullptr; ++ppVar)
            if (strncmp(*ppVar, "TERM=", 5) != 0)
                vEnv.push_back(*ppVar);
        std::vector<char*> vEnvp;
        for (std::string& sVar : vEnv)
            vEnvp.push_back(sVar.data());
        vEnvp.push_back(nullptr);
        winsize size{40, 120, 0, 0};
        m_pid = forkpty(&m_iMaster, nullptr, nullptr, &size);
        if (m_pid == 0)
        {
            dup2(iNames, 0);
            execvpe("fzf", vArgv.data(), vEnvp.data());
            _exit(127);
        }
        close(iNames);
        if (m_pid < 0)
            return false;
        fcntl(m_iMaster, F_SETFL, fcntl(m_iMaster, F_GETFL) | O_NONBLOCK);
        const bool bLoaded = ReadUntil(FrameShows(Count(m_nNames), std::string(), 0), 60);
        ReadUntil([] { return false; }, 0.3);
        return bLoaded;
    }

    // The query sent until the frame of its nMatches rows with sBest among
    // them was written; -1 when it did not come.
    double Query(const std::string& sQuery, size_t nMatches, const std::string& sBest)
    {
        const int iSocket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(m_iPort));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(iSocket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        {
            close(iSocket);
            return -1;
        }
        const std::string sBody = "change-query(" + sQuery + ")";
        const std::string sRequest =
            "POST / HTTP/1.1\r\nHost: localhost\r\nContent-Length: " + std::to_string(sBody.size()) + "\r\n\r\n" + sBody;
        const size_t nFrom = m_sOut.size();
        const auto start = Clock::now();
        const bool bSent = send(iSocket, sRequest.data(), sRequest.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(sRequest.size());
        const bool bShown = bSent && ReadUntil(FrameShows(Count(nMatches), sBest, nFrom), 10);
        const double dSeconds = Seconds(Clock::now() - start);
        close(iSocket);
        ReadUntil([] { return false; }, 0.3);
        return bShown ? dSeconds : -1;
    }

private:
    std::string Count(size_t nMatches) const { return std::to_string(nMatches) + "/" + std::to_string(m_nNames); }

    // The info line with sCount, then the end of that frame (the cursor shown
    // again), written after nFrom; sBest among the rows of that text once its
    // colours and moves are taken out.
    std::function<bool()> FrameShows(const std::string& sCount, const std::string& sBest, size_t nFrom)
    {
        return [this, sCount, sBest, nFrom]
        {
            const size_t nCount = m_sOut.find(sCount, nFrom);
            const size_t nEnd = nCount == std::string::npos ? nCount : m_sOut.find("\x1b[?25h", nCount);
            if (nEnd == std::string::npos)
                return false;
            if (sBest.empty())
                return true;
            std::string sText;
            for (size_t i = nFrom; i < nEnd; ++i)
            {
                if (m_sOut[i] != '\x1b')
                    sText += m_sOut[i];
                else
                    while (++i < nEnd && !isalpha(static_cast<unsigned char>(m_sOut[i])))
                        ;
            }
            return sText.find(sBest) != std::string::npos;
        };
    }

    bool ReadUntil(const std::function<bool()>& done, double dTimeout)
    {
        const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(dTimeout));
        char aBuffer[65536];
        while (!done())
        {
            if (Clock::now() > deadline)
                return false;
            pollfd wait{m_iMaster, POLLIN, 0};
            if (poll(&wait, 1, 5) <= 0)
                continue;
            ssize_t nRead = 0;
            while ((nRead = read(m_iMaster, aBuffer, sizeof aBuffer)) > 0)
                m_sOut.append(aBuffer, static_cast<size_t>(nRead));
            if (nRead == 0 || (nRead < 0 && errno != EAGAIN && errno != EINTR))
                return done();
        }
        return true;
    }

    static int FreePort()
    {
        const int iSocket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t nLength = sizeof address;
        int iPort = -1;
        if (bind(iSocket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            getsockname(iSocket, reinterpret_cast<sockaddr*>(&address), &nLength) == 0)
            iPort = ntohs(address.sin_port);
        close(iSocket);
        return iPort;
    }

    std::string m_sNames;
    size_t m_nNames;
    int m_iPort = -1;
    pid_t m_pid = -1;
    int m_iMaster = -1;
    std::string m_sOut;
};

double Median(std::vector<double> vValues)
{
    if (vValues.empty())
        return -1;
    std::sort(vValues.begin(), vValues.end());
    return std::count(vValues.begin(), vValues.end(), -1.0) > 0 ? -1 : vValues[vValues.size() / 2];
}

std::vector<std::string>* g_pNames = nullptr;
int AddName(const char* pszPath, const struct stat*, int iFlag, struct FTW* pFtw)
{
    if (iFlag == FTW_F)
        g_pNames->push_back(pszPath + pFtw->base);
    return 0;
}

// A measure, with the reference program's time beside it when there is one;
// the goal is a ratio to the reference when bRatioGoal, else in the unit.
// The load average is the machine's when the row was taken.
struct SRow
{
    std::string sWhat;
    double dValue;
    const char* pszUnit;
    double dReference;
    const char* pszReference;
    double dGoal;
    bool bRatioGoal;
    double dLoad = LoadAverage();
};

void Print(const std::vector<SRow>& vRows)
{
    printf("\n%-46s %12s %28s %7s %10s %7s %5s\n", "measure", "window", "beside it", "ratio", "goal", "", "load");
    for (const SRow& row : vRows)
    {
        char aReference[64] = "";
        char aRatio[32] = "";
        if (row.pszReference != nullptr)
        {
            snprintf(aReference, sizeof aReference, "%.3f %s %s", row.dReference, row.pszUnit, row.pszReference);
            snprintf(aRatio, sizeof aRatio, "%.2f", row.dValue / row.dReference);
        }
        const double dLimit = row.bRatioGoal ? row.dGoal * row.dReference : row.dGoal;
        printf("%-46s %9.3f %-2s %28s %7s %7.4g %-2s %-7s %5.1f\n", row.sWhat.c_str(), row.dValue, row.pszUnit,
               aReference, aRatio, row.dGoal, row.bRatioGoal ? "x" : row.pszUnit,
               row.dValue >= 0 && row.dValue <= dLimit ? "met" : "MISSED", row.dLoad);
    }
    fflush(stdout);
}

class LargeSite
{
public:
    LargeSite()
        : m_iFiles(EnvInt("LW_LARGE_SITE_FILES", 100000)), m_iKb(EnvInt("LW_LARGE_SITE_KB", 25)),
          m_sRoot(LW_LARGE_SITE_DIR), m_sSite(m_sRoot + "/Site/")
    {
        char aPattern[] = "/tmp/lwbench-large-XXXXXX";
        m_sHome = mkdtemp(aPattern);
        setenv("HOME", m_sHome.c_str(), 1);
        setenv("XDG_DATA_HOME", (m_sHome + "/data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (m_sHome + "/config").c_str(), 1);
        setenv("LOOMWRIGHT_RESOURCES", LW_BENCH_RESOURCES, 1);
    }
    ~LargeSite() { RemoveTree(m_sHome); }

    bool Generate()
    {
        printf("site: %d files of about %d KB in %s\n", m_iFiles, m_iKb, m_sSite.c_str());
        fflush(stdout);
        if (TimeProgram({"python3", LW_LARGE_SITE_SCRIPT, m_sRoot, "--files", std::to_string(m_iFiles), "--size-kb",
                         std::to_string(m_iKb), "--hits", std::to_string(kHits)})
                .dWall < 0)
            return false;
        std::vector<std::string> vNames;
        g_pNames = &vNames;
        nftw((m_sSite + "site").c_str(), AddName, 32, FTW_PHYS);
        std::ofstream names(m_sHome + "/names.txt");
        for (const std::string& sName : vNames)
            names << sName << '\n';
        return static_cast<int>(vNames.size()) == m_iFiles;
    }

    void Run(std::vector<SRow>& vRows)
    {
        const std::string sTree = m_sSite + "site";
        const bool bNewProjectOnly = getenv("LW_NEW_PROJECT_ONLY") != nullptr;
        const bool bOpenOnly = getenv("LW_OPEN_ONLY") != nullptr || bNewProjectOnly;
        const bool bFindOnly = getenv("LW_FIND_ONLY") != nullptr;
        if (!bOpenOnly)
            TimeProgram({"rg", "-j1", "-F", "-c", kWord, sTree}); // warms the page cache
        const bool bQuick = !bOpenOnly && !bFindOnly;
        const STimes fzf =
            bQuick ? TimeProgram({"fzf", "--filter", kQuickKey}, m_sHome + "/names.txt", m_sHome + "/fzf.out") : STimes();
        const double dWarmFzf = bQuick ? TimeWarmFzf(fzf) : -1;

        wxAppConsole* pApp = wxAppConsole::GetInstance();
        auto pDelegate = std::make_unique<BenchDelegate>();
        wxAppConsole::SetInstance(pApp);
        MasterBinder::GetInstance()->InitPreInterface();
        auto* pController = new AppController();
        pDelegate->buildMainWindow(pController);
        InterfaceBinder::GetThis()->OnInterfaceActivate(pDelegate->interfaceId());
        pController->m_pMainWindow->Show();
        RunEventsFor(1);
        ActivityWatch watch;

        const double dRssBefore = OwnResidentMegabytes();
        const double dCpuBeforeOpen = CpuSeconds();
        const auto openStart = Clock::now();
        pDelegate->application(m_sSite + "Site.lwproj");
        double dOpenGap = 0;
        const double dOpen = RunUntilIdle(watch, *pController, openStart, dOpenGap);
        std::vector<SFileInfo> vFiles;
        ProjectBinder::GetThis()->GetAllEditableFileNames(vFiles);
        printf("opened: %zu files listed\n", vFiles.size());
        vRows.push_back({"open until idle", dOpen, "s", 0, nullptr, 1.5, false});
        vRows.push_back({"  longest the window did not answer", dOpenGap, "s", 0, nullptr, 0.1, false});
        vRows.push_back({"resident memory after open", OwnResidentMegabytes(), "MB", 0, nullptr, 600, false});
        printf("(resident before the open: %.0f MB; CPU used by the open: %.2f s; load %.1f)\n", dRssBefore,
               CpuSeconds() - dCpuBeforeOpen, LoadAverage());
        const auto finish = [&]
        {
            Print(vRows);
            pDelegate->applicationWillTerminate();
            pDelegate.reset();
            wxAppConsole::SetInstance(pApp);
        };
        if (bNewProjectOnly)
        {
            // As in the whole run, a search's first hit is shown beside the site.
            pController->showFindDlgWithText(std::string(kWord), 2);
            MeasureFind(*pController->m_pSearchReplaceDialog, kWord, true, vRows);
            RunEventsFor(1);
            MeasureNewProject(*pController, pDelegate->interfaceId(), watch, vRows);
        }
        if (bOpenOnly)
        {
            finish();
            return;
        }

        if (bQuick)
        {
            MeasureQuickSearch(*pController->m_pSearchController, dWarmFzf, vRows);
            RunEventsFor(1);
            const double dCpuStart = CpuSeconds();
            RunEventsFor(kIdleSeconds);
            vRows.push_back({"idle CPU, % of a core", (CpuSeconds() - dCpuStart) / kIdleSeconds * 100, "%", 0, nullptr, 1, false});
        }

        pController->showFindDlgWithText(std::string(kWord), 2);
        for (const char* pszWord : {kWord, kCommonWord, kLettersWord})
        {
            for (const bool bMatchCase : {true, false})
                MeasureFind(*pController->m_pSearchReplaceDialog, pszWord, bMatchCase, vRows);
        }
        vRows.push_back({"resident memory after the searches", OwnResidentMegabytes(), "MB", 0, nullptr, 1000, false});
        if (bFindOnly)
        {
            finish();
            return;
        }

        // The files-by-type tree gets its rows when first shown.
        ProjectController& panel = *pController->m_pProjectController;
        const double dCpuBeforeTypes = CpuSeconds();
        const auto typesStart = Clock::now();
        panel.showOrderedFilesByTypeTree();
        panel.m_pFileTypeOutlineView->Update();
        printf("(files by type first shown: %.3f s, CPU %.2f s, resident then %.0f MB)\n",
               Seconds(Clock::now() - typesStart), CpuSeconds() - dCpuBeforeTypes, OwnResidentMegabytes());
        panel.showProjectTree();
        RunEventsFor(1);

        MeasureNewProject(*pController, pDelegate->interfaceId(), watch, vRows);
        finish();
    }

    // fzf's median of three queries, started beforehand with the same names
    // and measured alone, before the window exists.
    double TimeWarmFzf(const STimes& cold)
    {
        std::ifstream filtered(m_sHome + "/fzf.out");
        std::string sBest;
        std::getline(filtered, sBest);
        const size_t nMatches = CountLines(m_sHome + "/fzf.out");
        WarmFzf peer(m_sHome + "/names.txt", static_cast<size_t>(m_iFiles));
        std::vector<double> vTimes;
        if (peer.Start())
            for (int i = 0; i < 3; ++i)
            {
                vTimes.push_back(peer.Query(kQuickKey, nMatches, sBest));
                peer.Query("", static_cast<size_t>(m_iFiles), std::string());
            }
        else
            vTimes.push_back(-1);
        printf("fzf: %zu names match \"%s\"; fzf --filter, a cold process that reads, scores, sorts and prints them: "
               "%.3f s; fzf started beforehand in a pseudo-terminal with the names on its input, from the query sent "
               "to its --listen port to the frame with its rows written to the terminal:",
               nMatches, kQuickKey, cold.dWall);
        for (const double dTime : vTimes)
            printf(" %.3f", dTime);
        printf(" s (load %.1f)\n", LoadAverage());
        return Median(vTimes);
    }

    // The first keystroke until the list's rows were drawn, the median of
    // three, the list emptied between them.
    void MeasureQuickSearch(SearchController& quick, double dWarmFzf, std::vector<SRow>& vRows)
    {
        std::vector<double> vTimes;
        for (int i = 0; i < 3; ++i)
        {
            DrawWatch drawn(quick.tableView() != nullptr ? quick.tableView()->GetHandle() : nullptr);
            drawn.m_fnWhen = [&] { return quick.numberOfRowsInTableView() > 0; };
            const auto quickStart = Clock::now();
            quick.filterAndShowFilenames(kQuickKey);
            RunUntil([&] { return drawn.m_bDrawn; }, 10);
            vTimes.push_back(drawn.m_bDrawn ? Seconds(drawn.m_drawn - quickStart) : -1);
            if (i == 0)
                printf("quick search: %d rows, fzf %zu\n", quick.numberOfRowsInTableView(), CountLines(m_sHome + "/fzf.out"));
            quick.filterAndShowFilenames("");
            RunEventsFor(0.3);
        }
        printf("quick search, first key to the rows drawn: %.3f %.3f %.3f s\n", vTimes[0], vTimes[1], vTimes[2]);
        vRows.push_back({"quick search, first key to the rows drawn", Median(vTimes), "s", dWarmFzf, "fzf warm", 0.03, false});
    }

    // Runs the loop until the program used under 5 % of a core for a quarter
    // of a second (at most 60 s), and answers how long that took: the first
    // hit the last query showed has the related pages of a style sheet or
    // script looked for, which is no part of the next search.
    static double WaitUntilQuiet()
    {
        const auto start = Clock::now();
        double dBefore = CpuSeconds();
        while (Seconds(Clock::now() - start) < 60)
        {
            RunEventsFor(0.25);
            const double dNow = CpuSeconds();
            if (dNow - dBefore < 0.0125)
                break;
            dBefore = dNow;
        }
        return Seconds(Clock::now() - start);
    }

    // One query of the table, the program at rest: rg first, then the
    // window, on the same tree.
    void MeasureFind(SearchReplaceDialog& find, const char* pszWord, bool bMatchCase, std::vector<SRow>& vRows)
    {
        PSearchResultTableView* pTable = find.resultController()->tableView();
        RowDrawWatch drawn(pTable != nullptr ? pTable->GtkGetTreeView() : nullptr);
        drawn.m_fnWhen = [&] { return find.resultController()->getSearchResults() > 0; };
        if (const char* pszShots = getenv("LW_FIND_SHOTS"))
            drawn.m_sShotPrefix = std::string(pszShots) + "/" + pszWord + (bMatchCase ? "-case" : "-caseless");
        // The last query's rows go first, so that what shows in the first
        // row's place is known to be this query's; then the program comes to
        // rest, so that no frame drawn just before holds back the next.
        if (!drawn.m_bSeenEmpty)
            find.resultController()->clearSearchResultsList();
        if (!RunUntil([&] { return drawn.m_bSeenEmpty; }, 5))
            printf("the list was not seen empty before the search: its first row drawn is not known\n");
        const double dQuietAfter = WaitUntilQuiet();
        std::vector<std::string> vRg = {"rg", "-j1", "-F", "-n"};
        if (!bMatchCase)
            vRg.push_back("-i");
        vRg.push_back(pszWord);
        vRg.push_back(m_sSite + "site");
        const std::string sRgOut = m_sHome + "/rg.out";
        const STimes rg = TimeProgram(vRg, std::string(), sRgOut);

        find.setTextToFind(pszWord);
        find.setMatchCase(bMatchCase);
        const double dCpuStart = CpuSeconds();
        const double dMainCpuStart = ThreadCpuSeconds();
        const auto findStart = Clock::now();
        drawn.m_bInserted = false;
        find.findClick();
        Clock::time_point ended;
        bool bEnded = false;
        // Once the search has ended, its first row is waited for 5 s more at
        // most.
        RunUntil(
            [&]
            {
                if (!bEnded && !find.findRunning())
                {
                    bEnded = true;
                    ended = Clock::now();
                }
                return bEnded && (drawn.m_bDrawn || Seconds(Clock::now() - ended) > 5);
            },
            600, 20);
        const double dAll = Seconds((bEnded ? ended : Clock::now()) - findStart);
        const double dCpu = CpuSeconds() - dCpuStart;
        const double dMainCpu = ThreadCpuSeconds() - dMainCpuStart;
        const double dFirst = drawn.m_bDrawn ? Seconds(drawn.m_drawn - findStart) : -1;
        const double dFramed = drawn.m_bFramed ? Seconds(drawn.m_framed - findStart) : -1;
        const double dFirstRow = drawn.m_bInserted ? Seconds(drawn.m_inserted - findStart) : -1;
        printf("find \"%s\", match case %s: %s; rg printed %zu lines; first row given to the list %.3f s; first frame of the list "
               "with a row %.3f s, row 0 seen on the screen %.3f s; CPU of the main thread %.3f s; "
               "the list drew %d frames; started when the program had been at rest for a quarter of a second, %.1f s after the last query\n",
               pszWord, bMatchCase ? "on" : "off", find.notFoundLabel()->GetLabelText().utf8_string().c_str(), CountLines(sRgOut),
               dFirstRow, dFramed, dFirst, dMainCpu, drawn.m_iFrames, dQuietAfter);
        const std::string sQuery = std::string("find \"") + pszWord + "\"" + (bMatchCase ? ", match case" : ", caseless");
        vRows.push_back({sQuery + ", last result", dAll, "s", rg.dWall, bMatchCase ? "rg -j1" : "rg -j1 -i", 1.0, true});
        vRows.push_back({"  CPU time", dCpu, "s", rg.dCpu, bMatchCase ? "rg -j1" : "rg -j1 -i", 1.5, true});
        vRows.push_back({"  first result drawn", dFirst, "s", 0, nullptr, 0.1, false});
    }

    // A new project from the first template the dialog offers, in the window
    // that holds the large site, until idle.
    void MeasureNewProject(AppController& controller, int iInterfaceId, const ActivityWatch& watch,
                           std::vector<SRow>& vRows)
    {
        ProjectBinder& binder = *ProjectBinder::GetThis();
        const std::string sSites = m_sHome + "/Sites";
        mkdir(sSites.c_str(), 0700);
        binder.OnNewProjectFromTemplate(iInterfaceId);
        RunEventsFor(0.5);
        wxListBox* pTemplates =
            controller.m_pNewProjectDialog != nullptr ? controller.m_pNewProjectDialog->templateList() : nullptr;
        if (pTemplates == nullptr || pTemplates->GetCount() == 0)
        {
            vRows.push_back({"new project from a template: no template", -1, "s", 0, nullptr, 0.1, false});
            return;
        }
        const std::string sTemplate = pTemplates->GetString(0).utf8_string();
        const double dCpuStart = ThreadCpuSeconds();
        const auto start = Clock::now();
        const bool bMade = binder.OnNewProjectFromTemplateDialogOK(sTemplate, "Bench Site", sSites);
        const double dCall = Seconds(Clock::now() - start);
        const double dCallCpu = ThreadCpuSeconds() - dCpuStart;
        double dGap = 0;
        const double dIdle = RunUntilIdle(watch, controller, start, dGap);
        const double dIdleCpu = ThreadCpuSeconds() - dCpuStart;
        printf("new project from \"%s\": %s, idle after %.3f s; the answer to OK took %.3f s, %.3f s of CPU; "
               "%.3f s of the loop's CPU until idle and its half second (with the benchmark's 2 ms ticks)\n",
               sTemplate.c_str(), bMade ? "made" : "NOT made", dIdle, dCall, dCallCpu, dIdleCpu);
        vRows.push_back({"new project from a template, longest gap", bMade ? dGap : -1, "s", 0, nullptr, 0.1, false});
    }

private:
    int m_iFiles;
    int m_iKb;
    std::string m_sRoot;
    std::string m_sSite;
    std::string m_sHome;
};

void BM_LargeSiteMainWindow(benchmark::State& state)
{
    LargeSite site;
    if (!site.Generate())
    {
        state.SkipWithError("the site could not be made (python3)");
        return;
    }
    std::vector<SRow> vRows;
    for (auto _ : state)
        site.Run(vRows);
    for (const SRow& row : vRows)
        state.counters[row.sWhat] = row.dValue;
}
BENCHMARK(BM_LargeSiteMainWindow)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
} // namespace
