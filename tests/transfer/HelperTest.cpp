/*
 * Drives MyCommHelper from request to finished task against a running FTP server, and checks the
 * wget command it builds without running it. The fixture stores a server record in the settings,
 * and the requests name that server by its id. Each request gives back a task id; Run starts that
 * task, waits for HelperEvents to see its end and returns what was recorded. Task properties that
 * do not need a transfer are read straight from the helper's task list.
 */
#include "CoreFixture.h"
#include "EFtpWorkerProtocols.h"
#include "HelperEvents.h"
#include "ProjectBinder.h"
#include "ServersInfo.h"
#include "SettingsBinder.h"
#include "TraceSystem.h"
#include "TransferServers.h"
#include "WideText.h"

namespace
{
// The core started on a fresh settings database whose server list holds the
// fixture's FTP server, and a helper logging where the program logs.
class TransferHelperTest : public CoreTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(TransferServers::Load()) << "the transfer servers are not running";
        ASSERT_TRUE(StartCore(m_recorder));
        void* pRecord = nullptr;
        ASSERT_TRUE(SettingsBinder::GetThis()->GetInfo(ESM_Servers, pRecord));
        ServerInfo server = TransferServers::Server(EFWP_Ftp);
        // The record goes in with -1 as its id; the id the requests need is read back from the
        // stored list below.
        server.IDServer = -1;
        ASSERT_TRUE(static_cast<ServersInfo*>(pRecord)->SetServerList({server}));
        m_iServerId = static_cast<ServersInfo*>(pRecord)->GetServerList(false).at(0).IDServer;
        std::string sLog;
        ProjectBinder::GetThis()->GetCommLogFile(sLog);
        m_pHelper = std::make_unique<MyCommHelper>(true, sLog.c_str());
        m_pEvents = std::make_unique<HelperEvents>(*m_pHelper);
    }
    void TearDown() override
    {
        // The helper goes first, while m_pEvents, which its callbacks point to, still exists and
        // the core is still up.
        m_pHelper.reset();
        CoreTest::TearDown();
    }

    // Both checks let the test go on: after a timeout End returns the defaults, so a state of -1
    // means no end was seen.
    SHelperEnd Run(long iId)
    {
        EXPECT_TRUE(m_pHelper->ExecTask(iId));
        EXPECT_TRUE(m_pEvents->WaitEnd(iId));
        return m_pEvents->End(iId);
    }

    int m_iServerId = -1;
    std::unique_ptr<MyCommHelper> m_pHelper;
    std::unique_ptr<HelperEvents> m_pEvents;
};
}

TEST_F(TransferHelperTest, RequestsBecomeTasksOnTheStoredServer)
{
    const std::string sRemote = TransferServers::UniqueFolder();
    const std::string sFile = m_env.Root() + "page.html";
    WriteBytes(sFile, "<p>page</p>");
    long iUpload = -1;
    // 11 is the byte count of "<p>page</p>": 3 + 4 + 4.
    ASSERT_TRUE(m_pHelper->UploadFilesOrFolders({sRemote, {{false, sFile, 11, 0}}, m_iServerId}, iUpload));
    EXPECT_TRUE(m_pHelper->GetTaskList()->GetTask(iUpload)->GetUploadOption());
    EXPECT_EQ(EPS_Ended, Run(iUpload).iState);
    EXPECT_GT(m_pEvents->Updates(iUpload), 0);

    long iList = -1;
    ASSERT_TRUE(m_pHelper->GetDirectoryListing({sRemote, m_iServerId}, iList));
    const SHelperEnd list = Run(iList);
    EXPECT_EQ(EPS_Ended, list.iState) << list.sError;
    EXPECT_EQ("page.html", Names(list.vList));

    long iDownload = -1;
    const std::string sLocal = m_env.Root() + "down";
    ASSERT_TRUE(m_pHelper->DownloadFilesOrFolders({sRemote, sLocal, {{false, "page.html", 11, 0}}, m_iServerId}, iDownload));
    EXPECT_EQ(EPS_Ended, Run(iDownload).iState);
    EXPECT_EQ("<p>page</p>", ReadBytes(sLocal + "/page.html"));
    // The log is read after all three tasks, so it covers the logins of the upload, the listing
    // and the download.
    EXPECT_EQ(std::string::npos, ReadBytes(TraceSystem::GetInstance().GetLogPath()).find(TransferServers::Password()));
}

