// The program's own main window over the real core, with a large site made by
// large-site/make-large-site.py under the build folder: LW_LARGE_SITE_FILES
// files (default 100,000) of about LW_LARGE_SITE_KB each (default 25: 2.5 GB;
// smaller values make a tree that fits a smaller disk), a rare word in 50 of
// them, one project whose only node is the site's folder. One run, warm file
// cache, measures in this order:
// - opening the project until the window is idle, and the resident memory then;
// - the quick search's first keystroke, the list redrawn, beside `fzf --filter`
//   over the same names;
// - the CPU the idle program uses over 10 s;
// - find in all files to the last result and the first result shown, match
//   case on beside `rg -j1 -F` and off beside `rg -j1 -F -i`;
// - the resident memory after the searches;
// - the first showing of the files-by-type tree, which makes its rows.
// With LW_OPEN_ONLY set, only the open is measured (and the programs beside
// it are not run).
// Goals: open 3 s and 600 MB; find 1.2 x rg; first result 150 ms; 1 GB after
// the search; idle 1 % of a core; first keystroke 60 ms.
#include "support/BenchWxMain.h"

#include "AppController.h"
#include "AppDelegate.h"
#include "FileSearchTableView.h"
#include "InterfaceBinder.h"
#include "MasterBinder.h"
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
#include <wx/stattext.h>
#include <wx/timer.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <ftw.h>
#include <functional>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{
using Clock = std::chrono::steady_clock;

const char* const kWord = "quillborough";
const char* const kQuickKey = "9";
const int kHits = 50;
const double kIdleSeconds = 10;

double Seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

int EnvInt(const char* pszName, int iDefault)
{
    const char* pszValue = getenv(pszName);
    return pszValue != nullptr && atoi(pszValue) > 0 ? atoi(pszValue) : iDefault;
}

// Runs a program, its output thrown away and its input from a file when one
// is named; answers its wall time in seconds, or -1 when it failed to run.
double TimeProgram(const std::vector<std::string>& vArgs, const std::string& sInput = std::string())
{
    std::vector<char*> vArgv;
    for (const std::string& sArg : vArgs)
        vArgv.push_back(const_cast<char*>(sArg.c_str()));
    vArgv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    if (!sInput.empty())
        posix_spawn_file_actions_addopen(&actions, 0, sInput.c_str(), O_RDONLY, 0);
    const auto start = Clock::now();
    pid_t pid = 0;
    const int iError = posix_spawnp(&pid, vArgv[0], &actions, nullptr, vArgv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int iStatus = 0;
    if (iError != 0 || waitpid(pid, &iStatus, 0) != pid || !WIFEXITED(iStatus) || WEXITSTATUS(iStatus) > 1)
        return -1;
    return Seconds(Clock::now() - start);
}

double ResidentMB()
{
    std::ifstream status("/proc/self/status");
    std::string sLine;
    while (std::getline(status, sLine))
        if (sLine.rfind("VmRSS:", 0) == 0)
            return atof(sLine.c_str() + 6) / 1024.0;
    return -1;
}

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double LoadAverage()
{
    double dLoad = -1;
    getloadavg(&dLoad, 1);
    return dLoad;
}

// The time of the last event that was not a timer's, a paint or an idle time.
class ActivityWatch : public wxEventFilter
{
public:
    ActivityWatch() { wxEvtHandler::AddFilter(this); }
    ~ActivityWatch() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        if (event.GetEventCategory() != wxEVT_CATEGORY_TIMER && type != wxEVT_IDLE && type != wxEVT_PAINT &&
            type != wxEVT_ERASE_BACKGROUND && type != wxEVT_UPDATE_UI)
            m_last = Clock::now();
        return Event_Skip;
    }
    Clock::time_point m_last = Clock::now();
};

// Runs the program's event loop until done answers true (looked at every
// 2 ms) or the time is up.
bool RunUntil(const std::function<bool()>& done, double dTimeout)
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
    timer.Start(2);
    loop.Run();
    timer.Stop();
    return bDone;
}

