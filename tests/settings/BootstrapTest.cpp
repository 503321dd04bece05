/*
 * Tests the first step of a start: finding, creating, replacing, extending or refusing the shared
 * settings file. The tests put the user's file into some state, call Init with a seed file, and
 * check the result, the error text and often the file itself through a separate connection. The
 * seed serves both as the file to copy when there is none and as the model of tables and columns
 * that an existing file is compared with. Two tests fork a child, one to hold a lock and one to
 * run without root's rights.
 */
#include "SettingsFixture.h"

#include "ExtraSettings.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
const char* const kModelSql = "CREATE TABLE TServersModel (IDServer INTEGER PRIMARY KEY, Overwrite INTEGER, Remove INTEGER);";

struct SStartCase
{
    const char* name;
    std::function<void(SettingsTest&)> setUp;
    bool result;
    const char* error;
    int migrations;
    const char* appVersionAfter;
    const char* dbVersionAfter;
};

// MakeUserDb is made public here because the case table's lambdas call it through a BootstrapTest
// reference, which protected access would not allow from the test's own derived class.
class BootstrapTest : public SettingsTest
{
public:
    using SettingsTest::MakeUserDb;
    void WriteUserFile(const std::string& bytes)
    {
        std::filesystem::create_directories(CommonFolder());
        std::ofstream(DbPath(), std::ios::binary) << bytes;
    }
    std::string Blocker() { return m_env.WriteFile("blocker", "x"); }
    TestEnvironment& Env() { return m_env; }
};
}

TEST_F(BootstrapTest, StartTableOverTheStateOfTheFile)
{
    const SStartCase cases[] = {
        {"no folder", [](SettingsTest&) {}, true, "", 1, "2.0", "1.0.10"},
        {"empty file", [](SettingsTest& t) { static_cast<BootstrapTest&>(t).WriteUserFile(""); }, true, "", 1, "2.0", "1.0.10"},
        {"newer database",
         [](SettingsTest& t) {
             // Version 1.0.11 is above the 1.0.10 that the other cases end with and must be left
             // alone. The application is still registered at 2.0 and migrated once.
             static_cast<BootstrapTest&>(t).MakeUserDb(
                 "UPDATE TGlobalSettings SET GlobalValue='1.0.11' WHERE GlobalName='DataBaseVersion';");
         },
         true, "", 1, "2.0", "1.0.11"},
        {"newer application",
         [](SettingsTest& t) {
             // Versions must be compared by number: as text, 10.0 sorts before 2.0 and would be
             // taken for the older one. The newer row is kept and no migration runs.
             static_cast<BootstrapTest&>(t).MakeUserDb(
                 "INSERT INTO TApplications (AppName, AppVersion, UsesCommonEditor, UsesCommonServers, "
                 "UsesCommonProxies, UsesCommonTemplates) VALUES ('Quenbrook Loomwright', '10.0', 1, 1, 1, 1);");
         },
         true, "", 0, "10.0", "1.0.10"},
    };
    for (const SStartCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        RemoveTree(m_env.Home() + ".local");
        c.setUp(*this);
        std::string seed = SeedWith(kModelSql);
        RecordingHelper helper;
        EXPECT_EQ(helper.Init(kApp, "2.0", DbPath(), seed), c.result);
        EXPECT_STREQ(helper.GetLastError(), c.error);
        EXPECT_EQ(helper.m_iMigrations, c.migrations);
        helper.Done();
        SqlFile db(DbPath());
        EXPECT_EQ(db.Scalar("SELECT AppVersion FROM TApplications WHERE AppName='Quenbrook Loomwright'"), c.appVersionAfter);
        EXPECT_EQ(db.Scalar("SELECT GlobalValue FROM TGlobalSettings WHERE GlobalName='DataBaseVersion'"), c.dbVersionAfter);
        EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM sqlite_master WHERE name LIKE '%Model'"), "0");
        EXPECT_EQ(Mode(DbPath()), "0600");
    }
}

