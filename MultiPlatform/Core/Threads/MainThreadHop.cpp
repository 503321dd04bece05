/*
 * Hands a worker's call to the main thread through the application's event queue and blocks the
 * worker until the call has run or been refused. The worker and the queued event share one request
 * record; a single mutex guards its flags, the open flag and the list of waiting requests, and one
 * condition variable wakes the waiters.
 */
#include "MainThreadHop.h"

#include <wx/app.h>
#include <wx/thread.h>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace
{
struct SHopRequest
{
    // Points to the sender's own function object, so it must not be used once the sender has
    // stopped waiting.
    const std::function<void()>* pCall = nullptr;
    bool bStarted = false;
    bool bDone = false;
    bool bRefused = false;
};

struct SHopState
{
    std::mutex mutex;
    std::condition_variable changed;
    bool bOpen = true;
    std::vector<std::shared_ptr<SHopRequest>> vWaiting;
};

SHopState& State()
{
    static SHopState state;
    return state;
}

// Runs on the main thread, from the event queue.
void Execute(const std::shared_ptr<SHopRequest>& pRequest)
{
    SHopState& state = State();
    {
        // Refusal and start are decided under the same lock, so a request gets one or the other,
        // not both.
        std::lock_guard<std::mutex> lock(state.mutex);
        if (pRequest->bRefused)
            return;
        pRequest->bStarted = true;
    }
    (*pRequest->pCall)();
    std::lock_guard<std::mutex> lock(state.mutex);
    pRequest->bDone = true;
    state.changed.notify_all();
}
} // namespace

bool MainThreadHop::IsMainThread()
{
    return wxThread::IsMain();
}

bool MainThreadHop::RunAndWait(const std::function<void()>& call)
{
    // The main thread can't wait for its own queue: the event would not run before this function
    // returned.
    if (IsMainThread())
    {
        call();
        return true;
    }
    SHopState& state = State();
    auto pRequest = std::make_shared<SHopRequest>();
    pRequest->pCall = &call;
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        if (!state.bOpen || wxAppConsole::GetInstance() == nullptr)
            return false;
        state.vWaiting.push_back(pRequest);
    }
    // Posted outside the lock: a Close from now on refuses the request.
    wxAppConsole::GetInstance()->CallAfter([pRequest] { Execute(pRequest); });
    std::unique_lock<std::mutex> lock(state.mutex);
    state.changed.wait(lock, [&] { return pRequest->bDone || pRequest->bRefused; });
    // The queued event holds its own reference, so a refused record outlives this removal until
    // Execute has seen the flag.
    state.vWaiting.erase(std::find(state.vWaiting.begin(), state.vWaiting.end(), pRequest));
    return pRequest->bDone;
}

bool MainThreadHop::Later(std::function<void()> call)
{
    wxAppConsole* pApp = wxAppConsole::GetInstance();
    if (pApp == nullptr)
        return false;
    pApp->CallAfter(std::move(call));
    return true;
}

void MainThreadHop::Close()
{
    SHopState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.bOpen = false;
    // A call already running is on the main thread, below this Close: it ends
    // normally and its sender gets true.
    for (const auto& pRequest : state.vWaiting)
    {
        if (!pRequest->bStarted)
            pRequest->bRefused = true;
    }
    state.changed.notify_all();
}

void MainThreadHop::Open()
{
    SHopState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.bOpen = true;
}

bool MainThreadHop::IsOpen()
{
    SHopState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.bOpen;
}
