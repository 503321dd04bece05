/*
 * Breaks the store underneath the seven editor records and checks that they neither keep half-read
 * data nor leave half-done writes. The fixture loads a small set of linked rows, and a probe
 * function per record condenses its answers into one comparable string. Reads are disturbed by
 * renaming a table away or putting a failing view in its place, writes by triggers that abort
 * midway or by a second connection holding the write lock. The table-driven tests bind new records
 * for each case, so that nothing read in an earlier case can hide the fault.
 */
#include "EditorExtraSettings.h"
#include "EditorStoreFixture.h"
#include "EditorTypesInfo.h"
#include "HelpersInfo.h"
#include "LanguagesInfo.h"
#include "LanguagesKeywords.h"
#include "LanguagesStyles.h"
#include "SnippetsInfo.h"

#include <functional>

namespace
{
// The ids tie the rows together: keyword 10 "div" owns parameters 20 "id" and 21 "class", and only
// 21 has a value, "x". A table that gets replaced by a failing view needs at least two rows here,
// because that view faults from the second row on.
const char* const ROWS = R"SQL(
INSERT INTO TEditorLangs (IDLang, LangName, FilePattern) VALUES (1, 'HTML', '*.html'), (2, 'CSS', '*.css');
INSERT INTO TEditorStyles (IDLang, StyleIndex, IDType) VALUES (1, 3, 7), (1, 4, 8);
INSERT INTO TEditorTypes (IDApp, TypeIndex, TypeName, Foreground) VALUES (-1, 1, 'Tag', 1), (-1, 2, 'Attr', 2);
INSERT INTO TEditorExtraSetts (IDLang, SettName, Foreground) VALUES (1, 'Caret', 1), (1, 'Fold', 2);
INSERT INTO TEditorKeywords (IDKey, IDLang, KeyIndex) VALUES (1, 1, 0);
INSERT INTO TEditorKeywordsValues (IDKey, Value) VALUES (1, 'a'), (1, 'b');
INSERT INTO TEditorAutoKeywords (IDAutoKey, IDLang, AutoKeyValue, SelfClosed) VALUES (10, 1, 'div', 0);
INSERT INTO TEditorAutoParameters (IDAutoParam, IDAutoKey, IDLang, Value) VALUES (20, 10, 1, 'id'), (21, 10, 1, 'class');
INSERT INTO TEditorAutoValues (IDParam, IDAutoKey, IDLang, Value) VALUES (21, 10, 1, 'x');
INSERT INTO TSnippets (IDSnippet, IDLang, Label) VALUES (1, 1, 'shipped');
INSERT INTO TUserSnippets (IDSnippet, IDLang, Label) VALUES (1, 1, 'a'), (2, 1, 'b');
INSERT INTO THelpers (IDHelper, IDLang, Identifier, Label) VALUES (1, 1, 1, 'link'), (2, 1, 2, 'target');
)SQL";

// Must name each table that ROWS fills, otherwise a partial write to the missing one would go
// unnoticed by File().
const char* const ALL_TABLES[] = {"TEditorLangs",        "TEditorStyles",         "TEditorTypes",
                                  "TEditorExtraSetts",   "TEditorKeywords",       "TEditorKeywordsValues",
                                  "TEditorAutoKeywords", "TEditorAutoParameters", "TEditorAutoValues",
                                  "TSnippets",           "TUserSnippets",         "THelpers"};

struct SRecords
{
    LanguagesInfo langs;
    LanguagesStyles styles;
    EditorTypesInfo types;
    EditorExtraSettings extra;
    LanguagesKeywords keywords;
    SnippetsInfo snippets;
    HelpersInfo helpers;
};

class FailuresTest : public EditorStoreTest
{
protected:
    void SetUp() override
    {
        EditorStoreTest::SetUp();
        // The rows go in before the store is opened and the records are bound.
        Exec(ROWS);
        m_pDB = OpenStore(200);
        // The list type is spelled out because the pointers have different classes and no common
        // type could be deduced from them.
        for (SettsBase* pRecord : std::initializer_list<SettsBase*>{&m_r.langs, &m_r.styles, &m_r.types, &m_r.extra,
                                                                    &m_r.keywords, &m_r.snippets, &m_r.helpers})
            pRecord->OpenDB(m_pDB.get(), 1);
    }
    // Snapshot of the tables as text, one "table:rows" line each, so two calls can be compared to
    // prove that nothing changed.
    std::string File()
    {
        std::string s;
        for (const char* szTable : ALL_TABLES)
            s += std::string(szTable) + ":" + Dump(szTable) + "\n";
        return s;
    }
    // Belongs to the derived class, so it is destroyed before the base class's m_pDB, the store
    // whose raw pointer the records were given.
    SRecords m_r;
};

