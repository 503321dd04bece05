/*
 * Runs uploads, downloads, listings and address checks against real servers and compares the order
 * of events, the alerts and the files left on disk. Three fixtures build on each other: the first
 * drives a transfer manager directly, the second goes through the project binder and records the
 * codes sent to the interface, and the third adds a project published at a remote folder. Results
 * reach the test through the main loop, so the usual pattern is to start a job, pump until a
 * certain event or code appears, and then compare.
 */
#include "RemoteFixture.h"

#include "EFtpWorkerProtocols.h"
#include "EREM_RefreshCode.h"
#include "EWM_RefreshCode.h"
#include "HostileFtpServer.h"
#include "ModelBuilder.h"
#include "ProjectBinder.h"
#include "RecentProject.h"
#include "SProjectCodeRecords.h"
#include "MasterBinder.h"
#include "Paths/Paths.h"
#include "RemoteBinder.h"
#include "SiteServer.h"
#include "TransferServers.h"
#include "WxConsole.h"

#include <algorithm>
#include <functional>
#include <pwd.h>
#include <set>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace
{
// The manager against the fixture's servers: FTP, SFTP, and FTP with a
// wrong password.
class TransferJobsTest : public RemoteTest
{
protected:
    void SetUp() override
    {
        // Has to come first, since the server records below are taken from what it loads. If it
        // fails, set-up ends here with a clear message instead of a failed transfer later.
        ASSERT_TRUE(TransferServers::Load()) << "the transfer servers are not running";
        RemoteTest::SetUp();
        ServerInfo wrong = TransferServers::Server(EFWP_Ftp);
        // Same server and user as the first record, so a failure with this one can only come from
        // the login.
        wrong.SetServerPass("not-the-password", false);
        const std::vector<int> vIds =
            StoreServers({TransferServers::Server(EFWP_Ftp), TransferServers::Server(EFWP_Sftp), wrong});
        // The ids are in the order in which the servers were handed in.
        m_iFtp = vIds.at(0);
        m_iSftp = vIds.at(1);
        m_iWrongPassword = vIds.at(2);
        // Only a name, nothing is created yet. A test that needs the folder calls
        // MakeRemoteFolder.
        m_sRemote = TransferServers::UniqueFolder();
    }

    // A remote folder the server's user may write into, or only read.
    void MakeRemoteFolder(const std::string& sRemote, bool bWritable = true)
    {
        // The server's files are reachable through the local file system, so tests prepare and
        // check them without using the transfer code under test.
        const std::string sOnDisk = TransferServers::OnDisk(sRemote);
        ASSERT_EQ(0, mkdir(sOnDisk.c_str(), 0755));
        const passwd* pUser = getpwnam(TransferServers::Get("LW_USER").c_str());
        ASSERT_NE(nullptr, pUser);
        if (bWritable)
        {
            // The folder belongs to the test's own user after mkdir, and mode 0755 lets others
            // only read it. Handing it to the server's user is what makes uploads possible;
            // leaving this out gives the read-only folder.
            ASSERT_EQ(0, chown(sOnDisk.c_str(), pUser->pw_uid, pUser->pw_gid));
        }
    }

    // A check whose answer starts the upload, as the project's flow does.
    static bool AnswerUpload(void* pUser, void* pResult)
    {
        // The manager passes back the plain pointer given along with the callback, which is the
        // fixture itself. The answer is logged before the upload starts, so "answer 1" stands
        // ahead of the upload's events.
        TransferJobsTest* self = static_cast<TransferJobsTest*>(pUser);
        self->m_log.Add(std::string("answer ") + (*static_cast<bool*>(pResult) ? "1" : "0"));
        if (*static_cast<bool*>(pResult) && self->m_fnUpload)
            self->m_fnUpload();
        return true;
    }

    int m_iFtp = -1;
    int m_iSftp = -1;
    int m_iWrongPassword = -1;
    std::string m_sRemote;
    // Run by AnswerUpload after a passed check; while it is empty, the answer is only logged.
    std::function<void()> m_fnUpload;
};

// The bar and the message are taken down before the answer is given, so an upload started from the
// answer puts up its own pair.
const std::vector<std::string> kCheckPassed = {"bar+", "msg+", "msg:Checking Remote Address...", "bar-", "msg-", "answer 1"};
// The alert, code 8, is raised while bar and message are still up, and the answer comes last.
const std::vector<std::string> kCheckFailed = {"bar+", "msg+", "msg:Checking Remote Address...", "code 8", "bar-", "msg-",
                                               "answer 0"};

// Takes the first list by value, so the shared constants stay as they are.
std::vector<std::string> Joined(std::vector<std::string> vFirst, const std::vector<std::string>& vThen)
{
    vFirst.insert(vFirst.end(), vThen.begin(), vThen.end());
    return vFirst;
}
} // namespace

TEST_F(TransferJobsTest, AProjectIsCheckedThenUploadedOverFtpAndSftp)
{
    const std::string sProject = m_env.Root() + "Site/";
    m_env.WriteFile("Site/index.html", "<p>home</p>");
    m_env.WriteFile("Site/css/site.css", "p{}");
    std::vector<SElementInfo> vItems = {{true, sProject + "css", 0, 0}, {false, sProject + "index.html", 11, 0}};
    for (int iServer : {m_iFtp, m_iSftp})
    {
        m_log.Reset();
        // A folder for each server; otherwise the SFTP round could pass on files left by the FTP
        // round.
        const std::string sRemote = m_sRemote + "-" + std::to_string(iServer);
        MakeRemoteFolder(sRemote);
        ASSERT_TRUE(m_pManager->AddProjectRemoteInfo(1));
        // Holds references to locals of this round. That works because the round waits for the
        // project's response before it ends.
        m_fnUpload = [&] { EXPECT_TRUE(m_pManager->UploadProject(2, 1, "Site", iServer, sRemote, vItems)); };
        ASSERT_TRUE(m_pManager->CheckRemotePath(2, 1, 1, ENT_Project, iServer, sRemote, &AnswerUpload, this));
        ASSERT_TRUE(PumpUntilEvent("project-response")) << TransferServers::TraceLog();
        // The upload puts up bar and message a second time, after the check has removed its own.
        EXPECT_EQ(Joined(kCheckPassed, {"bar+", "msg+", "progress", "bar-", "msg-", "project-response 1"}), Events());
        EXPECT_EQ("p{}", ReadFileText(TransferServers::OnDisk(sRemote + "/css/site.css")));
        EXPECT_EQ("<p>home</p>", ReadFileText(TransferServers::OnDisk(sRemote + "/index.html")));
        const std::vector<std::string> vAll = Events(true);
        // Progress texts are looked up in the full event list: one has to start with the project's
        // name and contain the percentage separator.
        EXPECT_NE(vAll.end(), std::find_if(vAll.begin(), vAll.end(), [](const std::string& s) {
                      return s.rfind("msg:Uploading Project Site  ", 0) == 0 && s.find("% : ") != std::string::npos;
                  }));
        int iCount = -1;
        EXPECT_TRUE(m_pManager->GetAmountOfOperations(iCount));
        // A finished transfer must also leave the manager's count, otherwise menus would go on
        // seeing a running one.
        EXPECT_EQ(0, iCount);
    }
    EXPECT_FALSE(m_log.bOffMainThread);
}

