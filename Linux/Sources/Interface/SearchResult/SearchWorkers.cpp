#include "SearchWorkers.h"

#include "MainThreadHop.h"
#include "SearchTextScan.h"

#include <wx/app.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace
{
using Clock = std::chrono::steady_clock;

// Texts are read in batches on the main thread: one file first, then more
// files per hop up to a few megabytes, so the main thread is never held long.
constexpr size_t kFirstBudget = 64 * 1024;
constexpr size_t kMaxBudget = 4 * 1024 * 1024;
// After the first hand-over, hits wait at least this long for the next.
constexpr std::chrono::milliseconds kHandOverGap(50);

struct SLiveRuns
{
    std::mutex mutex;
    std::condition_variable ended;
    std::vector<std::weak_ptr<SSearchRun>> vRuns;
    int iLive = 0;
};

SLiveRuns& Live()
{
    static SLiveRuns live;
    return live;
}

void Register(const std::shared_ptr<SSearchRun>& pRun)
{
    SLiveRuns& live = Live();
    std::lock_guard<std::mutex> lock(live.mutex);
    live.vRuns.erase(std::remove_if(live.vRuns.begin(), live.vRuns.end(),
                                    [](const std::weak_ptr<SSearchRun>& p) { return p.expired(); }),
                     live.vRuns.end());
    live.vRuns.push_back(pRun);
    ++live.iLive;
}

void Ended()
{
    SLiveRuns& live = Live();
    std::lock_guard<std::mutex> lock(live.mutex);
    --live.iLive;
    live.ended.notify_all();
}

void Launch(const std::shared_ptr<SSearchRun>& pRun, void (*pfnLoop)(const std::shared_ptr<SSearchRun>&))
{
    Register(pRun);
    std::thread(
        [pOwn = std::shared_ptr<SSearchRun>(pRun), pfnLoop]() mutable
        {
            pfnLoop(pOwn);
            pOwn.reset();
            Ended();
        })
        .detach();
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

// Reads texts from index iFirst on; answers the index after the last read.
bool ReadBatch(SSearchRun& run, const std::vector<SFileInfo>& vFiles, size_t iFirst, size_t iBudget,
               std::vector<std::string>& vTexts, size_t& iNext)
{
    vTexts.clear();
    iNext = iFirst;
    return MainThreadHop::RunAndWait(
        [&]
        {
            size_t iBytes = 0;
            while (iNext < vFiles.size() && (iNext == iFirst || iBytes < iBudget))
            {
                std::string sText;
                run.pSource->ReadFile(vFiles[iNext].iFileID, sText);
                iBytes += sText.size();
                vTexts.push_back(std::move(sText));
                ++iNext;
            }
        });
}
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
    if (!MainThreadHop::RunAndWait([&] { run.pSource->ListFiles(run.iScope, vFiles); }))
        return;
    std::vector<SAddSearchResult> vPending;
    std::vector<std::string> vTexts;
    int iTotal = 0;
    bool bHandedOver = false;
    Clock::time_point lastHandOver;
    size_t iBudget = 0;
    for (size_t i = 0; i < vFiles.size();)
    {
        size_t iNext = i;
        if (run.bKill.load())
            return PostRestart(run);
        if (!ReadBatch(run, vFiles, i, iBudget, vTexts, iNext))
            return;
        iBudget = std::min(iBudget == 0 ? kFirstBudget : iBudget * 2, kMaxBudget);
        for (size_t k = 0; k < vTexts.size(); ++k)
        {
            const SFileInfo& file = vFiles[i + k];
            const size_t iBefore = vPending.size();
            if (!SearchTextScan::Scan(matcher, file.iFileID, file.sFileName, vTexts[k], vPending, &run.bKill))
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
        i = iNext;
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
    SLiveRuns& live = Live();
    std::unique_lock<std::mutex> lock(live.mutex);
    live.ended.wait(lock, [&] { return live.iLive == 0; });
}

int SearchWorkers::LiveCount()
{
    SLiveRuns& live = Live();
    std::lock_guard<std::mutex> lock(live.mutex);
    return live.iLive;
}
