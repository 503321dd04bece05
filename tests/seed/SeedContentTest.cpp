// Checks the shipped seed as a whole with plain SQL: keys, references between
// tables, the list rules of the editor and the row layout of the colours pane.
#include "PaneRows.h"
#include "SqlFile.h"
#include "TestEnvironment.h"

#include <string>
#include <vector>

namespace
{
// One rule of the seed, put as a statement that gives a single value. Counts of rule breakers
// expect "0". Others expect something that has to be there, such as 14 distinct display positions
// or a list joined by group_concat, whose order and spaces must then match exactly.
struct SqlCheck
{
    // Used only in the failure message, to say which rule broke.
    const char* m_sWhat;
    // The key checks rely on SQLite's integer division, which drops the remainder: key 1100042
    // divided by 100000 gives language 11. In the uniqueness checks the inner query gives one row
    // per repeated value, so three copies of one word count as 1. The tab and line feed in the
    // GLOB patterns are put in by the C++ escapes, as SQLite has none of its own in a string.
    const char* m_sSql;
    // Kept as text because the answer is compared as a string, numbers included.
    const char* m_sExpected;
};

// Each statement answers one number; a fault shows as a non-zero count.
const std::vector<SqlCheck> kChecks = {
    {"every slot names an existing type",
     "SELECT COUNT(*) FROM TEditorStyles s WHERE NOT EXISTS (SELECT 1 FROM TEditorTypes t WHERE t.TypeIndex=s.IDType)", "0"},
    {"every type belongs to a language",
     "SELECT COUNT(*) FROM TEditorTypes t WHERE NOT EXISTS (SELECT 1 FROM TEditorLangs l WHERE l.IDLang=t.IDLang)", "0"},
    {"predefined styles stay empty", "SELECT COUNT(*) FROM TEditorStyles WHERE StyleIndex BETWEEN 32 AND 39", "0"},
    {"slot 0 is typed in every language",
     "SELECT COUNT(*) FROM TEditorLangs l WHERE NOT EXISTS "
     "(SELECT 1 FROM TEditorStyles s WHERE s.IDLang=l.IDLang AND s.StyleIndex=0 AND s.IDType>=0)", "0"},
    {"style slots are reached by the style bits",
     "SELECT COUNT(*) FROM TEditorStyles s JOIN TEditorLangs l USING (IDLang) WHERE s.StyleIndex >= (1 << l.StyleBits)", "0"},
    {"extra colours belong to languages 1 to 10", "SELECT COUNT(*) FROM TEditorExtraSetts WHERE IDLang NOT BETWEEN 1 AND 10", "0"},
    {"display positions are distinct", "SELECT COUNT(DISTINCT DisplayPos) FROM TEditorLangs", "14"},
    {"parameters have a key of their language",
     "SELECT COUNT(*) FROM TEditorAutoParameters p WHERE NOT EXISTS "
     "(SELECT 1 FROM TEditorAutoKeywords k WHERE k.IDAutoKey=p.IDAutoKey AND k.IDLang=p.IDLang)", "0"},
    {"values have a parameter of their key and language",
     "SELECT COUNT(*) FROM TEditorAutoValues v WHERE NOT EXISTS (SELECT 1 FROM TEditorAutoParameters p "
     "WHERE p.IDAutoParam=v.IDParam AND p.IDAutoKey=v.IDAutoKey AND p.IDLang=v.IDLang)", "0"},
    {"keyword words belong to a set", "SELECT COUNT(*) FROM TEditorKeywordsValues v WHERE NOT EXISTS "
                                      "(SELECT 1 FROM TEditorKeywords k WHERE k.IDKey=v.IDKey)", "0"},
    {"no empty or spaced keyword", "SELECT COUNT(*) FROM TEditorKeywordsValues WHERE Value='' OR Value GLOB '*[ \t\n]*'", "0"},
    {"no empty or spaced key", "SELECT COUNT(*) FROM TEditorAutoKeywords WHERE AutoKeyValue='' OR AutoKeyValue GLOB '*[ \t\n]*'", "0"},
    {"no empty or spaced parameter", "SELECT COUNT(*) FROM TEditorAutoParameters WHERE Value='' OR Value GLOB '*[ \t\n]*'", "0"},
    {"no empty or spaced value", "SELECT COUNT(*) FROM TEditorAutoValues WHERE Value='' OR Value GLOB '*[ \t\n]*'", "0"},
    {"keys are unique per language",
     "SELECT COUNT(*) FROM (SELECT 1 FROM TEditorAutoKeywords GROUP BY IDLang, AutoKeyValue HAVING COUNT(*)>1)", "0"},
    {"parameters are unique per key",
     "SELECT COUNT(*) FROM (SELECT 1 FROM TEditorAutoParameters GROUP BY IDAutoKey, Value HAVING COUNT(*)>1)", "0"},
    {"values are unique per parameter",
     "SELECT COUNT(*) FROM (SELECT 1 FROM TEditorAutoValues GROUP BY IDParam, Value HAVING COUNT(*)>1)", "0"},
    {"words are unique per set",
     "SELECT COUNT(*) FROM (SELECT 1 FROM TEditorKeywordsValues GROUP BY IDKey, Value HAVING COUNT(*)>1)", "0"},
    {"CSS keys are not vendor-prefixed", "SELECT COUNT(*) FROM TEditorAutoKeywords WHERE IDLang IN (2,14) AND AutoKeyValue GLOB '-*'", "0"},
    {"CSS has no value rows", "SELECT COUNT(*) FROM TEditorAutoValues WHERE IDLang IN (2,14)", "0"},
    {"only HTML and CSS complete", "SELECT COUNT(*) FROM TEditorAutoKeywords WHERE IDLang NOT IN (1,2,11,12,13,14)", "0"},
    {"only void tags are self-closed",
     "SELECT group_concat(AutoKeyValue, ' ') FROM TEditorAutoKeywords WHERE IDLang=11 AND SelfClosed=1",
     "area base basefont br col frame hr img input isindex link meta param"},
    {"style keys", "SELECT COUNT(*) FROM TEditorStyles WHERE IDEditorStyle <> IDLang*1000+StyleIndex", "0"},
    {"type keys", "SELECT COUNT(*) FROM TEditorTypes WHERE IDEditorType <> TypeIndex+1 OR IDApp <> -1", "0"},
    {"extra colour keys", "SELECT COUNT(*) FROM TEditorExtraSetts WHERE IDExtraSett/10 <> IDLang", "0"},
    {"keyword set keys", "SELECT COUNT(*) FROM TEditorKeywords WHERE IDKey <> IDLang*100+KeyIndex", "0"},
    {"keyword word keys", "SELECT COUNT(*) FROM TEditorKeywordsValues v JOIN TEditorKeywords k USING (IDKey) "
                          "WHERE v.IDKeywordValue/100000 <> k.IDLang", "0"},
    {"completion keys", "SELECT (SELECT COUNT(*) FROM TEditorAutoKeywords WHERE IDAutoKey/100000 <> IDLang)"
                        " + (SELECT COUNT(*) FROM TEditorAutoParameters WHERE IDAutoParam/100000 <> IDLang)"
                        " + (SELECT COUNT(*) FROM TEditorAutoValues WHERE IDAutoValue/100000 <> IDLang)", "0"},
    {"snippet keys", "SELECT COUNT(*) FROM TSnippets WHERE IDSnippet/1000 <> IDLang", "0"},
    {"helper keys", "SELECT COUNT(*) FROM THelpers WHERE IDHelper <> IDLang*10+Identifier", "0"},
    {"snippet carets lie inside the text",
     "SELECT COUNT(*) FROM TSnippets WHERE CursorPos < -1 OR CursorPos > length(Value)", "0"},
    {"no application or user rows",
     "SELECT (SELECT COUNT(*) FROM TApplications) + (SELECT COUNT(*) FROM TEditorConfig)"
     " + (SELECT COUNT(*) FROM TUserSnippets)", "0"},
    {"a new profile's one program setting: the welcome window after the agreement",
     "SELECT group_concat(IDApp || ':' || ESName || '=' || ESValue || '/' || ESFormat, ' ') FROM TExtraSettings",
     "1:InitialSituation=0/0"},
    {"the light extra colours are the editor's own fallbacks",
     "SELECT group_concat(SettName || '=' || Foreground || '/' || Background, ' ') FROM "
     "(SELECT * FROM TEditorExtraSetts WHERE IDLang=2 ORDER BY SettName)",
     "BookmarksIndicator=40960/16777215 Caret=0/16777215 CssHighlighted=0/10551295 "
     "FoldingMargin=12500670/16777215 LineNumbersMargin=5592405/16777215"},
    {"every helper language has the three helpers",
     "SELECT group_concat(IDLang || ':' || n, ' ') FROM (SELECT IDLang, COUNT(*) n FROM THelpers GROUP BY IDLang ORDER BY IDLang)",
     "1:3 5:3 11:3 12:3 13:3"},
};

// GoogleTest builds a new fixture object for each test, so each one opens the seed afresh and none
// depends on another having run.
class SeedContentTest : public IsolatedTest
{
protected:
    // Opening happens before the test body and a failure isn't reported here. A test that wants a
    // clear message has to ask IsOpen itself, as the first one does.
    SqlFile m_seed{TestEnvironment::ResourcesFolder() + "SharedSettings.qbs", true};

