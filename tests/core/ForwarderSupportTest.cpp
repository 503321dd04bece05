#include "CoreFixture.h"
#include "MainThreadHop.h"
#include "MasterBinder.h"
#include "PluginsManager.h"
#include "ProjectBinder.h"
#include "ProjectManager.h"
#include "SettingsBinder.h"
#include "WxConsole.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
const char* const kNotYet = "not available yet";

// An operation not built yet, called on a manager the test made and
// initialised: it refuses, leaves its outputs as preset and says why.
struct SPendingRow
{
    const char* pName;
    // Calls the operation with outputs preset to "preset", 77, true, one
    // element; answers whether they are still so, and the manager's answer
    // and last error.
    std::function<bool(bool& bAnswer, std::string& sError)> fnCall;
};

template <class TManager, class TCall> bool Pending(TManager& manager, TCall call, bool& bAnswer, std::string& sError)
{
    bool bUntouched = false;
    bAnswer = call(manager, bUntouched);
    sError = manager.GetLastError();
    return bUntouched;
}

template <class TManager> std::unique_ptr<TManager> Started()
{
    auto p = std::make_unique<TManager>();
    p->Init();
    return p;
}

const std::vector<SPendingRow> kPendingRows = {
    {"PluginsManager::GetMessageFromPlugin",
     [](bool& a, std::string& e)
     {
         auto m = Started<PluginsManager>();
         return Pending(
             *m,
             [](PluginsManager& pm, bool& u)
             {
                 std::string s = "preset";
                 bool r = pm.GetMessageFromPlugin(-5, "{}", s);
                 u = s == "preset";
                 return r;
             },
             a, e);
     }},
};

TEST(PendingOperationTest, RefuseLeaveOutputsAndSayNotAvailableYet)
{
    for (const auto& row : kPendingRows)
    {
        bool bAnswer = true;
        std::string sError;
        EXPECT_TRUE(row.fnCall(bAnswer, sError)) << row.pName;
        EXPECT_FALSE(bAnswer) << row.pName;
        EXPECT_EQ(kNotYet, sError) << row.pName;
    }
}

using ProjectBinderThreadTest = CoreTest;

// A worker's request waits for the main thread and answers what the same
// request answers there.
TEST_F(ProjectBinderThreadTest, WorkerRequestRunsOnTheMainThread)
{
    ASSERT_TRUE(StartCore(m_recorder));
    ProjectBinder* pBinder = ProjectBinder::GetThis();
    std::atomic<bool> bDone{false};
    bool bWorkerAnswer = false;
    bool bWorkerFileName = true;
    std::string sWorkerText = "preset";
    std::thread worker(
        [&]
        {
            bWorkerAnswer = pBinder->GetFileContent(-5, sWorkerText);
            std::string sName;
            bWorkerFileName = pBinder->GetFileName(-5, sName);
            bDone = true;
        });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(bDone.load());
    EXPECT_TRUE(WxConsole::PumpUntil([&] { return bDone.load(); }));
    worker.join();
    std::string sMainText = "preset";
    EXPECT_TRUE(bWorkerAnswer);
    EXPECT_EQ(pBinder->GetFileContent(-5, sMainText), bWorkerAnswer);
    EXPECT_EQ(sMainText, sWorkerText);
    std::string sName;
    EXPECT_EQ(pBinder->GetFileName(-5, sName), bWorkerFileName);
    EXPECT_FALSE(bWorkerFileName);
}

TEST_F(ProjectBinderThreadTest, ClosedHopAnswersFalseAtOnce)
{
    ASSERT_TRUE(StartCore(m_recorder));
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
    worker.join();
    EXPECT_FALSE(bAnswer);
    EXPECT_FALSE(bNoOp);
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
            if (++iRound % 7 == 0)
            {
                pBinder->Done();
                pBinder->Init();
            }
            return iRunning.load() == 0;
        }));
    for (auto& worker : vWorkers)
        worker.join();
    EXPECT_EQ(600, iTrue.load() + iFalse.load());
    EXPECT_GT(iTrue.load(), 0);
}

using SettingsRecordTest = CoreTest;

TEST_F(SettingsRecordTest, NoRecordInPhaseOneTheSameRecordAfterPhaseTwo)
{
    MasterBinder* pMaster = MasterBinder::GetInstance();
    ASSERT_TRUE(pMaster->InitPreInterface());
    void* pRecord = nullptr;
    EXPECT_TRUE(SettingsBinder::GetThis()->GetInfo(ESM_Snippets, pRecord));
    EXPECT_EQ(nullptr, pRecord);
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
        void* pRecord = &iPreset;
        EXPECT_TRUE(SettingsBinder::GetThis()->GetInfo(static_cast<ESM_SettingsType>(iId), pRecord)) << iId;
        EXPECT_EQ(nullptr, pRecord) << iId;
    }
}
} // namespace
