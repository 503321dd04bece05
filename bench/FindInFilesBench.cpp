// Find in all project files over a generated site of 20,000 files (500 MB),
// opened as one project through the real core, with the main thread running
// the event loop and answering the worker's hops. The first search (contents
// not yet loaded, page cache warm) is compared with `rg -j1 -F` over the same
// tree. Goals: at most 1.2 x the rg time; the first hit in the results rows
// within 100 ms of the start. The repeat search, match case off and whole
// word are reported beside them.
#include "support/BenchFolder.h"
#include "InterfaceBinder.h"
#include "MasterBinder.h"
#include "ProjectBinder.h"
#include "ProjectSearchSource.h"
#include "RecordingAppController.h"
#include "SearchResultRows.h"
#include "SearchWorkers.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/evtloop.h>
#include <wx/init.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

// Builds a tree of web-like files, opens it as a project in a core started without a window, and
// times searches in it against rg run as a child process. The first call of Core() writes the tree
// and starts everything; all four runs then share that one core and its sink. For each run rg is
// measured first, then Search starts a worker and runs an event loop, while BenchSink takes the
// batches, stamps the times and ends the loop. The counters are computed from the sink's own
// times, so a sink must be read before the next search overwrites it.
extern char** environ;

namespace
{
using Clock = std::chrono::steady_clock;

const int kFolders = 200;
const int kFiles = 20000;
// WriteTree puts it after spaces or at the start of a line and before a bracket, so it is also a
// whole word. The pool has its parts only as separate words, so match case off and whole word find
// the same places as the first search.
const char* const kNeedle = "loadWidgetState";

double Ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// Web-like lines of 10 to 200 bytes; about 2 % hold non-ASCII UTF-8. None
// holds the needle: its words appear only apart and in lower case.
class LinePool
{
public:
    // Draws from the caller's generator, so any change to the number or order of draws here also
    // changes every file written later.
    explicit LinePool(std::mt19937& random)
    {
        static const char* const kWords[] = {
            "<div", "class=\"item\">", "</div>", "<a", "href=\"/page.html\">", "</a>", "<span>", "</span>", "var",
            "function", "return", "load", "widget", "state", "const", "let", "color:", "#fff;", "margin:", "0",
            "auto;", "padding:", "4px;", "$value", "echo", "<?php", "?>", "if", "(x)", "{", "}", "=>", "null;",
            "document.getElementById('main')", "console.log(data);", "width:", "100%;", "font-family:", "sans-serif;",
            "<p>", "</p>", "<li>", "</li>", "render", "items", "map", "filter", "true", "false", "array('a',", "1);"};
        // The last literal of the third word is split because a hex escape takes in every hex
        // digit that follows, and the "e" would become part of it. The loop below picks with a
        // fixed 5, which must match the number of entries.
        static const char* const kAccented[] = {"caf\xc3\xa9", "na\xc3\xafve", "Gr\xc3\xbc\xc3\x9f" "e",
                                                "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e", "r\xc3\xa9sum\xc3\xa9"};
        const size_t nWords = sizeof(kWords) / sizeof(kWords[0]);
        m_vLines.resize(8192);
        for (std::string& sLine : m_vLines)
        {
            // 10 plus 0 to 190, so 10 to 200 bytes.
            const size_t uLength = 10 + random() % 191;
            const bool bAccented = random() % 50 == 0;
            // The indent is 0, 2, 4 or 6 spaces.
            sLine.assign(random() % 4 * 2, ' ');
            while (sLine.size() < uLength)
            {
                if (bAccented && random() % 4 == 0)
                    sLine += kAccented[random() % 5];
                else
                    sLine += kWords[random() % nWords];
                sLine += ' ';
            }
            // The cut can fall inside a multi-byte character. The loop after it drops trailing
            // continuation bytes and the last step drops their lead byte. A complete character at
            // the end goes too: C3 A9 loses A9, then C3, so a line can end up to three bytes
            // short.
            sLine.resize(uLength);
            // Never cut inside a character.
            while (!sLine.empty() && (static_cast<unsigned char>(sLine.back()) & 0xC0) == 0x80)
                sLine.pop_back();
            if (!sLine.empty() && static_cast<unsigned char>(sLine.back()) >= 0xC0)
                sLine.pop_back();
        }
    }
    // The reference points into the pool and is valid only while the pool lives.
    const std::string& Any(std::mt19937& random) const { return m_vLines[random() % m_vLines.size()]; }

private:
    std::vector<std::string> m_vLines;
};

// 20,000 files in 200 folders, 1 KB to 200 KB with a long tail, 500 MB in
// all, from a fixed seed; the needle in 1 file in 100, a few times each.
void WriteTree(const std::string& sRoot, size_t& uBytes, int& iNeedleFiles)
{
    static const char* const kExtensions[] = {".html", ".css", ".js", ".php"};
    std::mt19937 random(41);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const LinePool pool(random);
    uBytes = 0;
    iNeedleFiles = 0;
    mkdir(sRoot.c_str(), 0755);
    for (int iFile = 0; iFile < kFiles; ++iFile)
    {
        const std::string sFolder = sRoot + "d" + std::to_string(iFile % kFolders) + "/";
        // The first 200 file numbers are also the folder numbers, so each folder is made just
        // before its first file. A folder that could not be made shows up as a failed fopen below,
        // which aborts.
        if (iFile < kFolders)
            mkdir(sFolder.c_str(), 0755);
        // The exponent runs from 0 to 1, giving 1,024 to 204,800 bytes. The power 1.6 pushes the
        // draws towards small files: a draw of 0.5 becomes 0.33, and 1024 * 200^0.33 is about
        // 5,900 bytes.
        const size_t uSize = static_cast<size_t>(1024 * std::pow(200.0, std::pow(unit(random), 1.6)));
        const char* pszEnd = random() % 10 == 0 ? "\r\n" : "\n";
        const bool bNeedle = random() % 100 == 0;
        int iNeedles = bNeedle ? 2 + static_cast<int>(random() % 3) : 0;
        iNeedleFiles += bNeedle ? 1 : 0;
        std::string sText;
        sText.reserve(uSize + 256);
        while (sText.size() < uSize)
        {
            // While needles are left, about one line in 64 is one, which spreads them through
            // longer files.
            if (iNeedles > 0 && random() % 64 == 0)
            {
                sText += std::string("  ") + kNeedle + "(config);";
                --iNeedles;
            }
            else
                sText += pool.Any(random);
            sText += pszEnd;
        }
        // A 1 KB file has only some ten lines and often ends before its needles were placed. The
        // rest are appended here, so the file holds exactly the number drawn.
        for (; iNeedles > 0; --iNeedles)
            sText += std::string(kNeedle) + "();" + pszEnd;
        const std::string sPath = sFolder + "f" + std::to_string(iFile) + kExtensions[iFile % 4];
        FILE* pFile = std::fopen(sPath.c_str(), "wb");
        if (pFile == nullptr || std::fwrite(sText.data(), 1, sText.size(), pFile) != sText.size())
        {
            std::perror(sPath.c_str());
            std::abort();
        }
        std::fclose(pFile);
        // Counts what was written, which is a little over uSize because the last line is not cut.
        uBytes += sText.size();
    }
}

// The results list's side: rows go into the list's row model on the main
// thread; the first one's time is kept.
class BenchSink : public ISearchRunSink
{
public:
    // Must be called before the worker starts, since it resets what the callbacks fill. The clock
    // is read after the old rows are cleared, so clearing them is not part of the run.
    void Start(wxEventLoopBase* pLoop, const std::string& sFind, const SSearchOptions& options)
    {
        m_pLoop = pLoop;
        m_rows.setSearchResultsListParams(sFind, options.bMatchCase, options.bWholeWord, options.bStartsWith);
        m_rows.Clear();
        m_start = Clock::now();
        m_bFirstSeen = false;
        m_bEnded = false;
        m_iTotal = 0;
    }
    void updateTableUI(std::vector<SAddSearchResult>& vPending, int) override { Take(vPending); }
    void findEnded(std::vector<SAddSearchResult>& vPending, int iTotal) override
    {
        // The last batch goes into the rows before the end is stamped, so RunMs includes that
        // work.
        Take(vPending);
        m_iTotal = iTotal;
        m_bEnded = true;
        m_end = Clock::now();
        wxEventLoopBase* pLoop = m_pLoop;
        // Exit is queued, not called, so this callback returns before the loop ends. The lambda
        // holds a copy of the loop pointer, and the loop must live until it has run.
        wxAppConsole::GetInstance()->CallAfter([pLoop] { pLoop->Exit(); });
    }
    void findRestart() override {}
    void fileReplaced(int) override {}
    void replaceProgress(int) override {}
    void replaceEnded(int) override {}

