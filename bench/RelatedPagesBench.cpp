// The program's own main window over the real core with the large site of
// the large-site benchmark (large-site/make-large-site.py under the build
// folder; LW_LARGE_SITE_FILES and LW_LARGE_SITE_KB make it smaller). The
// project is opened, the rare word searched in all files, and its hits shown
// one by one, as a user steps through them, until a style sheet or script is
// in the second editor. From that showing it measures:
// - the search for the pages that use it, to its end (the related pages
//   known): wall time, and the CPU time of the program's process meanwhile,
//   the figure to trust on a loaded machine;
// - the CPU of all the program's processes (this one and the web engine's)
//   from 10 to 20 s after, in % of one core;
// - the program's resident memory 10 s and 60 s after.
// Goals: the search's end 5 s; 1 % of a core; 400 MB, flat.
// A second site, of its own, has 25,000 small pages that all link one style
// sheet; shown in the second editor, the sheet's search must end without
// loading a page, and the window must keep answering: the CPU time its
// thread spends meanwhile, the sheet's showing in the editor included (the
// search's own share is about 50 ms: the turns that list the pages, and the
// pop-up, which lists the first 200). Goals: the search's end 5 s; 500 ms.
// Each site has a program of its own (LW_RELATED_SCENARIO 1 and 2): the work
// a closed project leaves to the toolkit would count in the other's figures.
#include "support/BenchMainWindow.h"
#include "support/BenchWxMain.h"

#include "AppController.h"
#include "EditorBinder.h"
#include "HiddenWebController.h"
#include "InterfaceBinder.h"
#include "MasterBinder.h"
#include "ProjectBinder.h"
#include "SearchReplaceDialog.h"
#include "SearchResultController.h"
#include "WebController.h"

#include <benchmark/benchmark.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <ftw.h>
#include <functional>
#include <memory>
#include <set>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{
using Clock = std::chrono::steady_clock;

const char* const kRareWord = "quillborough";

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

int SiteSetting(const char* pszName, int iDefault)
{
    const char* pszValue = getenv(pszName);
    return pszValue != nullptr && atoi(pszValue) > 0 ? atoi(pszValue) : iDefault;
}

// The fields of a stat line of /proc after the name, from the state on
// (field 3); empty when the process is gone.
std::vector<std::string> StatFields(const std::string& sStatPath)
{
    std::ifstream stat(sStatPath);
    std::string sLine;
    std::getline(stat, sLine);
    const size_t close = sLine.rfind(')');
    std::vector<std::string> vFields;
    std::istringstream fields(close == std::string::npos ? std::string() : sLine.substr(close + 1));
    for (std::string sField; fields >> sField;)
        vFields.push_back(sField);
    return vFields;
}

// The CPU seconds of a stat line (fields 14 and 15), children waited for not
// counted.
double CpuOf(const std::string& sStatPath)
{
    const std::vector<std::string> vFields = StatFields(sStatPath);
    if (vFields.size() < 13)
        return 0;
    return (atof(vFields[11].c_str()) + atof(vFields[12].c_str())) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double ProcessCpu(pid_t pid)
{
    return CpuOf("/proc/" + std::to_string(pid) + "/stat");
}

double ProgramCpu(const std::set<pid_t>& setProcesses)
{
    double dSeconds = 0;
    for (pid_t pid : setProcesses)
        dSeconds += ProcessCpu(pid);
    return dSeconds;
}

// Turns the program's event loop until done() holds, looked at every 5 ms,
// or the time is up.
bool LoopUntil(const std::function<bool()>& done, double dTimeout)
{
    const Clock::time_point start = Clock::now();
    bool bDone = done();
    if (bDone)
        return true;
    wxGUIEventLoop loop;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER,
               [&](wxTimerEvent&)
               {
                   bDone = done();
                   if (bDone || SecondsSince(start) > dTimeout)
                       loop.Exit();
               });
    timer.Start(5);
    loop.Run();
    return bDone;
}




struct SFigure
{
    const char* pszWhat;
    double dValue;
    const char* pszUnit;
    double dGoal;
};

