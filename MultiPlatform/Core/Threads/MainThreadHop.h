#pragma once

#include <functional>

// Runs a call on the main thread and waits for it: the one way a worker
// thread reaches the interface. The caller's stack records stay valid for the
// whole call because the caller waits.
//
// Deadlock rule, for every caller and every later change:
// - The main thread never joins a thread, waits on it or takes a lock
//   against it while that thread may be inside RunAndWait, unless the hop
//   has been closed first.
// - A thread waiting in the hop holds no lock that the main thread may take.
// - To restart a worker, set its kill flag and let it end on its own; never
//   join it from the main thread with the hop open.
class MainThreadHop
{
public:
    static bool IsMainThread();

    // On the main thread the call runs at once. From another thread it is
    // posted to the application's event queue and the caller blocks until
    // the main thread has run it. True when the call ran.
    static bool RunAndWait(const std::function<void()>& call);

    // Runs the call on a later turn of the main loop, from any thread, and
    // returns at once; false, and the call never runs, without a loop.
    static bool Later(std::function<void()> call);

    // Every waiting sender returns false and every later post is refused; a
    // refused call never runs afterwards.
    static void Close();
    static void Open();
    static bool IsOpen();
};
