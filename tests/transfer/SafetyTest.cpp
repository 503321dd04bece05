#include "EFtpWorkerProtocols.h"
#include "TaskRunner.h"
#include "TestSockets.h"
#include "TransferServers.h"
#include "WideText.h"

#include <glib.h>

#include <chrono>
#include <csignal>
#include <sstream>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace
{
const char* const kWrongPassword = "Wr0ng-Distinct-Pa55";

std::string Base64(const std::string& sText)
{
    gchar* pText = g_base64_encode(reinterpret_cast<const guchar*>(sText.data()), sText.size());
    std::string sOut(pText);
    g_free(pText);
    return sOut;
}

std::string BigContent(char cSeed)
{
    std::string sBytes(20u * 1024u * 1024u, '\0');
    for (size_t i = 0; i < sBytes.size(); ++i)
        sBytes[i] = static_cast<char>(cSeed + i % 251);
    return sBytes;
}

// A WebDAV server that answers every PROPFIND with the listing and every
// other request with one byte.
TestListener::THandler DavResponder(const std::string& sListing)
{
    return [sListing](int fd, TestListener& self) {
        std::string sRequest;
        char aBuffer[4096];
        while (!self.Stopping())
        {
            const ssize_t iRead = recv(fd, aBuffer, sizeof(aBuffer), 0);
            if (iRead <= 0)
                return;
            sRequest.append(aBuffer, static_cast<size_t>(iRead));
            const size_t iEnd = sRequest.find("\r\n\r\n");
            if (iEnd == std::string::npos)
                continue;
            const size_t iLength = sRequest.find("Content-Length: ");
            const size_t iBody = iLength != std::string::npos && iLength < iEnd ? std::stoul(sRequest.substr(iLength + 16)) : 0;
            if (sRequest.size() < iEnd + 4 + iBody)
                continue;
            const bool bList = sRequest.compare(0, 8, "PROPFIND") == 0;
            sRequest.clear();
            const std::string sBody = bList ? sListing : "x";
            const std::string sReply = std::string(bList ? "HTTP/1.1 207 Multi-Status" : "HTTP/1.1 200 OK") +
                                       "\r\nContent-Length: " + std::to_string(sBody.size()) + "\r\n\r\n" + sBody;
            send(fd, sReply.data(), sReply.size(), MSG_NOSIGNAL);
        }
    };
}

class SafetyTest : public IsolatedTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(TransferServers::Load()) << "the transfer servers are not running";
        TransferServers::TrustCertificate();
        m_sRemote = TransferServers::UniqueFolder();
    }

    // Puts old content under big.bin on the server, directly.
    void UploadOld(const ServerInfo& server)
    {
        const std::string sOld = m_env.Root() + "old/big.bin";
        WriteBytes(sOld, "old bytes");
        STaskOutcome old = RunTask(m_engine, EPT_Upload, server, m_sRemote, "", {{sOld, false}});
        ASSERT_EQ(EPS_Ended, old.iState) << old.sError;
    }

    std::string m_sRemote;
    TestEngine m_engine;
};
}

