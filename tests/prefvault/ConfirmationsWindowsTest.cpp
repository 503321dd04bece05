/*
 * Tests how confirmations, window positions and program settings are kept in their tables for one
 * program, without touching the rows of another. Each test fills a table, opens a store object on
 * it with OpenDB, and checks both the object's answers and the rows left behind. A save updates a
 * matching row or inserts a new one, so it depends on a complete read: after a partial read it
 * could take an existing row for missing and add it twice. That is why a failed read leaves the
 * object empty and unloaded, and saves are refused until the table can be read.
 */
#include "ConfirmationsInfo.h"
#include "ExtraSettings.h"
#include "SeedStore.h"
#include "WindowsInfo.h"

namespace
{
const char* const CONFIRMATIONS = "SELECT IDConfirmation, IDApp, Target, Type FROM TConfirmations ORDER BY IDConfirmation";

class ConfirmationsWindowsTest : public SeedStoreTest
{
protected:
    // The type is cast from a plain number, so tests can use values such as 9 or 12345 whether or
    // not ConfirmType names them. The key is set apart from Set, with -1 for a record that has no
    // row yet.
    static ConfirmationInfo Confirmation(int iKey, const std::string& sTarget, int iType)
    {
        ConfirmationInfo info;
        info.Set(sTarget, static_cast<ConfirmType>(iType));
        info.iIDConfirmation = iKey;
        return info;
    }
};
} // namespace

// A loaded key picks the row, unless the target already belongs to a different loaded row; that
// would give two rows one target, so the save returns -1. Without a loaded key the target decides,
// and a new target inserts. Key 3 belongs to program 2 and is not loaded, so saving "D" under it
// inserts row 4 and leaves row 3 alone.
TEST_F(ConfirmationsWindowsTest, ASaveLooksForTheKeyBeforeTheTarget)
{
    const char* const rows = "INSERT INTO TConfirmations (IDConfirmation, IDApp, Target, Type) VALUES (1, 1, 'A', 1), "
                             "(2, 1, 'B', 2), (3, 2, 'C', 3)";
    struct SCase
    {
        const char* name;
        int key;
        const char* target;
        int result;
        int keyAfter;
        const char* table;
        size_t loaded;
    } const cases[] = {
        {"new record with A's target updates A", -1, "A", 1, -1, "1|1|A|9;2|1|B|2;3|2|C|3", 2},
        {"B's key and target update B", 2, "B", 2, 2, "1|1|A|1;2|1|B|9;3|2|C|3", 2},
        {"B's key with A's target is refused", 2, "A", -1, 2, "1|1|A|1;2|1|B|2;3|2|C|3", 2},
        {"B's key with a new target renames B", 2, "B2", 2, 2, "1|1|A|1;2|1|B2|9;3|2|C|3", 2},
        {"a key not loaded with a new target inserts", 3, "D", 4, 4, "1|1|A|1;2|1|B|2;3|2|C|3;4|1|D|9", 3},
        {"a key not loaded with A's target updates A", 3, "A", 1, 3, "1|1|A|9;2|1|B|2;3|2|C|3", 2},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Every case starts from the same three rows and a new object, so no case depends on the
        // one before.
        Exec(std::string("DELETE FROM TConfirmations; ") + rows);
        ConfirmationsInfo confirmations;
        confirmations.OpenDB(m_pDB.get(), kApp);
        // No seeded row has type 9, so it marks the row that the save wrote.
        ConfirmationInfo info = Confirmation(c.key, c.target, 9);
        EXPECT_EQ(confirmations.SaveConfirmation(info), c.result);
        // Only an insert changes the key in the caller's record. An update found by target returns
        // the row's key but leaves -1 or 3 in the record.
        EXPECT_EQ(info.iIDConfirmation, c.keyAfter);
        EXPECT_EQ(Rows(CONFIRMATIONS), c.table);
        EXPECT_EQ(confirmations.GetConfirmations().size(), c.loaded);
    }
}

