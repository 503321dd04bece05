// The server tables' rules and the remote browsers' walking, without a window.
#include "RemoteBrowserPath.h"
#include "ServerItem.h"
#include "ServerListRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The id works as a tag that survives sorting, so a test can tell two rows with alike names apart.
ServerInfo Named(const std::string& name, int iId = -1)
{
    ServerInfo server;
    server.ServerName = name;
    server.IDServer = iId;
    return server;
}

// Flattens each server to name#id, for example "alpha#4", so one vector comparison checks both the
// order and which of two similar rows came first.
std::vector<std::string> Names(const std::vector<ServerInfo>& vServers)
{
    std::vector<std::string> vNames;
    for (const ServerInfo& server : vServers)
        vNames.push_back(server.ServerName + "#" + std::to_string(server.IDServer));
    return vNames;
}
} // namespace

TEST(ServerOrderTest, FoldsOnlyAsciiCaseKeepsStoredOrderOfEqualsAndPutsHighBytesLast)
{
    // Alpha (3) stands before alpha (4) in the input and folds to the same key, so only a stable
    // sort keeps them in that order. The row starting with byte 0xC3 is first here and last in the
    // result, which needs bytes compared as unsigned: as a negative char it would sort before the
    // letters.
    std::vector<ServerInfo> vServers = {Named("\xc3\xa9t\xc3\xa9", 1), Named("beta", 2), Named("Alpha", 3),
                                        Named("alpha", 4), Named("Zeta", 5), Named("alph", 6)};
    SortServers(vServers);
    EXPECT_EQ(Names(vServers), (std::vector<std::string>{"alph#6", "Alpha#3", "alpha#4", "beta#2", "Zeta#5",
                                                         "\xc3\xa9t\xc3\xa9#1"}));
    // '@' and '[' are the ASCII neighbours of 'A' and 'Z', so they catch a range that is off by
    // one. The two bytes between them are an accented capital in UTF-8 and have to pass through
    // unfolded.
    EXPECT_EQ(UpToLowServerSelection("AbZ\xc3\x89@["), "abz\xc3\x89@[");
}

TEST(ServerNameTest, NewRowsTakeTheFirstFreeNameCaseCounts)
{
    struct SCase
    {
        std::vector<std::string> vNames;
        std::string expected;
    };
    // The bare name is tried first, then suffixes from 1 upwards, and gaps are filled: with "New
    // Server" and "New Server 2" taken the answer is "New Server 1". A name that differs only in
    // case does not block.
    const SCase cases[] = {
        {{}, "New Server"},
        {{"new server"}, "New Server"},
        {{"New Server", "New Server 1"}, "New Server 2"},
        {{"New Server", "New Server 2"}, "New Server 1"},
        {{"New Server 1"}, "New Server"},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(UniqueServerName(c.vNames, "New Server"), c.expected);
}

TEST(ServerNameTest, NicknameCheckFindsBlankNamesAndSelectsTheLaterDuplicate)
{
    struct SCase
    {
        std::vector<std::string> vNames;
        int iResult;
        int iRow;
    };
    // Result 0 is a blank name, 1 a duplicate and 2 a table without fault, which has row -1. Only
    // the empty string and spaces count as blank here, a tab does not. For x, a, b, a the row is
    // 3, the second "a", not row 1.
    const SCase cases[] = {
        {{}, 2, -1},
        {{"a", "b"}, 2, -1},
        {{"a", "   "}, 0, 1},
        {{"a", ""}, 0, 1},
        {{"\t"}, 2, -1},
        {{"x", "a", "b", "a"}, 1, 3},
        {{"a", "A"}, 2, -1},
        // The first offending row in table order decides.
        {{"a", "a", " "}, 1, 1},
    };
    for (const SCase& c : cases)
    {
        const SNicknameVerdict verdict = CheckNicknames(c.vNames);
        EXPECT_EQ(verdict.iResult, c.iResult) << ::testing::PrintToString(c.vNames);
        EXPECT_EQ(verdict.iRow, c.iRow) << ::testing::PrintToString(c.vNames);
    }
}

TEST(ProtocolTableTest, TitlesPortsAndHiddenFields)
{
    // A fatal check, because the loop below dereferences a row for each of the eight indexes.
    ASSERT_EQ(ProtocolTable().size(), 8u);
    const int ports[] = {21, 22, 990, 21, 21, 80, 443, 443};
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ(ProtocolRow(i)->iDefaultPort, ports[i]);
        // Title rows are shifted by five against the table index: row 0 has title row 5 and row 7
        // has 12.
        EXPECT_EQ(ProtocolRow(i)->iTitleRow, i + 5);
        EXPECT_EQ(ProtocolRow(i)->bHidesFtpFields, i == 7);
    }
    EXPECT_STREQ(ProtocolRow(1)->pTitle, "Secure SFTP");
    // One step outside the table on either side gives null, so callers with an unknown protocol
    // number must test the pointer.
    EXPECT_EQ(ProtocolRow(-1), nullptr);
    EXPECT_EQ(ProtocolRow(8), nullptr);
}

