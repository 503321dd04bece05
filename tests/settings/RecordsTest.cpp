/*
 * Checks how EditorCommon and ExtraSettings keep their values in memory in step with the tables
 * TEditorConfig and TExtraSettings. Each test starts from a fresh copy of the shipped seed opened
 * through one shared store, and both objects work on that store for application 3. The tests
 * change or inspect the file over short-lived second connections, so they see what was really
 * committed, and can plant odd rows or triggers that make a write fail. Where rows change after
 * ExtraSettings has values in memory, ReloadDB has to run before they are read again.
 */
#include "SettingsFixture.h"

#include "EditorCommon.h"
#include "ExtraSettings.h"

#include <filesystem>
#include <memory>

namespace
{
const int kAppId = 3;

class RecordsTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        // The user's file has to be in place before Init opens it, and the store has to be open
        // before the two objects are attached to it.
        MakeUserDb("");
        ASSERT_TRUE(m_db.Init(DbPath()));
        m_editor.OpenDB(&m_db, kAppId);
        m_extra.OpenDB(&m_db, kAppId);
    }
    // Direct SQL beside the store's own connection.
    bool Sql(const std::string& sql)
    {
        // The connection lives for this one call, so it holds no lock on the file when the store
        // writes next.
        SqlFile file(DbPath());
        bool ok = file.Exec(sql);
        EXPECT_TRUE(ok) << file.LastError();
        return ok;
    }
    std::vector<std::vector<std::string>> Rows(const std::string& sql)
    {
        SqlFile file(DbPath());
        return file.Rows(sql);
    }
    std::string Scalar(const std::string& sql)
    {
        SqlFile file(DbPath());
        return file.Scalar(sql);
    }

    // Declared before the two objects that are given its address, so it is destroyed after them.
    QuietSettsDB m_db;
    EditorCommon m_editor{1};
    ExtraSettings m_extra;
};
}

TEST_F(RecordsTest, EditorOptionsStartAtTheirDefaultsAndWriteOnlyChanges)
{
    SEditorCommonInfo info = m_editor.GetAllCommon();
    EXPECT_TRUE(info.bSyntaxEnable);
    EXPECT_FALSE(info.bOverTypeInitial);
    EXPECT_TRUE(info.bEditOpenAndEnd);
    EXPECT_TRUE(m_editor.GetLineNumberEnable());
    // The option already reads as true by default, yet the first set returns true and inserts a
    // row because the table has none. Setting the same value again returns false and adds nothing.
    // False therefore means "nothing to write" here and "write failed" in the trigger test below.
    EXPECT_TRUE(m_editor.SetLineNumberEnable(true));
    EXPECT_EQ(Rows("SELECT IDEditorCommon, IDApp, ECName, ECValue, ECFormat FROM TEditorConfig"),
              (std::vector<std::vector<std::string>>{{"1", "3", "lineNumberEnable", "1", "0"}}));
    EXPECT_FALSE(m_editor.SetLineNumberEnable(true));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TEditorConfig"), "1");
}

TEST_F(RecordsTest, OnlyTheTextOneReadsAsTrue)
{
    // The first four rows differ in their text: 'true', '01' and '' read as false, and '1' alone
    // as true. The last two hold '1' but belong to option set 2 and to application 4, so m_editor
    // must not pick them up.
    Sql("INSERT INTO TEditorConfig (IDEditorCommon, IDApp, ECName, ECValue, ECFormat) VALUES "
        "(1, 3, 'syntaxEnable', 'true', 0), (1, 3, 'foldEnable', '01', 0), (1, 3, 'indentEnable', '', 0),"
        "(1, 3, 'dndEnable', '1', 0), (2, 3, 'overTypeInitial', '1', 0), (1, 4, 'wrapModeInitial', '1', 0);");
    EXPECT_FALSE(m_editor.GetSyntaxEnable());
    EXPECT_FALSE(m_editor.GetFoldEnable());
    EXPECT_FALSE(m_editor.GetIndentEnable());
    EXPECT_TRUE(m_editor.GetDndEnable());
    EXPECT_FALSE(m_editor.GetOverTypeInitial()) << "another option set";
    EXPECT_FALSE(m_editor.GetWrapModeInitial()) << "another application";
}

