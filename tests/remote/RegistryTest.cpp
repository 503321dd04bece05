/*
 * Checks how the remote manager keeps its tasks: registration with callbacks and a record, the
 * binding of a node to its task, and the single end each job gets. Most tests queue a listing, set
 * its state by hand and report the end from a second thread while the main thread pumps. The
 * callbacks write into the shared g_calls and the records count themselves, so teardown can tell
 * whether a record was left behind or a callback ran on the wrong thread. The later tests turn to
 * project records and to a project manager that asks the same remote manager about running
 * transfers.
 */
#include "MainThreadHop.h"
#include "ModelBuilder.h"
#include "RemoteFixture.h"
#include "WxConsole.h"

#include <atomic>
#include <thread>

namespace
{
// A job record that counts the living ones.
class CountedRecord : public Params
{
public:
    CountedRecord() { ++s_iAlive; }
    // The base destructor is virtual, so deleting the record through a Params pointer still lowers
    // the count.
    ~CountedRecord() override { --s_iAlive; }
    static int s_iAlive;
};
int CountedRecord::s_iAlive = 0;

// What the test jobs' callbacks saw.
struct SJobCalls
{
    std::vector<std::string> vCalls;
    // Once set this stays set for the whole test, since the cases that clear the calls leave it
    // alone.
    bool bOffMainThread = false;
    // Optional hook that runs inside the finish callback, so a test can start a new task while the
    // old one is still ending.
    std::function<void(long)> fnOnFinish;

    void Note(const std::string& sCall)
    {
        // A call on the wrong thread is remembered here and judged in TearDown, so the callbacks
        // need no checks of their own.
        if (!MainThreadHop::IsMainThread())
            bOffMainThread = true;
        vCalls.push_back(sCall);
    }
};
SJobCalls g_calls;

void TestFinish(void*, long iTaskID, int)
{
    g_calls.Note("finish");
    // The call is noted before the hook runs, so anything the hook triggers is listed after
    // "finish".
    if (g_calls.fnOnFinish)
        g_calls.fnOnFinish(iTaskID);
}

void TestUpdate(void*, long, unsigned long iValue)
{
    g_calls.Note("update " + std::to_string(iValue));
}

void TestFail(void*, long, int, int iErrorCode, std::string sErrorText)
{
    // An empty error text leaves a trailing space, which is why one case expects "fail -1 " with a
    // blank at its end.
    g_calls.Note("fail " + std::to_string(iErrorCode) + " " + sErrorText);
}

void TestCancel(void*, long)
{
    g_calls.Note("cancel");
}

class RegistryTest : public RemoteTest
{
protected:
    void SetUp() override
    {
        g_calls = SJobCalls();
        CountedRecord::s_iAlive = 0;
        RemoteTest::SetUp();
    }
    void TearDown() override
    {
        // The manager is destroyed before the count is read, so a record it held until the end of
        // the test must be deleted by then too.
        RemoteTest::TearDown();
        EXPECT_EQ(0, CountedRecord::s_iAlive);
        EXPECT_FALSE(g_calls.bOffMainThread);
        // This also drops the finish hook, whose lambda may refer to the fixture that is about to
        // go away.
        g_calls = SJobCalls();
    }

    // A task the helper queued and nothing runs, registered on a node.
    long Scripted(int iNodeID, ENodeType eType, PFN_JobCancel pfnCancel = TestCancel)
    {
        long iTaskID = -1;
        EXPECT_TRUE(m_pManager->GetCommHelper()->GetDirectoryListing({"/", -2}, iTaskID));
        m_pManager->SetTaskInfo(iNodeID, eType, static_cast<int>(iTaskID));
        // The record is handed over as a raw pointer and nothing in the tests deletes it, so it
        // has to go when the manager drops the task.
        m_pManager->RegisterTask(iTaskID, TestFinish, TestUpdate, TestFail, pfnCancel, new CountedRecord());
        return iTaskID;
    }

