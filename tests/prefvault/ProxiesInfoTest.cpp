#include "ProxiesInfo.h"
#include "RecentFiles.h"
#include "SeedStore.h"

namespace
{
const char* const DUMP = "SELECT IDProxy, IDApp, ProxyName FROM TProxies ORDER BY IDProxy";

class ProxiesTest : public SeedStoreTest
{
protected:
    // Applications: 1 (this one), 2 shares everything (1911), 3 shares
    // nothing (1), 4 has only a bit the write test saw (2), 5 has 0.
    void SetUp() override
    {
        SeedStoreTest::SetUp();
        AddApplications("(1, 1), (2, 1911), (3, 1), (4, 2), (5, 0)");
        Exec("INSERT INTO TProxies (IDProxy, IDApp, ProxyName, ProxyUrl, ProxyPort) VALUES (1, 1, 'own', 'p1', 81), "
             "(2, 2, 'shared', 'p2', 82), (3, 3, 'private', 'p3', 83), (4, 4, 'two', 'p4', 84), (5, 5, 'zero', 'p5', 85), "
             "(6, -1, 'exchange', 'p6', 86), (7, 9, 'unknown', 'p7', 87)");
    }

    static ProxyInfo NewProxy(const std::string& sName)
    {
        ProxyInfo proxy;
        proxy.SetProxy(sName, sName + ".example.org", "u", "pw", 3128);
        return proxy;
    }

    static std::string Ids(const std::vector<ProxyInfo>& vProxies)
    {
        std::string s;
        for (const ProxyInfo& rProxy : vProxies)
            s += (s.empty() ? "" : ",") + std::to_string(rProxy.IDProxy);
        return s;
    }
};
} // namespace

TEST_F(ProxiesTest, EachScopeReadsAndEmptiesOnlyItsRows)
{
    struct SCase
    {
        const char* name;
        EPI_Scope scope;
        int app;
        const char* read;
        const char* left; // ids after an empty list is written
    } const cases[] = {
        {"this application with one that shares", EPI_Application, 1, "1,2", "3;4;5;6;7"},
        {"application sharing everything", EPI_Application, 2, "2", "1;3;4;5;6;7"},
        {"application sharing nothing", EPI_Application, 3, "2,3", "1;4;5;6;7"},
        {"application with only bit 2", EPI_Application, 4, "2,4", "1;3;5;6;7"},
        {"application with flag 0", EPI_Application, 5, "2,5", "1;3;4;6;7"},
        {"whole table", EPI_WholeTable, -1, "1,2,3,4,5,6,7", ""},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        ProxiesInfo proxies(c.scope);
        proxies.OpenDB(m_pDB.get(), c.app);
        EXPECT_EQ(Ids(proxies.GetProxies()), c.read);
        ASSERT_TRUE(proxies.SetProxyList({}));
        EXPECT_EQ(Ids(proxies.GetProxies()), "");
        EXPECT_EQ(Rows("SELECT IDProxy FROM TProxies ORDER BY 1"), c.left);
        Exec("DELETE FROM TProxies; INSERT INTO TProxies (IDProxy, IDApp, ProxyName) VALUES (1, 1, 'own'), (2, 2, 'shared'), "
             "(3, 3, 'private'), (4, 4, 'two'), (5, 5, 'zero'), (6, -1, 'exchange'), (7, 9, 'unknown')");
    }
}

TEST_F(ProxiesTest, AnUpdateKeepsTheOwnerAndNewProxiesTakeTheNextIds)
{
    Exec("DELETE FROM TProxies WHERE IDProxy > 4");
    ProxiesInfo proxies;
    proxies.OpenDB(m_pDB.get(), kApp);
    std::vector<ProxyInfo> vList = proxies.GetProxies();
    ASSERT_EQ(Ids(vList), "1,2");
    vList[1].ProxyName = "renamed here";
    vList.push_back(NewProxy("n1"));
    vList.push_back(NewProxy("n2"));
    ASSERT_TRUE(proxies.SetProxyList(vList));
    EXPECT_EQ(Ids(proxies.GetProxies()), "1,2,5,6");
    EXPECT_EQ(Rows(DUMP), "1|1|own;2|2|renamed here;3|3|private;4|4|two;5|1|n1;6|1|n2");
    EXPECT_EQ(proxies.GetProxyId("n2"), 6);

    // The owner still sees its proxy.
    ProxiesInfo owner;
    owner.OpenDB(m_pDB.get(), 2);
    ProxyInfo shared;
    ASSERT_TRUE(owner.GetProxyById(2, shared));
    EXPECT_EQ(shared.ProxyName, "renamed here");

    // The whole-table scope keeps owners too; its new rows belong to no one.
    ProxiesInfo exchange(EPI_WholeTable);
    exchange.OpenDB(m_pDB.get(), -1);
    vList = exchange.GetProxies();
    vList[2].ProxyName = "edited by the exchange";
    vList.push_back(NewProxy("n3"));
    ASSERT_TRUE(exchange.SetProxyList(vList));
    EXPECT_EQ(Rows("SELECT IDApp, ProxyName FROM TProxies WHERE IDProxy IN (3, 7)"), "3|edited by the exchange;-1|n3");
}

