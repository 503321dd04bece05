/*
 * Checks that reports made by a worker reach the controller on the main thread, and that releasing
 * the core under a busy worker ends cleanly. The worker calls static binder functions, the
 * recording controller notes what arrives, and the main thread pumps until an atomic flag or
 * counter says enough has happened. Results are compared after the join.
 */
#include "CoreFixture.h"
#include "EditorBinder.h"
#include "MainThreadHop.h"
#include "MasterBinder.h"
#include "ProjectBinder.h"
#include "RemoteBinder.h"
#include "WxConsole.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{
using Recorder = RecordingAppController;

class HopBindersTest : public CoreTest
{
};

TEST_F(HopBindersTest, WorkerReportsReachTheControllerOnTheMainThread)
{
    ASSERT_TRUE(StartCore(m_recorder));
    // Drops whatever the start itself recorded, so the single call expected below is the worker's.
    m_recorder.Reset();
    int iSeen = 0;
    // The pointer leads to a local of the worker, readable here because the worker is still
    // waiting inside its call.
    m_recorder.m_fnOnRefresh = [&](Recorder::EManager, int, void* pRecord) { iSeen = *static_cast<int*>(pRecord); };
    m_recorder.m_lScintillaAnswer = 99;
    std::atomic<bool> bDone{false};
    bool bRefreshAnswer = false;
    bool bSendAnswer = false;
    long lResult = 0;
    std::thread worker(
        [&]
        {
            int iRecord = 197;
            bRefreshAnswer = ProjectBinder::ToInterfaceRefreshProject(nullptr, EPM_RefreshCode(197), &iRecord);
            bSendAnswer = EditorBinder::ToInterfaceSendScMsg(nullptr, 0, 2024, 1, 2, lResult);
            bDone = true;
        });
    EXPECT_TRUE(WxConsole::PumpUntil([&] { return bDone.load(); }));
    worker.join();
    EXPECT_TRUE(bRefreshAnswer);
    EXPECT_TRUE(bSendAnswer);
    EXPECT_EQ(99, lResult);
    EXPECT_EQ(197, iSeen);
    auto vCalls = m_recorder.Calls();
    // The editor message returns its result through lResult and adds no entry to the recorded
    // calls.
    ASSERT_EQ(1u, vCalls.size());
    EXPECT_EQ(Recorder::Project, vCalls[0].eManager);
    EXPECT_EQ(WxConsole::MainThreadId(), vCalls[0].threadId);
}

// A worker keeps reporting and reading settings while the main thread pumps
// and then releases the core: the release completes, later hops are refused,
// and nothing reaches the controller afterwards.
TEST_F(HopBindersTest, ReleaseWhileAWorkerReports)
{
    ASSERT_TRUE(StartCore(m_recorder));
    std::atomic<bool> bStop{false};
    std::atomic<bool> bReleased{false};
    std::atomic<int> iRounds{0};
    std::atomic<int> iRoundsAfterRelease{0};
    std::atomic<int> iHopsTrueAfterRelease{0};
    std::thread worker(
        [&]
        {
            while (!bStop)
            {
                // Sampled before the round's calls: a round that began before the release does not
                // count, even if the flag flips midway.
                bool bAfter = bReleased;
                int iRecord = iRounds;
                RemoteBinder::ToInterfaceRefreshRemote(nullptr, EREM_RefreshCode(3), &iRecord);
                void* pSettings = nullptr;
                EditorBinder::ToSettingsGetInfo(nullptr, ESM_EditorCommon, pSettings);
                bool bHop = MainThreadHop::RunAndWait([] {});
                if (bAfter)
                {
                    iHopsTrueAfterRelease += bHop ? 1 : 0;
                    ++iRoundsAfterRelease;
                }
                ++iRounds;
            }
        });
    // Fifty reports prove the worker is in full swing when the release comes.
    EXPECT_TRUE(WxConsole::PumpUntil([&] { return m_recorder.Count(Recorder::Remote, 3) >= 50; }));
    MasterBinder::ReleaseInstance();
    // Taken before bReleased is set, so the counted rounds all lie after this snapshot.
    size_t uSeenAtRelease = m_recorder.Calls().size();
    bReleased = true;
    // Gives the worker fifty whole rounds in which a late report or an accepted hop would show.
    EXPECT_TRUE(WxConsole::PumpUntil([&] { return iRoundsAfterRelease.load() >= 50; }));
    bStop = true;
    worker.join();
    EXPECT_EQ(0, iHopsTrueAfterRelease.load());
    EXPECT_EQ(uSeenAtRelease, m_recorder.Calls().size());
    EXPECT_FALSE(MasterBinder::HasInstance());
}
} // namespace