// Runs the event loop for a while with no timer of its own.
void RunFor(double dSeconds)
{
    wxGUIEventLoop loop;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { loop.Exit(); });
    timer.StartOnce(static_cast<int>(dSeconds * 1000));
    loop.Run();
}

class Delegate : public AppDelegate
{
public:
    using AppDelegate::buildMainWindow;
    void ExitMainLoop() override {}
};

int RemoveEntry(const char* pszPath, const struct stat*, int, struct FTW*)
{
    return remove(pszPath);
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
struct SRow
{
    const char* pszWhat;
    double dValue;
    const char* pszUnit;
    double dReference;
    const char* pszReference;
    double dGoal;
    bool bRatioGoal;
};

void Print(const std::vector<SRow>& vRows)
{
    printf("\n%-44s %12s %26s %7s %10s\n", "measure", "window", "beside it", "ratio", "goal");
    for (const SRow& row : vRows)
    {
        char aReference[64] = "";
        char aRatio[32] = "";
        if (row.pszReference != nullptr)
        {
            snprintf(aReference, sizeof aReference, "%.3f s %s", row.dReference, row.pszReference);
            snprintf(aRatio, sizeof aRatio, "%.2f", row.dValue / row.dReference);
        }
        const double dLimit = row.bRatioGoal ? row.dGoal * row.dReference : row.dGoal;
        printf("%-44s %9.3f %-2s %26s %7s %7.4g %-2s %s\n", row.pszWhat, row.dValue, row.pszUnit, aReference, aRatio,
               row.dGoal, row.bRatioGoal ? "x" : row.pszUnit, row.dValue <= dLimit ? "met" : "MISSED");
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
    ~LargeSite() { nftw(m_sHome.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS); }

    bool Generate()
    {
        printf("site: %d files of about %d KB in %s\n", m_iFiles, m_iKb, m_sSite.c_str());
        fflush(stdout);
        if (TimeProgram({"python3", LW_LARGE_SITE_SCRIPT, m_sRoot, "--files", std::to_string(m_iFiles), "--size-kb",
                         std::to_string(m_iKb), "--hits", std::to_string(kHits)}) < 0)
            return false;
        std::vector<std::string> vNames;
        g_pNames = &vNames;
        nftw((m_sSite + "site").c_str(), AddName, 32, FTW_PHYS);
        std::ofstream names(m_sRoot + "/names.txt");
        for (const std::string& sName : vNames)
            names << sName << '\n';
        return static_cast<int>(vNames.size()) == m_iFiles;
    }

    void Run(std::vector<SRow>& vRows)
    {
        const std::string sTree = m_sSite + "site";
        const bool bOpenOnly = getenv("LW_OPEN_ONLY") != nullptr;
        if (!bOpenOnly)
            TimeProgram({"rg", "-j1", "-F", "-c", kWord, sTree}); // warms the page cache
        const double dRg = bOpenOnly ? 1 : TimeProgram({"rg", "-j1", "-F", "-c", kWord, sTree});
        const double dRgCaseless = bOpenOnly ? 1 : TimeProgram({"rg", "-j1", "-F", "-i", "-c", kWord, sTree});
        const double dFzf = bOpenOnly ? 1 : TimeProgram({"fzf", "--filter", kQuickKey}, m_sRoot + "/names.txt");

        wxAppConsole* pApp = wxAppConsole::GetInstance();
        auto pDelegate = std::make_unique<Delegate>();
        wxAppConsole::SetInstance(pApp);
        MasterBinder::GetInstance()->InitPreInterface();
        auto* pController = new AppController();
        pDelegate->buildMainWindow(pController);
        InterfaceBinder::GetThis()->OnInterfaceActivate(pDelegate->interfaceId());
        pController->m_pMainWindow->Show();
        RunFor(1);
        ActivityWatch watch;

        // Open, until for half a second no event but timers' has come and the
        // loop has not been kept from its 2 ms timer: an event or timer that
        // runs long counts until it ends.
        const double dRssBefore = ResidentMB();
        const double dCpuBeforeOpen = CpuSeconds();
        const auto openStart = Clock::now();
        pDelegate->application(m_sSite + "Site.lwproj");
        auto busy = Clock::now();
        auto lastTick = busy;
        RunUntil(
            [&]
            {
                const auto now = Clock::now();
                if (now - lastTick > std::chrono::milliseconds(100))
                    busy = now;
                lastTick = now;
                return now - std::max(watch.m_last, busy) > std::chrono::milliseconds(500);
            },
            600);
        const double dOpen = Seconds(std::max(watch.m_last, busy) - openStart);
        std::vector<SFileInfo> vFiles;
        ProjectBinder::GetThis()->GetAllEditableFileNames(vFiles);
        printf("opened: %zu files listed\n", vFiles.size());
        vRows.push_back({"open until idle", dOpen, "s", 0, nullptr, 3, false});
        vRows.push_back({"resident memory after open", ResidentMB(), "MB", 0, nullptr, 600, false});
        printf("(resident before the open: %.0f MB; CPU used by the open: %.2f s; load %.1f)\n", dRssBefore,
               CpuSeconds() - dCpuBeforeOpen, LoadAverage());
        const auto finish = [&]
        {
            Print(vRows);
            pDelegate->applicationWillTerminate();
            pDelegate.reset();
            wxAppConsole::SetInstance(pApp);
        };
        if (bOpenOnly)
        {
            finish();
            return;
        }

        // The quick search's first keystroke, the rows drawn.
        SearchController& quick = *pController->m_pSearchController;
        const auto quickStart = Clock::now();
        quick.filterAndShowFilenames(kQuickKey);
        if (quick.tableView() != nullptr)
            quick.tableView()->Update();
        const double dQuick = Seconds(Clock::now() - quickStart);
        printf("quick search: %d rows\n", quick.numberOfRowsInTableView());
        quick.filterAndShowFilenames("");
        vRows.push_back({"quick search, first keystroke", dQuick, "s", dFzf, "fzf --filter", 0.06, false});
        RunFor(1);

        const double dCpuStart = CpuSeconds();
        RunFor(kIdleSeconds);
        vRows.push_back({"idle CPU, % of a core", (CpuSeconds() - dCpuStart) / kIdleSeconds * 100, "%", 0, nullptr, 1, false});

        pController->showFindDlgWithText(std::string(kWord), 2);
        SearchReplaceDialog& find = *pController->m_pSearchReplaceDialog;
        for (const bool bMatchCase : {true, false})
        {
            find.setMatchCase(bMatchCase);
            const auto findStart = Clock::now();
            find.findClick();
            RunUntil([&] { return find.resultController()->getSearchResults() > 0 || !find.findRunning(); }, 600);
            const double dFirst = Seconds(Clock::now() - findStart);
            RunUntil([&] { return !find.findRunning(); }, 600);
            const double dAll = Seconds(Clock::now() - findStart);
            printf("find, match case %s: %s\n", bMatchCase ? "on" : "off",
                   find.notFoundLabel()->GetLabelText().utf8_string().c_str());
            if (bMatchCase)
                vRows.push_back({"find in all files, match case, last result", dAll, "s", dRg, "rg -j1 -F", 1.2, true});
            else
                vRows.push_back(
                    {"find in all files, caseless, last result", dAll, "s", dRgCaseless, "rg -j1 -F -i", 1.2, true});
            vRows.push_back({"  first result shown", dFirst, "s", 0, nullptr, 0.15, false});
        }
        vRows.push_back({"resident memory after the searches", ResidentMB(), "MB", 0, nullptr, 1000, false});

        // The files-by-type tree gets its rows when first shown.
        ProjectController& panel = *pController->m_pProjectController;
        const double dCpuBeforeTypes = CpuSeconds();
        const auto typesStart = Clock::now();
        panel.showOrderedFilesByTypeTree();
        panel.m_pFileTypeOutlineView->Update();
        printf("(files by type first shown: %.3f s, CPU %.2f s, resident then %.0f MB)\n",
               Seconds(Clock::now() - typesStart), CpuSeconds() - dCpuBeforeTypes, ResidentMB());
        panel.showProjectTree();
        finish();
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
        state.counters[row.pszWhat] = row.dValue;
}
BENCHMARK(BM_LargeSiteMainWindow)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
} // namespace
