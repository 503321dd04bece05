/*
 * Checks how languages are found by file name, listed and written back, and how a language's style
 * table is laid out and handed out. Each test inserts its own rows, binds a new LanguagesInfo or
 * LanguagesStyles and compares its answers with them. Rows go in before the first query. Where a
 * test changes data afterwards, it does so to show which answers follow the change and which keep
 * what was read earlier.
 */
#include "EditorStoreFixture.h"
#include "LanguagesInfo.h"
#include "LanguagesStyles.h"

#include <set>

namespace
{
using LanguagesTest = EditorStoreTest;
using StylesTest = EditorStoreTest;

// Callers append one or more value tuples, separated by commas.
const char* const LANGS = "INSERT INTO TEditorLangs (IDLang, LangName, FilePattern, DisplayPos) VALUES ";
} // namespace

// File patterns are lists split at semicolons, matched without regard to case against the last
// path component. Exact extensions come before wildcards: a.css picks language 2 although language
// 1 has *.*. Among equal extensions the lowest id wins, so a.CSS gives 5 and not 7; among wildcard
// languages the last wins, so notes.txt gives 4 and not 3.
TEST_F(LanguagesTest, LanguageOfAFileName)
{
    const std::string sHtmlCss = "(1, 'HTML', '*.html;*.htm', -1), (2, 'CSS', '*.css', -1)";
    // One table content and one question; an expected value of -1 means that no language takes the
    // file.
    struct SCase
    {
        const char* name;
        std::string rows;
        const char* file;
        int expected;
    } const cases[] = {
        {"extension in any case", sHtmlCss, "index.HTM", 1},
        {"second language", sHtmlCss, "style.css", 2},
        {"no dot", sHtmlCss, "README", -1},
        {"empty name", sHtmlCss, "", -1},
        {"a dot in a folder is no extension", sHtmlCss, "/srv/www.css/index", -1},
        {"path", sHtmlCss, "/srv/www.example/index.html", 1},
        {"last wildcard language wins", sHtmlCss + ", (3, 'Any', '*.*', -1), (4, 'Other', '.*', -1)", "notes.txt", 4},
        {"a wildcard only when nothing matches", "(1, 'Any', '*.*', -1), (2, 'CSS', '*.css', -1)", "a.css", 2},
        {"lowest id wins an extension", "(5, 'CSS', '*.css', -1), (7, 'Less', '*.css;*.less', -1)", "a.CSS", 5},
        {"whole-name entry in any case", "(1, 'Make', 'Makefile', -1)", "MAKEFILE", 1},
        {"whole-name entry is not a suffix", "(1, 'Make', 'Makefile', -1)", "GNUmakefile", -1},
        {"name with any extension", "(1, 'Readme', 'README.*', -1)", "readme.txt", 1},
        {"name with no extension", "(1, 'Readme', 'README.*', -1)", "Readme", 1},
        {"bare *. takes names without extension", "(1, 'Plain', '*.', -1)", "LICENSE", 1},
        {"bare *. takes names ending in a dot", "(1, 'Plain', '*.', -1)", "odd.", 1},
        {"bare *. leaves extensions alone", "(1, 'Plain', '*.', -1)", "a.txt", -1},
        {"empty entries are harmless", "(1, 'CSS', ';;*.css;;', -1)", "a.css", 1},
        {"empty entries match no name", "(1, 'CSS', ';;*.css;;', -1)", "x", -1},
        {"non-ASCII extension", "(1, 'Ü', '*.äö', -1)", "datei.äö", 1},
        {"non-ASCII name with an ASCII extension", "(1, 'HTML', '*.html', -1)", "ÜBER.HTML", 1},
        {"name with a dot in its stem", "(1, 'Min', 'jquery.min.*', -1)", "JQuery.Min.js", 1},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case starts from an emptied table and a new LanguagesInfo, otherwise languages of
        // the previous case could answer.
        Exec("DELETE FROM TEditorLangs; " + std::string(LANGS) + c.rows);
        LanguagesInfo oLangs;
        Bind(oLangs);
        EXPECT_EQ(oLangs.GetLangIdByExtension(c.file), c.expected);
    }
}

TEST_F(LanguagesTest, VeryLongPatternsAreWalked)
{
    std::string sPattern;
    // Builds the entries *.x0 to *.x19999; with *.last that makes 20001, the number expected
    // below.
    for (int i = 0; i < 20000; ++i)
        sPattern += "*.x" + std::to_string(i) + ";";
    sPattern += "*.last";
    Exec(std::string(LANGS) + "(1, 'Long', '" + sPattern + "', -1)");
    LanguagesInfo oLangs;
    Bind(oLangs);
    EXPECT_EQ(oLangs.GetLangIdByExtension("a.last"), 1);
    // Entry 20000 of the list, just before the last one.
    EXPECT_EQ(oLangs.GetLangIdByExtension("a.x19999"), 1);
    std::vector<std::string> vExtensions;
    oLangs.GetLanguageExtensions(vExtensions);
    EXPECT_EQ(vExtensions.size(), 20001u);
}