TEST(ProtocolTableTest, ThePopUpOffersTheHostedServiceOnlyForAServerOfThatKind)
{
    const std::vector<int> vReachable = {0, 1, 2, 3, 4, 5, 6};
    // 11 and -1 are not rows of the table; showing such a server adds no entry to the pop-up.
    for (int iShown : {0, 1, 6, 11, -1})
        EXPECT_EQ(OfferedProtocols(iShown), vReachable) << iShown;
    // The hosted entry comes last, after the seven reachable ones, so their positions in the
    // pop-up stay the same.
    std::vector<int> vWithHosted = vReachable;
    vWithHosted.push_back(kHostedProtocol);
    EXPECT_EQ(OfferedProtocols(kHostedProtocol), vWithHosted);
    EXPECT_EQ(OfferedTitle(kHostedProtocol, "Quenbrook Vantry"), "Quenbrook Vantry (not supported here)");
    EXPECT_EQ(OfferedTitle(1, "Secure SFTP"), "Secure SFTP");
}

class StoredServerTest : public ::testing::Test
{
protected:
    // A stored record whose values can be told from those of a new row, such as port 2121 instead
    // of 21, so a field that gets lost or reset on the way back shows up.
    static ServerInfo Kept()
    {
        ServerInfo server;
        server.IDServer = 3;
        server.ServerName = "site";
        server.Url = "ftp.example.org";
        server.ServerUser = "me";
        server.ServerPass = "pw";
        server.Protocol = 0;
        server.port = 2121;
        server.comment = "keep";
        server.remoteDir = "/www";
        server.localDir = "/home/me/www";
        server.IDProxy = 2;
        server.connections = 4;
        server.ModDateSet = true;
        server.PassiveMode = false;
        return server;
    }
    const std::string m_sHosted = "https://maker.example/api/vantry/";
};

TEST_F(StoredServerTest, AnUntouchedRowIsWrittenBackAsRead)
{
    // Protocol 11 is outside the table. Without an edit it must still come back as it was, not be
    // mapped to a known protocol.
    ServerInfo odd = Kept();
    odd.Protocol = 11;
    odd.Url = "odd://address";
    const ServerItem row(odd);
    const ServerInfo stored = StoredServer(row, m_sHosted);
    EXPECT_EQ(stored.Protocol, 11);
    EXPECT_EQ(stored.Url, "odd://address");
    EXPECT_EQ(stored.IDServer, 3);
    EXPECT_EQ(stored.port, 2121);
}

