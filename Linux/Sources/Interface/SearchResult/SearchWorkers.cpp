#include "SearchWorkers.h"

#include "LastFolder.h"
#include "MainThreadHop.h"
#include "SearchTextScan.h"

#include <wx/app.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <iterator>
#include <limits>
#include <mutex>
#include <thread>

namespace
{
using Clock = std::chrono::steady_clock;

// After the first hand-over, hits wait at least this long for the next.
constexpr std::chrono::milliseconds kHandOverGap(50);
// The files are taken from the model a part at a time, so that the first
// hits of a large project need not wait for its whole list; the parts grow
// to keep the hops few.
constexpr size_t kFirstPart = 256;
constexpr size_t kLargestPart = 8192;

// A worker's thread, joined at the latest by the exit path; an ended one
// has left its loop and is joined as the next starts.
struct SWorker
{
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> pEnded;
};

struct SLiveRuns
{
    std::mutex mutex;
    std::vector<std::weak_ptr<SSearchRun>> vRuns;
    std::vector<SWorker> vWorkers;
};

// Never destroyed: a program that ends without the exit path (a test) must
// not have its unjoined threads ended for it.
SLiveRuns& Live()
{
    static SLiveRuns* pLive = new SLiveRuns();
    return *pLive;
}

void Launch(const std::shared_ptr<SSearchRun>& pRun, void (*pfnLoop)(const std::shared_ptr<SSearchRun>&))
{
    SLiveRuns& live = Live();
    auto pEnded = std::make_shared<std::atomic<bool>>(false);
    std::vector<std::thread> vEnded;
    {
        std::lock_guard<std::mutex> lock(live.mutex);
        live.vRuns.erase(std::remove_if(live.vRuns.begin(), live.vRuns.end(),
                                        [](const std::weak_ptr<SSearchRun>& p) { return p.expired(); }),
                         live.vRuns.end());
        live.vRuns.push_back(pRun);
        for (SWorker& worker : live.vWorkers)
        {
            if (worker.pEnded->load())
                vEnded.push_back(std::move(worker.thread));
        }
        live.vWorkers.erase(std::remove_if(live.vWorkers.begin(), live.vWorkers.end(),
                                           [](const SWorker& worker) { return !worker.thread.joinable(); }),
                            live.vWorkers.end());
        live.vWorkers.push_back(SWorker{std::thread(
                                            [pOwn = std::shared_ptr<SSearchRun>(pRun), pfnLoop, pEnded]() mutable
                                            {
                                                pfnLoop(pOwn);
                                                pOwn.reset();
                                                pEnded->store(true);
                                            }),
                                        pEnded});
    }
    for (std::thread& thread : vEnded)
        thread.join();
}

// Main thread only.
ISearchRunSink* SinkOf(const SSearchRun& run)
{
    return run.pToken != nullptr ? run.pToken->pSink : nullptr;
}

// The stopped run asks for a new Find without waiting for it.
void PostRestart(const SSearchRun& run)
{
    wxAppConsole* pApp = wxAppConsole::GetInstance();
    if (pApp == nullptr || !MainThreadHop::IsOpen())
        return;
    std::shared_ptr<SSearchWindowToken> pToken = run.pToken;
    pApp->CallAfter(
        [pToken]
        {
            if (pToken != nullptr && pToken->pSink != nullptr)
                pToken->pSink->findRestart();
        });
}

// A file's text as the run found it on the main thread: the model's own
// text of a file it holds (an open file, edited or not), else the path the
// worker reads itself, so that the model neither waits for nor keeps the
// texts of the files that are not open.
struct SRunText
{
    bool bHeld = false;
    std::string sText;
    std::string sPath;
};

// Main thread.
void TakeTexts(ISearchFileSource& source, const std::vector<SFileInfo>& vFiles, std::vector<SRunText>& vTexts)
{
    vTexts.resize(vFiles.size());
    for (size_t i = 0; i < vFiles.size(); ++i)
    {
        SRunText& text = vTexts[i];
        if (!source.TextOrPath(vFiles[i].iFileID, text.sText, text.sPath, text.bHeld))
            text.bHeld = true; // a file the model no longer has yields no lines
    }
}

// Worker: the text is handed out once and not kept. A file whose bytes
// cannot hold a hit is not made into text.
void TextOf(ISearchFileSource& source, const SearchMatcher& matcher, SRunText& text, std::string& sBytes, LastFolder& folder,
            std::string& sText)
{
    sText.clear();
    if (text.bHeld)
        sText = std::move(text.sText);
    else if (source.ReadPath(text.sPath, sBytes, folder) && matcher.MayMatchFileBytes(sBytes.data(), sBytes.size()))
        source.TextOfBytes(sBytes, sText);
    text = SRunText();
}
// The files of one part scanned ahead on a few threads of their own; their
// hits are taken file by file in list order, so that the results and their
// order are those of a single thread. A scanned file wakes the taker only
// when it waits for that very file: most are scanned before it asks.
class PartScan
{
public:
    PartScan(SSearchRun& run, const SearchMatcher& matcher, const std::vector<SFileInfo>& vFiles, std::vector<SRunText>& vTexts)
        : m_run(run), m_matcher(matcher), m_vFiles(vFiles), m_vTexts(vTexts),
          m_pState(new std::atomic<unsigned char>[vFiles.size()]()), m_vHits(vFiles.size())
    {
        for (unsigned int u = 0; u < kScanThreads; ++u)
            m_vThreads.emplace_back([this] { Work(); });
    }

