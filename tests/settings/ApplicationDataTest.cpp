/*
 * Tests how a settings file written by earlier versions is brought up to date, and the order of
 * calls the settings manager accepts. The upgrade tests write a database with SQL, run the
 * helper's start or its update step on it, and then query the file directly to see what was
 * stored. Helpers are finished before those queries, so the results come from disk. The manager
 * tests walk through its two start phases and record the callbacks it sends.
 */
#include "SettingsFixture.h"

#include "Encrypter2.h"
#include "MySettingsHelper.h"
#include "ServersInfo.h"
#include "SettingsManager.h"

#include <filesystem>

namespace
{
class TestMySettingsHelper : public MySettingsHelper
{
public:
    SharedSettsDB* CreateDataBase() override { return new QuietSettsDB(); }
    SharedSettsDB* Db() const { return m_pSettingsDB; }
};

class ApplicationDataTest : public SettingsTest
{
protected:
    void UserDb(const std::string& sql)
    {
        std::filesystem::create_directories(CommonFolder());
        ASSERT_TRUE(MakeDatabase(DbPath(), sql));
    }
    std::vector<std::vector<std::string>> Rows(const std::string& sql)
    {
        SqlFile db(DbPath());
        return db.Rows(sql);
    }
    // Encrypts with the key made from seed 4242, the MagicNumber that kOldTables stores, so that
    // the helper can decrypt a password planted by SQL. The two numbers must change together.
    static std::string Cipher(const std::string& text)
    {
        return CEncrypter2(SharedSettsDB::AutoKeyFromSeed(4242)).Encrypt(text);
    }
};

// A file at database version 1.0.7. TServers has no ModDateGet, the editor settings sit in one
// column each of TEditorCommon instead of in rows, and both applications have their sharing flags
// at 1. ServerPass is registered as encrypted, which the planted cipher text relies on.
const char* const kOldTables =
    "CREATE TABLE TGlobalSettings (IDGlobal INTEGER PRIMARY KEY, GlobalName TEXT, GlobalValue TEXT, GlobalFormat "
    "INTEGER, GlobalEncrypt INTEGER);"
    "INSERT INTO TGlobalSettings VALUES (1, 'DataBaseVersion', '1.0.7', 2, 0), (2, 'UsesPassword', '0', 0, 0), "
    "(3, 'MagicNumber', '4242', 0, 0);"
    "CREATE TABLE TEncryptedTables (IDTable INTEGER PRIMARY KEY, TableName TEXT);"
    "INSERT INTO TEncryptedTables VALUES (1, 'TServers');"
    "CREATE TABLE TEncryptedFields (IDEncField INTEGER PRIMARY KEY, IDEncTable INTEGER, FieldName TEXT);"
    "INSERT INTO TEncryptedFields VALUES (1, 1, 'ServerPass');"
    "CREATE TABLE TApplications (IDApp INTEGER PRIMARY KEY, AppName TEXT, AppVersion TEXT, UsesCommonEditor INTEGER, "
    "UsesCommonServers INTEGER, UsesCommonProxies INTEGER, UsesCommonTemplates INTEGER);"
    "INSERT INTO TApplications VALUES (1, 'Quenbrook Loomwright', '1.1', 1, 1, 1, 1), (2, 'Quillnest', '3.0', 1, 1, 1, 1);"
    "CREATE TABLE TServers (IDServer INTEGER PRIMARY KEY, IDApp INTEGER, ServerName TEXT, Url TEXT, ServerUser TEXT, "
    "ServerPass TEXT, Protocol INTEGER, localDir TEXT, remoteDir TEXT, port INTEGER, connections INTEGER, comment TEXT, "
    "IDProxy INTEGER, PASSIVEMODE INTEGER, ModDateSet INTEGER);"
    "CREATE TABLE TEditorCommon (IDEditorCommon INTEGER, IDApp INTEGER, syntaxEnable TEXT, foldEnable TEXT);"
    "INSERT INTO TEditorCommon VALUES (1, -1, '0', '1');";
}