TEST_F(ConfirmationsWindowsTest, ConfirmationsKeepTheirTextAndGoAway)
{
    ConfirmationsInfo confirmations;
    confirmations.OpenDB(m_pDB.get(), kApp);
    // An unknown target gives a record with key -1 and type 0 instead of an error.
    EXPECT_EQ(confirmations.GetConfirmationByTarget("none").iIDConfirmation, -1);
    EXPECT_EQ(confirmations.GetConfirmationByTarget("none").eType, 0);
    // Quotes, a line break and non-ASCII letters must all survive the SQL.
    const std::string sTarget = "Close \"it\"?\nIt's ünïcode";
    ConfirmationInfo info = Confirmation(-1, sTarget, 12345);
    const int iKey = confirmations.SaveConfirmation(info);
    ASSERT_GT(iKey, 0);
    // A second object has to read the table itself, so this shows what was stored and not what the
    // first one remembers.
    ConfirmationsInfo fresh;
    fresh.OpenDB(m_pDB.get(), kApp);
    EXPECT_EQ(fresh.GetConfirmationByTarget(sTarget).iIDConfirmation, iKey);
    EXPECT_EQ(fresh.GetConfirmationByTarget(sTarget).eType, 12345);
    EXPECT_FALSE(fresh.DeleteConfirmation(iKey + 1));
    EXPECT_TRUE(fresh.DeleteConfirmation(iKey));
    EXPECT_FALSE(fresh.DeleteConfirmation(iKey));
    EXPECT_EQ(Rows(CONFIRMATIONS), "");
}

TEST_F(ConfirmationsWindowsTest, AConfirmationReadThatFailsPartWayActsOnNothing)
{
    Exec("INSERT INTO TConfirmations (IDConfirmation, IDApp, Target, Type) VALUES (1, 1, 'A', 1), (2, 1, 'B', 2), "
         "(3, 1, 'C', 3)");
    BreakSecondRow("TConfirmations", "IDConfirmation", "IDConfirmation, IDApp, Type", "Target");
    ConfirmationsInfo confirmations;
    confirmations.OpenDB(m_pDB.get(), kApp);
    // Row 1 comes before the broken row, yet it must not be kept either.
    EXPECT_TRUE(confirmations.GetConfirmations().empty());
    EXPECT_FALSE(confirmations.IsLoaded());
    ConfirmationInfo info = Confirmation(-1, "C", 7);
    // "C" is in the table as row 3. Working from a partial list, the save would miss it and insert
    // it again.
    EXPECT_EQ(confirmations.SaveConfirmation(info), -1);
    EXPECT_FALSE(confirmations.DeleteConfirmation(1));
    RepairTable("TConfirmations");
    EXPECT_EQ(Rows(CONFIRMATIONS), "1|1|A|1;2|1|B|2;3|1|C|3");
    // The same object reads the table again when asked to save, finds "C" and updates row 3
    // without being opened anew.
    EXPECT_EQ(confirmations.SaveConfirmation(info), 3);
    EXPECT_EQ(confirmations.GetConfirmations().size(), 3u);
}

