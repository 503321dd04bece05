/*
 * Checks what callers on other threads get from the project binder, and what the settings binder
 * answers before and after the second start phase. Worker requests are carried to the main thread,
 * so they finish while that thread pumps, and are refused once the hop is closed. The worker tests
 * start the core, let threads ask, pump where an answer is expected, then join and compare. The
 * settings tests stay on the main thread and look at the returned record pointer.
 */
#include "CoreFixture.h"
#include "MainThreadHop.h"
#include "MasterBinder.h"
#include "ProjectBinder.h"
#include "ProjectManager.h"
#include "SettingsBinder.h"
#include "WxConsole.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace
{
using ProjectBinderThreadTest = CoreTest;

// A worker's request waits for the main thread and answers what the same
// request answers there.
TEST_F(ProjectBinderThreadTest, WorkerRequestRunsOnTheMainThread)
{
    ASSERT_TRUE(StartCore(m_recorder));
    ProjectBinder* pBinder = ProjectBinder::GetThis();
    std::atomic<bool> bDone{false};
    // Both answers start as the opposite of what is expected, so a call that stored nothing shows
    // up.
    bool bWorkerAnswer = false;
    bool bWorkerFileName = true;
    std::string sWorkerText = "preset";
    std::thread worker(
        [&]
        {
            bWorkerAnswer = pBinder->GetFileContent(-5, sWorkerText);
            std::string sName;
            bWorkerFileName = pBinder->GetFileName(-5, sName);
            // Stored last, so seeing true means both answers are already in place.
            bDone = true;
        });
    // The main thread does not pump here, so the request cannot complete; a slow thread start
    // cannot fail the check either.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(bDone.load());
    // Pumping has to come before the join: joining first would block the very thread the worker
    // waits for.
    EXPECT_TRUE(WxConsole::PumpUntil([&] { return bDone.load(); }));
    worker.join();
    std::string sMainText = "preset";
    EXPECT_TRUE(bWorkerAnswer);
    EXPECT_EQ(pBinder->GetFileContent(-5, sMainText), bWorkerAnswer);
    EXPECT_EQ(sMainText, sWorkerText);
    std::string sName;
    EXPECT_EQ(pBinder->GetFileName(-5, sName), bWorkerFileName);
    // Pins the value itself, since the comparison above would also hold if both answers were true.
    EXPECT_FALSE(bWorkerFileName);
}

TEST_F(ProjectBinderThreadTest, ClosedHopAnswersFalseAtOnce)
{
    ASSERT_TRUE(StartCore(m_recorder));
    // Closed before the worker starts, so both of its requests meet a closed hop.
    MainThreadHop::Close();
    ProjectBinder* pBinder = ProjectBinder::GetThis();
    bool bAnswer = true;
    bool bNoOp = true;
    std::string sText = "preset";
    std::thread worker(
        [&]
        {
            bAnswer = pBinder->GetFileContent(-5, sText);
            bNoOp = pBinder->OnLoadProjectProjectInInterface();
        });
    // Nothing pumps in this test, so a request that waited would hang this join.
    worker.join();
    EXPECT_FALSE(bAnswer);
    EXPECT_FALSE(bNoOp);
    // A refused request leaves the caller's text as it was.
    EXPECT_EQ("preset", sText);
}

// Workers keep asking while the main thread takes the binder down and up
// again: each answer matches the state the main thread was in, and the
// sanitizers see no race on the binder.
TEST_F(ProjectBinderThreadTest, WorkersAndLifecycleOnTheMainThread)
{
    ASSERT_TRUE(StartCore(m_recorder));
    ProjectBinder* pBinder = ProjectBinder::GetThis();
    std::atomic<int> iTrue{0};
    std::atomic<int> iFalse{0};
    // Set to the number of workers before any starts, so it cannot reach zero early.
    std::atomic<int> iRunning{3};
    std::vector<std::thread> vWorkers;
    for (int w = 0; w < 3; ++w)
    {
        vWorkers.emplace_back(
            [&]
            {
                for (int i = 0; i < 200; ++i)
                {
                    std::vector<SFileInfo> vFiles;
                    (pBinder->GetAllEditableFiles(vFiles) ? iTrue : iFalse)++;
                }
                --iRunning;
            });
    }
    int iRound = 0;
    EXPECT_TRUE(WxConsole::PumpUntil(
        [&]
        {
            // Evaluations 7, 14, 21 and so on cycle the binder; Done and Init share one
            // evaluation, so the pump does not resume between them.
            if (++iRound % 7 == 0)
            {
                pBinder->Done();
                pBinder->Init();
            }
            return iRunning.load() == 0;
        }));
    for (auto& worker : vWorkers)
        worker.join();
    // 3 workers times 200 requests: each is counted once, whether granted or refused.
    EXPECT_EQ(600, iTrue.load() + iFalse.load());
    // Without this, a run in which all requests were refused would pass.
    EXPECT_GT(iTrue.load(), 0);
}

using SettingsRecordTest = CoreTest;

TEST_F(SettingsRecordTest, NoRecordInPhaseOneTheSameRecordAfterPhaseTwo)
{
    MasterBinder* pMaster = MasterBinder::GetInstance();
    ASSERT_TRUE(pMaster->InitPreInterface());
    void* pRecord = nullptr;
    // The answer is true even without a record, so callers must test the pointer as well.
    EXPECT_TRUE(SettingsBinder::GetThis()->GetInfo(ESM_Snippets, pRecord));
    EXPECT_EQ(nullptr, pRecord);
    // The controller is handed over before the second phase, after which the record exists.
    pMaster->SetInterfacePointer(&m_recorder);
    pMaster->InitPostInterface();
    void* pFirst = nullptr;
    void* pSecond = nullptr;
    EXPECT_TRUE(SettingsBinder::GetThis()->GetInfo(ESM_Snippets, pFirst));
    EXPECT_TRUE(SettingsBinder::GetThis()->GetInfo(ESM_Snippets, pSecond));
    EXPECT_NE(nullptr, pFirst);
    EXPECT_EQ(pFirst, pSecond);
}

TEST_F(SettingsRecordTest, UnknownIdsAnswerTrueWithNoRecord)
{
    ASSERT_TRUE(StartCore(m_recorder));
    int iPreset = 0;
    for (int iId : {19, -1})
    {
        // Starts non-null in both passes, so a null afterwards proves the call cleared it.
        void* pRecord = &iPreset;
        EXPECT_TRUE(SettingsBinder::GetThis()->GetInfo(static_cast<ESM_SettingsType>(iId), pRecord)) << iId;
        EXPECT_EQ(nullptr, pRecord) << iId;
    }
}
} // namespace
