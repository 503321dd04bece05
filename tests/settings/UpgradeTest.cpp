/*
 * Brings an older user settings database up to the state of a seed database and checks what
 * happens to its tables, rows and version numbers. The tests build one or both databases from SQL,
 * run RecordingHelper::Init on them, call Done, and then read the user file back through a
 * separate SqlFile connection. Two versions are involved: the database version decides whether
 * tables and rows are upgraded, and the application version decides whether the migration hook
 * runs. Failure cases check which changes stay and that the affected version remains old. The last
 * test covers CleanDB, which removes leftover model tables.
 */
#include "SettingsFixture.h"

#include <filesystem>

namespace
{
// Both the small seed and the old user database start from these tables, so they differ only in
// the SQL a test adds.
const char* const kSystemTables =
    "CREATE TABLE TGlobalSettings (IDGlobal INTEGER PRIMARY KEY, GlobalName TEXT, GlobalValue TEXT, GlobalFormat "
    "INTEGER, GlobalEncrypt INTEGER);"
    "CREATE TABLE TApplications (IDApp INTEGER PRIMARY KEY, AppName TEXT, AppVersion TEXT, UsesCommonEditor INTEGER, "
    "UsesCommonServers INTEGER, UsesCommonProxies INTEGER, UsesCommonTemplates INTEGER);";

class UpgradeTest : public SettingsTest
{
protected:
    // The seed's 1.0.10 is newer than the user's 1.0.7 only when the parts compare as numbers; as
    // text, "1.0.10" would sort first and no upgrade would run. EXPECT is used because ASSERT does
    // not compile in a function that returns a value.
    std::string MiniSeed(const std::string& sql)
    {
        std::string path = m_env.Root() + "mini.qbs";
        EXPECT_TRUE(MakeDatabase(path, std::string(kSystemTables) +
                                           "INSERT INTO TGlobalSettings VALUES (1, 'DataBaseVersion', '1.0.10', 2, 0);" + sql));
        return path;
    }
    void OldUserDb(const std::string& sql)
    {
        // The settings folder has to exist before the database file can be created in it.
        std::filesystem::create_directories(CommonFolder());
        ASSERT_TRUE(MakeDatabase(DbPath(), std::string(kSystemTables) +
                                               "INSERT INTO TGlobalSettings VALUES (1, 'DataBaseVersion', '1.0.7', 2, 0);"
                                               "INSERT INTO TGlobalSettings VALUES (2, 'MagicNumber', '77', 0, 0);" + sql));
    }
    std::vector<std::vector<std::string>> Rows(const std::string& sql)
    {
        SqlFile db(DbPath());
        return db.Rows(sql);
    }
    std::string Version()
    {
        SqlFile db(DbPath());
        return db.Scalar("SELECT GlobalValue FROM TGlobalSettings WHERE GlobalName='DataBaseVersion'");
    }
};
}

// User rows are kept unless the model table says otherwise. Row 1 keeps "mine1" and gets only the
// new columns from the seed; row 2 is marked Overwrite and becomes "two"; row 5 is marked Remove
// and disappears. Seed row 3 is inserted, while row 4 is left out because its name "dup" is
// already held by row 8 in a UNIQUE column. Row 7 is unknown to the seed, so its new columns take
// the default "abc" and null. Model row 9 matches nothing and has no effect.
TEST_F(UpgradeTest, RowsFollowTheSeedAndItsModelTable)
{
    std::string seed = MiniSeed(
        "CREATE TABLE TTemplates (IDTemplate INTEGER PRIMARY KEY, IDAPP INTEGER, TemplateName TEXT, "
        "Code TEXT NOT NULL DEFAULT 'abc', Kind TEXT);"
        "INSERT INTO TTemplates VALUES (1, -1, 'one', 'c1', 'k1'), (2, -1, 'two', 'c2', 'k2'), (3, -1, 'three', 'c3', "
        "'k3'), (4, -1, 'dup', 'c4', 'k4');"
        "CREATE TABLE TTemplatesModel (IDTemplate INTEGER PRIMARY KEY, Overwrite INTEGER, Remove INTEGER);"
        "INSERT INTO TTemplatesModel VALUES (2, 1, 0), (5, 0, 1), (9, 1, 0);"
        "CREATE TABLE TSnippets (IDSnippet INTEGER PRIMARY KEY, Label TEXT); INSERT INTO TSnippets VALUES (1, 's');");
    OldUserDb("CREATE TABLE TTemplates (IDTemplate INTEGER PRIMARY KEY, idapp INTEGER, TemplateName TEXT UNIQUE, "
              "UserOnly TEXT);"
              "INSERT INTO TTemplates VALUES (1, -1, 'mine1', 'u'), (2, -1, 'mine2', 'u'), (5, -1, 'gone', 'u'), "
              "(7, -1, 'useronly', 'u'), (8, -1, 'dup', 'u');");
    RecordingHelper helper;
    ASSERT_TRUE(helper.Init(kApp, "2.0", DbPath(), seed)) << helper.GetLastError();
    helper.Done();
    EXPECT_EQ(Rows("SELECT IDTemplate, idapp, TemplateName, UserOnly, Code, Kind FROM TTemplates ORDER BY IDTemplate"),
              (std::vector<std::vector<std::string>>{
                  {"1", "-1", "mine1", "u", "c1", "k1"},
                  {"2", "-1", "two", "u", "c2", "k2"},
                  {"3", "-1", "three", "<null>", "c3", "k3"},
                  {"7", "-1", "useronly", "u", "abc", "<null>"},
                  {"8", "-1", "dup", "u", "abc", "<null>"},
              }));
    // The seed spells this column IDAPP and the user table idapp. SQLite column names ignore case,
    // so it must count as present and not be added again; LIKE ignores case too and would find
    // either spelling.
    EXPECT_EQ(Rows("SELECT name FROM pragma_table_info('TTemplates') WHERE name LIKE 'idapp'").size(), 1u);
    EXPECT_EQ(Rows("SELECT * FROM TSnippets"), (std::vector<std::vector<std::string>>{{"1", "s"}}));
    // The model table only steers the upgrade and must not be copied into the user's file.
    EXPECT_EQ(Rows("SELECT name FROM sqlite_master WHERE name LIKE '%Model'").size(), 0u);
    EXPECT_EQ(Version(), "1.0.10");
    EXPECT_EQ(helper.m_iMigrations, 1);
}