TEST_F(TransferHelperTest, EdgeCasesOfQueueing)
{
    // An empty item list queues and ends.
    long iEmpty = -1;
    ASSERT_TRUE(m_pHelper->UploadFilesOrFolders({"/", {}, m_iServerId}, iEmpty));
    EXPECT_EQ(0u, m_pHelper->GetTaskList()->GetTask(iEmpty)->GetFileCount());
    EXPECT_EQ(EPS_Ended, Run(iEmpty).iState);

    // The helper's own record (-2) and an unknown id have no address.
    for (int iServer : {-2, 999})
    {
        long iId = -1;
        // The request is accepted even so; the missing address shows only when the task runs, as a
        // failure in both state and result.
        ASSERT_TRUE(m_pHelper->GetDirectoryListing({"/", iServer}, iId));
        EXPECT_EQ(-1, m_pHelper->GetTaskList()->GetTask(iId)->GetServerRecord().IDServer);
        const SHelperEnd end = Run(iId);
        EXPECT_EQ(EPS_Failed, end.iState);
        EXPECT_EQ(EPS_Failed, end.iResult);
        EXPECT_EQ("No server address is set for this task.", end.sError);
    }

    // Item paths are entry names unchanged; dates count milliseconds in 64 bits.
    long iDownload = -1;
    // 2000000000 seconds become 2000000000000 milliseconds, far beyond 32 bits. The slash and the
    // space in "a/b c" must come through as given.
    ASSERT_TRUE(m_pHelper->DownloadFilesOrFolders({"/remote", "/local", {{true, "a/b c", 7, 2000000000}}, m_iServerId}, iDownload));
    const FtpFileInfo& entry = m_pHelper->GetTaskList()->GetTask(iDownload)->GetFileList().at(0);
    EXPECT_EQ(L"a/b c", entry.GetName());
    EXPECT_EQ(2000000000000LL, entry.GetDate());
    EXPECT_TRUE(entry.IsFolder());
    EXPECT_EQ(7u, entry.GetSize());
    // The task is deleted without being run, so its made-up paths are never used. The next id must
    // still be greater than the deleted one.
    EXPECT_TRUE(m_pHelper->GetTaskList()->Delete(iDownload));

    // Ids are never reused.
    long iNext = -1;
    ASSERT_TRUE(m_pHelper->GetDirectoryListing({"/", m_iServerId}, iNext));
    EXPECT_GT(iNext, iDownload);
}

TEST(HelperCommandTest, WgetWordsForEachDownloadType)
{
    struct SCase
    {
        int iType;
        const char* address;
        std::vector<std::string> tail;
    };
    const SCase cases[] = {
        {0, "example.org", {"-A.html", "--", "http://example.org"}},
        {1, "https://example.org/a b", {"-E", "-H", "-p", "--", "https://example.org/a b"}},
        {2, "-Opwned", {"-m", "-E", "--", "http://-Opwned"}},
    };
    for (const SCase& c : cases)
    {
        SDownloadWebsite request;
        request.sLocalFolder = "/tmp/Site $(touch pwned); x";
        request.sSiteAddress = c.address;
        request.iDownloadType = c.iType;
        // The folder stays one word of the list, with its spaces and shell signs neither split nor
        // quoted.
        std::vector<std::string> expected = {"/usr/bin/wget", "-e", "robots=off", "-k", "-nH", "-P", request.sLocalFolder};
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(expected, MyCommHelper::WgetCommand("/usr/bin/wget", request));
    }
}