// The alert keeps its text and adds the server's own reason after it.
TEST_F(TransferJobsTest, ACheckThatCannotListTheFolderAlertsWithTheReasonAndAnswersFalse)
{
    MakeRemoteFolder(m_sRemote);
    // Replaces the upload by a failure, so an answer wrongly given as true shows up at once.
    m_fnUpload = [] { ADD_FAILURE() << "no upload after a failed check"; };
    struct SCase
    {
        const char* pName;
        int iServer;
        std::string sRemote;
        std::string sReason;
    };
    std::string sProduct;
    Paths::GetProductFolder(sProduct);
    // The folder may not exist yet in the test's home, and the host key file has to be written
    // into it.
    ASSERT_TRUE(Paths::MakeFolder(sProduct, 0700));
    // Records another key for the server's address, so the SFTP case fails on the key and not on
    // the path or the login.
    WriteBytes(sProduct + "known_hosts", TransferServers::HostPattern() + " " + TransferServers::OtherHostKey() + "\n");
    const SCase cases[] = {{"missing folder", m_iFtp, m_sRemote + "/none", "550 Failed to change directory."},
                           {"wrong password", m_iWrongPassword, m_sRemote, "530 Login incorrect."},
                           {"changed host key", m_iSftp, m_sRemote, "The server's host key differs from the one recorded"}};
    for (const SCase& c : cases)
    {
        m_log.Reset();
        ASSERT_TRUE(m_pManager->CheckRemotePath(4, -1, 6, ENT_Folder, c.iServer, c.sRemote, &AnswerUpload, this));
        ASSERT_TRUE(PumpUntilEvent("answer")) << c.pName;
        EXPECT_EQ(kCheckFailed, Events()) << c.pName;
        ASSERT_EQ(1u, m_log.vCodes.size());
        // The window id given to the check comes back with the alert, which ties it to the right
        // window.
        EXPECT_EQ(4, m_log.vCodes[0].iInterfaceID);
        EXPECT_EQ("Invalid Remote Address.", m_log.vCodes[0].sMessage);
        EXPECT_EQ("OK", m_log.vCodes[0].sDefaultButton);
        const std::string sInformative = m_log.vCodes[0].sInformative;
        const std::string sText = "Could not verify the remote FTP path: \"" + c.sRemote +
                                  "\". \nPlease check that it is still valid.\n\n";
        EXPECT_EQ(0u, sInformative.find(sText)) << sInformative;
        // The search starts behind the fixed text, so the reason has to follow it and cannot be
        // matched inside it.
        EXPECT_NE(std::string::npos, sInformative.find(c.sReason, sText.size())) << sInformative;
    }
}

TEST_F(TransferJobsTest, AnUploadTheServerRefusesAlertsWithTheServersReply)
{
    // The folder exists and can be listed but not written, so the refusal comes from the transfer
    // itself.
    MakeRemoteFolder(m_sRemote, false);
    const std::string sFile = m_env.WriteFile("Site/a.html", "a");
    ASSERT_TRUE(m_pManager->UploadFolder(5, 7, ENT_Folder, "Site", m_iFtp, m_sRemote, {true, m_env.Root() + "Site", 0, 0}));
    ASSERT_TRUE(PumpUntilEvent("folder-response"));
    EXPECT_EQ((std::vector<std::string>{"bar+", "msg+", "code 9", "bar-", "msg-", "folder-response 0"}),
              EventsWithoutProgress());
    ASSERT_EQ(1u, m_log.vCodes.size());
    EXPECT_EQ(5, m_log.vCodes[0].iInterfaceID);
    EXPECT_EQ("Upload Error.", m_log.vCodes[0].sMessage);
    // Only the start of the code is fixed, so any reply from 550 to 559 passes.
    EXPECT_EQ(0u, m_log.vCodes[0].sInformative.find("Error code: \"55")) << m_log.vCodes[0].sInformative;
    EXPECT_NE(std::string::npos, m_log.vCodes[0].sInformative.find("\" \nError message: \""));
    EXPECT_FALSE(Exists(TransferServers::OnDisk(m_sRemote + "/Site/a.html")));
    int iTaskID = -1;
    // After the failure the item has no task any more, so a later upload of the same folder is not
    // taken for a running one.
    EXPECT_FALSE(m_pManager->GetTaskInfo(7, ENT_Folder, iTaskID));
}

TEST_F(TransferJobsTest, ListingsAnswerTheirWindows)
{
    MakeRemoteFolder(m_sRemote);
    MakeRemoteFolder(m_sRemote + "/sub");
    MakeRemoteFolder(m_sRemote + "/empty");
    WriteBytes(TransferServers::OnDisk(m_sRemote + "/a.txt"), "a");
    long lPSC = -1;
    long lBrowser = -1;
    // Two listings run at the same time on different servers. Their answers may arrive in either
    // order, so the loop below tells them apart by code.
    ASSERT_TRUE(m_pManager->GetDirLisForPSC(3, m_sRemote, m_iFtp, lPSC));
    ASSERT_TRUE(m_pManager->GetDirLisForANPFFS(3, m_sRemote + "/empty", m_iSftp, lBrowser));
    EXPECT_GT(lPSC, 0);
    ASSERT_TRUE(WxConsole::PumpUntil([&] { return m_log.vCodes.size() == 2; }));
    for (const SRemoteCode& code : m_log.vCodes)
    {
        // Folders are marked by a trailing slash, and the names come sorted.
        if (code.iCode == EREM_LoadFileInfoListInPSC)
            EXPECT_EQ((std::vector<std::string>{"a.txt", "empty/", "sub/"}), code.vNames);
        else
            EXPECT_EQ(EREM_LoadFileInfoListInSSD, code.iCode);
    }

    m_log.Reset();
    ASSERT_TRUE(m_pManager->GetDirLisForPSC(8, m_sRemote + "/none", m_iFtp, lPSC));
    ASSERT_TRUE(m_pManager->GetDirLisForANPFFS(9, m_sRemote, m_iWrongPassword, lBrowser));
    ASSERT_TRUE(WxConsole::PumpUntil([&] { return m_log.vCodes.size() == 2; }));
    for (const SRemoteCode& code : m_log.vCodes)
    {
        // The failures went out under window ids 8 and 9, so a reply sent to the wrong window
        // shows as a swapped number.
        EXPECT_EQ(code.iCode == EREM_TreatFailInPSC ? 8 : 9, code.iInterfaceID);
        EXPECT_TRUE(code.iCode == EREM_TreatFailInPSC || code.iCode == EREM_TreatFailInSSD) << code.iCode;
        EXPECT_NE(0, code.iErrorCode);
        EXPECT_FALSE(code.sErrorText.empty());
    }

    // A cancelled listing answers nobody.
    m_log.Reset();
    ASSERT_TRUE(m_pManager->GetDirLisForPSC(3, m_sRemote, m_iFtp, lPSC));
    EXPECT_TRUE(m_pManager->CancelOperation(lPSC));
    // The condition is never true, so this simply runs the main loop for half a second and gives a
    // late answer the chance to appear.
    WxConsole::PumpUntil([] { return false; }, std::chrono::milliseconds(500));
    EXPECT_TRUE(m_log.vEvents.empty());
}