TEST_F(UpgradeTest, AColumnThatCannotBeAddedStopsBeforeAnyRowChanges)
{
    // SQLite cannot add a NOT NULL column without a default to a table that has rows. The user's
    // row 1 must still read "u" afterwards, and the version stays at 1.0.7.
    std::string seed = MiniSeed("CREATE TABLE TTemplates (IDTemplate INTEGER PRIMARY KEY, Must TEXT NOT NULL);"
                                "INSERT INTO TTemplates VALUES (1, 'seed');");
    OldUserDb("CREATE TABLE TTemplates (IDTemplate INTEGER PRIMARY KEY, Name TEXT); INSERT INTO TTemplates VALUES (1, 'u');");
    RecordingHelper helper;
    EXPECT_FALSE(helper.Init(kApp, "2.0", DbPath(), seed));
    EXPECT_STREQ(helper.GetLastError(),
                 "Failed to alter a table in the settings database using a structure read from the seed database.");
    helper.Done();
    EXPECT_EQ(Rows("SELECT * FROM TTemplates"), (std::vector<std::vector<std::string>>{{"1", "u"}}));
    EXPECT_EQ(Version(), "1.0.7");
}

TEST_F(UpgradeTest, AFailureLeavesEarlierTablesUpgradedAndTheVersionAlone)
{
    // TTemplates is the table that fails, after TApplications has gained a column and TProxies has
    // been created. Those two changes stay, but with the version still at 1.0.7 the file goes on
    // counting as older than the seed. The migration hook is not reached.
    std::string seed = MiniSeed("ALTER TABLE TApplications ADD COLUMN Extra INTEGER DEFAULT 0;"
                                "CREATE TABLE TProxies (IDProxy INTEGER PRIMARY KEY, ProxyName TEXT);"
                                "CREATE TABLE TTemplates (IDTemplate INTEGER PRIMARY KEY, Must TEXT NOT NULL);");
    OldUserDb("CREATE TABLE TTemplates (IDTemplate INTEGER PRIMARY KEY);");
    RecordingHelper helper;
    EXPECT_FALSE(helper.Init(kApp, "2.0", DbPath(), seed));
    helper.Done();
    EXPECT_EQ(Rows("SELECT name FROM pragma_table_info('TApplications') WHERE name='Extra'").size(), 1u);
    EXPECT_EQ(Rows("SELECT name FROM sqlite_master WHERE name='TProxies'").size(), 1u);
    EXPECT_EQ(Version(), "1.0.7");
    EXPECT_EQ(helper.m_iMigrations, 0);
}

TEST_F(UpgradeTest, TheSeedIsNeverWritten)
{
    std::string seed = SeedWith("");
    // Write permission alone does not stop a run as root, so the bytes are compared as well. A
    // journal file beside the seed would show that SQLite had begun a write to it.
    chmod(seed.c_str(), 0444);
    std::string before = ReadFileText(seed);
    OldUserDb("");
    RecordingHelper helper;
    ASSERT_TRUE(helper.Init(kApp, "2.0", DbPath(), seed)) << helper.GetLastError();
    EXPECT_EQ(ReadFileText(seed), before);
    EXPECT_FALSE(std::filesystem::exists(seed + "-journal"));
}