    // Has a meaning only after a run that gave at least one row, because Start does not reset
    // m_firstHit.
    double FirstHitMs() const { return Ms(m_firstHit - m_start); }
    double RunMs() const { return Ms(m_end - m_start); }
    bool m_bEnded = false;
    int m_iTotal = 0;

private:
    void Take(std::vector<SAddSearchResult>& vPending)
    {
        for (const SAddSearchResult& hit : vPending)
            m_rows.Add(hit);
        // Stamped after the whole batch was added, so the first hit's time includes the rows that
        // came with it. An empty batch does not count.
        if (!m_bFirstSeen && m_rows.Count() > 0)
        {
            m_bFirstSeen = true;
            m_firstHit = Clock::now();
        }
    }

    wxEventLoopBase* m_pLoop = nullptr;
    SearchResultRows m_rows;
    Clock::time_point m_start;
    Clock::time_point m_firstHit;
    Clock::time_point m_end;
    bool m_bFirstSeen = false;
};

// The tree, and a started core with it open as one project.
class SiteCore
{
public:
    SiteCore() : m_folder("lwfindbench"), m_sRoot(m_folder.Path() + "site/")
    {
        const std::string& sHome = m_folder.Path();
        // Set before wxWidgets and the core start, so that paths they derive from these variables
        // lie in the benchmark's folder and not in the user's home.
        setenv("HOME", sHome.c_str(), 1);
        setenv("XDG_DATA_HOME", (sHome + ".local/share").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (sHome + ".config").c_str(), 1);
        WriteTree(m_sRoot, m_uBytes, m_iNeedleFiles);
        // wxEntryStart uses an application object that is already set, and wxEntryCleanup deletes
        // it.
        wxAppConsole::SetInstance(new wxAppConsole());
        int argc = 0;
        wxEntryStart(argc, static_cast<wxChar**>(nullptr));
        MasterBinder* pMaster = MasterBinder::GetInstance();
        m_bStarted = pMaster->InitPreInterface();
        // The recorder stands in for the window and has to be in place between the two init steps.
        pMaster->SetInterfacePointer(&m_recorder);
        pMaster->InitPostInterface();
        m_bStarted = m_bStarted && OpenProject();
        m_pToken = std::make_shared<SSearchWindowToken>();
        m_pToken->pSink = &m_sink;
    }

