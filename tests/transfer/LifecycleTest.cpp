#include "EFtpWorkerProtocols.h"
#include "TestSockets.h"
#include "TransferServers.h"

#include <chrono>
#include <memory>
#include <thread>

namespace
{
ServerInfo LocalServer(int iPort, int iProtocol = EFWP_Ftp)
{
    ServerInfo server;
    server.Url = "127.0.0.1";
    server.port = iPort;
    server.Protocol = iProtocol;
    server.ServerUser = "user";
    server.SetServerPass("not-used", false);
    return server;
}

class TransferLifecycleTest : public IsolatedTest
{
};
}

TEST_F(TransferLifecycleTest, FifteenTasksAllFinishWithAtMostTenAtATime)
{
    TestListener server(HangUpAfter(300));
    TestEngine engine(10);
    std::vector<std::unique_ptr<TaskWaiter>> vWaiters;
    for (int i = 0; i < 15; ++i)
    {
        vWaiters.push_back(std::make_unique<TaskWaiter>(engine));
        ASSERT_GE(vWaiters.back()->Start(EPT_Listing, LocalServer(server.Port()), "/", "", {}), 1);
    }
    for (auto& pWaiter : vWaiters)
    {
        ASSERT_TRUE(pWaiter->Wait(30));
        EXPECT_EQ(1, pWaiter->Outcome().iFinishes);
        EXPECT_EQ(EPS_Failed, pWaiter->Outcome().iState);
    }
    EXPECT_EQ(15, server.Accepted());
    EXPECT_LE(server.MaxConcurrent(), 10);
    EXPECT_GE(server.MaxConcurrent(), 2);
}

TEST_F(TransferLifecycleTest, DeleteFromInsideTheFinishCallback)
{
    TestListener server(HangUpAfter(10));
    TestEngine engine;
    TaskWaiter waiter(engine);
    waiter.m_onFinish = [&engine](long iId) { EXPECT_TRUE(engine.GetTaskList()->Delete(iId)); };
    const long iId = waiter.Start(EPT_Listing, LocalServer(server.Port()), "/", "", {});
    ASSERT_TRUE(waiter.Wait(30));
    EXPECT_EQ(nullptr, engine.GetTaskList()->GetTask(iId));
    EXPECT_FALSE(engine.ExecTask(iId));
}

TEST_F(TransferLifecycleTest, ReleaseAbortsTransfersToAServerThatNeverAnswers)
{
    TestListener server(Silent());
    auto pEngine = std::make_unique<TestEngine>(2, 60000);
    std::vector<std::unique_ptr<TaskWaiter>> vWaiters;
    for (int iProtocol : {EFWP_Ftp, EFWP_Sftp, EFWP_Http, EFWP_Ftp})
    {
        vWaiters.push_back(std::make_unique<TaskWaiter>(*pEngine));
        ASSERT_GE(vWaiters.back()->Start(EPT_Listing, LocalServer(server.Port(), iProtocol), "/", "", {}), 1);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto start = std::chrono::steady_clock::now();
    pEngine->Release();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    // Destroying it with its queued task gone releases once more.
    pEngine.reset();
}

TEST_F(TransferLifecycleTest, InitAndReleaseTwice)
{
    TestListener server(HangUpAfter(10));
    TestEngine engine;
    for (int iRound = 0; iRound < 2; ++iRound)
    {
        EXPECT_TRUE(engine.Init(10));
        EXPECT_TRUE(engine.Init(10));
        TaskWaiter waiter(engine);
        ASSERT_GE(waiter.Start(EPT_Listing, LocalServer(server.Port()), "/", "", {}), 1);
        EXPECT_TRUE(waiter.Wait(30));
        engine.Release();
        engine.Release();
        EXPECT_EQ(nullptr, engine.GetTaskList());
    }
}

TEST_F(TransferLifecycleTest, TasksThatCannotRunFailWithAPlainReason)
{
    struct SCase
    {
        const char* name;
        int iProtocol;
        const char* url;
        long iCode;
        const char* error;
    };
    const SCase cases[] = {
        {"hosted service", EFWP_Vantry, "127.0.0.1", EPE_HostedService,
         "The hosted publishing service cannot be reached from this system."},
        {"no address", EFWP_Ftp, "", EPE_NoAddress, "No server address is set for this task."},
        {"blank address", EFWP_Sftp, "   ", EPE_NoAddress, "No server address is set for this task."},
    };
    TestEngine engine;
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        ServerInfo server = LocalServer(1, c.iProtocol);
        server.Url = c.url;
        STaskOutcome outcome = RunTask(engine, EPT_Listing, server, "/");
        EXPECT_EQ(EPS_Failed, outcome.iState);
        EXPECT_EQ(c.iCode, outcome.iErrorCode);
        EXPECT_EQ(c.error, outcome.sError);
        EXPECT_EQ(1, outcome.iUpdates);
    }
    EXPECT_EQ(nullptr, engine.CreateTaskDat(5, ServerInfo(), nullptr, nullptr, -1));
    EXPECT_FALSE(engine.ExecTask(12345));
}

TEST_F(TransferLifecycleTest, AStallingServerFailsAfterTheEngineTimeout)
{
    TestListener server(Silent());
    TestEngine engine(10, 1000);
    const auto start = std::chrono::steady_clock::now();
    STaskOutcome outcome = RunTask(engine, EPT_Listing, LocalServer(server.Port()), "/");
    EXPECT_EQ(EPS_Failed, outcome.iState);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST_F(TransferLifecycleTest, AnUploadFailsAtAMissingOrUnsendableLocalItemAndNamesIt)
{
    TestListener server(HangUpAfter(10));
    TestEngine engine;
    const std::string sMissing = m_env.Root() + "gone.html";
    const std::string sBadName = m_env.Root() + "line\nbreak.html";
    WriteBytes(sBadName, "x");
    const std::pair<std::string, long> cases[] = {{sMissing, EPE_LocalMissing}, {sBadName, EPE_RefusedName}};
    for (const auto& [sItem, iCode] : cases)
    {
        STaskOutcome outcome = RunTask(engine, EPT_Upload, LocalServer(server.Port()), "/", "", {{sItem, false}});
        EXPECT_EQ(EPS_Failed, outcome.iState);
        EXPECT_EQ(iCode, outcome.iErrorCode);
        EXPECT_NE(std::string::npos, outcome.sError.find(iCode == EPE_LocalMissing ? sItem : m_env.Root())) << outcome.sError;
    }
    EXPECT_EQ(0, server.Accepted());
}
