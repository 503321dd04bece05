// Store transactions nest by depth, so an import's record writes join one
// transaction; the application's single-level writes behave as before.
#include "TransferFixture.h"

#include "ProxiesInfo.h"
#include "ServersInfo.h"
#include "SharedSettsDB.h"

namespace
{
// A store that keeps its log text in memory, so a test can require that nothing was logged or
// compare the log before and after a call.
class QuietStore : public SharedSettsDB
{
public:
    void SendToLog(const std::string& sText) override { m_sLog += sText; }
    std::string m_sLog;
};
} // namespace

TEST_F(TransferTest, InnerLevelsJoinTheOuterTransaction)
{
    QuietStore oStore;
    ASSERT_TRUE(oStore.Init(m_sDb));
    ASSERT_TRUE(oStore.BeginTransaction());
    ASSERT_TRUE(oStore.BeginTransaction());
    EXPECT_EQ(oStore.GetTransactionDepth(), 2);
    EXPECT_TRUE(oStore.ExecDML("INSERT INTO TProxies (IDProxy, ProxyName) VALUES (1, 'inner')"));
    EXPECT_TRUE(oStore.CommitTransaction());
    // Rows reads through a connection of its own, so it sees committed data and nothing else. At
    // this point the depth has gone from 2 to 1 and the insert is still pending.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM TProxies"), "0\n") << "an inner commit wrote to the file";
    EXPECT_TRUE(oStore.CommitTransaction());
    EXPECT_EQ(oStore.GetTransactionDepth(), 0);
    EXPECT_EQ(Rows("SELECT ProxyName FROM TProxies"), "inner\n");
    EXPECT_EQ(oStore.m_sLog, "");
}

TEST_F(TransferTest, AnInnerRollbackMakesTheOuterCommitRollBack)
{
    // Inserts into TServers now abort while TProxies still takes rows, which gives one write that
    // succeeds and one that fails inside the same outer transaction.
    Exec("CREATE TRIGGER no_servers BEFORE INSERT ON TServers BEGIN SELECT RAISE(ABORT, 'refused'); END");
    QuietStore oStore;
    ASSERT_TRUE(oStore.Init(m_sDb));
    ASSERT_TRUE(oStore.BeginTransaction());
    ProxiesInfo oProxies(EPI_WholeTable);
    oProxies.OpenDB(&oStore, 1);
    ProxyInfo oProxy;
    oProxy.SetProxy("p", "u", "", "", 1);
    ASSERT_TRUE(oProxies.SetProxyList({oProxy}));
    ServersInfo oServers;
    oServers.OpenDB(&oStore, 1);
    ServerInfo oServer;
    oServer.ServerName = "s";
    EXPECT_FALSE(oServers.SetServerList({oServer}));
    EXPECT_EQ(oStore.GetTransactionDepth(), 1);
    // The failed server write ended its own level, leaving depth 1. This commit then reports false
    // and drops the proxy row as well, although SetProxyList had succeeded.
    EXPECT_FALSE(oStore.CommitTransaction());
    EXPECT_EQ(oStore.GetTransactionDepth(), 0);
    // The caller's rollback after a refused commit is only acknowledged.
    const std::string sLog = oStore.m_sLog;
    oStore.RollbackTransaction();
    EXPECT_EQ(oStore.m_sLog, sLog);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM TProxies"), "0\n");
    // The handle is usable again at once.
    Exec("DROP TRIGGER no_servers");
    EXPECT_TRUE(oServers.SetServerList({oServer}));
    EXPECT_EQ(Rows("SELECT ServerName FROM TServers"), "s\n");
}