TEST(CompareDatabaseVersionsTest, ComparesComponentsAsNumbers)
{
    struct SCase
    {
        const char* first;
        const char* second;
        int sign;
    };
    const SCase cases[] = {
        {"1.0.10", "1.0.9", 1},  {"1.0.10", "1.0.1", 1},   {"1.0.10", "", 1},       {"1.0.10", "1.0.10", 0},
        {"1.0.10", "1.0.11", -1}, {"1.0.10", "2.0", -1},   {"1.0.10", "1.0", 1},    {"1.0.10", "1", 1},
        {"1.0.10", "1.0.10.0", 0}, {"1.10", "1.9", 1},     {"2.0", "10.0", -1},     {"1.0", "1", 0},
        {"1.0a", "1.0", 0},       {"x", "", 0},
    };
    for (const SCase& c : cases)
    {
        int result = CompareDatabaseVersions(c.first, c.second);
        // Only the sign of the result is part of the contract, so it is reduced to -1, 0 or 1
        // before comparing.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.first << " vs " << c.second;
    }
}

TEST_F(UpgradeTest, ANewerApplicationVersionRunsTheMigration)
{
    struct SCase
    {
        const char* given;
        const char* stored;
        int migrations;
        const char* after;
    };
    // The first two rows would come out the other way in a text comparison: "2.0" would seem newer
    // than "10.0", and "1.10" older than "1.9". An older or equal application leaves the stored
    // version as it is, so running an old program does not lower it.
    const SCase cases[] = {
        {"2.0", "10.0", 0, "10.0"}, {"1.10", "1.9", 1, "1.10"}, {"1.9", "2.0", 0, "2.0"},
        {"2.0", "2.0", 0, "2.0"},   {"2.0.1", "2.0", 1, "2.0.1"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.given) + " over " + c.stored);
        // The delete makes sure that the inserted row is the only one, as the check below expects
        // a single version.
        MakeUserDb(std::string("DELETE FROM TApplications; INSERT INTO TApplications VALUES (1, 'Quenbrook Loomwright', '") +
                   c.stored + "', 1, 1, 1, 1);");
        RecordingHelper helper;
        ASSERT_TRUE(helper.Init(kApp, c.given, DbPath(), ShippedSeed()));
        EXPECT_EQ(helper.m_iMigrations, c.migrations);
        helper.Done();
        EXPECT_EQ(Rows("SELECT AppVersion FROM TApplications"), (std::vector<std::vector<std::string>>{{c.after}}));
    }
}

TEST_F(UpgradeTest, AFailedMigrationKeepsTheOldApplicationVersion)
{
    MakeUserDb("INSERT INTO TApplications VALUES (1, 'Quenbrook Loomwright', '1.0', 1, 1, 1, 1);");
    RecordingHelper helper;
    // Init still succeeds when the hook reports failure. The stored version remains 1.0, so the
    // application still counts as newer than the one last recorded.
    helper.m_bMigrationResult = false;
    ASSERT_TRUE(helper.Init(kApp, "2.0", DbPath(), ShippedSeed()));
    helper.Done();
    EXPECT_EQ(Rows("SELECT AppVersion FROM TApplications"), (std::vector<std::vector<std::string>>{{"1.0"}}));
}

TEST_F(UpgradeTest, CleanDBDropsOnlyTheModelTablesOfSettingsTables)
{
    // SQLite names ignore case, so the two spellings of one name need two files.
    struct SCase
    {
        const char* sql;
        std::vector<std::vector<std::string>> kept;
    };
    // TPagesModel stays because it belongs to no settings table, and IdxModel because it is an
    // index. TServersmodel stays because the suffix is matched with its case, although the LIKE
    // query below ignores case and so still lists it.
    const SCase cases[] = {
        {"CREATE TABLE TTemplatesModel (IDTemplate INTEGER PRIMARY KEY, Overwrite INTEGER, Remove INTEGER);"
         "CREATE TABLE TServersModel (IDServer INTEGER PRIMARY KEY, Overwrite INTEGER, Remove INTEGER);"
         "CREATE TABLE TPagesModel (x INTEGER); CREATE INDEX IdxModel ON TServers (Url);",
         {{"IdxModel"}, {"TPagesModel"}}},
        {"CREATE TABLE TServersmodel (x INTEGER);", {{"TServersmodel"}}},
        {"", {}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.sql);
        MakeUserDb(std::string("INSERT INTO TApplications VALUES (1, 'Quenbrook Loomwright', '2.0', 1, 1, 1, 1);") + c.sql);
        RecordingHelper helper;
        ASSERT_TRUE(helper.Init(kApp, "2.0", DbPath(), ShippedSeed()));
        EXPECT_TRUE(helper.CleanDB());
        helper.Done();
        EXPECT_EQ(Rows("SELECT name FROM sqlite_master WHERE name LIKE '%Model' ORDER BY name"), c.kept);
    }
}