    // The engine's reports come from a thread of their own while this one pumps.
    void FromWorker(const std::function<void()>& report, const std::function<void()>& meanwhile = nullptr)
    {
        // Written by the worker and read by the pumping thread, hence atomic.
        std::atomic<bool> bDone{false};
        std::thread worker([&] {
            report();
            bDone = true;
        });
        if (meanwhile)
            meanwhile();
        // Pumping comes before the join, so that work the report passes to this thread can run.
        // Joining first would hang if the worker waits for this thread.
        EXPECT_TRUE(WxConsole::PumpUntil([&] { return bDone.load(); }));
        // The join is needed even when the wait above failed, because destroying a joinable
        // std::thread ends the process.
        worker.join();
    }

    // The call carries no outcome of its own in these tests. What the job sees depends on the
    // state, result code and error put on the task beforehand.
    void DeliverEnd(long iTaskID)
    {
        FromWorker([&] { RemoteManager::cbPorterlyFinished(m_pManager.get(), iTaskID, 0); });
    }

    // A task is gone when its registration, its node binding, its entry in the helper's list and
    // its record have all disappeared. Pass iRecordsLeft when other tasks of the test are still
    // alive.
    void ExpectGone(long iTaskID, int iNodeID, ENodeType eType, int iRecordsLeft = 0)
    {
        int iBound = -1;
        EXPECT_FALSE(m_pManager->IsRegisteredTask(iTaskID));
        EXPECT_FALSE(m_pManager->GetTaskInfo(iNodeID, eType, iBound));
        EXPECT_EQ(nullptr, Task(iTaskID));
        EXPECT_EQ(iRecordsLeft, CountedRecord::s_iAlive);
    }
};
} // namespace

TEST_F(RegistryTest, EveryEndOfARegisteredTaskEndsItsJobOnce)
{
    struct SCase
    {
        int iState;
        int iResultCode;
        long iErrorCode;
        const char* pErrorText;
        const char* pExpected;
    };
    // State 4 finishes with result 0 but fails with -1 for result 1. State 6 passes on the task's
    // own error, here 550 with its text. States 2 and 7 become a failure that names the state.
    const SCase cases[] = {
        {4, 0, 0, "", "finish"},
        {4, 1, 0, "", "fail -1 "},
        {5, 0, 0, "", "finish"},
        {6, 0, 550, "No such file", "fail 550 No such file"},
        {2, 0, 0, "", "fail -1 The transfer ended in an unexpected state (2)."},
        {7, 0, 0, "", "fail -1 The transfer ended in an unexpected state (7)."},
    };
    for (const SCase& c : cases)
    {
        g_calls.vCalls.clear();
        const long iTaskID = Scripted(40, ENT_Folder);
        Task(iTaskID)->SetState(c.iState);
        Task(iTaskID)->SetResultCode(c.iResultCode);
        Task(iTaskID)->SetError(c.iErrorCode, c.pErrorText);
        DeliverEnd(iTaskID);
        EXPECT_EQ(std::vector<std::string>{c.pExpected}, g_calls.vCalls) << "state " << c.iState;
        ExpectGone(iTaskID, 40, ENT_Folder);
        int iCount = -1;
        // The count starts at -1, so the 0 below must have been written by the call.
        EXPECT_TRUE(m_pManager->GetAmountOfOperations(iCount));
        EXPECT_EQ(0, iCount);
    }

    // Reports for ids that are not registered reach nobody.
    g_calls.vCalls.clear();
    DeliverEnd(9999);
    FromWorker([&] { RemoteManager::cbPorterlyUpdate(m_pManager.get(), 9999, 0); });
    EXPECT_TRUE(g_calls.vCalls.empty());
}

TEST_F(RegistryTest, UpdatesReachTheJobOnTheMainThread)
{
    const long iTaskID = Scripted(41, ENT_File);
    FromWorker([&] { RemoteManager::cbPorterlyUpdate(m_pManager.get(), iTaskID, 3); });
    EXPECT_EQ(std::vector<std::string>{"update 3"}, g_calls.vCalls);
    // An update leaves the task registered, so the test ends it itself, this time by node and type
    // instead of by task id.
    EXPECT_TRUE(m_pManager->CancelOperation(41, ENT_File));
    ExpectGone(iTaskID, 41, ENT_File);
}

