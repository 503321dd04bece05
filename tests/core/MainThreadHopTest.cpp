/*
 * Checks that a call given to MainThreadHop::RunAndWait runs at once on the main thread, while a
 * worker blocks until the main thread has run its call or the hop is closed. No event loop runs
 * here: a queued call moves on only when a test pumps, through PumpUntil or ProcessPendingEvents.
 * RunAndWait answers whether the call ran, and the tests compare that answer with what the call
 * left behind.
 */
#include "MainThreadHop.h"
#include "WxConsole.h"

#include <gtest/gtest.h>
#include <wx/app.h>

#include <atomic>
#include <thread>

namespace
{
class MainThreadHopTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // Some tests end with the hop closed; left that way, it would refuse the next test's
        // worker calls.
        MainThreadHop::Open();
        // Nothing a test posted may run into the next one.
        wxAppConsole::GetInstance()->ProcessPendingEvents();
    }
};

TEST_F(MainThreadHopTest, RunsInlineOnTheMainThread)
{
    ASSERT_TRUE(MainThreadHop::IsMainThread());
    bool bRan = false;
    EXPECT_TRUE(MainThreadHop::RunAndWait([&] { bRan = true; }));
    // Inline: no event was queued for it.
    EXPECT_TRUE(bRan);
    EXPECT_FALSE(wxAppConsole::GetInstance()->HasPendingEvents());
}

TEST_F(MainThreadHopTest, WorkerCallRunsOnTheMainThreadWithTheWorkersRecord)
{
    struct SRecord
    {
        int iValue;
        char szText[16];
    };
    std::atomic<bool> bWorkerDone{false};
    bool bWorkerIsMain = true;
    bool bAnswer = false;
    int iSeen = 0;
    std::string sSeen;
    std::thread::id runThread;
    std::thread worker(
        [&]
        {
            bWorkerIsMain = MainThreadHop::IsMainThread();
            // The record lives on the worker's stack and is captured by reference. That holds only
            // because RunAndWait keeps the worker waiting until the call has run.
            SRecord record{42, "on the stack"};
            bAnswer = MainThreadHop::RunAndWait(
                [&]
                {
                    iSeen = record.iValue;
                    sSeen = record.szText;
                    runThread = std::this_thread::get_id();
                });
            bWorkerDone = true;
        });
    // Pump before joining: a join first would block the main thread, the one thread that can run
    // the queued call.
    EXPECT_TRUE(WxConsole::PumpUntil([&] { return bWorkerDone.load(); }));
    worker.join();
    EXPECT_FALSE(bWorkerIsMain);
    EXPECT_TRUE(bAnswer);
    EXPECT_EQ(42, iSeen);
    EXPECT_EQ("on the stack", sSeen);
    EXPECT_EQ(WxConsole::MainThreadId(), runThread);
}

TEST_F(MainThreadHopTest, CloseReleasesAWaitingWorkerAndTheCallNeverRuns)
{
    std::atomic<bool> bRan{false};
    std::atomic<bool> bWorkerDone{false};
    // Starts as true, so the false expected below must have come from RunAndWait.
    bool bAnswer = true;
    std::thread worker(
        [&]
        {
            bAnswer = MainThreadHop::RunAndWait([&] { bRan = true; });
            bWorkerDone = true;
        });
    // The worker's call is queued and the worker waits for it.
    while (!wxAppConsole::GetInstance()->HasPendingEvents())
        std::this_thread::yield();
    // Nobody pumps here, so Close alone lets the worker go; without it the join would never
    // return.
    MainThreadHop::Close();
    worker.join();
    EXPECT_TRUE(bWorkerDone);
    EXPECT_FALSE(bAnswer);
    // Pumping after the join gives a leftover event its chance to run the refused call.
    wxAppConsole::GetInstance()->ProcessPendingEvents();
    EXPECT_FALSE(bRan);
}

TEST_F(MainThreadHopTest, ClosedHopRefusesPostsUntilOpenedAgain)
{
    MainThreadHop::Close();
    EXPECT_FALSE(MainThreadHop::IsOpen());
    bool bAnswer = true;
    std::atomic<int> iRuns{0};
    // Joining without pumping works because a closed hop answers at once instead of queueing.
    std::thread([&] { bAnswer = MainThreadHop::RunAndWait([&] { ++iRuns; }); }).join();
    EXPECT_FALSE(bAnswer);
    EXPECT_FALSE(wxAppConsole::GetInstance()->HasPendingEvents());

    MainThreadHop::Open();
    std::atomic<bool> bWorkerDone{false};
    std::thread worker(
        [&]
        {
            bAnswer = MainThreadHop::RunAndWait([&] { ++iRuns; });
            bWorkerDone = true;
        });
    EXPECT_TRUE(WxConsole::PumpUntil([&] { return bWorkerDone.load(); }));
    worker.join();
    EXPECT_TRUE(bAnswer);
    EXPECT_EQ(1, iRuns);
}

// Many workers hop at once while the main thread closes the hop midway: each
// sender learns whether its call ran, and no refused call runs later.
TEST_F(MainThreadHopTest, ConcurrentSendersAgreeWithWhatRan)
{
    const int kWorkers = 4;
    const int kCalls = 200;
    std::atomic<int> iRan{0};
    std::atomic<int> iAnsweredTrue{0};
    std::atomic<int> iFinished{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w)
        workers.emplace_back(
            [&]
            {
                for (int i = 0; i < kCalls; ++i)
                {
                    if (MainThreadHop::RunAndWait([&] { ++iRan; }))
                        ++iAnsweredTrue;
                }
                ++iFinished;
            });
    // Closes after at least 200 of the 800 calls ran, so workers are still sending. Their
    // remaining calls must answer false, which keeps iRan below 800.
    EXPECT_TRUE(WxConsole::PumpUntil([&] { return iRan.load() >= kCalls; }));
    MainThreadHop::Close();
    EXPECT_TRUE(WxConsole::PumpUntil([&] { return iFinished.load() == kWorkers; }));
    for (auto& worker : workers)
        worker.join();
    wxAppConsole::GetInstance()->ProcessPendingEvents();
    EXPECT_EQ(iAnsweredTrue.load(), iRan.load());
    EXPECT_LT(iRan.load(), kWorkers * kCalls);
}
} // namespace
