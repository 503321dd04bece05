#include "StoreFixture.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sys/stat.h>

namespace
{
class HandleTest : public StoreTest
{
};

std::string ReadBytes(const std::string& sPath)
{
    return ReadFileText(sPath);
}

void WriteBytes(const std::string& sPath, const std::string& sBytes)
{
    std::ofstream(sPath, std::ios::binary | std::ios::trunc) << sBytes;
}
} // namespace

TEST_F(HandleTest, InitRefusesWhatIsNotADatabase)
{
    const std::string sMissing = m_env.Root() + "no/such/folder/SharedSettings.qbs";
    CLogDB oMissing;
    EXPECT_FALSE(oMissing.Init(sMissing));
    ASSERT_EQ(oMissing.m_vLines.size(), 1u);
    EXPECT_EQ(oMissing.m_vLines[0],
              "Failed to open database file: " + sMissing + "\nSQLITE_CANTOPEN[14]: unable to open database file\n");
    EXPECT_EQ(oMissing.GetLastErrorCode(), 14);

    std::mt19937 oRandom(7);
    std::string sGarbage;
    for (int i = 0; i < 8192; ++i)
        sGarbage += static_cast<char>(oRandom() & 0xff);
    WriteBytes(Path(), sGarbage);
    CLogDB oGarbage;
    EXPECT_FALSE(oGarbage.Init(Path()));
    EXPECT_EQ(oGarbage.GetLastErrorCode(), 26);
    ASSERT_EQ(oGarbage.m_vLines.size(), 1u);
    EXPECT_EQ(oGarbage.m_vLines[0].rfind("Failed to open database file: ", 0), 0u);
    // Every later call fails quietly and leaves the file alone.
    EXPECT_FALSE(oGarbage.ExecDML("CREATE TABLE X (a)"));
    EXPECT_FALSE(oGarbage.SetGlobalSetting("Name", "value", false, EDT_String));
    EXPECT_TRUE(ReadBytes(Path()) == sGarbage);
}

TEST_F(HandleTest, NewFileIsPrivateAndExistingModesAreKept)
{
    auto pDB = OpenStore();
    struct stat oStat;
    ASSERT_EQ(stat(Path().c_str(), &oStat), 0);
    EXPECT_EQ(oStat.st_mode & 0777, 0600u);

    const std::string sShared = m_env.Root() + "shared.qbs";
    Exec("CREATE TABLE T (a)", sShared);
    chmod(sShared.c_str(), 0644);
    CLogDB oDB;
    ASSERT_TRUE(oDB.Init(sShared));
    ASSERT_EQ(stat(sShared.c_str(), &oStat), 0);
    EXPECT_EQ(oStat.st_mode & 0777, 0644u);
}

TEST_F(HandleTest, LogLinesOfFailures)
{
    MakeStore(false);
    auto pDB = OpenStore();
    pDB->m_vLines.clear();

    EXPECT_FALSE(pDB->ExecQuery("SELEC * FROM TServers"));
    EXPECT_TRUE(pDB->QueryFailed());
    EXPECT_TRUE(pDB->EndOfQuery());
    EXPECT_EQ(pDB->AllLog(), "Exception in query: SELEC * FROM TServers\nSQLITE_ERROR[1]: \n"
                             "Exception in EndOfQuery\nCPPSQLITE_ERROR[1000]: Null Virtual Machine pointer\n");
    pDB->m_vLines.clear();

    ASSERT_TRUE(pDB->ExecQuery("TGlobalSettings", "SELECT * FROM TGlobalSettings"));
    EXPECT_FALSE(pDB->QueryFailed());
    EXPECT_EQ(pDB->GetIntFieldQuery("Nope", -3), -3);
    EXPECT_EQ(pDB->GetLastErrorCode(), 1000);
    EXPECT_EQ(pDB->GetStringFieldQuery("Nope", "dflt"), "dflt");
    EXPECT_EQ(pDB->GetFieldNameQuery(9), "");
    EXPECT_EQ(pDB->AllLog(), "Exception in GetIntFieldQuery: Nope\nCPPSQLITE_ERROR[1000]: Invalid field name requested\n"
                             "Exception in GetStringFieldQuery: Nope\nCPPSQLITE_ERROR[1000]: Invalid field name requested\n"
                             "Exception in GetFieldNameQuery: 9\nCPPSQLITE_ERROR[1000]: Invalid field index requested\n");
    pDB->FinalizeQuery();
    pDB->m_vLines.clear();

    EXPECT_EQ(pDB->GetStringFieldQuery("GlobalName", "dflt"), "");
    EXPECT_EQ(pDB->NumFieldsQuery(), 0);
    EXPECT_EQ(pDB->ExecScalar("SELECT IDGlobal FROM TGlobalSettings WHERE 0", 42), 42);
    EXPECT_FALSE(pDB->InsertIntoTable("TServers", {}, {}));
    EXPECT_EQ(pDB->AllLog(),
              "Exception in execScalar: SELECT IDGlobal FROM TGlobalSettings WHERE 0\n"
              "CPPSQLITE_ERROR[1000]: Invalid scalar query\n"
              "Exception in ExecDML: INSERT INTO TServers () VALUES ()\nSQLITE_ERROR[1]: near \")\": syntax error\n");
}