TEST_F(TransferJobsTest, AProjectLoadListingRefreshesOnlyTheSiteAddress)
{
    MakeRemoteFolder(m_sRemote);
    ASSERT_TRUE(m_pManager->AddProjectRemoteInfo(6));
    // Starts with an old address, so the listing has something to replace.
    m_pManager->SetProjectRemoteInfo(6, m_iFtp, m_sRemote, "http://old.example.com/");
    long lTaskID = -1;
    ASSERT_TRUE(m_pManager->GetDirLisForProjectLoad(6, m_sRemote, m_iFtp, lTaskID));
    // A marker that is neither the old nor the new address; reading "" afterwards proves the call
    // filled it in.
    std::string sAddress = "unchanged";
    // This kind of listing raises no event, so the end of the task is the only thing to wait for.
    ASSERT_TRUE(WxConsole::PumpUntil([&] { return !m_pManager->IsRegisteredTask(lTaskID); }));
    EXPECT_TRUE(m_pManager->GetProjectRemoteInfoVantryUrl(6, sAddress));
    EXPECT_EQ("", sAddress);
    EXPECT_TRUE(m_log.vEvents.empty());
}

TEST_F(TransferJobsTest, ANewProjectDownloadsTheChosenItems)
{
    MakeRemoteFolder(m_sRemote);
    WriteBytes(TransferServers::OnDisk(m_sRemote + "/a/one.html"), "1");
    WriteBytes(TransferServers::OnDisk(m_sRemote + "/b/two.html"), "2");
    WriteBytes(TransferServers::OnDisk(m_sRemote + "/c.txt"), "3");
    std::vector<SElementInfo> vItems = {{true, "a", 0, 0}, {true, "b", 0, 0}, {false, "c.txt", 1, 0}};
    const std::string sLocal = m_env.Root() + "P/";
    ASSERT_TRUE(m_pManager->AddProjectFromServer(2, 9, "P", m_sRemote, sLocal, vItems, m_iFtp));
    int iTaskID = -1;
    // The task can be found by project id only while it runs; the same call at the end has to
    // fail.
    EXPECT_TRUE(m_pManager->GetTaskInfo(9, ENT_Project, iTaskID));
    ASSERT_TRUE(PumpUntilEvent("server-ok"));
    // The row, the bar and the message are all cleared before the project hears of its success.
    // The last event carries the window id, the local folder, the project id and the chosen names.
    EXPECT_EQ((std::vector<std::string>{"item+ 9 9 0", "bar+", "msg+", "progress", "item- 9 9 0", "bar-", "msg-",
                                        "server-ok 2 " + sLocal + " 9 a b c.txt"}),
              Events());
    EXPECT_EQ("1", ReadFileText(sLocal + "a/one.html"));
    EXPECT_EQ("2", ReadFileText(sLocal + "b/two.html"));
    EXPECT_EQ("3", ReadFileText(sLocal + "c.txt"));
    EXPECT_FALSE(m_pManager->GetTaskInfo(9, ENT_Project, iTaskID));
}

TEST_F(TransferJobsTest, AFailedDownloadAlertsAndThrowsTheProjectAway)
{
    std::vector<SElementInfo> vItems = {{false, "c.txt", 1, 0}};
    const std::string sLocal = m_env.Root() + "P/";
    // The remote folder is not created in this test; the login is refused before its absence could
    // matter.
    ASSERT_TRUE(m_pManager->AddProjectFromServer(2, 9, "P", m_sRemote, sLocal, vItems, m_iWrongPassword));
    ASSERT_TRUE(PumpUntilEvent("server-cancel"));
    // On failure the alert comes first, then the clean-up of the row and bar, and the order to
    // drop the project comes last.
    EXPECT_EQ((std::vector<std::string>{"item+ 9 9 0", "bar+", "msg+", "code 6", "item- 9 9 0", "bar-", "msg-",
                                        "server-cancel 2 " + sLocal + " 9"}),
              EventsWithoutProgress());
    EXPECT_EQ("Communication Error.", m_log.vCodes.at(0).sMessage);
    EXPECT_EQ(0u, m_log.vCodes.at(0).sInformative.find("Error code: 530 \nError message: "))
        << m_log.vCodes.at(0).sInformative;
}

TEST_F(TransferJobsTest, ACancelledDownloadStopsTheTransferBeforeTheProjectHears)
{
    MakeRemoteFolder(m_sRemote);
    // Eight MiB, so that the transfer is still running when the cancel arrives.
    WriteBytes(TransferServers::OnDisk(m_sRemote + "/big.bin"), std::string(8 << 20, 'x'));
    std::vector<SElementInfo> vItems = {{false, "big.bin", 8 << 20, 0}};
    const std::string sLocal = m_env.Root() + "P/";
    ASSERT_TRUE(m_pManager->AddProjectFromServer(2, 9, "P", m_sRemote, sLocal, vItems, m_iFtp));
    int iTaskID = -1;
    ASSERT_TRUE(m_pManager->GetTaskInfo(9, ENT_Project, iTaskID));
    bool bTaskGone = false;
    // Looks at the task at the very moment the project is told. Checking after the cancel would
    // not show whether the task was gone before or after that call. The hook must be in place
    // before the cancel, which sends its events before it returns.
    m_log.fnOnEvent = [&](const std::string& sEvent)
    {
        if (sEvent.rfind("server-cancel", 0) == 0)
            bTaskGone = Task(iTaskID) == nullptr;
    };
    ASSERT_TRUE(m_pManager->CancelOperation(9, ENT_Project));
    EXPECT_TRUE(bTaskGone);
    // Here the project hears before the row is cleared, unlike after a failure, where it hears
    // last.
    EXPECT_EQ((std::vector<std::string>{"item+ 9 9 0", "bar+", "msg+", "server-cancel 2 " + sLocal + " 9", "item- 9 9 0",
                                        "bar-", "msg-"}),
              Events());
    WxConsole::PumpUntil([] { return false; }, std::chrono::milliseconds(500));
    // The seven events listed above and nothing more: half a second later the stopped transfer
    // must not have reported anything.
    EXPECT_EQ(7u, m_log.vEvents.size());
}

