/*
 * Exercises the remote manager's rules: its text and path helpers are called directly as static
 * functions, and the rest runs on a manager whose neighbours and codes are recorded. Each fixture
 * test starts with two stored servers, one FTP and one hosted, and works with their ids. Calls
 * answer through a bool and output arguments, while what would be shown to the user arrives as a
 * code in the shared log. Codes pile up in call order, so an index into them is tied to the order
 * of the calls before it.
 */
#include "RemoteFixture.h"

#include "EFtpWorkerProtocols.h"

namespace
{
class RulesTest : public RemoteTest
{
protected:
    // The base set-up has to run first, because storing servers needs the running core and its
    // settings.
    void SetUp() override
    {
        RemoteTest::SetUp();
        ServerInfo ftp;
        ftp.ServerName = "ftp";
        ftp.Url = "ftp.example.org";
        ftp.Protocol = EFWP_Ftp;
        // The position in the list decides which id is which, so reordering the two servers would
        // swap the members below. With at(), a short result throws instead of being read past its
        // end.
        const std::vector<int> vIds = StoreServers({ftp, HostedServer()});
        m_iFtp = vIds.at(0);
        m_iHosted = vIds.at(1);
    }

    // Both hold -1 until the servers are stored, a value these tests also pass as an id that names
    // no server.
    int m_iFtp = -1;
    int m_iHosted = -1;
};
} // namespace