TEST_F(RecordsTest, SetAllCommonWritesAllOrNothing)
{
    EXPECT_TRUE(m_editor.SetAllCommon(SEditorCommonInfo()));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TEditorConfig"), "18") << "a fresh file gets every option";
    EXPECT_FALSE(m_editor.SetAllCommon(SEditorCommonInfo()));
    SEditorCommonInfo changed;
    changed.bDndEnable = true;
    // The 7 is a marker put in behind the store's back. If SetAllCommon wrote just the one changed
    // option, the other 17 rows would still carry it.
    Sql("UPDATE TEditorConfig SET ECFormat=7;");
    EXPECT_TRUE(m_editor.SetAllCommon(changed));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TEditorConfig WHERE ECFormat=7"), "0") << "every entry rewritten";
    EXPECT_EQ(Scalar("SELECT ECValue FROM TEditorConfig WHERE ECName='dndEnable'"), "1");
}

TEST_F(RecordsTest, TheLaterOfTwoRowsIsReadAndBothAreUpdated)
{
    // Both rows name the same option for the same set and application. The row with key 2 decides
    // what is read, but a set has to bring both to the new value, or the table would keep two
    // answers.
    Sql("INSERT INTO TEditorConfig (IDEditorConfig, IDEditorCommon, IDApp, ECName, ECValue, ECFormat) VALUES "
        "(1, 1, 3, 'dndEnable', '0', 0), (2, 1, 3, 'dndEnable', '1', 0);");
    EXPECT_TRUE(m_editor.GetDndEnable());
    EXPECT_TRUE(m_editor.SetDndEnable(false));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TEditorConfig WHERE ECValue='0'"), "2");
    EditorCommon empty(1);
    // No row belongs to application 99, and WriteToDB with nothing to write still counts as
    // success.
    empty.OpenDB(&m_db, 99);
    EXPECT_TRUE(empty.WriteToDB());
}

