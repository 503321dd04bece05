/*
 * Tests the editor's style types and extra colours against a real database, through objects that
 * read their table into memory and write changes back. Each test inserts rows with SQL, binds an
 * object to the store, reads or saves records, and compares the table as text, with "|" between
 * columns, ";" between rows and "~" for NULL. Saving changes rows that exist and adds none.
 * ReloadDB drops what is only in memory and takes over what the table holds now.
 */
#include "EditorExtraSettings.h"
#include "EditorStoreFixture.h"
#include "EditorTypesInfo.h"

namespace
{
using ColoursTest = EditorStoreTest;

// Two rows can tie in this order once a save has made their IDApp equal, but the tests then expect
// them equal in every listed column.
const char* const TYPES = "SELECT IDApp, TypeIndex, TypeName, Foreground, Fontsize, FontStyle FROM TEditorTypes ORDER BY 1, 2";

// Fields not set here keep the defaults of EditorTypeInfo.
EditorTypeInfo MakeType(int iIndex, const std::string& sName, int iForeground)
{
    EditorTypeInfo oType;
    oType.TypeIndex = iIndex;
    oType.TypeName = sName;
    oType.Foreground = iForeground;
    return oType;
}
} // namespace

TEST_F(ColoursTest, StyleTypesReadWithTheirDefaults)
{
    EXPECT_EQ(EditorTypeInfo().Fontsize, 10);
    Exec("INSERT INTO TEditorTypes (IDApp, TypeIndex, TypeName, Foreground, Background, Fontname, Fontsize, FontStyle,"
         " LetterCase, IDLang) VALUES (3, 1, 'Tag', 255, 16777215, 'Mono', 12, 5, 1, 4), (4, 2, NULL, NULL, NULL, NULL, NULL,"
         " NULL, NULL, NULL), (5, 3, 'Attr', 0, 0, '', 10, 0, 0, 4)");
    EditorTypesInfo oTypes;
    Bind(oTypes);
    EditorTypeInfo oType;
    ASSERT_TRUE(oTypes.GetEditorTypeInfo(1, oType));
    EXPECT_EQ(oType.TypeName, "Tag");
    EXPECT_EQ(oType.Background, 16777215);
    EXPECT_EQ(oType.FontStyle, 5);
    EXPECT_EQ(oType.LetterCase, 1);
    ASSERT_TRUE(oTypes.GetEditorTypeInfo(2, oType));
    // A NULL in the row is read as 0 and does not leave the default of 10 in place.
    EXPECT_EQ(oType.Fontsize, 0);
    EXPECT_EQ(oType.IDLang, 0);
    // A lookup that finds nothing must leave the caller's record as it was.
    oType.TypeName = "kept";
    EXPECT_FALSE(oTypes.GetEditorTypeInfo(9, oType));
    EXPECT_EQ(oType.TypeName, "kept");

    // Starts with one record to show that the result replaces the list: 2 entries are expected,
    // not 3. Unlike the single lookup, a search without a match empties it.
    std::vector<EditorTypeInfo> vByLang = {oType};
    EXPECT_TRUE(oTypes.GetEditorTypeInfoByLang(4, vByLang));
    ASSERT_EQ(vByLang.size(), 2u);
    EXPECT_EQ(vByLang[0].TypeIndex, 1);
    EXPECT_EQ(vByLang[1].TypeIndex, 3);
    EXPECT_FALSE(oTypes.GetEditorTypeInfoByLang(8, vByLang));
    EXPECT_TRUE(vByLang.empty());
}

TEST_F(ColoursTest, StyleTypesAreOnlyUpdated)
{
    Exec("INSERT INTO TEditorTypes (IDApp, TypeIndex, TypeName, Foreground) VALUES (3, 1, 'Tag', 1), (7, 1, 'Tag', 1),"
         " (3, 2, 'Attr', 2)");
    EditorTypesInfo oTypes;
    Bind(oTypes);
    std::map<int, EditorTypeInfo> mapTypes = oTypes.GetEditorTypesInfoMap();
    // Three rows give two entries, because the map is keyed by TypeIndex and index 1 occurs for
    // two values of IDApp.
    ASSERT_EQ(mapTypes.size(), 2u);
    // A colour as the preferences write it, with 0x02 in the top byte.
    const int iColour = 0x02000000 + 0x30 + 0x20 * 0x100 + 0x10 * 0x10000;
    mapTypes[1].Foreground = iColour;
    mapTypes[1].FontStyle = 5;
    // The table has no row for index 6. The save still succeeds and the record can be found in
    // memory, but it is gone after ReloadDB.
    mapTypes[6] = MakeType(6, "No row", 6);
    EXPECT_TRUE(oTypes.SetEditorTypesInfoMap(mapTypes)) << m_pDB->AllLog();
    // The update goes by TypeIndex alone, so both rows with index 1 change, and IDApp becomes -1
    // in every row. 34611248 is 0x02102030, the colour with its top byte kept.
    EXPECT_EQ(Rows(TYPES), "-1|1|Tag|34611248|0|5;-1|1|Tag|34611248|0|5;-1|2|Attr|2|0|0");
    EditorTypeInfo oType;
    EXPECT_TRUE(oTypes.GetEditorTypeInfo(6, oType));
    EXPECT_TRUE(oTypes.ReloadDB());
    EXPECT_FALSE(oTypes.GetEditorTypeInfo(6, oType));
    ASSERT_TRUE(oTypes.GetEditorTypeInfo(1, oType));
    EXPECT_EQ(oType.Foreground, iColour);
    EXPECT_EQ(oType.Foreground & 0xFFFFFF, 0x102030);

    EXPECT_TRUE(oTypes.SetEditorTypeInfoList({MakeType(2, "Attribute", 22), MakeType(8, "None", 8)}));
    EXPECT_EQ(Rows("SELECT TypeName, Foreground FROM TEditorTypes WHERE TypeIndex=2"), "Attribute|22");
    // Still the three rows from the start, since index 8 had none to update.
    EXPECT_EQ(Rows("SELECT count(*) FROM TEditorTypes"), "3");
}