TEST_F(RegistryTest, ACancelRacingAnEndLetsOnlyOneOfThemRun)
{
    for (int i = 0; i < 20; ++i)
    {
        g_calls.vCalls.clear();
        const long iTaskID = Scripted(42, ENT_Project);
        Task(iTaskID)->SetState(4);
        // Round 0 cancels without pumping first and expects "cancel". Round 1 pumps until the end
        // has been taken, so its cancel must return false and "finish" is the only call.
        const bool bCancelFirst = i % 2 == 0;
        FromWorker([&] { RemoteManager::cbPorterlyFinished(m_pManager.get(), iTaskID, 0); },
                   [&]
                   {
                       if (!bCancelFirst)
                           WxConsole::PumpUntil([&] { return !m_pManager->IsRegisteredTask(iTaskID); });
                       EXPECT_EQ(bCancelFirst, m_pManager->CancelOperation(iTaskID));
                   });
        EXPECT_EQ(std::vector<std::string>{bCancelFirst ? "cancel" : "finish"}, g_calls.vCalls);
        ExpectGone(iTaskID, 42, ENT_Project);
    }
}

TEST_F(RegistryTest, BindingsFollowTheNewestTaskOfANode)
{
    const long iFirst = Scripted(43, ENT_Folder);
    const long iSecond = Scripted(43, ENT_Folder);
    int iTaskID = -1;
    int iNodeID = -1;
    ENodeType eType = ENT_File;
    EXPECT_TRUE(m_pManager->GetTaskInfo(43, ENT_Folder, iTaskID));
    EXPECT_EQ(iSecond, iTaskID);
    // The overload with a task id looks the other way, from task to node. The first task lost its
    // binding to the second, so the lookup fails and iNodeID keeps its -1.
    EXPECT_FALSE(m_pManager->GetTaskInfo(static_cast<int>(iFirst), iNodeID, eType));
    EXPECT_EQ(-1, iNodeID);
    EXPECT_TRUE(m_pManager->GetTaskInfo(static_cast<int>(iSecond), iNodeID, eType));
    EXPECT_EQ(43, iNodeID);
    EXPECT_EQ(ENT_Folder, eType);
    // The older task keeps running; its end leaves the newer binding alone.
    Task(iFirst)->SetState(4);
    DeliverEnd(iFirst);
    EXPECT_TRUE(m_pManager->GetTaskInfo(43, ENT_Folder, iTaskID));
    EXPECT_EQ(iSecond, iTaskID);

    // A cancel without a cancel callback still drops the task, record and binding.
    const long iQuiet = Scripted(44, ENT_File, nullptr);
    EXPECT_TRUE(m_pManager->CancelOperation(iQuiet));
    // One record is left because the second task of node 43 is still registered.
    ExpectGone(iQuiet, 44, ENT_File, 1);
    EXPECT_FALSE(m_pManager->CancelOperation(iQuiet));
    // This ends the second task of node 43, without which the record count in TearDown would not
    // be 0.
    EXPECT_TRUE(m_pManager->CancelOperation(43, ENT_Folder));
}

TEST_F(RegistryTest, AnUploadStartedByTheCheckKeepsTheNodeBoundAfterTheCheckEnds)
{
    const long iCheck = Scripted(45, ENT_File);
    // The upload is started from within the check's finish callback, so the node gets its new
    // binding while the old task is still being closed.
    g_calls.fnOnFinish = [&](long) { EXPECT_TRUE(m_pManager->UploadFile(3, 45, ENT_File, "a.txt", -2, "/", SElementInfo())); };
    int iBound = -1;
    Task(iCheck)->SetState(4);
    // The check's end is taken on this thread, so that the upload, which fails
    // at once for want of a server, cannot end before the binding is read.
    RemoteManager::cbPorterlyFinished(m_pManager.get(), iCheck, 0);
    ASSERT_TRUE(m_pManager->GetTaskInfo(45, ENT_File, iBound));
    EXPECT_NE(iCheck, iBound);
    EXPECT_TRUE(m_pManager->IsRegisteredTask(iBound));
    // That upload has no server address: the upload alert, then the false response.
    ASSERT_TRUE(PumpUntilEvent("file-response"));
    EXPECT_EQ((std::vector<std::string>{"bar+", "msg+", "code 9", "bar-", "msg-", "file-response 0"}), Events());
    EXPECT_EQ("Error code: \"-1001\" \nError message: \"No server address is set for this task.\"",
              m_log.vCodes.at(0).sInformative);
    EXPECT_FALSE(m_pManager->GetTaskInfo(45, ENT_File, iBound));
}

