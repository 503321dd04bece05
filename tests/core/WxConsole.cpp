/*
 * Starts wx once for the whole test program, remembers the thread that did so, and lets tests
 * process the application's events by hand until a condition holds or time runs out.
 */
#include "WxConsole.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

namespace
{
std::thread::id g_mainThreadId;

class WxConsoleEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        g_mainThreadId = std::this_thread::get_id();
        // Set before wxEntryStart, which would otherwise create an application object itself.
        wxAppConsole::SetInstance(new wxAppConsole());
        int argc = 0;
        ASSERT_TRUE(wxEntryStart(argc, static_cast<wxChar**>(nullptr)));
    }
    void TearDown() override { wxEntryCleanup(); }
};

const auto* const g_pEnvironment = ::testing::AddGlobalTestEnvironment(new WxConsoleEnvironment());
} // namespace

std::thread::id WxConsole::MainThreadId()
{
    return g_mainThreadId;
}

bool WxConsole::PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout)
{
    auto deadline = std::chrono::steady_clock::now() + timeout;
    // Tested before the deadline, so a condition that already holds succeeds without pumping.
    while (!done())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        wxAppConsole::GetInstance()->ProcessPendingEvents();
        std::this_thread::yield();
    }
    return true;
}