TEST_F(ConfirmationsWindowsTest, WindowsAreSavedInPlaceInsertedAndDeleted)
{
    Exec("INSERT INTO tWindows (IDWin, IDApp, wxID, topPos, leftPos, width, height) VALUES (1, 1, 100, 1, 1, 1, 1), "
         "(2, 2, 100, 2, 2, 2, 2), (3, 1, 100, -5, -7, 640, 480), (4, 1, 200, NULL, NULL, NULL, NULL)");
    WindowsInfo windows;
    windows.OpenDB(m_pDB.get(), kApp);
    WindowInfo* pStored = windows.GetWindowInfoByWinId(100);
    ASSERT_NE(pStored, nullptr);
    // Rows 1 and 3 both describe window 100 of this program, and the later one is used. Row 2 has
    // the same wxID but belongs to program 2. Negative positions are kept, as on a screen to the
    // left of or above the main one.
    EXPECT_EQ(pStored->iIDWin, 3);
    EXPECT_EQ(pStored->iTopPos, -5);
    EXPECT_EQ(pStored->iLeftPos, -7);
    EXPECT_EQ(windows.GetWindowInfoByWinId(200)->iWidth, 0);
    EXPECT_EQ(windows.GetWindowInfoByWinId(300), nullptr);

    WindowInfo moved;
    moved.Set(100, 10, 20, 800, 600);
    EXPECT_TRUE(windows.SaveWindowInfo(moved));
    // As with confirmations, an update leaves the record's key at -1, while the insert below fills
    // in the new key 5.
    EXPECT_EQ(moved.iIDWin, -1);
    WindowInfo added;
    added.Set(300, -1, -2, 3, 4);
    EXPECT_TRUE(windows.SaveWindowInfo(added));
    EXPECT_EQ(added.iIDWin, 5);
    EXPECT_TRUE(windows.DeleteWindowInfo(200));
    EXPECT_FALSE(windows.DeleteWindowInfo(200));
    EXPECT_EQ(Rows("SELECT IDWin, IDApp, wxID, topPos, leftPos, width, height FROM tWindows ORDER BY IDWin"),
              "1|1|100|1|1|1|1;2|2|100|2|2|2|2;3|1|100|10|20|800|600;5|1|300|-1|-2|3|4");
    // Deletes row 3, the one in use; the older row 1 for the same window stays, and so does
    // program 2's row.
    EXPECT_TRUE(windows.DeleteWindowInfo(100));
    EXPECT_EQ(Rows("SELECT IDWin FROM tWindows ORDER BY IDWin"), "1;2;5");
}

// A table that cannot be read is not treated as an empty one: the saves report failure and both
// objects stay unloaded.
TEST_F(ConfirmationsWindowsTest, AMissingTableLeavesBothUnloaded)
{
    Exec("DROP TABLE tWindows; DROP TABLE TConfirmations");
    WindowsInfo windows;
    windows.OpenDB(m_pDB.get(), kApp);
    WindowInfo info;
    info.Set(1, 2, 3, 4, 5);
    EXPECT_FALSE(windows.SaveWindowInfo(info));
    EXPECT_FALSE(windows.IsLoaded());
    ConfirmationsInfo confirmations;
    confirmations.OpenDB(m_pDB.get(), kApp);
    ConfirmationInfo confirmation;
    EXPECT_EQ(confirmations.SaveConfirmation(confirmation), -1);
    EXPECT_FALSE(confirmations.IsLoaded());
}

TEST_F(ConfirmationsWindowsTest, AProgramSettingsReadThatFailsPartWaySetsNothing)
{
    Exec("DELETE FROM TExtraSettings; INSERT INTO TExtraSettings (IDExtraSettings, IDApp, ESName, ESValue, ESFormat) "
         "VALUES (1, 1, 'A', '1', 0), (2, 1, 'B', 'b', 1), (3, 1, 'C', 'c', 1)");
    BreakSecondRow("TExtraSettings", "IDExtraSettings", "IDExtraSettings, IDApp, ESName, ESFormat", "ESValue");
    ExtraSettings extra;
    extra.OpenDB(m_pDB.get(), kApp);
    EXPECT_TRUE(extra.GetProgramSettings().empty());
    // The stored value is 1, so getting the fallback -7 shows that nothing from the partial read
    // is used.
    EXPECT_EQ(extra.GetProgramSettingAsInt("A", -7), -7);
    // "C" lies behind the broken row, so writing it now could create a second setting of that
    // name.
    EXPECT_FALSE(extra.SetProgramSetting("C", "z", EDT_String));
    RepairTable("TExtraSettings");

    // The setting is found once the whole table reads, and changed in place.
    EXPECT_TRUE(extra.SetProgramSetting("C", "z", EDT_String));
    EXPECT_EQ(Rows("SELECT IDExtraSettings, ESName, ESValue FROM TExtraSettings ORDER BY IDExtraSettings"),
              "1|A|1;2|B|b;3|C|z");
    EXPECT_EQ(extra.GetProgramSettingAsInt("A", -7), 1);
}