std::string Yes(bool b)
{
    return b ? "true" : "false";
}

std::string Language(SRecords& r)
{
    // Joins the id of CSS with the pattern of language 1, giving "2,*.html". With nothing loaded
    // the id is -1 and operator[] supplies an empty entry, giving "-1,".
    return IntToStr(r.langs.GetLangId("CSS")) + "," + r.langs.GetLanguagesInfoMap()[1].FilePattern;
}

std::string Styles(SRecords& r)
{
    unsigned long iCount = 0;
    const SStyleSlot* pSlots = r.styles.GetLanguageStyles(1, iCount);
    // On a null result the count is printed too, so "null,0" also proves that no leftover count is
    // reported.
    return pSlots ? IntToStr(pSlots[3].IDType) + "," + IntToStr(pSlots[4].IDType) : "null," + std::to_string(iCount);
}

std::string Types(SRecords& r)
{
    EditorTypeInfo oType;
    std::string s = Yes(r.types.GetEditorTypeInfo(2, oType));
    // The flag comes from type 2 but the colour from type 1. Type 1 is the row changed before the
    // write tests hit their trigger, so a lost rollback would show as 99 instead of 1.
    r.types.GetEditorTypeInfo(1, oType);
    return s + "," + IntToStr(oType.Foreground);
}

std::string Extra(SRecords& r)
{
    EdExtraSett oSett;
    std::string s = Yes(r.extra.GetEdExtraSett(1, "Fold", oSett));
    // Same split as in Types(): the flag is for "Fold", the colour for "Caret", which the write
    // test changes along with it.
    r.extra.GetEdExtraSett(1, "Caret", oSett);
    return s + "," + IntToStr(oSett.Foreground);
}

std::string Keywords(SRecords& r)
{
    // Asked before the full load, because the two can disagree: the flag can be true although
    // loading the language then fails, which prints "true,null".
    const bool bHas = r.keywords.HasKeywords(1);
    LanguageKeywords* pLang = r.keywords.GetLanguageKeywords(1);
    std::string s = Yes(bHas) + ",";
    if (pLang == nullptr)
        return s + "null";
    std::string sWords;
    std::string sParams;
    std::string sValues;
    // Index 0 matches the KeyIndex of the only keyword list in ROWS, which holds "a" and "b".
    pLang->GetKeyWords(0, sWords);
    pLang->GetAutoCompParams("div", sParams);
    pLang->GetAutoCompValues("div", "class", sValues);
    return s + sWords + "," + sParams + "," + sValues;
}

std::string Snippets(SRecords& r)
{
    std::vector<SnippetInfo> vList;
    std::string s = Yes(r.snippets.GetSnippets(1, vList));
    for (const SnippetInfo& rSnippet : vList)
        s += "," + rSnippet.Label;
    return s;
}

std::string Helpers(SRecords& r)
{
    std::map<int, HelperInfo> mapHelpers;
    std::string s = Yes(r.helpers.GetHelpers(1, mapHelpers));
    // The map iterates by ascending key, so the labels come out in a fixed order.
    for (const auto& rHelper : mapHelpers)
        s += "," + rHelper.second.Label;
    return s;
}

using Probe = std::function<std::string(SRecords&)>;
} // namespace