    ~PartScan() { Finish(); }

    // Stops and joins the threads, which then no longer use the part.
    void Finish()
    {
        m_bStop = true;
        for (std::thread& thread : m_vThreads)
        {
            if (thread.joinable())
                thread.join();
        }
    }

    PartScan(const PartScan&) = delete;
    PartScan& operator=(const PartScan&) = delete;

    // Waits for a file's hits and appends them; false when the kill flag
    // stopped its scan. A taker that caught up with the scan waits for a run
    // of files ahead when bAhead, not for each file: a wake-up for every
    // file cost as much as scanning it. The first hits are not held back so.
    bool Take(size_t i, bool bAhead, std::vector<SAddSearchResult>& vPending)
    {
        if (m_pState[i].load() == EPS_Waiting)
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            const size_t iAhead = bAhead ? std::min(i + kTakenAhead, m_vFiles.size() - 1) : i;
            for (const size_t iFor : {iAhead, i})
            {
                m_iWaitedFor.store(iFor);
                m_scanned.wait(lock, [&] { return m_pState[iFor].load() != EPS_Waiting; });
            }
            m_iWaitedFor.store(kNone);
        }
        if (m_pState[i].load() == EPS_Stopped)
            return false;
        std::move(m_vHits[i].begin(), m_vHits[i].end(), std::back_inserter(vPending));
        m_vHits[i] = std::vector<SAddSearchResult>();
        return true;
    }

private:
    enum EPS_State : unsigned char
    {
        EPS_Waiting,
        EPS_Scanned,
        EPS_Stopped
    };
    static constexpr unsigned int kScanThreads = 2;
    static constexpr size_t kTakenAhead = 64;
    static constexpr size_t kNone = static_cast<size_t>(-1);