TEST_F(SafetyTest, PasswordsReachNeitherTheLogNorTheErrors)
{
    const int protocols[] = {EFWP_Ftp, EFWP_Tls, EFWP_Sftp, EFWP_Http};
    std::string sErrors;
    for (int iProtocol : protocols)
    {
        SCOPED_TRACE(iProtocol);
        ServerInfo server = TransferServers::Server(iProtocol);
        STaskOutcome good = RunTask(m_engine, EPT_Listing, server, "/");
        EXPECT_EQ(EPS_Ended, good.iState) << good.sError;
        server.SetServerPass(kWrongPassword, false);
        STaskOutcome bad = RunTask(m_engine, EPT_Listing, server, "/");
        EXPECT_EQ(EPS_Failed, bad.iState);
        sErrors += good.sError + "\n" + bad.sError + "\n";
    }
    const std::string sUser = TransferServers::Get("LW_USER");
    const std::string sLog = TransferServers::TraceLog();
    for (const std::string& sSecret : {TransferServers::Password(), std::string(kWrongPassword),
                                       Base64(sUser + ":" + TransferServers::Password()), Base64(sUser + ":" + kWrongPassword)})
    {
        EXPECT_EQ(std::string::npos, sLog.find(sSecret));
        EXPECT_EQ(std::string::npos, sErrors.find(sSecret));
    }
    EXPECT_NE(std::string::npos, sLog.find("> PASS ****"));

    // A password given only for this session logs in as well.
    ServerInfo temporary = TransferServers::Server(EFWP_Sftp);
    temporary.ServerPass.clear();
    temporary.SetServerPass(TransferServers::Password(), true);
    STaskOutcome session = RunTask(m_engine, EPT_Listing, temporary, "/");
    EXPECT_EQ(EPS_Ended, session.iState) << session.sError;
    EXPECT_NE(std::string::npos, sErrors.find("530")) << sErrors;
}

TEST_F(SafetyTest, ACutUploadLeavesTheOldFileUnderItsName)
{
    struct SCutCase
    {
        const char* name;
        int iProtocol;
        size_t iRate;
        ForwardingProxy::TCutRule cut;
    };
    const SCutCase cases[] = {
        {"sftp", EFWP_Sftp, 16u << 20, [](size_t iUp, const std::string&, bool) { return iUp > (10u << 20); }},
        {"webdav", EFWP_Http, 16u << 20, [](size_t iUp, const std::string&, bool) { return iUp > (10u << 20); }},
        {"ftp control", EFWP_Ftp, 0,
         [](size_t, const std::string& sChunk, bool bUp) {
             if (bUp || sChunk.compare(0, 3, "150") != 0)
                 return false;
             std::this_thread::sleep_for(std::chrono::milliseconds(100));
             return true;
         }},
    };
    const std::string sBig = m_env.Root() + "new/big.bin";
    const std::string sNew = BigContent('a');
    WriteBytes(sBig, sNew);
    for (const SCutCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_sRemote = TransferServers::UniqueFolder();
        const ServerInfo direct = TransferServers::Server(c.iProtocol);
        UploadOld(direct);
        const std::string sOnServer = TransferServers::OnDisk(m_sRemote + "/big.bin");
        ForwardingProxy proxy(direct.port, c.iRate, c.cut);
        ServerInfo viaProxy = direct;
        viaProxy.port = proxy.Port();
        STaskOutcome cut = RunTask(m_engine, EPT_Upload, viaProxy, m_sRemote, "", {{sBig, false}});
        EXPECT_TRUE(proxy.HasCut());
        EXPECT_EQ(EPS_Failed, cut.iState);
        EXPECT_EQ("old bytes", ReadBytes(sOnServer));

        STaskOutcome full = RunTask(m_engine, EPT_Upload, direct, m_sRemote, "", {{sBig, false}});
        EXPECT_EQ(EPS_Ended, full.iState) << full.sError;
        EXPECT_TRUE(ReadBytes(sOnServer) == sNew);
        EXPECT_FALSE(Exists(TransferServers::OnDisk(m_sRemote + "/.big.bin.lwold")));
    }
}