    ~SiteCore()
    {
        // The sink is detached first, so nothing reaches it through the token during shutdown. The
        // core goes before wxWidgets, and the members, the recorder among them, outlive both
        // because they are destroyed after this body.
        m_pToken->pSink = nullptr;
        MasterBinder::ReleaseInstance();
        wxEntryCleanup();
    }

    bool Started() const { return m_bStarted; }
    const std::string& Root() const { return m_sRoot; }
    size_t Bytes() const { return m_uBytes; }

    // The model forgets the texts it loaded, as after opening the project.
    void ForgetContents()
    {
        std::vector<SFileInfo> vFiles;
        // The same scope value as in Search, so the files forgotten are those that get searched.
        ProjectSearchSource::Instance().ListFiles(2, vFiles);
        for (const SFileInfo& file : vFiles)
            Manager().ClearFileContent(file.iFileID);
    }

    // One search over all project files until its final status.
    BenchSink& Search(const SSearchOptions& options)
    {
        std::unique_ptr<wxEventLoopBase> pLoop(wxAppConsole::GetInstance()->GetTraits()->CreateEventLoop());
        auto pRun = std::make_shared<SSearchRun>();
        pRun->sFind = kNeedle;
        pRun->options = options;
        pRun->iScope = 2;
        pRun->pToken = m_pToken;
        pRun->pSource = &ProjectSearchSource::Instance();
        m_sink.Start(pLoop.get(), pRun->sFind, options);
        SearchWorkers::StartFind(pRun);
        // Gives up this thread's reference, so that the run's lifetime does not depend on this
        // function.
        pRun.reset();
        // Returns once the Exit queued by findEnded has run.
        pLoop->Run();
        // The final status can arrive before the worker is gone. Waiting keeps it from overlapping
        // the next search, ForgetContents or an rg run. The wait is not in RunMs, but it is in the
        // iteration time the benchmark library reports.
        while (SearchWorkers::LiveCount() > 0)
            std::this_thread::yield();
        return m_sink;
    }

private:
    ProjectManager& Manager() { return *ProjectBinder::GetThis()->GetManager(); }