TEST_F(HandleTest, ValuesAreStoredIntactButNeverLogged)
{
    MakeStore(false);
    auto pDB = OpenStore();
    const std::vector<std::string> vFields = {"IDServer", "ServerName", "ServerPass"};
    ASSERT_TRUE(pDB->InsertIntoTable("TServers", vFields, {"1", "it's", "s3cret'pw"}));
    EXPECT_EQ(Rows("SELECT IDServer, ServerName, ServerPass, typeof(IDServer) FROM TServers"), "1|it's|s3cret'pw|integer");
    ASSERT_TRUE(pDB->UpdateTable("TServers", {"ServerName"}, {"O'Brien's"}, "IDServer=1"));
    EXPECT_EQ(Rows("SELECT ServerName FROM TServers"), "O'Brien's");

    pDB->m_vLines.clear();
    EXPECT_FALSE(pDB->InsertIntoTable("TServers", vFields, {"1", "again", "s3cret'pw"}));
    ASSERT_EQ(pDB->m_vLines.size(), 1u);
    const std::string& sLine = pDB->m_vLines[0];
    EXPECT_EQ(sLine, "Exception in ExecDML: INSERT INTO TServers (IDServer,ServerName,ServerPass) VALUES ('?','?','?')\n"
                     "SQLITE_CONSTRAINT[19]: UNIQUE constraint failed: TServers.IDServer\n");
    EXPECT_EQ(sLine.find("s3cret"), std::string::npos);
    EXPECT_EQ(sLine.find("pw"), std::string::npos);

    // The code stays until the next failure.
    EXPECT_EQ(pDB->GetLastErrorCode(), 19);
    EXPECT_TRUE(pDB->ExecDML("UPDATE TServers SET port=1"));
    EXPECT_TRUE(pDB->ExecQuery("SELECT 1"));
    EXPECT_EQ(pDB->GetLastErrorCode(), 19);
    EXPECT_FALSE(pDB->ExecDML("DROP TABLE Missing"));
    EXPECT_EQ(pDB->GetLastErrorCode(), 1);
}

TEST_F(HandleTest, SecondQueryEndsTheFirstAndOwnCursorsAreIndependent)
{
    MakeStore(false);
    Exec("INSERT INTO TServers (IDServer, ServerName) VALUES (1, 'a'), (2, 'b'), (3, 'c')");
    auto pDB = OpenStore();
    ASSERT_TRUE(pDB->ExecQuery("SELECT ServerName FROM TServers ORDER BY IDServer"));
    EXPECT_EQ(pDB->GetStringFieldQuery("ServerName", ""), "a");
    ASSERT_TRUE(pDB->ExecQuery("SELECT ServerName FROM TServers WHERE 0"));
    EXPECT_TRUE(pDB->EndOfQuery());

    CppSQLite3Query oOwn;
    ASSERT_TRUE(pDB->ExecAndReturnQuery("SELECT IDServer, ServerName FROM TServers ORDER BY IDServer DESC", oOwn));
    ASSERT_TRUE(pDB->ExecQuery("SELECT ServerName FROM TServers ORDER BY IDServer"));
    EXPECT_EQ(pDB->GetIntFieldUsingQuery(oOwn, "IDServer", 0), 3);
    EXPECT_EQ(pDB->GetStringFieldUsingQuery(oOwn, "TServers", "ServerName", ""), "c");
    EXPECT_EQ(pDB->GetStringFieldQuery("ServerName", ""), "a");
    EXPECT_FALSE(pDB->ExecAndReturnQuery("SELECT nope FROM TServers", oOwn));

    ASSERT_TRUE(pDB->InsertIntoTable("TServers", {"ServerName"}, {"d"}));
    EXPECT_EQ(pDB->LastRowId(), 4);
    EXPECT_TRUE(pDB->BeginTransaction());
    pDB->EmptyTable("TServers");
    EXPECT_TRUE(pDB->RollbackTransaction());
    EXPECT_EQ(pDB->ExecScalar("SELECT count(*) FROM TServers", -1), 4);
}