    void Work()
    {
        std::string sBytes;
        std::string sText;
        LastFolder folder;
        std::vector<SAddSearchResult> vHits;
        for (size_t i = m_next++; i < m_vFiles.size() && !m_bStop; i = m_next++)
        {
            TextOf(*m_run.pSource, m_matcher, m_vTexts[i], sBytes, folder, sText);
            const SFileInfo& file = m_vFiles[i];
            vHits.clear();
            const bool bScanned =
                SearchTextScan::Scan(m_matcher, file.iFileID, file.sFileName, sText, vHits, &m_run.bKill);
            // The hits are the taker's once the state is stored; it looks at
            // the state after saying what it waits for, this thread at what
            // is waited for after storing the state, so one of them sees it.
            m_vHits[i].swap(vHits);
            m_pState[i].store(bScanned ? EPS_Scanned : EPS_Stopped);
            if (m_iWaitedFor.load() == i)
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_scanned.notify_all();
            }
        }
    }

    SSearchRun& m_run;
    const SearchMatcher& m_matcher;
    const std::vector<SFileInfo>& m_vFiles;
    std::vector<SRunText>& m_vTexts;
    std::mutex m_mutex;
    std::condition_variable m_scanned;
    std::unique_ptr<std::atomic<unsigned char>[]> m_pState;
    std::atomic<size_t> m_iWaitedFor{kNone};
    std::vector<std::vector<SAddSearchResult>> m_vHits;
    std::atomic<size_t> m_next{0};
    std::atomic<bool> m_bStop{false};
    std::vector<std::thread> m_vThreads;
};
} // namespace

void SearchWorkers::StartFind(const std::shared_ptr<SSearchRun>& pRun)
{
    Launch(pRun, &SearchWorkers::FindLoop);
}

void SearchWorkers::StartReplaceAll(const std::shared_ptr<SSearchRun>& pRun)
{
    Launch(pRun, &SearchWorkers::ReplaceLoop);
}

void SearchWorkers::FindLoop(const std::shared_ptr<SSearchRun>& pRun)
{
    SSearchRun& run = *pRun;
    const SearchMatcher matcher(run.sFind, run.options);
    std::vector<SFileInfo> vFiles;
    std::vector<SRunText> vTexts;
    std::vector<SFileInfo> vNextFiles;
    std::vector<SRunText> vNextTexts;
    std::vector<SAddSearchResult> vPending;
    int iTotal = 0;
    bool bHandedOver = false;
    Clock::time_point lastHandOver;
    // Files added while the run goes are not searched: they have higher ids
    // than the last file when it started.
    int iLastAtStart = std::numeric_limits<int>::max();
    const auto listPart = [&](int iAfter, size_t uPart, std::vector<SFileInfo>& vPart, std::vector<SRunText>& vPartTexts)
    {
        return MainThreadHop::RunAndWait(
            [&]
            {
                int iLast = 0;
                run.pSource->ListFilesAfter(run.iScope, iAfter, uPart, vPart, iLast);
                if (iAfter == ISearchFileSource::kFromStart)
                    iLastAtStart = iLast;
                vPart.erase(std::find_if(vPart.begin(), vPart.end(),
                                         [&](const SFileInfo& file) { return file.iFileID > iLastAtStart; }),
                            vPart.end());
                TakeTexts(*run.pSource, vPart, vPartTexts);
            });
    };
    if (!listPart(ISearchFileSource::kFromStart, kFirstPart, vFiles, vTexts))
        return;
    for (size_t uNext = kFirstPart * 4; !vFiles.empty(); uNext = std::min(uNext * 4, kLargestPart))
    {
        PartScan scan(run, matcher, vFiles, vTexts);
        // The next part is listed halfway through this one, while its scan
        // goes on: the scan does not stop between parts for the main thread.
        const size_t iListNext = vFiles.size() / 2;
        for (size_t i = 0; i < vFiles.size(); ++i)
        {
            if (run.bKill.load())
                return PostRestart(run);
            if (i == iListNext && !listPart(vFiles.back().iFileID, uNext, vNextFiles, vNextTexts))
                return;
            const size_t iBefore = vPending.size();
            if (!scan.Take(i, bHandedOver, vPending))
                return PostRestart(run);
            iTotal += static_cast<int>(vPending.size() - iBefore);
            if (vPending.empty() || (bHandedOver && Clock::now() - lastHandOver < kHandOverGap))
                continue;
            if (!MainThreadHop::RunAndWait(
                    [&]
                    {
                        if (ISearchRunSink* pSink = SinkOf(run))
                            pSink->updateTableUI(vPending, iTotal);
                    }))
                return;
            vPending.clear();
            bHandedOver = true;
            lastHandOver = Clock::now();
        }
        scan.Finish();
        vFiles.swap(vNextFiles);
        vTexts.swap(vNextTexts);
    }
    // A Find pressed after the last look at the flag still gets its search.
    MainThreadHop::RunAndWait(
        [&]
        {
            ISearchRunSink* pSink = SinkOf(run);
            if (pSink == nullptr)
                return;
            if (run.bKill.load())
                pSink->findRestart();
            else
                pSink->findEnded(vPending, iTotal);
        });
}