TEST_F(LanguagesTest, NamesInDisplayOrderListEveryLanguage)
{
    // Language 5 has a NULL position, which counts as -1. Sorting by position and then by id gives
    // 3 and 5 at -1, 2 at 0, then 1 and 4 at 2, hence A, E, C, B, D.
    Exec(std::string(LANGS) + "(3, 'A', '', -1), (1, 'B', '', 2), (2, 'C', '', 0), (4, 'D', '', 2), (5, 'E', '', NULL)");
    LanguagesInfo oLangs;
    Bind(oLangs);
    std::vector<std::string> vNames = {"stale"};
    EXPECT_TRUE(oLangs.GetLanguagesNames(vNames));
    EXPECT_EQ(vNames, (std::vector<std::string>{"A", "E", "C", "B", "D"}));
}

TEST_F(LanguagesTest, ExtensionsSkipWildcardsAndKeepDuplicates)
{
    Exec(std::string(LANGS) + "(1, 'HTML', '*.html;*.htm;*.*', -1), (2, 'Mixed', 'Makefile;;*.css;README.*;*.html', -1)");
    LanguagesInfo oLangs;
    Bind(oLangs);
    std::vector<std::string> vExtensions = {"stale"};
    EXPECT_TRUE(oLangs.GetLanguageExtensions(vExtensions));
    // Entries with a * as extension, *.* and README.*, are left out. Makefile is listed whole, the
    // gap between two semicolons gives an empty string, and html appears once for each language
    // that has it.
    EXPECT_EQ(vExtensions, (std::vector<std::string>{"html", "htm", "Makefile", "", "css", "html"}));
}

TEST_F(LanguagesTest, RowsReadWithTheirDefaults)
{
    // No column names are given, so the values must follow the column order of the table.
    Exec("INSERT INTO TEditorLangs VALUES (4, 'HTML', 4, '*.html', 255, 7, 3, 'htm'),"
         " (6, NULL, NULL, NULL, NULL, NULL, NULL, NULL)");
    LanguagesInfo oLangs;
    Bind(oLangs);
    LanguageInfo oLang;
    ASSERT_TRUE(oLangs.GetLanguageInfo(4, oLang));
    EXPECT_EQ(oLang.LangName, "HTML");
    EXPECT_EQ(oLang.Lexer, 4);
    EXPECT_EQ(oLang.Folds, 255);
    EXPECT_EQ(oLang.StyleBits, 7);
    EXPECT_EQ(oLang.DisplayPos, 3);
    EXPECT_EQ(oLang.ShortName, "htm");
    ASSERT_TRUE(oLangs.GetLanguageInfo(6, oLang));
    // A NULL number reads as 0, except DisplayPos, whose default is -1.
    EXPECT_EQ(oLang.DisplayPos, -1);
    EXPECT_EQ(oLang.Folds, 0);
    EXPECT_EQ(oLang.LangName, "");
    // A failed lookup must leave the caller's record as it was, not reset it.
    LanguageInfo oUntouched;
    oUntouched.LangName = "kept";
    EXPECT_FALSE(oLangs.GetLanguageInfo(5, oUntouched));
    EXPECT_EQ(oUntouched.LangName, "kept");
    EXPECT_EQ(oLangs.GetLangId("HTML"), 4);
    // Language names are compared with regard to case, unlike file names.
    EXPECT_EQ(oLangs.GetLangId("html"), -1);
}

TEST_F(LanguagesTest, WritingUpdatesRowsOnly)
{
    Exec(std::string(LANGS) + "(1, 'HTML', '*.html', 0), (2, 'CSS', '*.css', 1)");
    LanguagesInfo oLangs;
    Bind(oLangs);
    // Asked before the pattern exists, so that the same question after the write shows that a
    // lookup already made does not keep its old answer.
    EXPECT_EQ(oLangs.GetLangIdByExtension("a.IT'S\n\xC3\xA9"), -1);
    std::map<int, LanguageInfo> mapLangs = oLangs.GetLanguagesInfoMap();
    mapLangs[2].FilePattern = "*.css;*.it's\n\xC3\xA9";
    // Language 9 has no row. Writing succeeds and creates none, so the ghost is known to this
    // object but not to a fresh reader.
    LanguageInfo oGhost;
    oGhost.IDLang = 9;
    oGhost.LangName = "Ghost";
    mapLangs[9] = oGhost;
    EXPECT_TRUE(oLangs.SetLanguagesInfoMap(mapLangs)) << m_pDB->AllLog();
    EXPECT_EQ(Rows("SELECT IDLang, FilePattern FROM TEditorLangs ORDER BY 1"), "1|*.html;2|*.css;*.it's\n\xC3\xA9");
    EXPECT_EQ(oLangs.GetLangId("Ghost"), 9);
    EXPECT_EQ(oLangs.GetLangIdByExtension("a.IT'S\n\xC3\xA9"), 2);
    LanguagesInfo oFresh;
    Bind(oFresh);
    EXPECT_EQ(oFresh.GetLangId("Ghost"), -1);
    EXPECT_EQ(oFresh.GetLanguagesInfoMap()[2].FilePattern, "*.css;*.it's\n\xC3\xA9");
}