TEST_F(ColoursTest, ReloadSeesAnotherProgramsChange)
{
    Exec("INSERT INTO TEditorTypes (IDApp, TypeIndex, Foreground) VALUES (-1, 1, 5)");
    Exec("INSERT INTO TEditorExtraSetts (IDLang, SettName, Foreground) VALUES (1, 'Caret', 5)");
    EditorTypesInfo oTypes;
    EditorExtraSettings oExtra;
    Bind(oTypes);
    Bind(oExtra);
    EditorTypeInfo oType;
    EdExtraSett oSett;
    // Reading before the UPDATE makes sure that both objects hold the old value 5, which the
    // reload has to replace.
    ASSERT_TRUE(oTypes.GetEditorTypeInfo(1, oType));
    ASSERT_TRUE(oExtra.GetEdExtraSett(1, "Caret", oSett));
    Exec("UPDATE TEditorTypes SET Foreground=6; UPDATE TEditorExtraSetts SET Foreground=6");
    EXPECT_TRUE(oTypes.ReloadDB());
    EXPECT_TRUE(oExtra.ReloadDB());
    ASSERT_TRUE(oTypes.GetEditorTypeInfo(1, oType));
    ASSERT_TRUE(oExtra.GetEdExtraSett(1, "Caret", oSett));
    EXPECT_EQ(oType.Foreground, 6);
    EXPECT_EQ(oSett.Foreground, 6);
}

TEST_F(ColoursTest, ExtraColoursByLanguageAndName)
{
    Exec("INSERT INTO TEditorExtraSetts (IDLang, SettName, DisplayName, Foreground, Background, Fontname, Fontsize,"
         " Fontstyle) VALUES (1, 'Caret', 'Caret', 1, 2, 'Mono', 11, 1), (1, 'FoldingMargin', 'Folding', 3, 4, '', 10, 0),"
         " (2, 'Caret', 'Caret', 5, 6, NULL, NULL, NULL), (2, 'Caret', 'Later row', 7, 8, '', 9, 0)");
    EditorExtraSettings oExtra;
    Bind(oExtra);
    EdExtraSett oSett;
    ASSERT_TRUE(oExtra.GetEdExtraSett(1, "Caret", oSett));
    EXPECT_EQ(oSett.Fontsize, 11);
    ASSERT_TRUE(oExtra.GetEdExtraSett(2, "Caret", oSett));
    // Two rows share language 2 and the name "Caret"; the one read later wins.
    EXPECT_EQ(oSett.DisplayName, "Later row");
    oSett.DisplayName = "kept";
    // Names are compared with case, so "caret" does not find "Caret".
    EXPECT_FALSE(oExtra.GetEdExtraSett(1, "caret", oSett));
    EXPECT_FALSE(oExtra.GetEdExtraSett(3, "Caret", oSett));
    EXPECT_EQ(oSett.DisplayName, "kept");
    EXPECT_EQ(oExtra.GetEdExtraMap()[1].size(), 2u);
}

// The row to change is found by the language and name inside the record, not by the map keys it is
// stored under.
TEST_F(ColoursTest, ExtraColourUpdatesTheRowItsRecordNames)
{
    Exec("INSERT INTO TEditorExtraSetts (IDExtraSett, IDLang, SettName, Foreground) VALUES (1, 1, 'Caret', 1),"
         " (2, 2, 'Caret', 2), (3, 2, 'Bookmark''s \"mark\"', 3)");
    EditorExtraSettings oExtra;
    Bind(oExtra);
    std::map<int, EditorExtraSettings::SettingsOfLanguage> mapExtra = oExtra.GetEdExtraMap();
    // Stored under language 1's keys, but the record names language 2.
    EdExtraSett& rMoved = mapExtra[1]["Caret"];
    rMoved.IDLang = 2;
    rMoved.Foreground = 0x02FFFFFF;
    // Otherwise two records would name the same row, and the order of saving would decide its
    // colour.
    mapExtra[2].erase("Caret");
    // The name contains both kinds of quotes, which must not break the SQL that looks for the row.
    mapExtra[2]["Bookmark's \"mark\""].Background = 9;
    EXPECT_TRUE(oExtra.SetEdExtraMap(mapExtra)) << m_pDB->AllLog();
    // Row 1 is untouched and keeps its NULL background, while row 2 gets the 0 that its record
    // held. 50331647 is 0x02FFFFFF.
    EXPECT_EQ(Rows("SELECT IDExtraSett, IDLang, Foreground, Background FROM TEditorExtraSetts ORDER BY 1"),
              "1|1|1|~;2|2|50331647|0;3|2|3|9");
}