TEST_F(TransferJobsTest, ANewProjectDownloadsAWebSite)
{
    SiteServer site;
    ASSERT_GT(site.Port(), 0);
    const std::string sLocal = m_env.Root() + "Site/";
    const std::string sAddress = "127.0.0.1:" + std::to_string(site.Port()) + "/index.html";
    ASSERT_TRUE(m_pManager->AddProjectFromWebsite(2, 9, "Site", sAddress, sLocal, 2));
    ASSERT_EQ(1u, m_log.vRendered.size());
    // The hidden page scanner hands the record back.
    m_log.vRendered[0]->m_vResources.push_back("http://" + sAddress);
    ASSERT_TRUE(m_pManager->AddProjectFromWebsiteOk(m_log.vRendered[0]));
    ASSERT_TRUE(PumpUntilEvent("website-ok"));
    EXPECT_EQ("website-ok 2 " + sLocal + " 9", m_log.vEvents.back());
    // Index 1, because the request to render the page is logged first.
    EXPECT_EQ("item+ 9 9 0", m_log.vEvents.at(1));
    for (const char* pFile : {"index.html", "about.html", "css/style.css"})
        EXPECT_TRUE(Exists(sLocal + pFile)) << pFile;
    // The record was used up by the first call; handing it in a second time has to be refused.
    EXPECT_FALSE(m_pManager->AddProjectFromWebsiteOk(m_log.vRendered[0]));

    // A closed port fails the download, and the project is thrown away.
    m_log.Reset();
    ASSERT_TRUE(m_pManager->AddProjectFromWebsite(2, 10, "Gone", "127.0.0.1:1/", m_env.Root() + "Gone/", 0));
    ASSERT_TRUE(m_pManager->AddProjectFromWebsiteOk(m_log.vRendered.at(0)));
    ASSERT_TRUE(PumpUntilEvent("website-cancel"));
    EXPECT_EQ((std::vector<std::string>{"render 127.0.0.1:1/", "item+ 10 10 0", "bar+", "msg+", "code 6", "item- 10 10 0",
                                        "bar-", "msg-", "website-cancel 2 " + m_env.Root() + "Gone/ 10"}),
              EventsWithoutProgress());
    EXPECT_NE(std::string::npos, m_log.vCodes.at(0).sInformative.find("Connection refused"))
        << m_log.vCodes.at(0).sInformative;
}