int SearchWorkers::HandOver(ISearchFileSource& source, const SearchMatcher& matcher, const std::string& sReplacement,
                            int iFileID, const std::string& sStartText, const std::string& sNewText, int iCount)
{
    if (!source.HasFile(iFileID))
        return 0;
    std::string sCurrent;
    source.ReadFile(iFileID, sCurrent);
    if (sCurrent == sStartText)
        return source.StoreFile(iFileID, sNewText) ? iCount : 0;
    std::string sAgain;
    const int iAgain = matcher.ReplaceInText(sCurrent, sReplacement, sAgain);
    if (iAgain == 0)
        return 0;
    return source.StoreFile(iFileID, sAgain) ? iAgain : 0;
}

void SearchWorkers::ReplaceLoop(const std::shared_ptr<SSearchRun>& pRun)
{
    SSearchRun& run = *pRun;
    const SearchMatcher matcher(run.sFind, run.options);
    std::vector<SFileInfo> vFiles;
    if (!MainThreadHop::RunAndWait([&] { run.pSource->ListFiles(run.iScope, vFiles); }))
        return;
    int iTotal = 0;
    for (const SFileInfo& file : vFiles)
    {
        // Only the exit path stops a replace-all run.
        if (run.bKill.load())
            return;
        std::string sText;
        if (!MainThreadHop::RunAndWait([&] { run.pSource->ReadFile(file.iFileID, sText); }))
            return;
        std::string sNewText;
        const int iCount = matcher.ReplaceInText(sText, run.sReplace, sNewText);
        const bool bRan = MainThreadHop::RunAndWait(
            [&]
            {
                ISearchRunSink* pSink = SinkOf(run);
                if (iCount > 0)
                {
                    const int iStored =
                        HandOver(*run.pSource, matcher, run.sReplace, file.iFileID, sText, sNewText, iCount);
                    iTotal += iStored;
                    if (iStored > 0 && pSink != nullptr)
                        pSink->fileReplaced(file.iFileID);
                }
                if (pSink != nullptr)
                    pSink->replaceProgress(iTotal);
            });
        if (!bRan)
            return;
    }
    MainThreadHop::RunAndWait(
        [&]
        {
            if (ISearchRunSink* pSink = SinkOf(run))
                pSink->replaceEnded(iTotal);
        });
}

void SearchWorkers::KillAll()
{
    SLiveRuns& live = Live();
    std::lock_guard<std::mutex> lock(live.mutex);
    for (const std::weak_ptr<SSearchRun>& pWeak : live.vRuns)
    {
        if (std::shared_ptr<SSearchRun> pRun = pWeak.lock())
            pRun->bKill = true;
    }
}

void SearchWorkers::WaitForAll()
{
    // With the hop open a worker may be waiting for this thread.
    if (MainThreadHop::IsOpen())
        return;
    std::vector<SWorker> vWorkers;
    {
        SLiveRuns& live = Live();
        std::lock_guard<std::mutex> lock(live.mutex);
        vWorkers.swap(live.vWorkers);
    }
    for (SWorker& worker : vWorkers)
        worker.thread.join();
}

int SearchWorkers::LiveCount()
{
    SLiveRuns& live = Live();
    std::lock_guard<std::mutex> lock(live.mutex);
    return static_cast<int>(std::count_if(live.vWorkers.begin(), live.vWorkers.end(),
                                          [](const SWorker& worker) { return !worker.pEnded->load(); }));
}
