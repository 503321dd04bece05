#pragma once

#include <chrono>
#include <functional>
#include <thread>

// The test program runs a console application object of wx base (no
// display): its event queue is what the main-thread hop posts to.
namespace WxConsole
{
// The thread that runs the tests; wx counts it as the main thread.
std::thread::id MainThreadId();

// Processes the application's pending events until done() or the timeout;
// answers done().
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(20));
} // namespace WxConsole