TEST_F(ApplicationDataTest, AnOldFileIsBroughtUpToDateWithoutLosingARow)
{
    std::string servers = "INSERT INTO TServers VALUES "
                          "(1, -1, 'Plain', 'ftp.example.com', 'u', '" + Cipher("secret1") + "', 1, '', '', 21, 1, '', -1, 1, 0),"
                          "(2, -1, 'Blog (Quillnest)', '', 'u', '', 7, '', '', 21, 1, '', -1, 0, 0),"
                          "(3, -1, 'Hosted', 'vantry.example', 'u', '', 7, '', '', 21, 1, '', -1, 0, 0),"
                          "(4, -1, 'Odd', 'x (Quillnest)', 'u', '', 1, '', '', 21, 1, '', -1, 0, 0);";
    UserDb(std::string(kOldTables) + servers);
    TestMySettingsHelper helper;
    ASSERT_TRUE(helper.Init(kApp, "2.0", DbPath(), ShippedSeed())) << helper.GetLastError();
    // Starts as true so that a false afterwards must have been written by the call.
    bool changed = true;
    EXPECT_TRUE(helper.AddMissingSchema(ShippedSeed(), changed));
    EXPECT_FALSE(changed) << "the schema is complete";
    ServersInfo* info = nullptr;
    ASSERT_TRUE(helper.GetInfo(&info));
    std::vector<ServerInfo> list = info->GetServerList(false);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].ServerPass, "secret1");
    helper.Done();

    // All four rows began at application -1. Row 2, with Quillnest in its name and protocol 7,
    // moves to application 2. Rows 1 and 3 go to application 1, the one being started. Row 4 has
    // Quillnest in its URL with protocol 1 and stays at -1.
    EXPECT_EQ(Rows("SELECT IDServer, IDApp FROM TServers ORDER BY IDServer"),
              (std::vector<std::vector<std::string>>{{"1", "1"}, {"2", "2"}, {"3", "1"}, {"4", "-1"}}));
    EXPECT_EQ(Rows("SELECT AppVersion, UsesCommonEditor, UsesCommonServers, UsesCommonProxies, UsesCommonTemplates "
                   "FROM TApplications WHERE IDApp=1"),
              (std::vector<std::vector<std::string>>{{"2.0", "1911", "1911", "1911", "1911"}}));
    // The single TEditorCommon row becomes one row per setting column: syntaxEnable '0' and
    // foldEnable '1' turn into two name and value pairs, moved from application -1 to 1.
    EXPECT_EQ(Rows("SELECT IDEditorCommon, IDApp, ECName, ECValue, ECFormat FROM TEditorConfig ORDER BY ECName"),
              (std::vector<std::vector<std::string>>{{"1", "1", "foldEnable", "1", "0"},
                                                      {"1", "1", "syntaxEnable", "0", "0"}}));
    EXPECT_TRUE(Rows("SELECT name FROM sqlite_master WHERE name='TEditorCommon'").empty());
    // SQLite's LIKE ignores ASCII case and so finds the old column under its own spelling.
    // PASSIVEMODE already counts as PassiveMode, since SQLite column names ignore case, while
    // ModDateGet really was missing and has been added.
    EXPECT_EQ(Rows("SELECT name FROM pragma_table_info('TServers') WHERE name LIKE 'PassiveMode' OR name='ModDateGet'"),
              (std::vector<std::vector<std::string>>{{"PASSIVEMODE"}, {"ModDateGet"}}));
    EXPECT_EQ(Rows("SELECT GlobalValue FROM TGlobalSettings WHERE GlobalName='DataBaseVersion'"),
              (std::vector<std::vector<std::string>>{{"1.0.10"}}));
}