TEST_F(ProxiesTest, AnEmptyTableGivesIdOneAndPasswordsAreStoredEnciphered)
{
    Exec("DELETE FROM TProxies");
    ProxiesInfo proxies;
    proxies.OpenDB(m_pDB.get(), kApp);
    ProxyInfo first = NewProxy("first");
    first.ProxyPort = 70000;
    ASSERT_TRUE(proxies.SetProxyList({first, NewProxy("same"), NewProxy("same")}));
    EXPECT_EQ(Rows("SELECT IDProxy, IDApp, ProxyName, ProxyPass <> 'pw' FROM TProxies"), "1|1|first|1;2|1|same|1;3|1|same|1");
    EXPECT_EQ(proxies.GetProxyId("same"), 2);
    ProxiesInfo again;
    again.OpenDB(m_pDB.get(), kApp);
    ProxyInfo read;
    ASSERT_TRUE(again.GetProxyById(1, read));
    EXPECT_EQ(read.ProxyPass, "pw");
    EXPECT_EQ(read.ProxyPort, 70000);
    EXPECT_FALSE(again.GetProxyById(4, read));
    EXPECT_EQ(m_pDB->AllLog().find("pw"), std::string::npos);
}

TEST_F(ProxiesTest, RowsAddedAfterTheReadSurviveAnEmptyList)
{
    ProxiesInfo proxies;
    proxies.OpenDB(m_pDB.get(), kApp);
    ASSERT_EQ(Ids(proxies.GetProxies()), "1,2");
    Exec("INSERT INTO TProxies (IDProxy, IDApp, ProxyName) VALUES (8, 1, 'added elsewhere')");
    ASSERT_TRUE(proxies.SetProxyList({}));
    EXPECT_EQ(Rows("SELECT IDProxy FROM TProxies WHERE IDApp IN (1, 2)"), "8");
}

TEST_F(ProxiesTest, AFailedWriteRollsBackAndKeepsNewProxiesUnnumbered)
{
    Exec("DELETE FROM TProxies WHERE IDProxy > 4; CREATE TRIGGER refuse BEFORE UPDATE ON TProxies WHEN OLD.IDProxy = 2 "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const std::string sBefore = Rows(DUMP);
    ProxiesInfo proxies;
    proxies.OpenDB(m_pDB.get(), kApp);
    // Never loaded: the write reads first and keeps the given list.
    std::vector<ProxyInfo> vList = {NewProxy("n1"), NewProxy("n2")};
    vList[0].IDProxy = 1;
    vList.insert(vList.begin() + 1, NewProxy("two"));
    vList[1].IDProxy = 2;
    EXPECT_FALSE(proxies.SetProxyList(vList));
    EXPECT_EQ(Rows(DUMP), sBefore);
    EXPECT_FALSE(proxies.IsLoaded());

    // Retried once the fault is gone, the new proxies are still new.
    Exec("DROP TRIGGER refuse");
    ASSERT_TRUE(proxies.WriteToDB());
    EXPECT_EQ(Rows(DUMP), "1|1|n1;2|2|two;3|3|private;4|4|two;5|1|n2");
}

TEST_F(ProxiesTest, AReadThatFailsPartWayWritesNothing)
{
    BreakSecondRow("TProxies", "IDProxy", "IDProxy, IDApp, ProxyName, ProxyUser, ProxyPass, ProxyPort", "ProxyUrl");
    ProxiesInfo proxies;
    proxies.OpenDB(m_pDB.get(), kApp);
    EXPECT_TRUE(proxies.GetProxies().empty());
    EXPECT_FALSE(proxies.IsLoaded());
    EXPECT_FALSE(proxies.SetProxyList({}));
    RepairTable("TProxies");
    EXPECT_EQ(Rows("SELECT count(*) FROM TProxies"), "7");
    EXPECT_EQ(Ids(proxies.GetProxies()), "1,2");
}

TEST_F(ProxiesTest, ALockedFileLeavesReadsUnloadedAndWritesNothing)
{
    auto pBusy = OpenStore(100);
    CppSQLite3DB oLock;
    oLock.open(Path().c_str());
    oLock.execDML("BEGIN EXCLUSIVE");
    ProxiesInfo proxies;
    proxies.OpenDB(pBusy.get(), kApp);
    EXPECT_TRUE(proxies.GetProxies().empty());
    EXPECT_FALSE(proxies.IsLoaded());
    EXPECT_FALSE(proxies.SetProxyList({NewProxy("n")}));
    RecentFiles files;
    files.OpenDB(pBusy.get(), kApp);
    RecentFile entry;
    entry.Set("a", "/a", -1);
    EXPECT_EQ(files.SaveRecentFile(entry), -1);
    EXPECT_FALSE(files.IsLoaded());
    oLock.execDML("ROLLBACK");
    oLock.close();

    EXPECT_EQ(Rows("SELECT count(*) FROM TProxies"), "7");
    EXPECT_EQ(Rows("SELECT count(*) FROM TRecentFiles"), "0");
    EXPECT_EQ(Ids(proxies.GetProxies()), "1,2");
    EXPECT_GT(files.SaveRecentFile(entry), 0);
}

TEST(ProxyInfoTest, AddressesNeverCarryCredentials)
{
    ProxyInfo proxy;
    proxy.SetProxy("n", "proxy.example.org", "user", "secret", 8080);
    EXPECT_EQ(proxy.GetProxyURL(false), "proxy.example.org:8080/");
    EXPECT_EQ(proxy.GetProxyURL(true), "proxy.example.org:8080/");
    std::string sName, sUrl, sUser, sPass;
    int iPort = 0;
    proxy.GetProxy(sName, sUrl, sUser, sPass, iPort);
    EXPECT_EQ(sUser + ":" + sPass + "@" + sUrl + ":" + std::to_string(iPort), "user:secret@proxy.example.org:8080");
    EXPECT_EQ(proxy.IDProxy, -1);
}