// The core's own manager at shutdown, with an upload running.
TEST_F(TransferJobsTest, ShutdownWithATransferRunningCallsNoJobBack)
{
    // Sixteen MiB, so the upload cannot be over after the short sleep below.
    m_env.WriteFile("big/big.bin", std::string(16 << 20, 'y'));
    MakeRemoteFolder(m_sRemote);
    RemoteBinder* pRemote = RemoteBinder::GetThis();
    ASSERT_TRUE(pRemote->AddProjectRemoteInfo(4));
    std::vector<SElementInfo> vItems = {{true, m_env.Root() + "big", 0, 0}};
    ASSERT_TRUE(pRemote->UploadProject(1, 4, "Big", m_iFtp, m_sRemote, vItems));
    int iCount = -1;
    ASSERT_TRUE(pRemote->GetAmountOfOperations(iCount));
    EXPECT_EQ(1, iCount);
    // A plain sleep, without pumping: the upload gets going while nothing it posts to the main
    // loop is delivered yet.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Counted before the release. Any call added later would come from a job that reports back
    // into objects already torn down.
    const size_t uCalls = m_recorder.Calls().size();
    MasterBinder::ReleaseInstance();
    ReleaseAllBinders();
    WxConsole::PumpUntil([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_EQ(uCalls, m_recorder.Calls().size());
}

namespace
{
// The new-project flows through the project binder, on the core's own
// remote manager, the way the interface drives them.
class NewRemoteProjectTest : public TransferJobsTest
{
protected:
    void SetUp() override
    {
        TransferJobsTest::SetUp();
        m_sDocs = m_env.Home() + "Documents/";
        ASSERT_EQ(0, mkdir(m_sDocs.c_str(), 0700));
        // Drops the calls recorded during set-up. Later resets in the tests clear the calls too
        // but leave the hook below in place.
        m_recorder.Reset();
        m_recorder.m_fnOnRefresh = [this](RecordingAppController::EManager eManager, int iCode, void* pRecord)
        {
            // The id is copied out when the project is added, since the flows do not return it and
            // the tests need it to cancel or look up the project.
            if (eManager == RecordingAppController::Project && iCode == EPM_AddProject)
                m_iProjectID = static_cast<SAddProject*>(pRecord)->iProjectID;
            if (eManager == RecordingAppController::Project && iCode == EPM_SetRecentProjects)
            {
                const RecentProjectList* pRecent = static_cast<RecentProjectList*>(pRecord);
                // An empty list has no front element, so it is recorded as an empty path.
                m_sFirstRecent = pRecent->empty() ? std::string() : pRecent->front().ProjectPath;
            }
            if (eManager == RecordingAppController::WebRender && iCode == EWM_RenderWebsite)
                m_pSiteJob = static_cast<CAddPFWebsite*>(pRecord);
        };
    }

    ProjectManager& Project() { return *ProjectBinder::GetThis()->GetManager(); }

    // The codes of these managers, in order.
    std::vector<std::string> Codes(const std::set<int>& setProjectCodes) const
    {
        std::vector<std::string> vCodes;
        for (const RecordingAppController::SCall& call : m_recorder.Calls())
        {
            // Remote codes are all listed, project codes only when asked for. The prefix keeps the
            // two number ranges apart: "remote 6" is an alert, "6" a project code.
            if (call.eManager == RecordingAppController::Remote)
                vCodes.push_back("remote " + std::to_string(call.iCode));
            else if (call.eManager == RecordingAppController::Project && setProjectCodes.count(call.iCode) > 0)
                vCodes.push_back(std::to_string(call.iCode));
        }
        return vCodes;
    }

    std::vector<std::string> FirstLevelNames(int iProjectID)
    {
        std::vector<STreeNode> vChilds;
        std::vector<std::string> vNames;
        Project().GetNodeChilds(iProjectID, iProjectID, Project().FindProject(iProjectID)->sProjectName, ENT_Project,
                                vChilds);
        // Each name is preceded by its node type: in these tests "2 a" is a folder and "5 c.txt" a
        // file.
        for (const STreeNode& child : vChilds)
            vNames.push_back(std::to_string(child.nodeType) + " " + child.sNodeName);
        return vNames;
    }

    // Both dialogs answered for a project named sName.
    bool FromServer(const std::string& sName, std::vector<SElementInfo> vItems, int iServer)
    {
        // The calls are chained, so a refused step ends the flow and the later dialogs are not
        // answered.
        ProjectBinder* pProject = ProjectBinder::GetThis();
        return pProject->OnNewProjectFromServer(0) && pProject->OnNewProjectFromServerDialogOK(sName, m_sDocs) &&
               pProject->OnNewProjectFromServerDialog2OK(m_sRemote, vItems, iServer);
    }

    bool PumpUntilProjectLeaves()
    {
        // Both a failed and a cancelled download end with this code. The count runs from the last
        // reset, so a test with several downloads has to compare numbers itself.
        return WxConsole::PumpUntil([&] { return m_recorder.Count(RecordingAppController::Project, EPM_DelProject) > 0; });
    }

    std::string Trash() const { return m_env.Home() + ".local/share/Trash/files/"; }

    std::string m_sDocs;
    // The project added last; a second flow in the same test overwrites it.
    int m_iProjectID = -1;
    std::string m_sFirstRecent;
    // Borrowed from the core, not owned by the test. Set it to null before starting another flow,
    // or the old record would pass for the new one.
    CAddPFWebsite* m_pSiteJob = nullptr;
};
} // namespace

TEST_F(NewRemoteProjectTest, ChosenItemsOfAServerBecomeTheProject)
{
    MakeRemoteFolder(m_sRemote);
    WriteBytes(TransferServers::OnDisk(m_sRemote + "/a/one.html"), "1");
    WriteBytes(TransferServers::OnDisk(m_sRemote + "/b/two.html"), "2");
    WriteBytes(TransferServers::OnDisk(m_sRemote + "/c.txt"), "3");
    // The extension of the typed name is cut: "Mine.old" gives the folder Mine and the project
    // file Mine.lwproj.
    ASSERT_TRUE(FromServer("Mine.old", {{true, "a", 0, 0}, {true, "b", 0, 0}, {false, "c.txt", 1, 0}}, m_iFtp));
    // The project file is the sign that the download is over and the project was saved.
    ASSERT_TRUE(WxConsole::PumpUntil([&] { return Exists(m_sDocs + "Mine.lwproj"); }));
    // The set only filters; the order checked is that of the expected list, from the dialogs to
    // the finished project.
    EXPECT_EQ((std::vector<std::string>{"42", "43", "44", "45", "182", "192", "2"}), Codes({42, 43, 44, 45, 182, 192, 2}));
    EXPECT_EQ((std::vector<std::string>{"2 a", "2 b", "5 c.txt"}), FirstLevelNames(m_iProjectID));
    EXPECT_EQ("2", ReadFileText(m_sDocs + "Mine/b/two.html"));
    EXPECT_EQ(m_sDocs + "Mine.lwproj", m_sFirstRecent);
    int iServerID = -1;
    std::string sRemotePath;
    // The new project has to remember the server and the folder it came from, so it can be
    // uploaded there again.
    EXPECT_TRUE(RemoteBinder::GetThis()->GetProjectRemoteInfo(m_iProjectID, iServerID, sRemotePath));
    EXPECT_EQ(m_iFtp, iServerID);
    EXPECT_EQ(m_sRemote, sRemotePath);
}

TEST_F(NewRemoteProjectTest, AFailedDownloadTrashesTheNewFolderAndTheProject)
{
    ASSERT_TRUE(FromServer("Mine", {{false, "c.txt", 1, 0}}, m_iWrongPassword));
    ASSERT_TRUE(PumpUntilProjectLeaves());
    // The alert comes between the project's appearance, 182, and its removal, 183.
    EXPECT_EQ((std::vector<std::string>{"182", "remote 6", "183"}), Codes({182, 183}));
    EXPECT_FALSE(Exists(m_sDocs + "Mine"));
    // The folder is moved to the trash, not deleted.
    EXPECT_TRUE(Exists(Trash() + "Mine"));
    EXPECT_FALSE(Exists(m_sDocs + "Mine.lwproj"));
}

TEST_F(NewRemoteProjectTest, ACancelTrashesOnlyWhatTheDownloadBrought)
{
    MakeRemoteFolder(m_sRemote);
    WriteBytes(TransferServers::OnDisk(m_sRemote + "/big.bin"), std::string(8 << 20, 'x'));
    const std::vector<SElementInfo> vItems = {{false, "big.bin", 8 << 20, 0}};

    // Into a folder the flow made: the whole folder goes, and stays gone.
    ASSERT_TRUE(FromServer("Fresh", vItems, m_iFtp));
    // Cancels right after the start. The results are checked without pumping, so the cancel has to
    // do its work before it returns.
    ASSERT_TRUE(RemoteBinder::GetThis()->CancelOperation(m_iProjectID, ENT_Project));
    EXPECT_EQ(1u, m_recorder.Count(RecordingAppController::Project, EPM_DelProject));
    EXPECT_TRUE(Exists(Trash() + "Fresh"));
    // A download that was not really stopped would create the folder again within this second.
    WxConsole::PumpUntil([] { return false; }, std::chrono::seconds(1));
    EXPECT_FALSE(Exists(m_sDocs + "Fresh"));

    // Into a folder the user had: the user's file stays.
    m_env.WriteFile("home/Documents/Kept/notes.txt", "mine");
    // Confirms that the path given to WriteFile is the same place as the documents folder;
    // otherwise the case would not have an existing folder at all.
    ASSERT_TRUE(Exists(m_sDocs + "Kept/notes.txt"));
    ASSERT_TRUE(FromServer("Kept", vItems, m_iFtp));
    // Gives the download time to put its file there, so the cancel has something to remove. The
    // result is not checked, because the case holds without the file as well.
    WxConsole::PumpUntil([&] { return Exists(m_sDocs + "Kept/big.bin"); }, std::chrono::seconds(5));
    ASSERT_TRUE(RemoteBinder::GetThis()->CancelOperation(m_iProjectID, ENT_Project));
    // Two, because the recorder was not reset after the first cancel.
    EXPECT_EQ(2u, m_recorder.Count(RecordingAppController::Project, EPM_DelProject));
    EXPECT_EQ("mine", ReadFileText(m_sDocs + "Kept/notes.txt"));
    EXPECT_FALSE(Exists(m_sDocs + "Kept/big.bin"));
    EXPECT_FALSE(Exists(Trash() + "Kept"));
}

// A server whose folder lists itself: Remote > Cancel stays reachable while
// the download runs, and left alone the download ends by itself.
TEST_F(NewRemoteProjectTest, ADownloadFromAFolderListingItselfCanBeCancelledAndEndsByItself)
{
    // Keeps the server's listing back until the cancel has been tested, so the first download
    // cannot end early. It is atomic because the server's reply and the test do not run on the
    // same thread.
    std::atomic<bool> bHold{true};
    HostileFtpServer* pServer = nullptr;
    HostileFtpServer server(
        [&](const std::string&)
        {
            // The second condition lets the server shut down even if the test ends early with the
            // hold still set.
            while (bHold && !(pServer != nullptr && pServer->Stopping()))
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            // Each listing holds one file and a folder "loop", whose listing is the same again, so
            // the tree has no end of its own.
            return HostileFtpServer::FileRow("a.html") + HostileFtpServer::FolderRow("loop");
        });
    pServer = &server;
    const int iHostile = StoreServers({server.Record()}).at(0);

    ASSERT_TRUE(FromServer("Endless", {{true, "loop", 0, 0}}, iHostile));
    bool bEnabled = false;
    // The menu item must be enabled while the listing is still held back, which is when a user
    // would need it.
    ASSERT_TRUE(Project().ValidateCancelMenuItems(m_iProjectID, ENT_Project, bEnabled));
    EXPECT_TRUE(bEnabled);
    ASSERT_TRUE(RemoteBinder::GetThis()->CancelOperation(m_iProjectID, ENT_Project));
    EXPECT_EQ(1u, m_recorder.Count(RecordingAppController::Project, EPM_DelProject));
    // Released only now: the second download gets its listings at once and has to stop by itself.
    bHold = false;

    ASSERT_TRUE(FromServer("Endless", {{true, "loop", 0, 0}}, iHostile));
    // More than one, since the cancelled first download has already counted once.
    ASSERT_TRUE(WxConsole::PumpUntil([&] { return m_recorder.Count(RecordingAppController::Project, EPM_DelProject) > 1; },
                                     std::chrono::seconds(60)));
    // One alert for both downloads: the second ends with it, the cancel raises none.
    EXPECT_EQ(1u, m_recorder.Count(RecordingAppController::Remote, EREM_ShowRemoteFailedAlert));
}

TEST_F(NewRemoteProjectTest, AHostedServiceTransferRunningRefusesTheProject)
{
    ServerInfo ftp = TransferServers::Server(EFWP_Ftp);
    const std::vector<int> vIds = StoreServers({ftp, HostedServer()});
    RemoteBinder* pRemote = RemoteBinder::GetThis();
    ASSERT_TRUE(pRemote->AddProjectRemoteInfo(50));
    std::vector<SElementInfo> vUpload = {{false, m_env.WriteFile("x.html", "x"), 1, 0}};
    // Occupies the hosted service, so that the new project below asks for it while it is busy.
    ASSERT_TRUE(pRemote->UploadProject(0, 50, "Other", vIds[1], "/slug", vUpload));
    // The return value is left aside; the codes and the missing folder tell whether the project
    // was refused.
    FromServer("Refused", {{false, "c.txt", 1, 0}}, vIds[1]);
    // After the second dialog, 45, only the alert follows. The absence of 182 shows that no
    // project was added.
    EXPECT_EQ((std::vector<std::string>{"45", "remote 7"}), Codes({45, 182}));
    EXPECT_FALSE(Exists(m_sDocs + "Refused"));
    // The upload is ended here so that it does not run on into the tear-down.
    ASSERT_TRUE(pRemote->CancelOperation(50, ENT_Project));
}

TEST_F(NewRemoteProjectTest, AWebSiteBecomesOneFolderOfTheProject)
{
    SiteServer site;
    ASSERT_GT(site.Port(), 0);
    ProjectBinder* pProject = ProjectBinder::GetThis();
    const std::string sAddress = "127.0.0.1:" + std::to_string(site.Port()) + "/index.html";
    ASSERT_TRUE(pProject->OnNewProjectFromWebsite(0));
    ASSERT_TRUE(pProject->OnNewProjectFromWebsiteDialogOK(sAddress, "Site.old", m_sDocs, 1));
    // The hidden page scanner's part: the record comes back.
    ASSERT_NE(nullptr, m_pSiteJob);
    // The extension is cut before the record is made, so the download goes to Site/ and not to
    // Site.old/.
    EXPECT_EQ(m_sDocs + "Site/", m_pSiteJob->m_sLocalFolder);
    RemoteBinder::GetThis()->AddProjectFromWebsiteOk(m_pSiteJob);
    ASSERT_TRUE(WxConsole::PumpUntil([&] { return Exists(m_sDocs + "Site.lwproj"); }));
    EXPECT_EQ((std::vector<std::string>{"19", "20", "182", "192", "2"}), Codes({19, 20, 182, 192, 2}));
    // The downloaded site hangs under the project as a single folder, not as its separate files.
    EXPECT_EQ((std::vector<std::string>{"2 Site"}), FirstLevelNames(m_iProjectID));
    EXPECT_TRUE(Exists(m_sDocs + "Site/index.html"));
    EXPECT_EQ(m_sDocs + "Site.lwproj", m_sFirstRecent);

    // A closed port: the alert, and the project leaves.
    m_recorder.Reset();
    // Cleared so that the check below sees the record of the second flow and not the one already
    // used.
    m_pSiteJob = nullptr;
    ASSERT_TRUE(pProject->OnNewProjectFromWebsite(0));
    ASSERT_TRUE(pProject->OnNewProjectFromWebsiteDialogOK("127.0.0.1:1/", "Gone", m_sDocs, 0));
    ASSERT_NE(nullptr, m_pSiteJob);
    RemoteBinder::GetThis()->AddProjectFromWebsiteOk(m_pSiteJob);
    ASSERT_TRUE(PumpUntilProjectLeaves());
    EXPECT_EQ((std::vector<std::string>{"182", "remote 6", "183"}), Codes({182, 183}));
    EXPECT_FALSE(Exists(m_sDocs + "Gone"));
}

TEST_F(NewRemoteProjectTest, ACancelledWebSiteDownloadLeavesNoFolderBehind)
{
    SiteServer site;
    ASSERT_GT(site.Port(), 0);
    ProjectBinder* pProject = ProjectBinder::GetThis();
    ASSERT_TRUE(pProject->OnNewProjectFromWebsite(0));
    ASSERT_TRUE(pProject->OnNewProjectFromWebsiteDialogOK("127.0.0.1:" + std::to_string(site.Port()) + "/index.html",
                                                          "Site", m_sDocs, 2));
    ASSERT_NE(nullptr, m_pSiteJob);
    RemoteBinder::GetThis()->AddProjectFromWebsiteOk(m_pSiteJob);
    // No pumping since the start, so the cancel meets the download before any of its results were
    // handled.
    ASSERT_TRUE(RemoteBinder::GetThis()->CancelOperation(m_iProjectID, ENT_Project));
    EXPECT_EQ(1u, m_recorder.Count(RecordingAppController::Project, EPM_DelProject));
    WxConsole::PumpUntil([] { return false; }, std::chrono::seconds(1));
    EXPECT_FALSE(Exists(m_sDocs + "Site"));
    EXPECT_FALSE(Exists(m_sDocs + "Site.lwproj"));
}

namespace
{
// Uploads through the project binder, on the core's own managers: a project
// "Site" with css/site.css and index.html, published at its remote folder.
class UploadFlowTest : public NewRemoteProjectTest
{
protected:
    void SetUp() override
    {
        NewRemoteProjectTest::SetUp();
        // Builds the tree directly, without dialogs. Parents have to come first, because each
        // child is added under the id returned for its parent.
        ModelBuilder build(Project());
        m_sSite = m_env.Root() + "Site/";
        m_iSite = build.Project(0, "Site", m_env.WriteFile("Site/Site.lwproj", ""));
        m_iCss = build.Folder(m_iSite, m_iSite, ENT_Project, m_sSite + "css/");
        m_iSiteCss = build.File(m_iSite, m_iCss, ENT_Folder, m_env.WriteFile("Site/css/site.css", "p{}"));
        m_iIndex = build.File(m_iSite, m_iSite, ENT_Project, m_env.WriteFile("Site/index.html", "<p>home</p>"));
        // Stores only the server and the path. The folder on the server is left to each test, as
        // some need it missing or read-only.
        Publish(m_iFtp, m_sRemote);
        m_recorder.Reset();
        // The parent's hook is copied and called first, so the project id, the recent list and the
        // site record are still kept. Without the copy, the assignment below would lose them.
        const auto fnPrevious = m_recorder.m_fnOnRefresh;
        m_recorder.m_fnOnRefresh = [this, fnPrevious](RecordingAppController::EManager eManager, int iCode, void* pRecord)
        {
            fnPrevious(eManager, iCode, pRecord);
            if (eManager == RecordingAppController::Project && iCode == EPM_SendTaskBarMessage)
                m_vTaskBar.push_back(static_cast<STaskBarMessage*>(pRecord)->sMessage);
        };
    }

    void Publish(int iServer, const std::string& sRemote)
    {
        RemoteBinder* pRemote = RemoteBinder::GetThis();
        // Tests may publish the same project several times; the last server and path count.
        ASSERT_TRUE(pRemote->AddProjectRemoteInfo(m_iSite));
        ASSERT_TRUE(pRemote->SetProjectRemoteInfo(m_iSite, iServer, sRemote));
    }

    bool PumpUntilRowStops()
    {
        // The row's progress stops after success and after failure alike, so this tells only that
        // the flow is over. Reset the recorder before each run, or an earlier stop satisfies it at
        // once.
        return WxConsole::PumpUntil(
            [&] { return m_recorder.Count(RecordingAppController::Project, EPM_HideAndStopProgressForItem) > 0; });
    }

    std::string m_sSite;
    int m_iSite = -1;
    int m_iCss = -1;
    int m_iSiteCss = -1;
    int m_iIndex = -1;
    std::vector<std::string> m_vTaskBar;
};
} // namespace

TEST_F(UploadFlowTest, AProjectUploadsToItsRemoteFolder)
{
    MakeRemoteFolder(m_sRemote);
    const int iOther = ModelBuilder(Project()).Project(0, "Other", m_env.WriteFile("Other/Other.lwproj", ""));
    ASSERT_TRUE(ProjectBinder::GetThis()->OnUploadProject(0, m_iSite));
    // While the site transfers, another project offers no remote items.
    bool bOther = true;
    // Asked right after the start, before the main loop runs, so the site's flow is certainly
    // still open.
    ASSERT_TRUE(Project().ValidateRemoteMenu(iOther, ENT_Project, bOther));
    EXPECT_FALSE(bOther);
    ASSERT_TRUE(PumpUntilRowStops()) << TransferServers::TraceLog();
    std::vector<std::string> vCodes;
    for (const std::string& sCode : Codes({4, 5, 6, 7, 8, 9, 10, 99}))
    {
        // How many progress messages arrive depends on timing, so a run of them is folded into
        // one: 8, 9, 9, 9, 5 becomes 8, 9, 5.
        if (sCode != "9" || vCodes.empty() || vCodes.back() != "9")
            vCodes.push_back(sCode);
    }
    // The row's progress, 6 to 7, encloses both phases. The sequence 4, 8, 9, 5, 10 appears twice,
    // once for the check and once for the upload.
    EXPECT_EQ((std::vector<std::string>{"6", "4", "8", "9", "5", "10", "4", "8", "9", "5", "10", "7"}), vCodes);
    ASSERT_FALSE(m_vTaskBar.empty());
    EXPECT_EQ("Checking Remote Address...", m_vTaskBar.front());
    EXPECT_EQ(0u, m_vTaskBar.back().rfind("Uploading Project Site  ", 0)) << m_vTaskBar.back();
    ASSERT_TRUE(Project().ValidateRemoteMenu(iOther, ENT_Project, bOther));
    EXPECT_TRUE(bOther);
    EXPECT_EQ("p{}", ReadFileText(TransferServers::OnDisk(m_sRemote + "/css/site.css")));
    EXPECT_EQ("<p>home</p>", ReadFileText(TransferServers::OnDisk(m_sRemote + "/index.html")));
    int iCount = -1;
    EXPECT_TRUE(RemoteBinder::GetThis()->GetAmountOfOperations(iCount));
    EXPECT_EQ(0, iCount);
}

TEST_F(UploadFlowTest, AFileGoesIntoTheMatchingRemoteSubfolder)
{
    MakeRemoteFolder(m_sRemote);
    MakeRemoteFolder(m_sRemote + "/css");
    ProjectManager& project = Project();
    project.LoadFileContent(m_iSiteCss);
    project.SetFileContent(m_iSiteCss, "p{color:red}");
    // The new text exists only in memory and is flagged as modified; the file on disk still holds
    // "p{}".
    project.FindFileContent(project.FindFile(m_iSiteCss)->iFileContentID)->bModified = true;
    ASSERT_TRUE(ProjectBinder::GetThis()->OnUploadFile(0, m_iSite, m_iSiteCss, ENT_File));
    // Only the question, 101, has been sent. Nothing may start before it is answered.
    EXPECT_EQ((std::vector<std::string>{"101"}), Codes({6, 7, 101}));
    ASSERT_TRUE(ProjectBinder::GetThis()->OnUploadFileDialogOK(true));
    ASSERT_TRUE(PumpUntilRowStops()) << TransferServers::TraceLog();
    EXPECT_EQ((std::vector<std::string>{"101", "6", "7"}), Codes({6, 7, 101}));
    // The edited text has to arrive, not the older one from the disk.
    EXPECT_EQ("p{color:red}", ReadFileText(TransferServers::OnDisk(m_sRemote + "/css/site.css")));
    EXPECT_FALSE(Exists(TransferServers::OnDisk(m_sRemote + "/index.html")));
}

TEST_F(UploadFlowTest, ARefusedCheckOrTransferAlertsAndStopsTheRow)
{
    struct SCase
    {
        const char* pName;
        int iServer;
        std::string sRemote;
        bool bMake;
        bool bWritable;
        std::vector<std::string> vCodes;
    };
    // A missing folder and a refused login already fail in the check, remote 8. A read-only folder
    // can be listed, so it passes the check and fails in the transfer, remote 9.
    const SCase cases[] = {
        {"missing folder", m_iFtp, m_sRemote + "-none", false, false, {"6", "remote 8", "7"}},
        {"wrong password", m_iWrongPassword, m_sRemote + "-pw", true, true, {"6", "remote 8", "7"}},
        {"not writable", m_iFtp, m_sRemote + "-ro", true, false, {"6", "remote 9", "7"}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pName);
        if (c.bMake)
            MakeRemoteFolder(c.sRemote, c.bWritable);
        // Points the same project at the server and folder of this case.
        Publish(c.iServer, c.sRemote);
        m_recorder.Reset();
        ASSERT_TRUE(ProjectBinder::GetThis()->OnUploadFolder(0, m_iSite, m_iCss, ENT_Folder));
        ASSERT_TRUE(PumpUntilRowStops());
        EXPECT_EQ(c.vCodes, Codes({6, 7}));
        EXPECT_FALSE(Exists(TransferServers::OnDisk(c.sRemote + "/css/site.css")));
    }
}

// The figure of the bottom bar's progress messages follows the bytes of the
// files sent or received, and each file moved, up to 100 %.
TEST_F(UploadFlowTest, TheBottomBarsFigureGrowsWithTheBytesAndFilesMovedUpTo100)
{
    // Every step of the transfer reaches the bar.
    RemoteBinder::GetThis()->GetManager()->GetCommHelper()->GetFtpEngine()->m_iUpdateIntervalMs = 0;
    // The second file of the project begins at three quarters.
    WriteBytes(m_sSite + "css/site.css", std::string(3 << 20, 'c'));
    // With 3 MiB in site.css and 1 MiB here, the first file makes up 3 of 4, or 75 %, of the
    // bytes.
    WriteBytes(m_sSite + "index.html", std::string(1 << 20, 'i'));
    MakeRemoteFolder(m_sRemote);
    struct SCase
    {
        const char* pName;
        std::function<bool()> fnStart;
        std::string sPrefix;
        // The figure when the second file begins; 100 when there is none.
        double dSecondFile;
    };
    ProjectBinder* pProject = ProjectBinder::GetThis();
    // The order matters: the download fetches the files that the earlier uploads put on the
    // server.
    const SCase cases[] = {
        {"project", [&] { return pProject->OnUploadProject(0, m_iSite); }, "Uploading Project Site  ", 75},
        {"folder", [&] { return pProject->OnUploadFolder(0, m_iSite, m_iCss, ENT_Folder); }, "Uploading Folder css  ", 100},
        {"file", [&] { return pProject->OnUploadFile(0, m_iSite, m_iIndex, ENT_File); }, "Uploading File index.html  ",
         100},
        {"download",
         [&] { return FromServer("Copy", {{true, "css", 0, 0}, {false, "index.html", 1 << 20, 0}}, m_iFtp); },
         "Downloading Project Copy  ", 75},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pName);
        // Both records are cleared for each case, otherwise the stop of the previous row would end
        // the wait before this transfer has finished.
        m_recorder.Reset();
        m_vTaskBar.clear();
        ASSERT_TRUE(c.fnStart());
        ASSERT_TRUE(PumpUntilRowStops()) << TransferServers::TraceLog();
        std::vector<double> vFigures;
        std::string sShown;
        for (const std::string& sText : m_vTaskBar)
        {
            // Skips other texts, such as those of the address check, which carry no figure.
            if (sText.rfind(c.sPrefix, 0) != 0)
                continue;
            // The number stands directly behind the prefix, and stod stops at the percent sign, so
            // "75% : ..." gives 75.
            vFigures.push_back(std::stod(sText.substr(c.sPrefix.size())));
            sShown += sText.substr(c.sPrefix.size(), sText.find('%') - c.sPrefix.size()) + " ";
        }
        ASSERT_FALSE(vFigures.empty()) << sShown;
        // Equal neighbours are allowed, so a repeated figure passes and only a step back fails.
        EXPECT_TRUE(std::is_sorted(vFigures.begin(), vFigures.end())) << sShown;
        EXPECT_EQ(100, vFigures.back()) << sShown;
        // Bytes of the first file count while it moves, ...
        EXPECT_NE(vFigures.end(), std::find_if(vFigures.begin(), vFigures.end(),
                                               [&](double d) { return d > 0 && d < c.dSecondFile; }))
            << sShown;
        // ... and a file moved counts whole.
        EXPECT_NE(vFigures.end(), std::find(vFigures.begin(), vFigures.end(), c.dSecondFile)) << sShown;
    }
    // Growing figures alone do not prove a complete transfer, so the contents are compared as
    // well, on the server and in the downloaded copy.
    EXPECT_EQ(std::string(3 << 20, 'c'), ReadFileText(TransferServers::OnDisk(m_sRemote + "/css/site.css")));
    EXPECT_EQ(std::string(3 << 20, 'c'), ReadFileText(m_sDocs + "Copy/css/site.css"));
    EXPECT_EQ(std::string(1 << 20, 'i'), ReadFileText(m_sDocs + "Copy/index.html"));
}