TEST_F(ApplicationDataTest, FieldsRegisteredByTheUpgradeAreEncryptedAtOnce)
{
    // The file holds TApplications and nothing else, so the list of encrypted fields has to arrive
    // during Init and be in force for the very next write.
    UserDb("CREATE TABLE TApplications (IDApp INTEGER PRIMARY KEY, AppName TEXT, AppVersion TEXT, UsesCommonEditor "
           "INTEGER, UsesCommonServers INTEGER, UsesCommonProxies INTEGER, UsesCommonTemplates INTEGER);");
    {
        TestMySettingsHelper helper;
        ASSERT_TRUE(helper.Init(kApp, "2.0", DbPath(), ShippedSeed())) << helper.GetLastError();
        ServersInfo* info = nullptr;
        ASSERT_TRUE(helper.GetInfo(&info));
        ServerInfo server;
        server.ServerName = "site";
        server.SetServerPass("pw", false);
        ASSERT_TRUE(info->SetServerList({server}));
    }
    std::string stored = Rows("SELECT ServerPass FROM TServers")[0][0];
    EXPECT_FALSE(stored.empty());
    EXPECT_NE(stored, "pw");
    QuietSettsDB reader;
    ASSERT_TRUE(reader.Init(DbPath()));
    ServersInfo servers;
    servers.OpenDB(&reader, 1);
    EXPECT_EQ(servers.GetServerList(false).at(0).ServerPass, "pw");
}

TEST_F(ApplicationDataTest, AFailedEditorMoveIsRolledBackAndRunsAgainNextTime)
{
    // The move has four values to write. The trigger lets inserts through while TEditorConfig
    // holds 0 or 1 rows and aborts the third, so the rollback has two rows to undo.
    MakeUserDb("INSERT INTO TApplications VALUES (1, 'Quenbrook Loomwright', '1.1', 1, 1, 1, 1);"
               "CREATE TABLE TEditorCommon (IDEditorCommon INTEGER, IDApp INTEGER, a TEXT, b TEXT, c TEXT, d TEXT);"
               "INSERT INTO TEditorCommon VALUES (1, 1, '1', '0', '1', '0');"
               "CREATE TRIGGER third BEFORE INSERT ON TEditorConfig WHEN (SELECT COUNT(*) FROM TEditorConfig) >= 2 "
               "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    TestMySettingsHelper helper;
    ASSERT_TRUE(helper.Init(kApp, "2.0", DbPath(), ShippedSeed()));
    EXPECT_TRUE(helper.Db()->BeginTransaction());
    helper.Db()->RollbackTransaction();
    helper.Done();
    EXPECT_TRUE(Rows("SELECT * FROM TEditorConfig").empty());
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM TEditorCommon"), (std::vector<std::vector<std::string>>{{"1"}}));
    // The version stays at 1.1 and the old editor row is still there, even though Init returned
    // true.
    EXPECT_EQ(Rows("SELECT AppVersion FROM TApplications"), (std::vector<std::vector<std::string>>{{"1.1"}}));
}

TEST(MySettingsHelperVersionsTest, OwnershipAndSharingFollowTheStoredVersions)
{
    // Decided on the stored database version (ownership) and application version (1911).
    struct SCase
    {
        const char* database;
        const char* application;
        bool ownership;
        bool sharing;
    };
    // Ownership is not a plain less-than on the database version: 0.0.3, 1.0 and 1.0.7 move the
    // server, but 0.9 does not. Nor are versions compared as text, since 1.0.10 is past 1.0.7
    // although it sorts before it. Sharing changes for application 1.1 and no longer for 1.2.
    // Empty versions get both.
    const SCase cases[] = {
        {"1.0.7", "1.1", true, true},   {"1.0", "1.0.5", true, true}, {"0.0.3", "0.0", true, true},
        {"", "", true, true},           {"1.0.8", "1.2", false, false}, {"1.0.10", "2.0", false, false},
        {"1.1.0", "1.1", false, true},  {"0.9", "2.0", false, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.database) + " / " + c.application);
        TestEnvironment env;
        std::string path = env.Root() + "db.qbs";
        ASSERT_TRUE(MakeDatabase(path, std::string(kOldTables) +
                                           "INSERT INTO TServers (IDServer, IDApp, Protocol, Url) VALUES (9, -1, 1, 'h');"
                                           "DROP TABLE TEditorCommon;"));
        // Sets the versions by hand and skips Init, so that UpdateApplicationData can be run alone
        // on each pair in the table.
        struct SProbe : TestMySettingsHelper
        {
            void Open(const std::string& file, const std::string& db, const std::string& app)
            {
                m_pSettingsDB = CreateDataBase();
                m_pSettingsDB->Init(file);
                m_nIDApp = 1;
                m_sDataBaseVersion = db;
                m_sAppVersion = app;
            }
        } probe;
        probe.Open(path, c.database, c.application);
        EXPECT_TRUE(probe.UpdateApplicationData());
        probe.Done();
        SqlFile db(path);
        EXPECT_EQ(db.Scalar("SELECT IDApp FROM TServers WHERE IDServer=9"), c.ownership ? "1" : "-1");
        EXPECT_EQ(db.Scalar("SELECT UsesCommonServers FROM TApplications WHERE IDApp=1"), c.sharing ? "1911" : "1");
    }
}

