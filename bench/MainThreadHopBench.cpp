// Round trips from a worker to an otherwise idle main thread: what a worker
// reporting file by file spends in hops. The goal is 10,000 in under 1 s.
#include "MainThreadHop.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/evtloop.h>
#include <wx/init.h>

#include <atomic>
#include <memory>
#include <thread>

namespace
{
const int kHops = 10000;

void StartWx()
{
    static bool bStarted = false;
    if (bStarted)
        return;
    wxAppConsole::SetInstance(new wxAppConsole());
    int argc = 0;
    bStarted = wxEntryStart(argc, static_cast<wxChar**>(nullptr));
}

int HopFromWorker(const std::function<void()>& onDone)
{
    int iRan = 0;
    for (int i = 0; i < kHops; ++i)
        MainThreadHop::RunAndWait([&] { ++iRan; });
    onDone();
    return iRan;
}

// The main thread runs an event loop, as the application does.
void BM_HopsIntoEventLoop(benchmark::State& state)
{
    StartWx();
    for (auto _ : state)
    {
        std::unique_ptr<wxEventLoopBase> pLoop(wxAppConsole::GetInstance()->GetTraits()->CreateEventLoop());
        wxEventLoopBase* pRaw = pLoop.get();
        int iRan = 0;
        std::thread worker(
            [&] { iRan = HopFromWorker([pRaw] { wxAppConsole::GetInstance()->CallAfter([pRaw] { pRaw->Exit(); }); }); });
        pLoop->Run();
        worker.join();
        if (iRan != kHops)
            state.SkipWithError("not every hop ran");
    }
    state.SetItemsProcessed(state.iterations() * kHops);
}
BENCHMARK(BM_HopsIntoEventLoop)->Unit(benchmark::kMillisecond)->UseRealTime();

// The main thread pumps pending events, as the tests do.
void BM_HopsIntoPump(benchmark::State& state)
{
    StartWx();
    for (auto _ : state)
    {
        std::atomic<bool> bDone{false};
        int iRan = 0;
        std::thread worker([&] { iRan = HopFromWorker([&] { bDone = true; }); });
        while (!bDone)
            wxAppConsole::GetInstance()->ProcessPendingEvents();
        worker.join();
        if (iRan != kHops)
            state.SkipWithError("not every hop ran");
    }
    state.SetItemsProcessed(state.iterations() * kHops);
}
BENCHMARK(BM_HopsIntoPump)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
