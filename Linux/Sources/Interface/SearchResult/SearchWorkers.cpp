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

// Worker: the text is handed out once and not kept.
void TextOf(ISearchFileSource& source, SRunText& text, std::string& sText)
{
    if (text.bHeld)
        sText = std::move(text.sText);
    else
        source.ReadPath(text.sPath, sText);
    text = SRunText();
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
    std::vector<SRunText> vTexts;
    if (!MainThreadHop::RunAndWait(
            [&]
            {
                run.pSource->ListFiles(run.iScope, vFiles);
                TakeTexts(*run.pSource, vFiles, vTexts);
            }))
        return;
    std::vector<SAddSearchResult> vPending;
    std::string sText;
    int iTotal = 0;
    bool bHandedOver = false;
    Clock::time_point lastHandOver;
    for (size_t i = 0; i < vFiles.size(); ++i)
    {
        if (run.bKill.load())
            return PostRestart(run);
        TextOf(*run.pSource, vTexts[i], sText);
        const SFileInfo& file = vFiles[i];
        const size_t iBefore = vPending.size();
        if (!SearchTextScan::Scan(matcher, file.iFileID, file.sFileName, sText, vPending, &run.bKill))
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