namespace
{
// The code starts at a value the test does not expect, so a match with ESM_Initialized shows that
// the callback set it.
struct SCalls
{
    int count = 0;
    ESM_RefreshCode code = ESM_LoadTMColorScheme;
};

bool Record(void* user, ESM_RefreshCode code, void*)
{
    SCalls* calls = static_cast<SCalls*>(user);
    ++calls->count;
    calls->code = code;
    return true;
}
}

TEST_F(ApplicationDataTest, TheManagerHandsOutRecordsAfterTheInterfaceExists)
{
    SettingsManager manager;
    SCalls calls;
    EXPECT_FALSE(manager.RegisterCallback(Record, &calls));
    ASSERT_TRUE(manager.InitPreInterface(kApp, "2.0", DbPath(), ShippedSeed()));
    EXPECT_STREQ(manager.GetLastError(), "");
    EXPECT_FALSE(manager.InitPreInterface(kApp, "2.0", DbPath(), ShippedSeed()));
    EXPECT_TRUE(manager.RegisterCallback(Record, &calls));
    void* preset = &calls;
    EXPECT_FALSE(manager.GetInfo(ESM_EditorCommon, preset));
    // In this phase a refused request leaves the caller's pointer as it was. Once the manager is
    // running, an unknown type sets it to null instead, as the loop over 19 and -1 checks.
    EXPECT_EQ(preset, &calls);
    EXPECT_FALSE(manager.Clear());

    EXPECT_TRUE(manager.InitPostInterface());
    EXPECT_FALSE(manager.InitPostInterface());
    EXPECT_EQ(calls.count, 1);
    EXPECT_EQ(calls.code, ESM_Initialized);
    EXPECT_TRUE(manager.Clear());

    for (ESM_SettingsType type : {ESM_EditorCommon, ESM_ExtraSettings, ESM_Servers})
    {
        void* first = nullptr;
        void* second = nullptr;
        EXPECT_TRUE(manager.GetInfo(type, first));
        EXPECT_TRUE(manager.GetInfo(type, second));
        EXPECT_NE(first, nullptr);
        EXPECT_EQ(first, second) << type;
    }
    for (int id : {19, -1})
    {
        void* out = &calls;
        EXPECT_FALSE(manager.GetInfo(static_cast<ESM_SettingsType>(id), out)) << id;
        EXPECT_EQ(out, nullptr) << id;
    }
    manager.Done();
    void* out = nullptr;
    EXPECT_FALSE(manager.GetInfo(ESM_EditorCommon, out));
}

TEST_F(ApplicationDataTest, AFailedStartSendsNothingAndKeepsItsReason)
{
    SettingsManager manager;
    SCalls calls;
    // A regular file stands where a parent folder would be needed, so the folder cannot be
    // created, whatever rights the test runs with.
    std::string blocker = m_env.WriteFile("blocker", "x");
    EXPECT_FALSE(manager.InitPreInterface(kApp, "2.0", blocker + "/Common/SharedSettings.qbs", ShippedSeed()));
    EXPECT_STREQ(manager.GetLastError(), "Failed to create the directory for the settings database.");
    EXPECT_FALSE(manager.RegisterCallback(Record, &calls));
    EXPECT_FALSE(manager.InitPostInterface());
    EXPECT_EQ(calls.count, 0);
}