TEST_F(RegistryTest, ProjectRecordsAreResetByAddingTheProjectAgain)
{
    int iServerID = 0;
    std::string sPath;
    std::string sAddress;
    EXPECT_FALSE(m_pManager->GetProjectRemoteInfo(7, iServerID, sPath));
    EXPECT_FALSE(m_pManager->SetProjectRemoteInfo(7, 3, "/www"));
    ASSERT_TRUE(m_pManager->AddProjectRemoteInfo(7));
    EXPECT_TRUE(m_pManager->SetProjectRemoteInfo(7, 3, "/www", "http://site/"));
    EXPECT_TRUE(m_pManager->SetProjectRemoteInfo(7, 4, "/web"));
    EXPECT_TRUE(m_pManager->GetProjectRemoteInfo(7, iServerID, sPath, sAddress));
    EXPECT_EQ(4, iServerID);
    EXPECT_EQ("/web", sPath);
    EXPECT_EQ("http://site/", sAddress);
    ASSERT_TRUE(m_pManager->AddProjectRemoteInfo(7));
    EXPECT_TRUE(m_pManager->GetProjectRemoteInfo(7, iServerID, sPath, sAddress));
    EXPECT_EQ(-1, iServerID);
    EXPECT_EQ("", sPath);
    EXPECT_EQ("", sAddress);
}

namespace
{
// The project manager's view of the transfers, taken from the test's manager.
class RegistryNeighbours : public ProjectNeighbours
{
public:
    // Only a reference is kept, so the remote manager has to outlive the project manager that owns
    // this object. Here the project is a local of the test and goes first.
    explicit RegistryNeighbours(RemoteManager& remote) : m_remote(remote) {}
    bool GetAmountOfOperations(int& iCount) override { return m_remote.GetAmountOfOperations(iCount); }
    bool GetTaskInfo(int iNodeID, ENodeType eType, int& iTaskID) override
    {
        return m_remote.GetTaskInfo(iNodeID, eType, iTaskID);
    }

private:
    RemoteManager& m_remote;
};
} // namespace

TEST_F(RegistryTest, AnUnexpectedEndGivesTheOtherNodesTheirRemoteMenuBack)
{
    ProjectManager project;
    project.SetNeighbours(std::make_unique<RegistryNeighbours>(*m_pManager));
    ASSERT_TRUE(project.Init(nullptr, nullptr));
    ModelBuilder build(project);
    const int iWindow = build.Window();
    const int iSite = build.Project(iWindow, "Site");
    const int iOther = build.Project(iWindow, "Other");
    for (int iState : {2, 7})
    {
        const long iTaskID = Scripted(iSite, ENT_Project);
        bool bEnabled = true;
        // A task bound to one project disables the remote menu of the other. If the unexpected end
        // left the task counted, the second check below would still find it disabled.
        ASSERT_TRUE(project.ValidateRemoteMenu(iOther, ENT_Project, bEnabled));
        EXPECT_FALSE(bEnabled) << "state " << iState;
        Task(iTaskID)->SetState(iState);
        DeliverEnd(iTaskID);
        ASSERT_TRUE(project.ValidateRemoteMenu(iOther, ENT_Project, bEnabled));
        EXPECT_TRUE(bEnabled) << "state " << iState;
    }
}