    // This member hides the free function of the same name, so the leading colons are needed.
    // Without them the call would find only the member, which takes one argument, and would not
    // compile.
    std::vector<std::string> PaneRows(int idLang) { return ::PaneRows(m_seed, idLang); }
};
}

TEST_F(SeedContentTest, PassesEveryIntegrityCheck)
{
    // Stops the test at once, since without the database every check below would fail for the same
    // reason.
    ASSERT_TRUE(m_seed.IsOpen()) << m_seed.LastError();
    // EXPECT lets the loop go on, so one run names every broken rule. The database error is added
    // to tell a statement that failed from one that gave a wrong answer.
    for (const SqlCheck& check : kChecks)
        EXPECT_EQ(m_seed.Scalar(check.m_sSql), check.m_sExpected) << check.m_sWhat << ": " << m_seed.LastError();
}

// Checks the pane's rows by position, because an import that writes to a row number would hit the
// wrong colour if a row were added, removed or moved. The language order is checked first, then
// the number of rows per language, then single rows by name.
TEST_F(SeedContentTest, ColourRowsSitWhereSchemeImportsWriteThem)
{
    // Languages 1 to 10 in display order are the pane's languages 0 to 9.
    EXPECT_EQ(m_seed.Column("SELECT IDLang FROM TEditorLangs WHERE IDLang<=10 ORDER BY DisplayPos"),
              (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    // The list starts at 0 and the languages at 1, hence id - 1 below: language 1 has 35 rows and
    // language 10 has 6.
    const std::vector<size_t> rowCounts = {35, 19, 13, 13, 12, 15, 15, 20, 24, 6};
    for (int id = 1; id <= 10; ++id)
        EXPECT_EQ(PaneRows(id).size(), rowCounts[id - 1]) << "language " << id;

    // m_iRow counts from 0, so the last row of a language is its row count less one.
    struct Row
    {
        int m_iLang;
        size_t m_iRow;
        const char* m_sName;
    };
    // The extra colours close each list in name order. Language 2 has 19 rows and five extra
    // colours, which fill rows 14 to 18 from BookmarksIndicator to LineNumbersMargin. The latter
    // comes last in each language listed here: 34 of 35, 18 of 19, 23 of 24 and 5 of 6.
    const Row rows[] = {
        {1, 30, "General"}, {1, 31, "BookmarksIndicator"}, {1, 32, "Caret"}, {1, 33, "FoldingMargin"},
        {1, 34, "LineNumbersMargin"}, {2, 14, "BookmarksIndicator"}, {2, 16, "CssHighlighted"},
        {2, 18, "LineNumbersMargin"}, {10, 5, "LineNumbersMargin"}, {9, 23, "LineNumbersMargin"},
    };
    for (const Row& row : rows)
    {
        const std::vector<std::string> pane = PaneRows(row.m_iLang);
        // Guards the index in the next line. ASSERT leaves the whole test, so the remaining rows
        // are not looked at after a row number that is too high.
        ASSERT_LT(row.m_iRow, pane.size());
        EXPECT_EQ(pane[row.m_iRow], row.m_sName) << "language " << row.m_iLang << " row " << row.m_iRow;
    }
}

// Samples single slots, where the integrity checks only require that a slot's type exists. A type
// moved to a wrong but existing number would pass those and fail here.
TEST_F(SeedContentTest, TypesTheEditorNamesSitOnTheirSlots)
{
    // A slot is found by language and style number together, and several slots may share a type.
    // Type 1 is expected on slots 1 and 2 of language 1 and on slot 1 of languages 5 and 12, and
    // type 34 on slot 10 of both 2 and 14.
    struct Slot
    {
        int m_iLang;
        int m_iSlot;
        const char* m_sType;
    };
    // HTML's tag slot has type 1; CSS tag, class, id and pseudo-class carry
    // the hotspot types 32 to 35; PHP's own default and HTML's tag in PHP.
    const Slot slots[] = {
        {1, 1, "1"},   {1, 2, "1"},   {1, 4, "2"},   {12, 1, "1"},  {2, 1, "32"},  {2, 2, "33"},
        {2, 10, "34"}, {2, 3, "35"},  {14, 10, "34"}, {5, 0, "60"},  {5, 1, "1"},   {5, 121, "62"},
        {1, 121, "16"}, {1, 26, "29"}, {10, 0, "121"}, {8, 14, "101"}, {9, 19, "120"},
    };
    for (const Slot& slot : slots)
    {
        // These two columns are enough to pick one slot, as the style keys are built from them:
        // language 5 with slot 121 has the key 5121. The type comes back as text, so the expected
        // numbers are written as strings.
        EXPECT_EQ(m_seed.Scalar("SELECT IDType FROM TEditorStyles WHERE IDLang=" + std::to_string(slot.m_iLang) +
                                " AND StyleIndex=" + std::to_string(slot.m_iSlot)),
                  slot.m_sType)
            << "language " << slot.m_iLang << " slot " << slot.m_iSlot;
    }
    // Type number 30 is a gap that must stay empty. Together with the check that every slot names
    // an existing type, this also means that no slot may use it.
    EXPECT_EQ(m_seed.Scalar("SELECT COUNT(*) FROM TEditorTypes WHERE TypeIndex=30"), "0");
}