TEST_F(SafetyTest, DeleteStopsAnUploadAtOnceNoCallbackFollowsAndThePartialFileGoes)
{
    const ServerInfo direct = TransferServers::Server(EFWP_Sftp);
    UploadOld(direct);
    const std::string sBig = m_env.Root() + "new/big.bin";
    WriteBytes(sBig, BigContent('b'));
    ForwardingProxy proxy(direct.port, 8u << 20, nullptr);
    ServerInfo viaProxy = direct;
    viaProxy.port = proxy.Port();

    TaskWaiter waiter(m_engine);
    const long iId = waiter.Start(EPT_Upload, viaProxy, m_sRemote, "", {{sBig, false}});
    ASSERT_GE(iId, 1);
    for (int i = 0; i < 200; ++i)
    {
        PorterlyDat* pTask = m_engine.GetTaskList()->GetTask(iId);
        if (pTask != nullptr && pTask->GetTransferredBytes() > (4u << 20))
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    ASSERT_TRUE(Exists(TransferServers::OnDisk(m_sRemote + "/.big.bin.lwpart")));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(m_engine.GetTaskList()->Delete(iId));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
    const STaskOutcome atDelete = waiter.Outcome();
    EXPECT_EQ(nullptr, m_engine.GetTaskList()->GetTask(iId));
    EXPECT_FALSE(waiter.Wait(1));
    EXPECT_EQ(atDelete.iUpdates, waiter.Outcome().iUpdates);
    EXPECT_EQ(0, waiter.Outcome().iFinishes);
    EXPECT_EQ("old bytes", ReadBytes(TransferServers::OnDisk(m_sRemote + "/big.bin")));
    // The server still answers, so the partial file goes as well.
    const std::string sPartial = TransferServers::OnDisk(m_sRemote + "/.big.bin.lwpart");
    for (int i = 0; i < 400 && Exists(sPartial); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    EXPECT_FALSE(Exists(sPartial));
}

TEST_F(SafetyTest, ALocalLinkIsNeverFollowedByADownload)
{
    const ServerInfo server = TransferServers::Server(EFWP_Ftp);
    const std::string sPage = m_env.Root() + "up/site/page.html";
    WriteBytes(sPage, "page");
    STaskOutcome up = RunTask(m_engine, EPT_Upload, server, m_sRemote, "", {{m_env.Root() + "up/site", true}});
    ASSERT_EQ(EPS_Ended, up.iState) << up.sError;

    const std::string sOutside = m_env.Root() + "outside";
    const std::string sLocal = m_env.Root() + "local";
    WriteBytes(sOutside + "/keep.txt", "keep");
    WriteBytes(sLocal + "/other.txt", "other");
    ASSERT_EQ(0, symlink(sOutside.c_str(), (sLocal + "/site").c_str()));
    STaskOutcome down = RunTask(m_engine, EPT_Download, server, m_sRemote, sLocal, {{"site", true}});
    EXPECT_EQ(EPS_Failed, down.iState);
    EXPECT_EQ(std::vector<std::string>{"keep.txt"}, FolderTree(sOutside));
}

TEST_F(SafetyTest, HostileNamesFromAResponderStayOutOfTheLocalFolder)
{
    // A WebDAV responder that lists names meant to escape the folder.
    std::string sListing = "<?xml version=\"1.0\"?><D:multistatus xmlns:D=\"DAV:\">";
    for (const char* pHref : {"/dir/", "/dir/..%2Fescape", "/dir/a%2Fb", "/etc/passwd", "/dir/line%0Abreak", "/dir/good.txt"})
        sListing += std::string("<D:response><D:href>") + pHref + "</D:href><D:propstat><D:prop><D:resourcetype/>"
                    "<D:getcontentlength>1</D:getcontentlength></D:prop></D:propstat></D:response>";
    sListing += "</D:multistatus>";
    TestListener responder(DavResponder(sListing));
    ServerInfo server = TransferServers::Server(EFWP_Http);
    server.port = responder.Port();

    STaskOutcome list = RunTask(m_engine, EPT_Listing, server, "/dir");
    ASSERT_EQ(EPS_Ended, list.iState) << list.sError;
    EXPECT_EQ("good.txt", Names(list.vList));

    const std::string sBase = m_env.Root() + "base/";
    const std::string sLocal = sBase + "local";
    for (const char* pName : {"../escape", "a/../../b", "/etc/passwd", "line\nbreak", "good.txt/../../x"})
    {
        SCOPED_TRACE(pName);
        STaskOutcome down = RunTask(m_engine, EPT_Download, server, "/dir", sLocal, {{"good.txt", false}, {pName, false}});
        EXPECT_EQ(EPS_Failed, down.iState);
        EXPECT_EQ(EPE_RefusedName, down.iErrorCode);
        EXPECT_EQ((std::vector<std::string>{"local", "local/good.txt"}), FolderTree(sBase));
    }
}

// The reader recurses once per level: this reply would overflow the worker
// thread's stack.
TEST_F(SafetyTest, AListingNestedFarTooDeeplyFailsWithAClearText)
{
    std::string sListing = "<?xml version=\"1.0\"?><D:multistatus xmlns:D=\"DAV:\">";
    for (int i = 0; i < 200000; ++i)
        sListing += "<D:response>";
    for (int i = 0; i < 200000; ++i)
        sListing += "</D:response>";
    sListing += "</D:multistatus>";
    TestListener responder(DavResponder(sListing));
    ServerInfo server = TransferServers::Server(EFWP_Http);
    server.port = responder.Port();

    STaskOutcome list = RunTask(m_engine, EPT_Listing, server, "/dir");
    EXPECT_EQ(EPS_Failed, list.iState);
    EXPECT_EQ(EPE_BadListing, list.iErrorCode);
    EXPECT_EQ("Listing \"/dir/\" failed: the server's reply is not a readable folder listing.", list.sError);
    EXPECT_TRUE(list.vList.empty());
}

TEST_F(SafetyTest, ALocalFolderMovedAwayIsNeverMadeAgainAtItsOldPath)
{
    const ServerInfo direct = TransferServers::Server(EFWP_Sftp);
    for (int i = 0; i < 3; ++i)
        WriteBytes(m_env.Root() + "up/many/file" + std::to_string(i) + ".bin", std::string(3u << 20, static_cast<char>('a' + i)));
    STaskOutcome up = RunTask(m_engine, EPT_Upload, direct, m_sRemote, "", {{m_env.Root() + "up/many", true}});
    ASSERT_EQ(EPS_Ended, up.iState) << up.sError;

    ForwardingProxy proxy(direct.port, 4u << 20, nullptr);
    ServerInfo viaProxy = direct;
    viaProxy.port = proxy.Port();
    const std::string sLocal = m_env.Root() + "local";
    TaskWaiter waiter(m_engine);
    const long iId = waiter.Start(EPT_Download, viaProxy, m_sRemote, sLocal, {{"many", true}});
    ASSERT_GE(iId, 1);
    for (int i = 0; i < 400; ++i)
    {
        PorterlyDat* pTask = m_engine.GetTaskList()->GetTask(iId);
        if (pTask != nullptr && pTask->GetTransferredBytes() > (1u << 20))
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(0, rename(sLocal.c_str(), (m_env.Root() + "moved").c_str()));
    ASSERT_TRUE(waiter.Wait());
    EXPECT_FALSE(Exists(sLocal));
    EXPECT_TRUE(Exists(m_env.Root() + "moved/many/file0.bin"));
    m_engine.GetTaskList()->Delete(iId);
}

// A cancel throws the download's folder away right after it returns; a worker
// that had not yet begun must not make the folder again afterwards.
TEST_F(SafetyTest, ADownloadCancelledBeforeItBeginsNeverMakesItsLocalFolder)
{
    const std::string sLocal = m_env.Root() + "cancelled";
    PorterlyDat task(EPT_Download, TransferServers::Server(EFWP_Ftp), 1);
    task.SetRemote(Utf8ToWide(m_sRemote), L"");
    task.SetLocal(Utf8ToWide(sLocal), L"");
    task.ResizeFileList(1);
    task.GetFileInfo(0).Init(L"one.txt", 1, 0, false, false, -1, false);
    task.Abort();
    TaskRunner(task, STaskSettings()).Run();
    EXPECT_EQ(EPS_Failed, task.GetState());
    EXPECT_EQ(EPE_Cancelled, task.GetErrorCode());
    EXPECT_FALSE(Exists(sLocal));

    // The same for a web site's download, whose tool is never started.
    const std::string sSite = m_env.Root() + "site";
    PorterlyDat site(EPT_Website, TransferServers::Server(EFWP_Ftp), 1);
    site.SetLocal(Utf8ToWide(sSite), L"");
    site.SetCommand({"/usr/bin/wget", "--", "http://127.0.0.1:1/"});
    site.Abort();
    TaskRunner(site, STaskSettings()).Run();
    EXPECT_EQ(EPS_Failed, site.GetState());
    EXPECT_EQ(EPE_Cancelled, site.GetErrorCode());
    EXPECT_FALSE(Exists(sSite));
}

TEST_F(SafetyTest, ADownloadThatCannotBeWrittenFailsAndLeavesNoTemporaryFile)
{
    const ServerInfo server = TransferServers::Server(EFWP_Ftp);
    WriteBytes(m_env.Root() + "up/large.bin", std::string(3u << 20, 'z'));
    STaskOutcome up = RunTask(m_engine, EPT_Upload, server, m_sRemote, "", {{m_env.Root() + "up/large.bin", false}});
    ASSERT_EQ(EPS_Ended, up.iState) << up.sError;

    // A file size limit makes writes fail the way a full disk does.
    signal(SIGXFSZ, SIG_IGN);
    rlimit old;
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 1u << 20;
    ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
    const std::string sLocal = m_env.Root() + "local";
    STaskOutcome down = RunTask(m_engine, EPT_Download, server, m_sRemote, sLocal, {{"large.bin", false}});
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_EQ(EPS_Failed, down.iState);
    EXPECT_EQ(EPE_LocalWrite, down.iErrorCode);
    EXPECT_NE(std::string::npos, down.sError.find("large.bin")) << down.sError;
    EXPECT_TRUE(FolderTree(sLocal).empty());
}

// A file the folder does not hold goes under its own name at once, without
// the renames that keep an older one whole; one the folder holds still waits
// under a temporary name. A new file's upload cut off leaves nothing behind.
TEST_F(SafetyTest, ANewFileGoesUnderItsNameAndACutOneLeavesNothing)
{
    const ServerInfo direct = TransferServers::Server(EFWP_Ftp);
    const std::string sPage = m_env.Root() + "up/page.html";
    WriteBytes(sPage, "new page");
    STaskOutcome first = RunTask(m_engine, EPT_Upload, direct, m_sRemote, "", {{sPage, false}});
    ASSERT_EQ(EPS_Ended, first.iState) << first.sError;
    EXPECT_EQ("new page", ReadBytes(TransferServers::OnDisk(m_sRemote + "/page.html")));
    // Whether the trace shows the temporary file renamed into place.
    const auto renamed = [&]
    {
        std::istringstream log(TransferServers::TraceLog());
        std::string sLine;
        while (std::getline(log, sLine))
            if (sLine.find("RNFR ") != std::string::npos && sLine.find(m_sRemote + "/.page.html.lwpart") != std::string::npos)
                return true;
        return false;
    };
    EXPECT_FALSE(renamed()) << "a new file was renamed into place";
    WriteBytes(sPage, "second page");
    STaskOutcome second = RunTask(m_engine, EPT_Upload, direct, m_sRemote, "", {{sPage, false}});
    ASSERT_EQ(EPS_Ended, second.iState) << second.sError;
    EXPECT_EQ("second page", ReadBytes(TransferServers::OnDisk(m_sRemote + "/page.html")));
    EXPECT_TRUE(renamed()) << "a file there was not kept whole";

    // The control connection goes once the server has taken the upload on.
    auto pStoring = std::make_shared<std::atomic<bool>>(false);
    ForwardingProxy proxy(direct.port, 0,
                          [pStoring](size_t, const std::string& sChunk, bool bUp)
                          {
                              if (bUp)
                              {
                                  *pStoring = *pStoring || sChunk.compare(0, 5, "STOR ") == 0;
                                  return false;
                              }
                              if (!*pStoring || sChunk.compare(0, 3, "150") != 0)
                                  return false;
                              std::this_thread::sleep_for(std::chrono::milliseconds(100));
                              return true;
                          });
    ServerInfo viaProxy = direct;
    viaProxy.port = proxy.Port();
    const std::string sBig = m_env.Root() + "new/big.bin";
    WriteBytes(sBig, BigContent('c'));
    STaskOutcome cut = RunTask(m_engine, EPT_Upload, viaProxy, m_sRemote, "", {{sBig, false}});
    EXPECT_TRUE(proxy.HasCut());
    EXPECT_EQ(EPS_Failed, cut.iState);
    const std::string sOnServer = TransferServers::OnDisk(m_sRemote + "/big.bin");
    for (int i = 0; i < 400 && Exists(sOnServer); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    EXPECT_FALSE(Exists(sOnServer)) << "the cut upload left a partial file";
    EXPECT_FALSE(Exists(TransferServers::OnDisk(m_sRemote + "/.big.bin.lwpart")));
}

// Folders that are not there yet are found once: every file inside them goes
// under its own name at once. A folder that is there still has its files
// replaced whole, also when a new folder inside it was found missing first,
// and so does a file the same task put in a new folder a moment before.
TEST_F(SafetyTest, FilesInNewFoldersGoUnderTheirNamesAndOldFilesAreStillReplacedWhole)
{
    const ServerInfo direct = TransferServers::Server(EFWP_Ftp);
    const std::string sLocal = m_env.Root() + "site/";
    WriteBytes(sLocal + "old/page.html", "old page");
    STaskOutcome first = RunTask(m_engine, EPT_Upload, direct, m_sRemote, "", {{sLocal + "old", true}});
    ASSERT_EQ(EPS_Ended, first.iState) << first.sError;
    const auto renamed = [&](const std::string& sRemoteTemp)
    {
        std::istringstream log(TransferServers::TraceLog());
        std::string sLine;
        while (std::getline(log, sLine))
            if (sLine.find("RNFR ") != std::string::npos && sLine.find(m_sRemote + sRemoteTemp) != std::string::npos)
                return true;
        return false;
    };
    ASSERT_FALSE(renamed("/old/.page.html.lwpart"));

    WriteBytes(sLocal + "old/page.html", "new page");
    WriteBytes(sLocal + "old/inner/note.html", "note");
    WriteBytes(sLocal + "fresh/deep/a.html", "a");
    WriteBytes(sLocal + "fresh/b.html", "b");
    STaskOutcome second = RunTask(m_engine, EPT_Upload, direct, m_sRemote, "",
                                  {{sLocal + "old", true}, {sLocal + "fresh", true}, {sLocal + "fresh", true}});
    ASSERT_EQ(EPS_Ended, second.iState) << second.sError;
    EXPECT_EQ("new page", ReadBytes(TransferServers::OnDisk(m_sRemote + "/old/page.html")));
    EXPECT_EQ("note", ReadBytes(TransferServers::OnDisk(m_sRemote + "/old/inner/note.html")));
    EXPECT_EQ("a", ReadBytes(TransferServers::OnDisk(m_sRemote + "/fresh/deep/a.html")));
    EXPECT_EQ("b", ReadBytes(TransferServers::OnDisk(m_sRemote + "/fresh/b.html")));
    EXPECT_TRUE(renamed("/old/.page.html.lwpart")) << "a file there was not kept whole";
    EXPECT_FALSE(renamed("/old/inner/.note.html.lwpart")) << "a file in a new folder was renamed into place";
    // The second pass over "fresh" finds the files the first one put there.
    EXPECT_TRUE(renamed("/fresh/.b.html.lwpart"));
    EXPECT_TRUE(renamed("/fresh/deep/.a.html.lwpart"));
}