TEST_F(BootstrapTest, FirstStartMakesPrivateFoldersAndRegistersTheApplication)
{
    RecordingHelper helper;
    // The path is given with ~ here, and the checks below look under the test's home folder, so
    // Init has to expand it.
    ASSERT_TRUE(helper.Init(kApp, "2.0", "~/.local/share/Quenbrook Software/Common/SharedSettings.qbs", ShippedSeed()));
    EXPECT_EQ(helper.m_sSeenAppVersion, "");
    EXPECT_EQ(helper.m_sSeenDataBaseVersion, "1.0.10");
    for (const char* folder : {".local", ".local/share", ".local/share/Quenbrook Software",
                               ".local/share/Quenbrook Software/Common"})
        EXPECT_EQ(Mode(m_env.Home() + folder), "0700") << folder;
    EXPECT_EQ(Mode(DbPath()), "0600");
    EXPECT_GT(helper.IDApp(), 0);
    SqlFile db(DbPath());
    EXPECT_EQ(db.Scalar("SELECT GlobalValue FROM TGlobalSettings WHERE GlobalName='DataBaseVersion'"), "1.0.10");
    EXPECT_NE(db.Scalar("SELECT GlobalValue FROM TGlobalSettings WHERE GlobalName='MagicNumber'"), "<none>");
    EXPECT_EQ(db.Scalar("SELECT AppVersion FROM TApplications"), "2.0");
}

TEST_F(BootstrapTest, ACurrentFileIsNotWrittenAtAll)
{
    {
        // The first start creates and registers; its scope ends before the bytes are read, so that
        // its closing cannot alter the file after the snapshot.
        RecordingHelper first;
        ASSERT_TRUE(first.Init(kApp, "2.0", DbPath(), ShippedSeed()));
    }
    std::string before = ReadFileText(DbPath());
    RecordingHelper second;
    ASSERT_TRUE(second.Init(kApp, "2.0", DbPath(), ShippedSeed()));
    EXPECT_EQ(second.m_iMigrations, 0);
    second.Done();
    EXPECT_EQ(ReadFileText(DbPath()), before);
}

TEST_F(BootstrapTest, AnUnreadableFileIsMovedAsideWithItsCompanionsAndReplaced)
{
    std::string garbage(4096, '\0');
    // A fixed pattern, 13, 151, 38 and so on, gives the same bytes on each run. It does not begin
    // with SQLite's file header, so the file cannot be taken for a database.
    for (size_t i = 0; i < garbage.size(); ++i)
        garbage[i] = static_cast<char>((i * 7919 + 13) % 251);
    WriteUserFile(garbage);
    // A log may hold committed changes that never reached the main file, so
    // it must travel with it untouched, as must the journal.
    const std::pair<const char*, std::string> companions[] = {{"-journal", std::string("old journal\0\x01", 13)},
                                                              {"-wal", std::string("old log\xff\0", 9)}};
    // The strings are built with explicit lengths, 13 and 9, so that their zero bytes are kept and
    // compared too.
    for (const auto& [suffix, bytes] : companions)
        std::ofstream(DbPath() + suffix, std::ios::binary) << bytes;
    RecordingHelper helper;
    ASSERT_TRUE(helper.Init(kApp, "2.0", DbPath(), ShippedSeed()));

    // The new name is not known in advance, so the folder is searched for the marker. The moved
    // companions carry it as well and are passed over by their suffix.
    std::string moved;
    for (const auto& entry : std::filesystem::directory_iterator(CommonFolder()))
    {
        std::string name = entry.path().filename().string();
        if (name.find(".unreadable-") != std::string::npos && name.find("-journal") == std::string::npos &&
            name.find("-wal") == std::string::npos)
            moved = entry.path().string();
    }
    ASSERT_FALSE(moved.empty());
    EXPECT_EQ(ReadFileText(moved), garbage);
    for (const auto& [suffix, bytes] : companions)
    {
        // SQLite finds a journal or log by the database's name plus a suffix, so the companions
        // must take the new name too. Left under the old one, they would be matched with the fresh
        // database.
        EXPECT_EQ(ReadFileText(moved + suffix), bytes) << suffix;
        EXPECT_FALSE(std::filesystem::exists(DbPath() + suffix)) << suffix;
    }
    EXPECT_EQ(std::string(helper.GetLastError()),
              "The settings database could not be read. It was moved to " + moved + " and a new one was created.");
    EXPECT_NE(std::string(helper.GetLastError()).find(CommonFolder()), std::string::npos);
    SqlFile db(DbPath());
    SqlFile seed(ShippedSeed(), true);
    const char* const kTables = "SELECT group_concat(name) FROM (SELECT name FROM sqlite_master WHERE type='table' "
                                "AND name NOT LIKE '%Model' ORDER BY name)";
    EXPECT_EQ(db.Scalar(kTables), seed.Scalar(kTables));
    EXPECT_EQ(db.Scalar("SELECT AppVersion FROM TApplications"), "2.0");
}