TEST_F(HandleTest, DamagedPagesFailEveryCallWithoutWriting)
{
    MakeStore(false);
    Exec("INSERT INTO TGlobalSettings (GlobalName, GlobalValue, GlobalFormat, GlobalEncrypt) VALUES ('MagicNumber', '5', 0, 0)");
    std::string sMany = "INSERT INTO TServers (ServerName, comment) VALUES ";
    for (int i = 0; i < 200; ++i)
        sMany += std::string(i ? "," : "") + "('server" + std::to_string(i) + "', '" + std::string(300, 'c') + "')";
    Exec(sMany);
    std::string sBytes = ReadBytes(Path());
    ASSERT_GT(sBytes.size(), 4096u * 8);
    for (size_t i = 4096 * 2; i < sBytes.size(); ++i)
        sBytes[i] = static_cast<char>(i * 31);
    WriteBytes(Path(), sBytes);

    CLogDB oDB;
    ASSERT_TRUE(oDB.Init(Path())); // the schema page is sound
    ServersInfo oServers;
    oServers.OpenDB(&oDB, 1);
    EXPECT_TRUE(oServers.GetServerList(false).empty());
    EXPECT_FALSE(oServers.IsLoaded());
    EXPECT_FALSE(oServers.SetServerList({MakeServer(-1, "new")}));
    EXPECT_FALSE(oDB.ExecDML("UPDATE TServers SET port=2"));
    EXPECT_EQ(oDB.GetLastErrorCode(), 11);
    EXPECT_FALSE(oDB.m_vLines.empty());
    EXPECT_TRUE(ReadBytes(Path()) == sBytes);
}

TEST_F(HandleTest, ReadOnlyOpenNeverWrites)
{
    MakeStore();
    const std::string sBefore = ReadBytes(Path());
    chmod(Path().c_str(), 0444);
    CLogDB oDB;
    ASSERT_TRUE(oDB.InitReadOnly(Path()));
    EXPECT_EQ(oDB.GetGlobalSettingAsString("DataBaseVersion", ""), "1.0.10");
    EXPECT_FALSE(oDB.IsFieldEncrypted("TServers", "ServerPass"));
    EXPECT_FALSE(oDB.ExecDML("INSERT INTO TServers (ServerName) VALUES ('x')"));
    EXPECT_TRUE(ReadBytes(Path()) == sBefore);

    CLogDB oMissing;
    EXPECT_FALSE(oMissing.InitReadOnly(m_env.Root() + "missing.qbs"));
    EXPECT_FALSE(std::ifstream(m_env.Root() + "missing.qbs").good());
}

TEST_F(HandleTest, RegistryReadAgainSeesNewRowsAndKey)
{
    Exec(SCHEMA);
    auto pDB = OpenStore();
    EXPECT_FALSE(pDB->IsFieldEncrypted("TServers", "ServerPass"));
    Exec(REGISTRY);
    Exec("UPDATE TGlobalSettings SET GlobalValue = '12345' WHERE GlobalName = 'MagicNumber'");
    ASSERT_TRUE(pDB->ReadEncryptedInfo());
    EXPECT_TRUE(pDB->IsFieldEncrypted("TServers", "ServerPass"));
    EXPECT_EQ(pDB->GetGlobalSettingAsInt("MagicNumber", -1), 12345);
    EXPECT_EQ(pDB->GetDbPassword(), SharedSettsDB::AutoKeyFromSeed(12345));
}