// A table that is missing, or a view over it that fails on its second row,
// leaves the record without data; once the fault is gone the next request
// reads every row.
TEST_F(FailuresTest, FailedReadsLeaveNoTrace)
{
    // The keyword cases show which tables matter when: without the plain keyword values even
    // HasKeywords says false, whereas a fault in the auto-complete parameters or values leaves it
    // true and only makes the full load return null.
    struct SCase
    {
        const char* table;
        bool missing; // else a view that fails while stepping
        Probe probe;
        const char* broken;
        const char* fixed;
    } const cases[] = {
        {"TEditorLangs", true, Language, "-1,", "2,*.html"},
        {"TEditorLangs", false, Language, "-1,", "2,*.html"},
        {"TEditorStyles", true, Styles, "null,0", "7,8"},
        {"TEditorStyles", false, Styles, "null,0", "7,8"},
        {"TEditorTypes", true, Types, "false,0", "true,1"},
        {"TEditorTypes", false, Types, "false,0", "true,1"},
        {"TEditorExtraSetts", true, Extra, "false,0", "true,1"},
        {"TEditorExtraSetts", false, Extra, "false,0", "true,1"},
        {"TEditorKeywordsValues", true, Keywords, "false,null", "true,a b,class id,x"},
        {"TEditorAutoParameters", false, Keywords, "true,null", "true,a b,class id,x"},
        {"TEditorAutoValues", true, Keywords, "true,null", "true,a b,class id,x"},
        {"TSnippets", true, Snippets, "false", "true,shipped,a,b"},
        {"TUserSnippets", false, Snippets, "false", "true,shipped,a,b"},
        {"THelpers", true, Helpers, "false", "true,link,target"},
        {"THelpers", false, Helpers, "false", "true,link,target"},
    };
    for (const SCase& c : cases)
    {
        const std::string sTable = c.table;
        SCOPED_TRACE(sTable + (c.missing ? " missing" : " failing view"));
        SRecords oRecords;
        for (SettsBase* pRecord :
             std::initializer_list<SettsBase*>{&oRecords.langs, &oRecords.styles, &oRecords.types, &oRecords.extra,
                                               &oRecords.keywords, &oRecords.snippets, &oRecords.helpers})
            pRecord->OpenDB(m_pDB.get(), 1);
        // The records are bound by now but have not been asked for anything, so their first
        // request meets the fault.
        Exec("ALTER TABLE " + sTable + " RENAME TO Saved");
        // The row with the lowest rowid gets 0; any other asks for abs() of the smallest 64-bit
        // integer, which SQLite answers with an overflow error. One row thus arrives before the
        // read breaks.
        if (!c.missing)
            Exec("CREATE VIEW " + sTable +
                 " AS SELECT *, CASE WHEN rowid = (SELECT min(rowid) FROM Saved) THEN 0"
                 " ELSE abs(-9223372036854775808) END AS Fault FROM Saved");
        // Drops earlier log lines, so the non-empty check below can only be met by the failing
        // probes.
        m_pDB->m_vLines.clear();
        EXPECT_EQ(c.probe(oRecords), c.broken);
        // The second probe shows that the first failure was not remembered as a finished load with
        // partial or empty data.
        EXPECT_EQ(c.probe(oRecords), c.broken);
        EXPECT_FALSE(m_pDB->m_vLines.empty());
        // The view occupies the table's name, so it has to go before Saved can be renamed back.
        if (!c.missing)
            Exec("DROP VIEW " + sTable);
        Exec("ALTER TABLE Saved RENAME TO " + sTable);
        // Asked of the same records without binding them again, so they must retry the read by
        // themselves.
        EXPECT_EQ(c.probe(oRecords), c.fixed);
    }
}