TEST_F(RecordsTest, AFailedEditorWriteLeavesMemoryAsTheTable)
{
    m_editor.SetFoldEnable(true);
    // The trigger refuses updates but lets inserts through, so a write can fail after part of it
    // has already run.
    Sql("CREATE TRIGGER refuse BEFORE UPDATE ON TEditorConfig BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    EXPECT_FALSE(m_editor.SetFoldEnable(false));
    EXPECT_TRUE(m_editor.GetFoldEnable());
    // One set writes the other known options too: the new syntaxEnable row goes in first, then the
    // update of foldEnable aborts. The row count of 1 shows that the insert was undone with it.
    EXPECT_FALSE(m_editor.SetSyntaxEnable(false)) << "the insert runs, the update of foldEnable fails";
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TEditorConfig"), "1") << "rolled back";
    EXPECT_TRUE(m_editor.GetSyntaxEnable());
    // SQLite refuses a BEGIN inside an open transaction, so success here proves that the failed
    // write closed its own. The rollback then ends this one, leaving the store free for the set
    // below.
    EXPECT_TRUE(m_db.BeginTransaction()) << "no transaction left open";
    m_db.RollbackTransaction();
    Sql("DROP TRIGGER refuse;");
    // Had memory kept the refused value, this call would find no change and return false, and no
    // row would be written.
    EXPECT_TRUE(m_editor.SetSyntaxEnable(false));
    EXPECT_EQ(Scalar("SELECT ECValue FROM TEditorConfig WHERE ECName='syntaxEnable'"), "0");
}

TEST_F(RecordsTest, ProgramSettingsKeepTheirFormat)
{
    EXPECT_TRUE(m_extra.SetProgramSetting("TabSpaces", 5));
    // The seed's own rows belong to the first application, not to this one.
    EXPECT_EQ(Rows("SELECT IDApp, ESName, ESValue, ESFormat FROM TExtraSettings WHERE IDApp=3"),
              (std::vector<std::vector<std::string>>{{"3", "TabSpaces", "5", "0"}}));
    EXPECT_EQ(m_extra.GetProgramSettingAsInt("TabSpaces", -1), 5);
    // The row was stored as a number (format 0), so the text getter returns its fallback although
    // the stored "5" could be read as text.
    EXPECT_EQ(m_extra.GetProgramSettingAsString("TabSpaces", "none"), "none");
    // Comparison is by text: "5" equals the stored "5", so the call succeeds without writing and
    // the format stays 0 instead of becoming 2.
    EXPECT_TRUE(m_extra.SetProgramSetting("TabSpaces", "5", EDT_String));
    EXPECT_EQ(Scalar("SELECT ESFormat FROM TExtraSettings WHERE IDApp=3"), "0") << "same text, nothing written";
    EXPECT_TRUE(m_extra.SetProgramSetting("tabspaces", 6));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TExtraSettings WHERE IDApp=3"), "2") << "names differ by case";
}

TEST_F(RecordsTest, IntegerTextsReadUpToTheirFirstNonDigit)
{
    // Leading blanks and a minus sign are accepted. Text without digits gives the fallback -1, and
    // so does 99999999999, which is above the largest 32-bit int, 2147483647, and is not clipped
    // to it.
    const std::pair<const char*, int> cases[] = {{"12abc", 12}, {" 7", 7}, {"-4", -4}, {"abc", -1},
                                                 {"", -1},      {"99999999999", -1}};
    for (const auto& [text, expected] : cases)
    {
        Sql(std::string("DELETE FROM TExtraSettings; INSERT INTO TExtraSettings (IDApp, ESName, ESValue, ESFormat) "
                        "VALUES (3, 'N', '") + text + "', 0);");
        // The row was replaced by direct SQL, so without a reload the getter would answer from
        // memory with the text of the previous case.
        m_extra.ReloadDB();
        EXPECT_EQ(m_extra.GetProgramSettingAsInt("N", -1), expected) << text;
    }
}

TEST_F(RecordsTest, ReloadKeepsNamesWhoseRowsWent)
{
    m_extra.SetProgramSetting("Gone", "x", EDT_String);
    Sql("DELETE FROM TExtraSettings;");
    // ReloadDB lays the table's rows over what is in memory and does not clear it first, so a name
    // whose row is gone keeps its last value.
    EXPECT_TRUE(m_extra.ReloadDB());
    EXPECT_EQ(m_extra.GetProgramSettingAsString("Gone", ""), "x");
}

TEST_F(RecordsTest, TheDefaultComesBackAsItsOwnText)
{
    // The fallback is a temporary that ends with this statement. The result is held as a string of
    // its own and compared afterwards.
    std::string value = m_extra.GetProgramSettingAsString("Missing", std::string("temporary ") + "default text");
    EXPECT_EQ(value, "temporary default text");
}

TEST_F(RecordsTest, FailedProgramSettingWritesChangeNothing)
{
    Sql("CREATE TRIGGER refuse BEFORE INSERT ON TExtraSettings BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    EXPECT_FALSE(m_extra.SetProgramSetting("ShowDailyTips", 1));
    // A name whose insert failed must not stay in memory, or the retry with the same value would
    // look unchanged and write no row.
    EXPECT_EQ(m_extra.GetProgramSettings().count("ShowDailyTips"), 0u);
    Sql("DROP TRIGGER refuse;");
    EXPECT_TRUE(m_extra.SetProgramSetting("ShowDailyTips", 1));
    EXPECT_EQ(Scalar("SELECT ESValue FROM TExtraSettings WHERE ESName='ShowDailyTips'"), "1");

    Sql("CREATE TRIGGER refuse BEFORE UPDATE ON TExtraSettings BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    // This would change both text and format. Reading the number 1 afterwards shows that neither
    // was changed in memory when the update was refused.
    EXPECT_FALSE(m_extra.SetProgramSetting("ShowDailyTips", "off", EDT_String));
    EXPECT_EQ(m_extra.GetProgramSettingAsInt("ShowDailyTips", -1), 1);
    Sql("DROP TRIGGER refuse;");
    EXPECT_TRUE(m_extra.SetProgramSetting("ShowDailyTips", "off", EDT_String));
    // One row with format 2 means the retry updated the existing row in place and switched it from
    // number to text.
    EXPECT_EQ(Rows("SELECT ESValue, ESFormat FROM TExtraSettings WHERE IDApp=3"),
              (std::vector<std::vector<std::string>>{{"off", "2"}}));
}