TEST_F(BootstrapTest, AFileThatCannotBeMadeFailsWithItsStep)
{
    struct SCase
    {
        const char* name;
        bool folderIsFile;
        bool seedMissing;
        const char* error;
    };
    const SCase cases[] = {
        {"path under a regular file", true, false, "Failed to create the directory for the settings database."},
        {"seed missing", false, true, "Failed to copy the seed database to the target directory."},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string path = c.folderIsFile ? Blocker() + "/Common/SharedSettings.qbs" : DbPath();
        RecordingHelper helper;
        EXPECT_FALSE(helper.Init(kApp, "2.0", path, c.seedMissing ? m_env.Root() + "none.qbs" : ShippedSeed()));
        EXPECT_STREQ(helper.GetLastError(), c.error);
        // A failed start leaves nothing at the path, so the next one does not meet a half-made
        // file.
        EXPECT_FALSE(std::filesystem::exists(path));
    }
}

TEST_F(BootstrapTest, ALockedFileFailsAndIsNotMoved)
{
    MakeUserDb("");
    // One pipe lets the child report that it has the lock, the other lets the parent tell it to
    // let go, so Init runs while the lock is held.
    int ready[2];
    int release[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(release), 0);
    pid_t child = fork();
    if (child == 0)
    {
        SqlFile locker(DbPath());
        bool locked = locker.Exec("BEGIN EXCLUSIVE; UPDATE TGlobalSettings SET GlobalFormat=GlobalFormat;");
        char byte = locked ? 'y' : 'n';
        (void)!write(ready[1], &byte, 1);
        (void)!read(release[0], &byte, 1);
        // _exit skips the destructors and GoogleTest's teardown in the child, which would
        // otherwise act on the folder that the parent is still using.
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    ASSERT_EQ(byte, 'y');
    std::string before = ReadFileText(DbPath());
    RecordingHelper helper;
    EXPECT_FALSE(helper.Init(kApp, "2.0", DbPath(), ShippedSeed()));
    EXPECT_STREQ(helper.GetLastError(), "Failed to open the settings database: database is locked");
    (void)!write(release[1], "x", 1);
    waitpid(child, nullptr, 0);
    for (int fd : {ready[0], ready[1], release[0], release[1]})
        close(fd);
    EXPECT_EQ(ReadFileText(DbPath()), before);
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(CommonFolder()))
        entries += entry.path().filename().string().find("unreadable") != std::string::npos;
    EXPECT_EQ(entries, 0);
}

TEST_F(BootstrapTest, DuplicateApplicationRowsKeepTheFirst)
{
    MakeUserDb("INSERT INTO TApplications VALUES (4, 'Quenbrook Loomwright', '2.0', 1, 1, 1, 1);"
               "INSERT INTO TApplications VALUES (9, 'Quenbrook Loomwright', '2.0', 1, 1, 1, 1);");
    RecordingHelper helper;
    ASSERT_TRUE(helper.Init(kApp, "2.0", DbPath(), ShippedSeed()));
    EXPECT_EQ(helper.IDApp(), 4);
    SqlFile db(DbPath());
    EXPECT_EQ(db.Column("SELECT IDApp FROM TApplications"), std::vector<std::string>{"4"});
}