TEST_F(StoredServerTest, AChangedRowKeepsItsIdAndTheFieldsTheWindowDoesNotShow)
{
    struct SCase
    {
        int iProtocol;
        int iStoredProtocol;
        std::string url;
        int iPort;
        bool bPassive;
        int iConnections;
    };
    const SCase cases[] = {
        {0, 0, "ftp.new.org", 21, true, 4},
        {1, 1, "ftp.new.org", 21, true, 4},
        {6, 6, "ftp.new.org", 21, true, 4},
        // The hosted service: its fixed address and two connections; port
        // and passive mode stay as the record has them.
        {7, 7, "https://maker.example/api/vantry/", 2121, false, 2},
        {-1, 7, "https://maker.example/api/vantry/", 2121, false, 2},
    };
    for (const SCase& c : cases)
    {
        // Each case starts from a new copy of the record, so the edits of one case cannot leak
        // into the next.
        ServerItem row(Kept());
        row.m_pServerName = "renamed";
        row.m_pServerURL = "ftp.new.org";
        row.m_pUserName = "you";
        row.m_pPassword = "secret";
        row.m_iProtocol = c.iProtocol;
        row.m_iPort = 21;
        row.m_bPassive = true;
        // Assigning the members does not mark the row by itself; this flag is what sets it apart
        // from the untouched row tested above.
        row.m_bChanged = true;
        const ServerInfo stored = StoredServer(row, m_sHosted);
        SCOPED_TRACE(c.iProtocol);
        EXPECT_EQ(stored.IDServer, 3);
        EXPECT_EQ(stored.ServerName, "renamed");
        EXPECT_EQ(stored.ServerUser, "you");
        EXPECT_EQ(stored.ServerPass, "secret");
        EXPECT_EQ(stored.Protocol, c.iStoredProtocol);
        EXPECT_EQ(stored.Url, c.url);
        EXPECT_EQ(stored.port, c.iPort);
        EXPECT_EQ(stored.PassiveMode, c.bPassive);
        EXPECT_EQ(stored.connections, c.iConnections);
        EXPECT_EQ(stored.comment, "keep");
        EXPECT_EQ(stored.remoteDir, "/www");
        EXPECT_EQ(stored.localDir, "/home/me/www");
        EXPECT_EQ(stored.IDProxy, 2);
        EXPECT_TRUE(stored.ModDateSet);
    }
}

TEST_F(StoredServerTest, ANewRowStartsFromTheDefaultRecord)
{
    // Built without a record, so there is no id to keep and the stored server carries -1.
    ServerItem row;
    row.m_pServerName = "fresh";
    const ServerInfo stored = StoredServer(row, m_sHosted);
    // Connections and proxy are compared with a default record instead of literals, so the test
    // follows a change of those defaults.
    const ServerInfo defaults;
    EXPECT_EQ(stored.IDServer, -1);
    EXPECT_EQ(stored.ServerName, "fresh");
    EXPECT_EQ(stored.Url, "Your Server's Address");
    EXPECT_EQ(stored.port, 21);
    EXPECT_EQ(stored.connections, defaults.connections);
    EXPECT_EQ(stored.IDProxy, defaults.IDProxy);
    EXPECT_EQ(stored.comment, "");
}

// ---------------------------------------------------------------- walking

namespace
{
struct SPlace
{
    std::string directory;
    std::string remote;
    int iLevel;
};

// Takes the listing step first and reads the position afterwards, the order in which a walk goes
// on after each move. The path that listingPath returns is dropped here.
SPlace Listed(RemoteBrowserPath& path, bool bHosted = false)
{
    path.listingPath(bHosted, false);
    return {path.directoryPath(), path.remotePath(), path.level()};
}

void ExpectPlace(const SPlace& place, const SPlace& expected)
{
    EXPECT_EQ(place.directory, expected.directory);
    EXPECT_EQ(place.remote, expected.remote);
    EXPECT_EQ(place.iLevel, expected.iLevel);
}
} // namespace

TEST(RemoteBrowserPathTest, WalkingAnFtpServerDownAndBack)
{
    RemoteBrowserPath path;
    path.serverRoot(false);
    ExpectPlace(Listed(path), {"", "", 0});
    path.enter("www");
    ExpectPlace(Listed(path), {"www", "/www", 1});
    path.enter("site");
    ExpectPlace(Listed(path), {"www/site", "/www/site", 2});
    path.upper();
    ExpectPlace(Listed(path), {"www", "/www", 1});
    path.upper();
    ExpectPlace(Listed(path), {"", "", 0});
}