    bool OpenProject()
    {
        ProjectManager& manager = Manager();
        int iWindow = -1;
        int iProject = -1;
        int iFolder = -1;
        // Each step fills in an id the next one needs; && keeps the order and stops at the first
        // failure.
        return manager.AddInterfaceInfo(iWindow) && InterfaceBinder::GetThis()->OnInterfaceActivate(iWindow) &&
               manager.AddProjectInCore(iWindow, "Site", m_folder.Path() + "Site", false, iProject) &&
               manager.AddFolderInCoreRecursive(iWindow, iProject, iProject, ENT_Project, m_sRoot, "", ENT_Folder, false,
                                                true, iFolder);
    }

    // Declared before m_sRoot, whose initialiser reads its path.
    BenchFolder m_folder;
    std::string m_sRoot;
    size_t m_uBytes = 0;
    int m_iNeedleFiles = 0;
    RecordingAppController m_recorder;
    bool m_bStarted = false;
    BenchSink m_sink;
    std::shared_ptr<SSearchWindowToken> m_pToken;
};

SiteCore& Core()
{
    // Built on the first call, which the benchmark makes before its timed loop, so writing the
    // tree is not measured.
    static SiteCore core;
    return core;
}

// One rg run with its output discarded: its time, or a negative one when rg
// could not be started.
double RipgrepOnce(const std::vector<std::string>& vArgs)
{
    // Holds pointers into vArgs, which must stay unchanged until the process has been spawned. The
    // list has to end with a null pointer.
    std::vector<char*> vArgv;
    for (const std::string& sArg : vArgs)
        vArgv.push_back(const_cast<char*>(sArg.c_str()));
    vArgv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const Clock::time_point start = Clock::now();
    pid_t pid = -1;
    // Searches PATH and returns the error number itself instead of setting errno.
    const int iError = posix_spawnp(&pid, vArgv[0], &actions, nullptr, vArgv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (iError != 0)
        return -1;
    int iStatus = 0;
    // A signal can interrupt the wait, and the child must still be reaped before its time is
    // taken.
    while (waitpid(pid, &iStatus, 0) < 0 && errno == EINTR)
    {
    }
    const double dMs = Ms(Clock::now() - start);
    // Exit code 0: lines found.
    return WIFEXITED(iStatus) && WEXITSTATUS(iStatus) == 0 ? dMs : -1;
}

// The median of five runs after a warm-up, which also warms the page cache.
double RipgrepMs(const std::vector<std::string>& vFlags)
{
    std::vector<std::string> vArgs = {"rg", "-j1", "-F"};
    vArgs.insert(vArgs.end(), vFlags.begin(), vFlags.end());
    vArgs.push_back(kNeedle);
    vArgs.push_back(Core().Root());
    // Also tells whether rg runs at all, before five more runs are spent on it.
    if (RipgrepOnce(vArgs) < 0)
        return -1;
    std::vector<double> vTimes;
    for (int i = 0; i < 5; ++i)
        vTimes.push_back(RipgrepOnce(vArgs));
    std::sort(vTimes.begin(), vTimes.end());
    // The middle one of five sorted times: 88, 89, 90, 91 and 120 ms give 90, so one slow run does
    // not move it.
    return vTimes[2];
}

// The values 0 to 3 are the benchmark's arguments and the indices into kLabels, so the order must
// stay the same in both.
enum ERun
{
    kFirst,
    kRepeat,
    kCaseOff,
    kWholeWord
};

void BM_FindInAllProjectFiles(benchmark::State& state)
{
    const ERun eRun = static_cast<ERun>(state.range(0));
    if (!Core().Started())
    {
        state.SkipWithError("the core did not start or the project did not open");
        return;
    }
    SSearchOptions options;
    options.bMatchCase = eRun != kCaseOff;
    options.bWholeWord = eRun == kWholeWord;
    std::vector<std::string> vFlags;
    if (eRun == kCaseOff)
        vFlags.push_back("-i");
    if (eRun == kWholeWord)
        vFlags.push_back("-w");
    // Run before the window's search so that its passes over the tree have warmed the page cache
    // for the first search too.
    const double dRipgrep = RipgrepMs(vFlags);
    if (dRipgrep < 0)
    {
        state.SkipWithError("rg cannot be run: install the Debian package ripgrep (scripts/install-deps.sh --bench)");
        return;
    }
    // An untimed search loads the contents, and the loop below leaves them loaded. The other three
    // runs forget them before each iteration.
    if (eRun == kRepeat)
        Core().Search(options);
    double dRun = 0;
    double dFirstHit = 0;
    int iTotal = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        if (eRun != kRepeat)
            Core().ForgetContents();
        state.ResumeTiming();
        const BenchSink& sink = Core().Search(options);
        dRun += sink.RunMs();
        dFirstHit += sink.FirstHitMs();
        iTotal = sink.m_iTotal;
    }
    // Leaves no loaded texts behind for the next run.
    Core().ForgetContents();
    const double dIterations = static_cast<double>(state.iterations());
    state.counters["hits"] = iTotal;
    state.counters["rg_ms"] = dRipgrep;
    state.counters["run_ms"] = dRun / dIterations;
    // The mean of the searches over rg's median: 300 ms against 250 ms gives 1.2.
    state.counters["ratio_to_rg"] = dRun / dIterations / dRipgrep;
    state.counters["first_hit_ms"] = dFirstHit / dIterations;
    if (eRun == kFirst)
    {
        state.counters["goal_ratio"] = 1.2;
        state.counters["goal_first_hit_ms"] = 100;
    }
    static const char* const kLabels[] = {"first search, match case", "repeat search, contents loaded",
                                          "match case off, rg -i", "whole word, rg -w"};
    // The shift divides by 1,048,576 and rounds down, so 500,000,000 bytes show as 476 MB.
    state.SetLabel(std::string(kLabels[eRun]) + ", " + std::to_string(Core().Bytes() >> 20) + " MB");
}
// One benchmark per ERun value, three searches each. Real time is used because a worker thread
// does the searching, which the main thread's CPU time would leave out.
BENCHMARK(BM_FindInAllProjectFiles)
    ->DenseRange(kFirst, kWholeWord)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
} // namespace