// A statement that fails in the middle of a write rolls the whole write back;
// the record then answers what the file holds.
TEST_F(FailuresTest, FailedWritesChangeNothing)
{
    struct SCase
    {
        const char* name;
        // The condition picks a row that is reached after another change has been made, or one
        // that other rows depend on, so that there is something to undo.
        const char* trigger; // "<BEFORE UPDATE|DELETE> ON <table> WHEN <condition>"
        std::function<bool(SRecords&)> write;
        Probe probe;
        const char* after;
    } const cases[] = {
        {"languages", "BEFORE UPDATE ON TEditorLangs WHEN OLD.IDLang=2",
         [](SRecords& r)
         {
             // auto makes a copy, so the edits stay out of the record until the setter is called.
             auto mapLangs = r.langs.GetLanguagesInfoMap();
             mapLangs[1].FilePattern = "*.changed";
             mapLangs[2].FilePattern = "*.changed";
             return r.langs.SetLanguagesInfoMap(mapLangs);
         },
         Language, "2,*.html"},
        {"style types", "BEFORE UPDATE ON TEditorTypes WHEN OLD.TypeIndex=2",
         [](SRecords& r)
         {
             auto mapTypes = r.types.GetEditorTypesInfoMap();
             mapTypes[1].Foreground = 99;
             mapTypes[2].Foreground = 99;
             return r.types.SetEditorTypesInfoMap(mapTypes);
         },
         Types, "true,1"},
        {"style type list", "BEFORE UPDATE ON TEditorTypes WHEN OLD.TypeIndex=2",
         [](SRecords& r)
         {
             auto mapTypes = r.types.GetEditorTypesInfoMap();
             mapTypes[1].Foreground = 99;
             // Type 2 is handed back unchanged, yet its trigger must still stop the call: the
             // UPDATE fires it whatever the new values are.
             return r.types.SetEditorTypeInfoList({mapTypes[1], mapTypes[2]});
         },
         Types, "true,1"},
        {"extra colours", "BEFORE UPDATE ON TEditorExtraSetts WHEN OLD.SettName='Fold'",
         [](SRecords& r)
         {
             auto mapExtra = r.extra.GetEdExtraMap();
             mapExtra[1]["Caret"].Foreground = 99;
             mapExtra[1]["Fold"].Foreground = 99;
             return r.extra.SetEdExtraMap(mapExtra);
         },
         Extra, "true,1"},
        {"bulk snippets", "BEFORE DELETE ON TUserSnippets WHEN OLD.IDSnippet=2",
         [](SRecords& r)
         {
             std::vector<SnippetInfo> vList;
             r.snippets.GetSnippets(1, vList);
             // The list starts as shipped, a, b. Changing "a", dropping "b" and appending a blank
             // entry puts an update, a deletion and an insertion into one call; the trigger
             // refuses the deletion of user snippet 2.
             vList[1].Label = "changed";
             vList.pop_back();
             vList.push_back(SnippetInfo());
             return r.snippets.SetSnippetsArray(1, vList);
         },
         Snippets, "true,shipped,a,b"},
        {"removing a key", "BEFORE DELETE ON TEditorAutoKeywords WHEN OLD.IDAutoKey=10",
         [](SRecords& r)
         {
             LanguageKeywords* pLang = r.keywords.GetLanguageKeywords(1);
             // "div" has parameters and a value hanging on it, and these must survive when the
             // deletion of the key itself is refused.
             return pLang != nullptr && pLang->RemoveAutoCompKey("div");
         },
         Keywords, "true,a b,class id,x"},
        {"removing a parameter", "BEFORE DELETE ON TEditorAutoParameters WHEN OLD.IDAutoParam=21",
         [](SRecords& r)
         {
             LanguageKeywords* pLang = r.keywords.GetLanguageKeywords(1);
             return pLang != nullptr && pLang->RemoveAutoCompParam("div", "class");
         },
         Keywords, "true,a b,class id,x"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        SRecords oRecords;
        for (SettsBase* pRecord :
             std::initializer_list<SettsBase*>{&oRecords.langs, &oRecords.styles, &oRecords.types, &oRecords.extra,
                                               &oRecords.keywords, &oRecords.snippets, &oRecords.helpers})
            pRecord->OpenDB(m_pDB.get(), 1);
        // RAISE(ABORT) undoes just the statement that fired the trigger. Earlier statements of the
        // same transaction stay in force, so the unchanged file checked below depends on the
        // record rolling back.
        Exec(std::string("CREATE TRIGGER Refuse ") + c.trigger + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
        const std::string sBefore = File();
        EXPECT_FALSE(c.write(oRecords));
        EXPECT_EQ(File(), sBefore);
        // The record must not keep the refused values in memory either.
        EXPECT_EQ(c.probe(oRecords), c.after);
        // The next case creates a trigger with the same name.
        Exec("DROP TRIGGER Refuse");
    }
}

TEST_F(FailuresTest, AWriteBlockedByAnotherConnectionChangesNothing)
{
    EXPECT_EQ(Language(m_r), "2,*.html");
    CppSQLite3DB oOther;
    oOther.open(Path().c_str());
    // Takes the write lock at once without changing anything. Other connections can still read, so
    // the maps below load normally and only the writes are refused.
    oOther.execDML("BEGIN IMMEDIATE");
    const std::string sBefore = Dump("TEditorLangs");
    auto mapLangs = m_r.langs.GetLanguagesInfoMap();
    mapLangs[1].FilePattern = "*.changed";
    EXPECT_FALSE(m_r.langs.SetLanguagesInfoMap(mapLangs));
    auto mapTypes = m_r.types.GetEditorTypesInfoMap();
    mapTypes[1].Foreground = 99;
    EXPECT_FALSE(m_r.types.SetEditorTypesInfoMap(mapTypes));
    oOther.execDML("ROLLBACK");
    EXPECT_EQ(Dump("TEditorLangs"), sBefore);
    // With the lock gone, both records must still give the old values, not the ones they failed to
    // store.
    EXPECT_EQ(Language(m_r), "2,*.html");
    EXPECT_EQ(Types(m_r), "true,1");
}