TEST(RemoteBrowserPathTest, WalkingTheHostedServiceKeepsItsLeadingSlash)
{
    RemoteBrowserPath path;
    path.serverRoot(true);
    ExpectPlace(Listed(path, true), {"/", "", 0});
    path.enter("blog");
    ExpectPlace(Listed(path, true), {"/blog", "/blog", 1});
    path.enter("img");
    ExpectPlace(Listed(path, true), {"/blog/img", "/blog/img", 2});
    // Two steps up without a listing between them must also end at the root.
    path.upper();
    path.upper();
    // At the root the second argument decides between an empty path and "/".
    EXPECT_EQ(path.listingPath(true, false), "");
    EXPECT_EQ(path.listingPath(true, true), "/");
}

TEST(RemoteBrowserPathTest, LinksAbsoluteFromTheRootRelativeFromTheirFolder)
{
    struct SCase
    {
        std::vector<std::string> vWalk;
        std::string link;
        SPlace expected;
    };
    // An absolute target ignores the walk: /var/www/docs/ gives level 3 from the root. A relative
    // one starts at the current folder: from www, ../shared removes www and adds shared, so level
    // 1. Surplus ".." steps stop at the root, and an arrow without a target stays in place.
    const SCase cases[] = {
        {{}, "docs -> /var/www/docs/", {"var/www/docs", "/var/www/docs", 3}},
        {{"www"}, "current -> releases/v2", {"www/releases/v2", "/www/releases/v2", 3}},
        {{"www"}, "up -> ../shared", {"shared", "/shared", 1}},
        {{"www"}, "loop -> ../../..", {"", "", 0}},
        {{"www"}, "here -> ./a/./b/", {"www/a/b", "/www/a/b", 3}},
        // Without an arrow the row is walked as a folder of that name.
        {{"www"}, "plain", {"www/plain", "/www/plain", 2}},
        {{"www"}, "odd ->", {"www", "/www", 1}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.link);
        RemoteBrowserPath path;
        path.serverRoot(false);
        Listed(path);
        for (const std::string& folder : c.vWalk)
        {
            path.enter(folder);
            Listed(path);
        }
        path.link(c.link);
        ExpectPlace(Listed(path), c.expected);
    }
}

TEST(RemoteBrowserPathTest, TheConfigurationWindowsStartAndItsOkPaths)
{
    RemoteBrowserPath path;
    // The last part of the path is returned as the name to select, and the position becomes its
    // parent: /www/site gives "site" at www, level 1.
    EXPECT_EQ(path.initial("/www/site", false), "site");
    ExpectPlace({path.directoryPath(), path.remotePath(), path.level()}, {"www", "/www", 1});
    // The same object is used again on purpose; each call has to replace the former position.
    EXPECT_EQ(path.initial("/site", false), "site");
    ExpectPlace({path.directoryPath(), path.remotePath(), path.level()}, {"", "", 0});
    EXPECT_EQ(path.initial("/blog/img", true), "img");
    ExpectPlace({path.directoryPath(), path.remotePath(), path.level()}, {"/blog", "/blog", 1});
    EXPECT_EQ(path.initial("", false), "");

    RemoteBrowserPath hosted;
    hosted.serverRoot(true);
    // At the hosted root the directory is already "/", so the name is added without a second
    // slash.
    EXPECT_EQ(hosted.okPath({{"blog", true}}), "/blog");
    hosted.enter("blog");
    EXPECT_EQ(hosted.okPath({{"img", false}}), "/blog/img");
    RemoteBrowserPath ftp;
    ftp.serverRoot(false);
    // With nothing chosen the current directory is the answer, which is empty at an FTP root.
    EXPECT_EQ(ftp.okPath({}), "");
    ftp.enter("www");
    ftp.listingPath(false, false);
    EXPECT_EQ(ftp.okPath({{"site", false}}), "www/site");
}