TEST_F(StylesTest, TableOf128SlotsSkipsRowsOutsideIt)
{
    // Indexes 0 and 127 are the ends of the table, -1 and 128 lie just outside. The skipped rows
    // carry types 90 and 91, which would stand out in any slot they reached.
    Exec("INSERT INTO TEditorStyles (IDLang, StyleIndex, IDType, Words, Description) VALUES"
         " (1, -1, 90, 1, 'below'), (1, 0, 11, 2, 'first'), (1, 127, 12, 3, 'last'), (1, 128, 91, 4, 'above'),"
         " (1, 64, NULL, NULL, NULL), (2, 5, 13, 0, 'other language')");
    LanguagesStyles oStyles;
    Bind(oStyles);
    unsigned long iCount = 7;
    const SStyleSlot* pSlots = oStyles.GetLanguageStyles(1, iCount);
    ASSERT_NE(pSlots, nullptr);
    ASSERT_EQ(iCount, 128u);
    EXPECT_EQ(pSlots[0].IDType, 11);
    EXPECT_EQ(pSlots[0].Words, 2);
    EXPECT_EQ(pSlots[0].Description, "first");
    EXPECT_EQ(pSlots[127].IDType, 12);
    EXPECT_EQ(pSlots[127].Description, "last");
    // A row whose columns are NULL reads as 0, whereas a slot without a row holds -1. The two
    // cases stay distinguishable.
    EXPECT_EQ(pSlots[64].IDType, 0);
    EXPECT_EQ(pSlots[64].Words, 0);
    for (unsigned long i = 1; i < 127; ++i)
    {
        if (i == 64)
            continue;
        EXPECT_EQ(pSlots[i].IDType, -1) << i;
        EXPECT_EQ(pSlots[i].Words, -1) << i;
        EXPECT_EQ(pSlots[i].Description, "") << i;
    }
}

TEST_F(StylesTest, SlotsAreHandedOutInPlace)
{
    Exec("INSERT INTO TEditorStyles (IDLang, StyleIndex, IDType) VALUES (1, 3, 30)");
    LanguagesStyles oStyles;
    Bind(oStyles);
    unsigned long iCount = 0;
    const SStyleSlot* pFirst = oStyles.GetLanguageStyles(1, iCount);
    // Loads 38 more languages; the pointer to the first table must survive this, since callers
    // keep it without copying.
    for (int iLang = 2; iLang < 40; ++iLang)
    {
        const SStyleSlot* pEmpty = oStyles.GetLanguageStyles(iLang, iCount);
        ASSERT_NE(pEmpty, nullptr);
        EXPECT_EQ(iCount, 128u);
        EXPECT_EQ(pEmpty[3].IDType, -1);
    }
    Exec("UPDATE TEditorStyles SET IDType=31");
    // For a language already loaded this reports success without reading again: the slot still
    // holds 30 although the row now says 31.
    EXPECT_TRUE(oStyles.ReadLanguageStyleFromDB(1));
    EXPECT_EQ(oStyles.GetLanguageStyles(1, iCount), pFirst);
    EXPECT_EQ(pFirst[3].IDType, 30);

    LanguageStyles oCopy;
    ASSERT_TRUE(oStyles.GetLanguageStyles(1, oCopy));
    EXPECT_TRUE(oCopy.m_bLoaded);
    EXPECT_EQ(oCopy.m_iIDLang, 1);
    EXPECT_EQ(oCopy.m_aStyles[3].IDType, 30);
    // The copy has its own storage, separate from the slots handed out by pointer.
    EXPECT_NE(oCopy.m_aStyles.data(), pFirst);

    iCount = 5;
    EXPECT_EQ(oStyles.GetLanguageStyles(-1, iCount), nullptr);
    EXPECT_EQ(iCount, 0u);
}

TEST_F(StylesTest, UnboundRecordGivesNothing)
{
    // Without Bind there is no database: the queries return null or -1, the count is reset from 5
    // to 0, and writing fails.
    LanguagesStyles oStyles;
    unsigned long iCount = 5;
    EXPECT_EQ(oStyles.GetLanguageStyles(1, iCount), nullptr);
    EXPECT_EQ(iCount, 0u);
    LanguagesInfo oLangs;
    EXPECT_EQ(oLangs.GetLangIdByExtension("a.html"), -1);
    EXPECT_FALSE(oLangs.WriteToDB());
}