// A fresh home, the program's main window over the real core, and a project
// opened in it; all gone at the end.
class ProgramWindow
{
public:
    ProgramWindow()
    {
        char aHome[] = "/tmp/lwbench-related-XXXXXX";
        m_sHome = mkdtemp(aHome);
        setenv("HOME", m_sHome.c_str(), 1);
        setenv("XDG_DATA_HOME", (m_sHome + "/data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (m_sHome + "/config").c_str(), 1);
        setenv("LOOMWRIGHT_RESOURCES", LW_BENCH_RESOURCES, 1);
        m_pApp = wxAppConsole::GetInstance();
        m_pDelegate = std::make_unique<BenchDelegate>();
        wxAppConsole::SetInstance(m_pApp);
        MasterBinder::GetInstance()->InitPreInterface();
        m_pController = new AppController();
        m_pDelegate->buildMainWindow(m_pController);
        InterfaceBinder::GetThis()->OnInterfaceActivate(Interface());
        m_pController->m_pMainWindow->Show();
        RunEventsFor(1);
    }
    ~ProgramWindow()
    {
        m_pDelegate->applicationWillTerminate();
        m_pDelegate.reset();
        wxAppConsole::SetInstance(m_pApp);
        RemoveTree(m_sHome);
    }

    const std::string& Home() const { return m_sHome; }
    int Interface() const { return m_pDelegate->interfaceId(); }
    AppController& Controller() const { return *m_pController; }
    bool Searching() const { return m_pController->m_pHiddenWebController->searchingRelatedPages(); }

    // Opens the project; once its files are listed, waits until the work
    // that follows an open is done: a second in which the process used under
    // 2 % of a core.
    void Open(const std::string& sProject, int iFiles)
    {
        m_pDelegate->application(sProject);
        LoopUntil(
            [&]
            {
                std::vector<SFileInfo> vFiles;
                ProjectBinder::GetThis()->GetAllEditableFileNames(vFiles);
                return static_cast<int>(vFiles.size()) >= iFiles;
            },
            600);
        for (int iSecond = 0; iSecond < 120; ++iSecond)
        {
            const double dBefore = ProcessCpu(getpid());
            RunEventsFor(1);
            if (ProcessCpu(getpid()) - dBefore < 0.02)
                break;
        }
    }

private:
    std::string m_sHome;
    wxAppConsole* m_pApp = nullptr;
    std::unique_ptr<BenchDelegate> m_pDelegate;
    AppController* m_pController = nullptr;
};

void Report(benchmark::State& state, const std::vector<SFigure>& vFigures)
{
    printf("\n%-44s %12s %10s\n", "measure", "window", "goal");
    for (const SFigure& figure : vFigures)
    {
        printf("%-44s %9.3f %-2s %7.4g %-2s %s\n", figure.pszWhat, figure.dValue, figure.pszUnit, figure.dGoal, figure.pszUnit,
               figure.dValue <= figure.dGoal ? "met" : "MISSED");
        state.counters[figure.pszWhat] = figure.dValue;
    }
    fflush(stdout);
}

#if LW_RELATED_SCENARIO == 1
bool MakeSite(const std::string& sRoot, int iFiles, int iKb)
{
    const std::vector<std::string> vArgs = {"python3",   LW_LARGE_SITE_SCRIPT, sRoot,    "--files", std::to_string(iFiles),
                                            "--size-kb", std::to_string(iKb),  "--hits", "50"};
    std::vector<char*> vArgv;
    for (const std::string& sArg : vArgs)
        vArgv.push_back(const_cast<char*>(sArg.c_str()));
    vArgv.push_back(nullptr);
    pid_t pid = 0;
    int iStatus = 0;
    return posix_spawnp(&pid, vArgv[0], nullptr, nullptr, vArgv.data(), environ) == 0 && waitpid(pid, &iStatus, 0) == pid &&
           WIFEXITED(iStatus) && WEXITSTATUS(iStatus) == 0;
}

// The file of the window's second editor, or "".
std::string SecondEditorFile(int iInterface)
{
    int iFileID = -1;
    std::string sPath;
    if (EditorBinder::GetThis()->GetEditor2FileID(iInterface, iFileID) && iFileID != -1)
        ProjectBinder::GetThis()->GetFileName(iFileID, sPath);
    return sPath;
}

bool IsScriptOrStyle(const std::string& sPath)
{
    const size_t dot = sPath.rfind('.');
    const std::string sExtension = dot == std::string::npos ? std::string() : sPath.substr(dot);
    return sExtension == ".css" || sExtension == ".js";
}

pid_t ParentOf(pid_t pid)
{
    const std::vector<std::string> vFields = StatFields("/proc/" + std::to_string(pid) + "/stat");
    return vFields.size() < 2 ? -1 : static_cast<pid_t>(atoi(vFields[1].c_str()));
}

// This process and all its descendants: the web engine's processes.
std::set<pid_t> ProgramProcesses()
{
    std::vector<std::pair<pid_t, pid_t>> vAll;
    if (DIR* pDir = opendir("/proc"))
    {
        while (dirent* pEntry = readdir(pDir))
        {
            const pid_t pid = static_cast<pid_t>(atoi(pEntry->d_name));
            if (pid > 0)
                vAll.emplace_back(pid, ParentOf(pid));
        }
        closedir(pDir);
    }
    std::set<pid_t> setOurs{getpid()};
    for (size_t uBefore = 0; uBefore != setOurs.size();)
    {
        uBefore = setOurs.size();
        for (const auto& entry : vAll)
        {
            if (setOurs.count(entry.second) != 0)
                setOurs.insert(entry.first);
        }
    }
    return setOurs;
}

void BM_RelatedPagesOfAShownScript(benchmark::State& state)
{
    const int iFiles = SiteSetting("LW_LARGE_SITE_FILES", 100000);
    const int iKb = SiteSetting("LW_LARGE_SITE_KB", 25);
    const std::string sRoot = LW_LARGE_SITE_DIR;
    if (!MakeSite(sRoot, iFiles, iKb))
    {
        state.SkipWithError("the site could not be made (python3)");
        return;
    }
    std::vector<SFigure> vFigures;
    for (auto _ : state)
    {
        ProgramWindow window;
        window.Open(sRoot + "/Site/Site.lwproj", iFiles);
        AppController& controller = window.Controller();
        controller.showFindDlgWithText(std::string(kRareWord), 2);
        SearchReplaceDialog& find = *controller.m_pSearchReplaceDialog;
        find.findClick();
        LoopUntil([&] { return !find.findRunning(); }, 600);
        SearchResultController& results = *find.resultController();
        std::string sShown;
        for (int iStep = 0; iStep < results.getSearchResults() && !IsScriptOrStyle(sShown); ++iStep)
        {
            results.showNextSearchResult();
            sShown = SecondEditorFile(window.Interface());
        }
        if (!IsScriptOrStyle(sShown))
        {
            state.SkipWithError("no hit in a style sheet or script");
            break;
        }
        const Clock::time_point shown = Clock::now();
        const double dCpuAtShow = ProgramCpu({getpid()});
        LoopUntil([&] { return !window.Searching(); }, 1200);
        const double dScanEnd = SecondsSince(shown);
        const double dScanCpu = ProgramCpu({getpid()}) - dCpuAtShow;
        RunEventsFor(std::max(0.0, 10 - SecondsSince(shown)));
        const double dRss10 = OwnResidentMegabytes();
        const std::set<pid_t> setProcesses = ProgramProcesses();
        const double dCpuBefore = ProgramCpu(setProcesses);
        RunEventsFor(10);
        const double dIdle = (ProgramCpu(setProcesses) - dCpuBefore) / 10 * 100;
        RunEventsFor(std::max(0.0, 60 - SecondsSince(shown)));
        const double dRss60 = OwnResidentMegabytes();
        double dLoad = -1;
        getloadavg(&dLoad, 1);
        printf("shown: %s; %zu processes; load %.1f\n", sShown.c_str(), setProcesses.size(), dLoad);
        vFigures = {{"related pages known after the showing", dScanEnd, "s", 5},
                    {"  CPU time of the process until then", dScanCpu, "s", 5},
                    {"CPU of all processes, 10 to 20 s after", dIdle, "%", 1},
                    {"resident memory 10 s after", dRss10, "MB", 400},
                    {"resident memory 60 s after", dRss60, "MB", 400}};
    }
    Report(state, vFigures);
}
BENCHMARK(BM_RelatedPagesOfAShownScript)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
#else
double ThreadCpu(pid_t tid)
{
    return CpuOf("/proc/self/task/" + std::to_string(tid) + "/stat");
}

// Writes the site whose pages all link the sheet: its project file's path.
std::string WriteLinkedSite(const std::string& sRoot, int iPages)
{
    const std::string sSite = sRoot + "/linked/";
    mkdir(sSite.c_str(), 0700);
    mkdir((sSite + "site").c_str(), 0700);
    std::ofstream(sSite + "site/style.css") << "p { color: green; }\n.note { margin: 0; }\n";
    for (int i = 0; i < iPages; ++i)
    {
        const std::string sFolder = sSite + "site/f" + std::to_string(i / 100) + "/";
        if (i % 100 == 0)
            mkdir(sFolder.c_str(), 0700);
        std::ofstream(sFolder + "p" + std::to_string(i) + ".html")
            << "<html><head><link rel=\"stylesheet\" href=\"../style.css\"></head><body>\n<p class=\"note\">page " << i
            << "</p>\n</body></html>\n";
    }
    std::ofstream(sSite + "Linked.lwproj")
        << "<?xml version=\"1.0\" ?>\n<LoomwrightProject>\n    <ProjectInformation>\n"
           "        <ProjectName>Linked</ProjectName>\n        <ProjectVersion>2.0</ProjectVersion>\n"
           "        <ServerInfo ServerID=\"-1\"></ServerInfo>\n        <VantryURL></VantryURL>\n"
           "    </ProjectInformation>\n    <ProjectTreeFirstLevel>\n"
           "        <Node Type=\"1\" LinkName=\"\">./site/</Node>\n"
           "    </ProjectTreeFirstLevel>\n    <ShowedFiles />\n</LoomwrightProject>\n";
    return sSite + "Linked.lwproj";
}

void BM_RelatedPagesOfASheetEveryPageLinks(benchmark::State& state)
{
    const int iPages = SiteSetting("LW_LINKED_PAGES", 25000);
    std::vector<SFigure> vFigures;
    for (auto _ : state)
    {
        ProgramWindow window;
        const std::string sProject = WriteLinkedSite(window.Home(), iPages);
        window.Open(sProject, iPages + 1);
        int iSheet = -1;
        ProjectBinder::GetThis()->GetFileID(window.Home() + "/linked/site/style.css", iSheet);
        const Clock::time_point shown = Clock::now();
        const double dCpuAtShow = ProgramCpu({getpid()});
        ProjectBinder::GetThis()->OnShowFile(window.Interface(), iSheet, true, true);
        // The window's own thread: its CPU time, and the longest gap between
        // turns of a 5 ms timer, which on a loaded machine also counts the
        // time the thread waited for a processor.
        const double dWindowCpuAtShow = ThreadCpu(getpid());
        Clock::time_point lastTurn = Clock::now();
        double dLongest = 0;
        LoopUntil(
            [&]
            {
                dLongest = std::max(dLongest, SecondsSince(lastTurn));
                lastTurn = Clock::now();
                return !window.Searching();
            },
            600);
        const double dScanEnd = SecondsSince(shown);
        const double dScanCpu = ProgramCpu({getpid()}) - dCpuAtShow;
        const double dWindowCpu = ThreadCpu(getpid()) - dWindowCpuAtShow;
        double dLoad = -1;
        getloadavg(&dLoad, 1);
        printf("every page links the sheet: %zu entries listed; the window's longest hold %.0f ms; load %.1f\n",
               window.Controller().m_pWebController->relatedFilesDisplay().size(), dLongest * 1000, dLoad);
        vFigures = {{"every page links it: related pages known", dScanEnd, "s", 5},
                    {"  CPU time of the process until then", dScanCpu, "s", 5},
                    {"  CPU time of the window's thread", dWindowCpu * 1000, "ms", 500}};
    }
    Report(state, vFigures);
}
BENCHMARK(BM_RelatedPagesOfASheetEveryPageLinks)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
#endif
} // namespace