TEST_F(BootstrapTest, AFailedInsertOfTheApplicationRowFailsTheStart)
{
    MakeUserDb("CREATE TRIGGER refuse BEFORE INSERT ON TApplications BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    RecordingHelper helper;
    EXPECT_FALSE(helper.Init(kApp, "2.0", DbPath(), ShippedSeed()));
    EXPECT_STREQ(helper.GetLastError(), "Failed to register the application in the settings database.");
    ExtraSettings* settings = nullptr;
    EXPECT_FALSE(helper.GetInfo(&settings));
    EXPECT_EQ(settings, nullptr);
}

TEST_F(BootstrapTest, AFileFromTheSeedHasNothingToAdd)
{
    RecordingHelper first;
    ASSERT_TRUE(first.Init(kApp, "2.0", DbPath(), ShippedSeed()));
    bool changed = true;
    EXPECT_TRUE(first.AddMissingSchema(ShippedSeed(), changed));
    EXPECT_FALSE(changed);
}

TEST_F(BootstrapTest, ACurrentFileGetsTheTablesAndColumnsItLacks)
{
    MakeUserDb("DROP TABLE TConfirmations; ALTER TABLE TServers DROP COLUMN ModDateGet;"
               "INSERT INTO TApplications VALUES (3, 'Quenbrook Loomwright', '2.0', 1, 1, 1, 1);"
               "INSERT INTO TServers (IDServer, IDApp, ServerName) VALUES (5, -1, 'kept');");
    // SQLite adds a NOT NULL column to a table with rows if it has a default. The existing row
    // therefore gets 'eu', while the nullable ModDateGet is left null.
    std::string seed = SeedWith("ALTER TABLE TServers ADD COLUMN Region TEXT NOT NULL DEFAULT 'eu';");
    RecordingHelper helper;
    ASSERT_TRUE(helper.Init(kApp, "2.0", DbPath(), seed)) << helper.GetLastError();
    helper.Done();
    SqlFile db(DbPath());
    EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM sqlite_master WHERE name='TConfirmations'"), "1");
    EXPECT_EQ(db.Rows("SELECT ServerName, Region, ModDateGet FROM TServers"),
              (std::vector<std::vector<std::string>>{{"kept", "eu", "<null>"}}));
}

TEST_F(BootstrapTest, AnAdditionThatCannotBeMadeFailsWithoutTouchingRows)
{
    MakeUserDb("INSERT INTO TApplications VALUES (3, 'Quenbrook Loomwright', '2.0', 1, 1, 1, 1);"
               "INSERT INTO TServers (IDServer, IDApp, ServerName) VALUES (5, -1, 'kept');");
    // Here Region is NOT NULL with no default, which SQLite will not add to a table that holds
    // rows. The planted server row makes the addition fail, and it must survive that.
    std::string seed = SeedWith("DROP TABLE TServers; CREATE TABLE TServers (IDServer INTEGER PRIMARY KEY, Region TEXT NOT NULL);");
    RecordingHelper helper;
    EXPECT_FALSE(helper.Init(kApp, "2.0", DbPath(), seed));
    EXPECT_STREQ(helper.GetLastError(),
                 "Failed to alter a table in the settings database using a structure read from the seed database.");
    helper.Done();
    SqlFile db(DbPath());
    EXPECT_EQ(db.Column("SELECT ServerName FROM TServers"), std::vector<std::string>{"kept"});
}

TEST_F(BootstrapTest, AnUnreadableSeedSkipsTheComparison)
{
    MakeUserDb("INSERT INTO TApplications VALUES (3, 'Quenbrook Loomwright', '2.0', 1, 1, 1, 1);");
    RecordingHelper helper;
    // The same missing seed is fatal when there is no user file to start from. Here the file
    // exists, so it is merely not compared.
    EXPECT_TRUE(helper.Init(kApp, "2.0", DbPath(), m_env.Root() + "none.qbs"));
}

TEST_F(BootstrapTest, AReadOnlyFileServesWhatNeedsNoWrite)
{
    // Root passes file permission checks, so the effect of a read-only file has to be observed
    // from a child that has given up its rights.
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to drop to another user";
    {
        RecordingHelper first;
        ASSERT_TRUE(first.Init(kApp, "2.0", DbPath(), ShippedSeed()));
    }
    std::string walk = m_env.Root();
    // Folders made by a start are private to their owner; the other user needs search permission
    // on each level to reach the file.
    chmod(walk.c_str(), 0755);
    for (const char* part : {"home", "home/.local", "home/.local/share", "home/.local/share/Quenbrook Software",
                             "home/.local/share/Quenbrook Software/Common"})
        chmod((walk + part).c_str(), 0755);
    chmod(DbPath().c_str(), 0444);
    pid_t child = fork();
    if (child == 0)
    {
        // The group goes first, since a process that has given up root can no longer change it.
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(10);
        RecordingHelper current;
        // Each step has its own exit code, because a failed assertion in the child would not reach
        // the parent's result. Code 11 means that the start itself failed.
        if (!current.Init(kApp, "2.0", DbPath(), ShippedSeed()))
            _exit(11);
        ExtraSettings* settings = nullptr;
        current.GetInfo(&settings);
        // The write has to report failure, and the value must not show up in the settings the
        // object returns either.
        if (settings->SetProgramSetting("ShowDailyTips", 0) || settings->GetProgramSettings().count("ShowDailyTips") != 0)
            _exit(12);
        current.Done();
        RecordingHelper other;
        // This application has no row yet, so its start needs an insert, which the read-only file
        // refuses. The first one was already registered at 2.0 and needed none.
        if (other.Init("Another Application", "1.0", DbPath(), ShippedSeed()))
            _exit(13);
        if (std::string(other.GetLastError()) != "Failed to register the application in the settings database.")
            _exit(14);
        _exit(0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
