/*
 * Runs website downloads through MyCommHelper against servers on loopback and checks the end
 * state, the error text and the files left on disk. Download registers a task and returns its id,
 * Run executes that id and blocks until its end event, and HelperEvents, built on the same helper,
 * supplies the updates and the end record. The deletion test calls ExecTask itself, because it has
 * to act while the transfer is still going.
 */
#include "CoreFixture.h"
#include "HelperEvents.h"
#include "SiteServer.h"
#include "TestSockets.h"
#include "TransferServers.h"

#include <chrono>
#include <sys/socket.h>
#include <thread>

namespace
{
class WebsiteTest : public CoreTest
{
protected:
    void SetUp() override
    {
        // A failed ASSERT here makes gtest skip the test body but still run TearDown, where
        // m_pHelper may then be null.
        ASSERT_TRUE(StartCore(m_recorder));
        m_pHelper = std::make_unique<MyCommHelper>(true, (m_env.Root() + "CommLogFile.txt").c_str());
        m_pEvents = std::make_unique<HelperEvents>(*m_pHelper);
    }
    void TearDown() override
    {
        m_pHelper.reset();
        CoreTest::TearDown();
    }

    // A task returned from here has not run yet. The checks are EXPECT because ASSERT cannot be
    // used in a function that returns a value; iId starts at -1 so that an id never filled in
    // fails too.
    long Download(const std::string& sFolder, const std::string& sAddress, int iType = 1)
    {
        SDownloadWebsite request;
        request.sLocalFolder = sFolder;
        request.sSiteAddress = sAddress;
        request.iDownloadType = iType;
        long iId = -1;
        EXPECT_TRUE(m_pHelper->DownloadWebsite(request, iId));
        EXPECT_GE(iId, 1);
        return iId;
    }

    SHelperEnd Run(long iId)
    {
        EXPECT_TRUE(m_pHelper->ExecTask(iId));
        EXPECT_TRUE(m_pEvents->WaitEnd(iId));
        return m_pEvents->End(iId);
    }

    std::unique_ptr<MyCommHelper> m_pHelper;
    std::unique_ptr<HelperEvents> m_pEvents;
};
}

TEST_F(WebsiteTest, TheSiteArrivesWithUpdatesAndAHostileFolderNameRunsNothing)
{
    SiteServer site;
    ASSERT_GT(site.Port(), 0);
    // A shell given this path unquoted would run touch and leave a file named pwned, which the end
    // of the test looks for.
    const std::string sFolder = m_env.Root() + "Site $(touch pwned); x";
    const std::string sAddress = "127.0.0.1:" + std::to_string(site.Port()) + "/index.html";
    const long iId = Download(sFolder, sAddress, 2);
    const SHelperEnd end = Run(iId);
    // The missing page answers 404: wget ends with 8, and the rest counts.
    EXPECT_EQ(EPS_Ended, end.iState) << end.sError;
    for (const char* pFile : {"index.html", "about.html", "css/style.css"})
        EXPECT_TRUE(Exists(sFolder + "/" + pFile)) << pFile;
    EXPECT_GE(m_pEvents->Updates(iId), 2);
    EXPECT_EQ("http://" + sAddress, m_pEvents->JobNames(iId).at(0));
    // Only the site's files: no backups of the pages whose links were converted.
    for (const std::string& sPath : FolderTree(sFolder))
        EXPECT_EQ(std::string::npos, sPath.find(".orig")) << sPath;
    // The folder's own name contains "pwned", so only a whole last path component counts:
    // "a/pwned" is compared from position 1. The length test comes first because size() - 6 would
    // wrap around for shorter paths.
    for (const std::string& sPath : FolderTree(m_env.Root()))
        EXPECT_TRUE(sPath != "pwned" && (sPath.size() < 6 || sPath.compare(sPath.size() - 6, 6, "/pwned") != 0)) << sPath;
    EXPECT_FALSE(Exists("pwned"));
    EXPECT_FALSE(Exists(m_env.Root() + "pwned"));
}

TEST_F(WebsiteTest, FailuresEndInStateSixWithTheReason)
{
    // Port 1 on loopback refuses.
    const long iRefused = Download(m_env.Root() + "refused", "127.0.0.1:1/");
    const SHelperEnd refused = Run(iRefused);
    EXPECT_EQ(EPS_Failed, refused.iState);
    EXPECT_NE(std::string::npos, refused.sError.find("Connection refused")) << refused.sError;

    PorterlyDat* pTask = m_pHelper->CreateTaskDat(EPT_Website, ServerInfo(), nullptr, nullptr, -1);
    pTask->SetLocal(L"" + std::wstring(m_env.Root().begin(), m_env.Root().end()) + L"nowget", L"");
    // Nothing exists at this program path, so the task fails without any transfer, and the reason
    // must still name wget.
    pTask->SetCommand({"/no/such/wget", "--", "http://127.0.0.1:1/"});
    pTask->SetCallbacks(&MyCommHelper::cbPorterlyUpdateHelper, &MyCommHelper::cbPorterlyFinishedHelper);
    pTask->SetUserData(m_pHelper.get());
    const long iMissing = m_pHelper->AddTask(pTask);
    const SHelperEnd missing = Run(iMissing);
    EXPECT_EQ(EPS_Failed, missing.iState);
    EXPECT_NE(std::string::npos, missing.sError.find("wget")) << missing.sError;
}

TEST_F(WebsiteTest, DeleteKillsWgetAndNothingArrivesAfterwards)
{
    // A page that trickles in.
    TestListener slow([](int fd, TestListener& self) {
        char aBuffer[4096];
        if (recv(fd, aBuffer, sizeof(aBuffer), 0) <= 0)
            return;
        const std::string sHead = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 100000\r\n\r\n";
        send(fd, sHead.data(), sHead.size(), MSG_NOSIGNAL);
        // 100 pieces of 1000 bytes make up the announced 100000, over about ten seconds, so the
        // deletion falls well inside the transfer.
        for (int i = 0; i < 100 && !self.Stopping(); ++i)
        {
            // MSG_NOSIGNAL turns a connection closed by the killed client into an error return;
            // SIGPIPE would end the whole test process.
            if (send(fd, std::string(1000, 'x').data(), 1000, MSG_NOSIGNAL) <= 0)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    const std::string sFolder = m_env.Root() + "slow";
    const long iId = Download(sFolder, "127.0.0.1:" + std::to_string(slow.Port()) + "/page.html", 0);
    ASSERT_TRUE(m_pHelper->ExecTask(iId));
    for (int i = 0; i < 100 && m_pEvents->Updates(iId) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(m_pHelper->GetTaskList()->Delete(iId));
    // Taken right after Delete returns: the download must have stopped by then, not some time
    // later.
    const std::vector<std::string> vAtDelete = FolderTree(sFolder);
    const std::string sPartial = ReadBytes(sFolder + "/page.html");
    // A surviving wget would receive about eight more pieces in this time, so the comparison below
    // would notice it.
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    EXPECT_EQ(vAtDelete, FolderTree(sFolder));
    EXPECT_EQ(sPartial, ReadBytes(sFolder + "/page.html"));
    // Shows that the deletion came mid-transfer; a finished page would stay unchanged anyway.
    EXPECT_LT(sPartial.size(), 100000u);
    EXPECT_FALSE(m_pEvents->WaitEnd(iId, 0));
}
