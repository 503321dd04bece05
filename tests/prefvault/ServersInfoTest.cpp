#include "StoreFixture.h"

#include <functional>

namespace
{
const char* const DUMP = "SELECT IDServer, IDApp, ServerName, ServerPass FROM TServers ORDER BY IDServer";

class ServersTest : public StoreTest
{
protected:
    void SetUp() override { MakeStore(false); }
};
} // namespace

TEST_F(ServersTest, ListWritesFollowTheStoredRows)
{
    struct SCase
    {
        const char* name;
        const char* rows; // SQL values for (IDServer, IDApp, ServerName, ServerPass)
        std::function<std::vector<ServerInfo>(std::vector<ServerInfo>)> edit;
        const char* expected;
    } const cases[] = {
        {"empty list deletes every row", "(1, 4, 'a', 'p'), (2, 4, 'b', 'q')", [](auto) { return std::vector<ServerInfo>(); },
         ""},
        {"kept row updated, others deleted, new ids after the highest kept", "(1, 4, 'a', ''), (2, 4, 'b', ''), (5, 4, 'e', '')",
         [](std::vector<ServerInfo> v)
         {
             v[1].ServerName = "b2";
             return std::vector<ServerInfo>{v[1], MakeServer(-1, "n1"), MakeServer(-1, "n2")};
         },
         "2|-1|b2|;3|-1|n1|;4|-1|n2|"},
        {"every written row gets IDApp -1", "(1, 4, 'a', 'p')", [](std::vector<ServerInfo> v) { return v; }, "1|-1|a|p"},
        {"unknown id is dropped", "(1, 4, 'a', 'p')",
         [](std::vector<ServerInfo> v)
         {
             v.push_back(MakeServer(9, "ghost"));
             return v;
         },
         "1|-1|a|p"},
        {"temporary password is never stored", "(1, 4, 'a', '')",
         [](std::vector<ServerInfo> v)
         {
             v[0].SetServerPass("temp", true);
             ServerInfo oNew = MakeServer(-1, "n");
             oNew.SetServerPass("temp2", true);
             v.push_back(oNew);
             return v;
         },
         "1|-1|a|;2|-1|n|"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Exec(std::string("DELETE FROM TServers; INSERT INTO TServers (IDServer, IDApp, ServerName, ServerPass) VALUES ") +
             c.rows);
        auto pDB = OpenStore();
        ServersInfo oServers;
        oServers.OpenDB(pDB.get(), 3);
        EXPECT_TRUE(oServers.SetServerList(c.edit(oServers.GetServerList(false)))) << pDB->AllLog();
        EXPECT_EQ(Rows(DUMP), c.expected);
        EXPECT_TRUE(pDB->m_vLines.empty()) << pDB->AllLog();
    }
}

TEST_F(ServersTest, ReadingAndCopies)
{
    Exec("INSERT INTO TServers (IDServer, ServerName, Url, ServerUser, ServerPass, Protocol, localDir, remoteDir, port,"
         " connections, comment, IDProxy, PassiveMode, ModDateSet, ModDateGet) VALUES"
         " (3, 'Main', 'ftp.example.org', 'me', 'pw', 2, '/l', '/r', 2121, 4, 'c', NULL, 1, 0, 7),"
         " (8, 'Other', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 5, 0, 1, 0)");
    auto pDB = OpenStore();
    ServersInfo oServers;
    oServers.OpenDB(pDB.get(), 1);
    EXPECT_EQ(oServers.GetSettingsType(), 7);
    EXPECT_EQ(oServers.GetServerCount(), 2);
    EXPECT_TRUE(oServers.ServerExists("Main"));
    EXPECT_FALSE(oServers.ServerExists("main"));

    const ServerInfo oMain = oServers.GetServerById(3);
    EXPECT_EQ(oMain.ServerName, "Main");
    EXPECT_EQ(oMain.Url, "ftp.example.org");
    EXPECT_EQ(oMain.ServerUser, "me");
    EXPECT_EQ(oMain.ServerPass, "pw");
    EXPECT_EQ(oMain.Protocol, 2);
    EXPECT_EQ(oMain.localDir, "/l");
    EXPECT_EQ(oMain.remoteDir, "/r");
    EXPECT_EQ(oMain.port, 2121);
    EXPECT_EQ(oMain.connections, 4);
    EXPECT_EQ(oMain.comment, "c");
    EXPECT_EQ(oMain.IDProxy, 0); // NULL reads as 0, not -1
    EXPECT_TRUE(oMain.PassiveMode);
    EXPECT_FALSE(oMain.ModDateSet);
    EXPECT_TRUE(oMain.ModDateGet);

    const ServerInfo oOther = oServers.GetServerById(8);
    EXPECT_EQ(oOther.Url, "");
    EXPECT_EQ(oOther.port, 0);
    EXPECT_EQ(oOther.connections, 0);
    EXPECT_EQ(oOther.IDProxy, 5);

    const ServerInfo oUnknown = oServers.GetServerById(99);
    EXPECT_EQ(oUnknown.IDServer, -1);
    EXPECT_EQ(oUnknown.ServerName, "Enter a nickname for this server");
    EXPECT_EQ(oUnknown.comment, "Insert a comment about the server here");
    EXPECT_EQ(oUnknown.port, 21);
    EXPECT_EQ(oUnknown.connections, 1);
    EXPECT_EQ(oUnknown.IDProxy, -1);

    ServerInfo oTemp;
    oTemp.SetServerPass("temp", true);
    EXPECT_EQ(oTemp.GetEffectivePass(), "temp");
    EXPECT_EQ(ServerInfo(oTemp).GetTempPass(), "");
    ServerInfo oAssigned;
    oAssigned = oTemp;
    EXPECT_EQ(oAssigned.GetTempPass(), "temp");
    oAssigned.SetServerPass("stored", false);
    EXPECT_EQ(oAssigned.GetEffectivePass(), "stored");

    // Entries that replace loaded ones keep their temporary password in memory;
    // the list handed out never carries one.
    std::vector<ServerInfo> vList = oServers.GetServerList(false);
    vList[0].SetServerPass("temp", true);
    ASSERT_TRUE(oServers.SetServerList(vList));
    for (const ServerInfo& r : oServers.GetServerList(false))
        EXPECT_EQ(r.GetTempPass(), "");
}

TEST_F(ServersTest, PartialReadIsNotALoad)
{
    Exec("ALTER TABLE TServers RENAME TO TServersData;"
         "INSERT INTO TServersData (IDServer, ServerName, port) VALUES (1, 'a', 21), (2, 'b', 21), (3, 'c', 21), (4, 'd', 21);"
         "CREATE VIEW TServers AS SELECT IDServer, IDApp, ServerName, Url, ServerUser, ServerPass, Protocol, localDir,"
         " remoteDir, CASE WHEN IDServer = 3 THEN abs(-9223372036854775807-1) ELSE port END AS port, connections,"
         " comment, IDProxy, PassiveMode, ModDateSet, ModDateGet FROM TServersData ORDER BY IDServer;");
    const std::string sBefore = Rows("SELECT * FROM TServersData ORDER BY IDServer");
    auto pDB = OpenStore();
    ServersInfo oServers;
    oServers.OpenDB(pDB.get(), 1);
    EXPECT_TRUE(oServers.GetServerList(false).empty());
    EXPECT_FALSE(oServers.IsLoaded());
    EXPECT_EQ(oServers.GetServerCount(), 0);
    EXPECT_FALSE(oServers.SetServerList({MakeServer(-1, "new")}));
    EXPECT_FALSE(oServers.WriteToDB());
    EXPECT_EQ(Rows("SELECT * FROM TServersData ORDER BY IDServer"), sBefore);
}

TEST_F(ServersTest, FailedWriteRollsBackWhole)
{
    Exec("INSERT INTO TServers (IDServer, ServerName, ServerPass) VALUES (1, 'a', 'p'), (2, 'b', 'q');"
         "CREATE TRIGGER Stop BEFORE INSERT ON TServers WHEN NEW.ServerName = 'second' BEGIN SELECT RAISE(ABORT, 'no'); END;");
    const std::string sBefore = Rows("SELECT * FROM TServers ORDER BY IDServer");
    auto pDB = OpenStore();
    ServersInfo oServers;
    oServers.OpenDB(pDB.get(), 1);
    std::vector<ServerInfo> vList = oServers.GetServerList(false);
    vList[0].ServerName = "a2";
    vList.erase(vList.begin() + 1);
    vList.push_back(MakeServer(-1, "first"));
    vList.push_back(MakeServer(-1, "second"));

    EXPECT_FALSE(oServers.SetServerList(vList));
    EXPECT_EQ(pDB->GetLastErrorCode(), 19);
    EXPECT_EQ(Rows("SELECT * FROM TServers ORDER BY IDServer"), sBefore);
    const std::vector<ServerInfo> vMemory = oServers.GetServerList(false);
    ASSERT_EQ(vMemory.size(), 3u);
    EXPECT_EQ(vMemory[1].IDServer, -1);
    EXPECT_EQ(vMemory[2].IDServer, -1);

    Exec("DROP TRIGGER Stop");
    EXPECT_TRUE(oServers.WriteToDB());
    EXPECT_EQ(Rows(DUMP), "1|-1|a2|p;2|-1|first|;3|-1|second|");
}

TEST_F(ServersTest, RowsOfAnotherWriterAreKept)
{
    Exec("INSERT INTO TServers (IDServer, ServerName) VALUES (1, 'a'), (2, 'b')");
    auto pMine = OpenStore();
    auto pTheirs = OpenStore();
    ServersInfo oMine;
    oMine.OpenDB(pMine.get(), 1);
    ServersInfo oTheirs;
    oTheirs.OpenDB(pTheirs.get(), 2);
    std::vector<ServerInfo> vMine = oMine.GetServerList(false);

    std::vector<ServerInfo> vTheirs = oTheirs.GetServerList(false);
    vTheirs.push_back(MakeServer(-1, "theirs"));
    ASSERT_TRUE(oTheirs.SetServerList(vTheirs));

    vMine.erase(vMine.begin() + 1);
    vMine.push_back(MakeServer(-1, "mine"));
    ASSERT_TRUE(oMine.SetServerList(vMine));
    EXPECT_EQ(Rows("SELECT IDServer, ServerName FROM TServers ORDER BY IDServer"), "1|a;3|theirs;4|mine");

    // The other writer's row was never read here, so an empty list keeps it.
    ASSERT_TRUE(oMine.SetServerList({}));
    EXPECT_EQ(Rows("SELECT IDServer, ServerName FROM TServers ORDER BY IDServer"), "3|theirs");
    EXPECT_EQ(oMine.GetServerList(true).size(), 1u);
}

TEST_F(ServersTest, MissingTableReadsEmptyAndRefusesWrites)
{
    Exec("DROP TABLE TServers");
    auto pDB = OpenStore();
    ServersInfo oServers;
    oServers.OpenDB(pDB.get(), 1);
    EXPECT_EQ(oServers.GetServerCount(), 0);
    EXPECT_FALSE(oServers.SetServerList({MakeServer(-1, "x")}));
    ServersInfo oUnbound;
    EXPECT_EQ(oUnbound.GetServerCount(), 0);
    EXPECT_FALSE(oUnbound.WriteToDB());
}

TEST(SettsBaseTest, IntToStrAndOwnership)
{
    EXPECT_EQ(IntToStr(-1), "-1");
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(2147483647), "2147483647");
    TestEnvironment oEnv;
    ServersInfo oServers;
    oServers.OpenDB(oEnv.Root() + "own.qbs");
    EXPECT_EQ(oServers.GetServerCount(), 0); // the file has no tables yet
}