TEST(RemoteTextsTest, ProgressMessages)
{
    struct SCase
    {
        const char* pPrefix;
        double dPercent;
        const char* pFolder;
        const char* pFile;
        const char* pExpected;
    };
    // The percentage is rounded to two decimals, so 12.346 becomes 12.35. A slash goes between
    // folder and file only where one is lacking: "/www/css" gains it, "/www/" does not, and an
    // empty folder puts none before the file name. The "50% done" row shows that a percent sign in
    // a name is not read as a format. Without a file name the whole message is empty, whatever the
    // percentage.
    const SCase cases[] = {
        {"Uploading Project ", 12.346, "/www/css", "site.css", "Uploading Project Site  12.35% : /www/css/site.css"},
        {"Uploading Folder ", 0, "/www/", "a.html", "Uploading Folder Site  0.00% : /www/a.html"},
        {"Uploading File ", 100, "", "a.html", "Uploading File Site  100.00% : a.html"},
        {"Downloading Project ", 50, "/", "50% done", "Downloading Project Site  50.00% : /50% done"},
        {"Uploading File ", 33.333, "/www", "", ""},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(c.pExpected, RemoteManager::ProgressMessage(c.pPrefix, "Site", c.dPercent, c.pFolder, c.pFile));
}

TEST(RemoteTextsTest, AlertTextsPutValuesInByteForByte)
{
    // The server's text holds quotes, format specifiers and a byte that is not valid UTF-8. It
    // must come through unchanged, so it may be neither formatted a second time nor converted.
    const std::string sOdd = "550 \"%s\" \xff%d";
    // The upload text puts the code and the message in quotes, the download text leaves both bare.
    EXPECT_EQ("Error code: \"550\" \nError message: \"550 \"%s\" \xff%d\"", RemoteManager::UploadFailedText(550, sOdd));
    EXPECT_EQ("Error code: -7 \nError message: 550 \"%s\" \xff%d", RemoteManager::DownloadFailedText(-7, sOdd));
    // The first argument picks the wording, slug when true and FTP path when false.
    EXPECT_EQ("Could not verify the Vantry Slug: \"/%s\". \nPlease check that it is still valid.",
              RemoteManager::InvalidRemoteText(true, "/%s"));
    EXPECT_EQ("Could not verify the remote FTP path: \"/www\". \nPlease check that it is still valid.",
              RemoteManager::InvalidRemoteText(false, "/www"));
    // A third argument is appended after a blank line; without one the text ends at the standard
    // sentence.
    EXPECT_EQ("Could not verify the remote FTP path: \"/www\". \nPlease check that it is still valid.\n\n530 %s",
              RemoteManager::InvalidRemoteText(false, "/www", "530 %s"));
}

TEST(RemoteTextsTest, PathHelpers)
{
    struct SCase
    {
        const char* pPath;
        const char* pNoBeginner;
        const char* pTerminated;
        const char* pNoTerminator;
        const char* pSlug;
        const char* pRest;
    };
    // A lone "/" loses its only character to either removing helper, and the terminator is not
    // added to an empty path, so "" does not turn into the root. The slug is the first component
    // with or without a leading slash, and what follows is returned terminated: "slug/a/b" splits
    // into "slug" and "a/b/".
    const SCase cases[] = {
        {"/slug/site/", "slug/site/", "/slug/site/", "/slug/site", "slug", "site/"},
        {"slug/a/b", "slug/a/b", "slug/a/b/", "slug/a/b", "slug", "a/b/"},
        {"/slug", "slug", "/slug/", "/slug", "slug", ""},
        {"", "", "", "", "", ""},
        {"/", "", "/", "", "", ""},
    };
    for (const SCase& c : cases)
    {
        // The helpers edit the string in place, so it is reloaded from the table before each of
        // them.
        std::string s = c.pPath;
        RemoteManager::DelPathBeginner(s);
        EXPECT_EQ(c.pNoBeginner, s) << c.pPath;
        s = c.pPath;
        RemoteManager::AddPathTerminator(s);
        EXPECT_EQ(c.pTerminated, s) << c.pPath;
        s = c.pPath;
        RemoteManager::DelPathTerminator(s);
        EXPECT_EQ(c.pNoTerminator, s) << c.pPath;
        // The preset shows that the output is overwritten even when the path has no slug, as for
        // "" and "/".
        std::string sSlug = "preset";
        RemoteManager::GetSlug(c.pPath, sSlug);
        EXPECT_EQ(c.pSlug, sSlug) << c.pPath;
        s = c.pPath;
        RemoteManager::RemoveSlug(s, sSlug);
        EXPECT_EQ(c.pSlug, sSlug) << c.pPath;
        EXPECT_EQ(c.pRest, s) << c.pPath;
    }
}

TEST_F(RulesTest, PublishedAddresses)
{
    struct SCase
    {
        bool bHosted;
        const char* pRemotePath;
        const char* pSiteAddress;
        int iNodeID;
        const char* pExpected;
    };
    // Node 11 lies in a subfolder and node 12 directly in the project's root, hence its empty
    // relative path.
    m_log.mRelativePaths = {{11, "css/"}, {12, ""}};
    m_log.mNodeNames = {{11, "site.css"}, {12, "index.html"}};
    // An FTP address is the server's address, the remote path with single slashes around it, then
    // the node's relative path and name. For the hosted server the slug moves into the host name
    // and only the rest stays as path: "/slug/site" becomes host "slug." and path "/site/". A site
    // address of the project's own replaces that host, but the slug is still dropped from the
    // path.
    const SCase cases[] = {
        {false, "/www", "", 1, "ftp.example.org/www/"},
        {false, "www/", "", 11, "ftp.example.org/www/css/site.css"},
        {false, "/www", "", 12, "ftp.example.org/www/index.html"},
        {true, "/slug/site", "", 1, "http://slug.vantry.example.com/site/"},
        {true, "slug/site", "", 1, "http://slug.vantry.example.com/site/"},
        {true, "slug", "", 1, "http://slug.vantry.example.com/"},
        {true, "/slug/site", "http://my.example.net", 11, "http://my.example.net/site/css/site.css"},
    };
    for (const SCase& c : cases)
    {
        // The same project is added on every pass, so adding one that already has a record must
        // succeed too.
        ASSERT_TRUE(m_pManager->AddProjectRemoteInfo(1));
        m_pManager->SetProjectRemoteInfo(1, c.bHosted ? m_iHosted : m_iFtp, c.pRemotePath, c.pSiteAddress);
        std::string sAddress = "preset";
        // Node 1 is asked for as the project itself and has no entry in either map, so its address
        // ends at the remote path.
        const ENodeType eType = c.iNodeID == 1 ? ENT_Project : ENT_File;
        EXPECT_TRUE(m_pManager->GetUrl(1, c.iNodeID, eType, sAddress)) << c.pRemotePath;
        EXPECT_EQ(c.pExpected, sAddress) << c.pRemotePath;
    }

    // A node the project does not know gives no address, and nothing is shown.
    std::string sAddress = "preset";
    // The record of the last table row is still in force here, so it is the unknown node alone
    // that makes this fail. The output is cleared, not left at its preset.
    EXPECT_FALSE(m_pManager->GetUrl(1, 99, ENT_File, sAddress));
    EXPECT_EQ("", sAddress);
    EXPECT_FALSE(m_pManager->ShowInBrowser(1, 99, ENT_File));
    // Project 2 never received a remote record.
    EXPECT_FALSE(m_pManager->ShowInBrowser(2, 2, ENT_Project));
    EXPECT_TRUE(m_log.vCodes.empty());
    EXPECT_TRUE(m_pManager->ShowInBrowser(1, 11, ENT_File));
    ASSERT_EQ(1u, m_log.vCodes.size());
    EXPECT_EQ(EREM_OpenUrlInBrowser, m_log.vCodes[0].iCode);
    EXPECT_EQ("http://my.example.net/site/css/site.css", m_log.vCodes[0].sAddress);
}

TEST_F(RulesTest, OneHostedServiceTransferAtATime)
{
    EXPECT_TRUE(m_pManager->CheckMultipleVantryOperations(m_iHosted));
    long iTaskID = -1;
    // A directory listing on the hosted server plays the running transfer. Once started, tied to
    // project 5 and registered, it counts as one operation for the hosted protocol and none for
    // FTP.
    ASSERT_TRUE(m_pManager->GetCommHelper()->GetDirectoryListing({"/slug", m_iHosted}, iTaskID));
    m_pManager->SetTaskInfo(5, ENT_Project, static_cast<int>(iTaskID));
    m_pManager->RegisterTask(iTaskID, nullptr, nullptr, nullptr, nullptr, nullptr);
    int iCount = -1;
    EXPECT_TRUE(m_pManager->GetAmountOfOperations(EFWP_Vantry, iCount));
    EXPECT_EQ(1, iCount);
    EXPECT_TRUE(m_pManager->GetAmountOfOperations(EFWP_Ftp, iCount));
    EXPECT_EQ(0, iCount);
    // The limit concerns the hosted server only: an FTP server and an id that names no server pass
    // while the listing runs, and neither raises a code.
    EXPECT_TRUE(m_pManager->CheckMultipleVantryOperations(m_iFtp));
    EXPECT_TRUE(m_pManager->CheckMultipleVantryOperations(-1));
    EXPECT_TRUE(m_log.vCodes.empty());
    EXPECT_FALSE(m_pManager->CheckMultipleVantryOperations(m_iHosted));
    ASSERT_EQ(1u, m_log.vCodes.size());
    EXPECT_EQ(EREM_ShowMultipleVantryOperations, m_log.vCodes[0].iCode);
    EXPECT_EQ("Vantry Error.", m_log.vCodes[0].sMessage);
    EXPECT_EQ("OK", m_log.vCodes[0].sDefaultButton);
    EXPECT_EQ("Error: There is already an Vantry transfer in progress.\n"
              "Please wait until that transfer has completed before starting a new one.",
              m_log.vCodes[0].sInformative);
    // Ends the listing begun above. True also means the manager still knew the task, since an
    // unknown id is answered with false.
    EXPECT_TRUE(m_pManager->CancelOperation(iTaskID));
}

TEST_F(RulesTest, ServerDialogsAndTheRememberedProject)
{
    // Project 8 gets a record and project 9 none, which is what separates the second code from the
    // third.
    ASSERT_TRUE(m_pManager->AddProjectRemoteInfo(8));
    m_pManager->SetProjectRemoteInfo(8, m_iFtp, "/www");
    EXPECT_TRUE(m_pManager->ShowServerManagementDialog(3));
    EXPECT_TRUE(m_pManager->OnProjectServerConfiguration(3, 8));
    EXPECT_TRUE(m_pManager->OnProjectServerConfiguration(4, 9));
    ASSERT_EQ(3u, m_log.vCodes.size());
    EXPECT_EQ(EREM_ShowServerManagementDialog, m_log.vCodes[0].iCode);
    EXPECT_EQ(3, m_log.vCodes[0].iInterfaceID);
    EXPECT_EQ(2u, m_log.vCodes[0].uServers);
    EXPECT_EQ(EREM_ShowProjectServersConfDialog, m_log.vCodes[1].iCode);
    EXPECT_EQ(m_iFtp, m_log.vCodes[1].iServerID);
    EXPECT_EQ("/www", m_log.vCodes[1].sRemotePath);
    EXPECT_EQ(2u, m_log.vCodes[1].uServers);
    // A project without a record shows no server.
    EXPECT_EQ(4, m_log.vCodes[2].iInterfaceID);
    EXPECT_EQ(-1, m_log.vCodes[2].iServerID);
    EXPECT_EQ("", m_log.vCodes[2].sRemotePath);

    // The answer is stored for the project remembered last.
    EXPECT_TRUE(m_pManager->OnProjectServerConfiguration(3, 8));
    // The answer carries no project id, so it goes to the one asked about last. That was 9 until
    // the call above asked for 8 again.
    EXPECT_TRUE(m_pManager->OnProjectServerConfigurationDialogOK(m_iHosted, "/slug/site"));
    int iServerID = -1;
    std::string sPath;
    // The answer gave no site address, so the preset has to be replaced by an empty string.
    std::string sAddress = "preset";
    EXPECT_TRUE(m_pManager->GetProjectRemoteInfo(8, iServerID, sPath, sAddress));
    EXPECT_EQ(m_iHosted, iServerID);
    EXPECT_EQ("/slug/site", sPath);
    EXPECT_EQ("", sAddress);
}

TEST_F(RulesTest, RequestsNamingNothingStartNothing)
{
    // A refused listing must leave the caller's task id alone; 77 is checked after all three
    // refusals.
    long lTaskID = 77;
    std::vector<SElementInfo> vItems{SElementInfo()};
    EXPECT_FALSE(m_pManager->GetDirLisForPSC(1, "/", 999, lTaskID));
    EXPECT_FALSE(m_pManager->GetDirLisForANPFFS(1, "/", -1, lTaskID));
    EXPECT_FALSE(m_pManager->GetDirLisForProjectLoad(1, "/", 999, lTaskID));
    EXPECT_EQ(77, lTaskID);
    EXPECT_FALSE(m_pManager->UploadProject(1, 5, "P", m_iFtp, "/", vItems));
    EXPECT_FALSE(m_pManager->UploadFolder(1, 5, ENT_File, "F", m_iFtp, "/", SElementInfo()));
    EXPECT_FALSE(m_pManager->UploadFile(1, 5, ENT_Folder, "F", m_iFtp, "/", SElementInfo()));
    EXPECT_FALSE(m_pManager->CheckRemotePath(1, 5, 5, ENodeType(9), m_iFtp, "/", nullptr, nullptr));
    // The first call lacks the local path, the second has one but names a server that is not
    // stored.
    EXPECT_FALSE(m_pManager->AddProjectFromServer(1, 5, "P", "/", "", vItems, m_iFtp));
    EXPECT_FALSE(m_pManager->AddProjectFromServer(1, 5, "P", "/", "/tmp/P/", vItems, 999));
    EXPECT_FALSE(m_pManager->AddProjectFromWebsite(1, 5, "P", "", "/tmp/P/", 0));
    EXPECT_FALSE(m_pManager->AddProjectFromWebsiteOk(nullptr));
    // This record lives on the stack and did not come from the manager, so it must be turned away
    // like the null pointer and not be taken over.
    CAddPFWebsite foreign;
    EXPECT_FALSE(m_pManager->AddProjectFromWebsiteOk(&foreign));
    EXPECT_FALSE(m_pManager->CancelOperation(999L));
    EXPECT_FALSE(m_pManager->CancelOperation(5, ENT_Project));
    int iCount = -1;
    EXPECT_TRUE(m_pManager->GetAmountOfOperations(iCount));
    // No refusal may leave a half-started operation behind or have called a neighbour that logs
    // events.
    EXPECT_EQ(0, iCount);
    EXPECT_TRUE(m_log.vEvents.empty());
}

TEST_F(RulesTest, AWebSiteRecordNeverHandedBackIsFreedWithTheManager)
{
    // The record goes to the recording neighbour, and nothing here hands it back through
    // AddProjectFromWebsiteOk, so it stays with the manager until that is destroyed.
    EXPECT_TRUE(m_pManager->AddProjectFromWebsite(1, 5, "Site", "www.example.com", m_env.Root() + "Site/", 1));
    ASSERT_EQ(1u, m_log.vRendered.size());
    EXPECT_EQ(m_env.Root() + "Site/", m_log.vRendered[0]->m_sLocalFolder);
    EXPECT_EQ(1, m_log.vRendered[0]->m_iDownloadType);
    EXPECT_TRUE(m_log.vRendered[0]->m_vResources.empty());
    // The leak checker of the sanitizer build tells when it is not.
}
