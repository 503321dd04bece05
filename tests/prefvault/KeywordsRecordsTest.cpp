/*
 * Checks the keyword sets and tag completion lists of an editor language, both as read from the
 * settings tables and after edits. The fixture inserts the same rows before each test, and the
 * tests ask a bound LanguagesKeywords for a language and query the object it returns. Reading
 * tests compare joined texts, lists and ids with the inserted rows. Where an edit has to reach the
 * tables, the test looks there with SQL or through a second, freshly bound reader, so that the
 * edited object in memory cannot satisfy the check by itself.
 */
#include "EditorStoreFixture.h"
#include "LanguagesKeywords.h"

namespace
{
// The rows are chosen for their edge cases. Language 1 has two IDKey rows, 2 and 3, for the same
// KeyIndex 1, repeated values, and a NULL SelfClosed. Language 2 holds rows that must not leak
// into language 1. Language 3 has a set 0 but no auto keywords.
class KeywordsTest : public EditorStoreTest
{
protected:
    void SetUp() override
    {
        EditorStoreTest::SetUp();
        Exec("INSERT INTO TEditorKeywords (IDKey, IDLang, KeyIndex) VALUES (1, 1, 0), (2, 1, 1), (3, 1, 1), (4, 2, 1),"
             " (5, 3, 0);"
             "INSERT INTO TEditorKeywordsValues (IDKey, Value) VALUES (1, 'b'), (1, 'a'), (1, 'c'), (1, 'a'), (2, 'x'),"
             " (3, 'w'), (3, 'x'), (4, 'only1'), (5, 'b'), (5, 'a'), (5, 'c');"
             "INSERT INTO TEditorAutoKeywords (IDAutoKey, IDLang, AutoKeyValue, SelfClosed) VALUES (10, 1, 'div', 0),"
             " (11, 1, 'br', 1), (12, 1, 'img', NULL), (13, 2, 'other', 1);"
             "INSERT INTO TEditorAutoParameters (IDAutoParam, IDAutoKey, IDLang, Value) VALUES (20, 10, 1, 'id'),"
             " (21, 10, 1, 'class'), (22, 11, 1, 'clear');"
             "INSERT INTO TEditorAutoValues (IDParam, IDAutoKey, IDLang, Value) VALUES (21, 10, 1, 'b'), (21, 10, 1, 'a'),"
             " (21, 10, 1, 'a'), (22, 11, 1, 'all')");
    }
    // Binds the shared member first, so a test calls this once and makes later lookups on
    // m_oKeywords directly.
    LanguageKeywords* Language(int iIDLang)
    {
        Bind(m_oKeywords);
        return m_oKeywords.GetLanguageKeywords(iIDLang);
    }
    LanguagesKeywords m_oKeywords;
};

// Folds the return value and the output text into one string. The text starts as "stale", so the
// result "<false:>" proves that a failing call also emptied it, while "<false:stale>" would show
// it untouched.
std::string Text(bool (LanguageKeywords::*pfn)(int, std::string&) const, const LanguageKeywords& r, int i)
{
    std::string s = "stale";
    return (r.*pfn)(i, s) ? s : "<false:" + s + ">";
}
} // namespace

TEST_F(KeywordsTest, KeywordSetsAreDistinctSortedAndMerged)
{
    LanguageKeywords* pLang = Language(1);
    ASSERT_NE(pLang, nullptr);
    // Set 0 was inserted as b, a, c, a: the repeated a is dropped and the rest sorted.
    EXPECT_EQ(Text(&LanguageKeywords::GetKeyWords, *pLang, 0), "a b c");
    // IDKey 2 gives x and IDKey 3 gives w and x; both have KeyIndex 1, so they merge into one set
    // with a single x.
    EXPECT_EQ(Text(&LanguageKeywords::GetKeyWords, *pLang, 1), "w x");
    EXPECT_EQ(Text(&LanguageKeywords::GetKeyWords, *pLang, 2), "<false:>");
    std::vector<std::string> vWords;
    EXPECT_TRUE(pLang->GetKeyWordsList(1, vWords));
    EXPECT_EQ(vWords, (std::vector<std::string>{"w", "x"}));
    EXPECT_EQ(m_oKeywords.GetLanguageKeywords(1), pLang);
}

TEST_F(KeywordsTest, AutoCompletionLists)
{
    LanguageKeywords* pLang = Language(1);
    ASSERT_NE(pLang, nullptr);
    std::string s;
    EXPECT_TRUE(pLang->GetAutoCompKeys(s));
    EXPECT_EQ(s, "br div img");
    EXPECT_TRUE(pLang->GetAutoCompParams("div", s));
    EXPECT_EQ(s, "class id");
    EXPECT_TRUE(pLang->GetAutoCompValues("div", "class", s));
    // Unlike keyword sets, completion values keep their duplicates: b, a, a is only sorted.
    EXPECT_EQ(s, "a a b");
    // The parameter id exists but has no values, which is answered like an unknown key: with
    // false.
    EXPECT_FALSE(pLang->GetAutoCompValues("div", "id", s));
    EXPECT_FALSE(pLang->GetAutoCompValues("span", "class", s));
    EXPECT_FALSE(pLang->GetAutoCompParams("img", s));
    EXPECT_FALSE(pLang->GetAutoCompParams("Div", s));
    EXPECT_EQ(pLang->GetAutoKeyId("br"), 11);
    EXPECT_EQ(pLang->GetAutoParamId(10, "class"), 21);
    // Parameter names are looked up within their key: clear belongs to key 11, so key 10 does not
    // find it.
    EXPECT_EQ(pLang->GetAutoParamId(10, "clear"), -1);

    bool bClosed = false;
    EXPECT_TRUE(pLang->IsTagSelfClosed("br", bClosed));
    EXPECT_TRUE(bClosed);
    EXPECT_TRUE(pLang->IsTagSelfClosed("img", bClosed));
    // The NULL SelfClosed of img reads as not closed, yet the tag itself is known.
    EXPECT_FALSE(bClosed);
    // Set to true beforehand so that the next call, which fails because the tag belongs to
    // language 2, can be seen to leave the flag alone.
    bClosed = true;
    EXPECT_FALSE(pLang->IsTagSelfClosed("other", bClosed));
    EXPECT_TRUE(bClosed);
}

TEST_F(KeywordsTest, KeysFallBackToSetZero)
{
    LanguageKeywords* pSetZero = Language(3);
    ASSERT_NE(pSetZero, nullptr);
    std::string s;
    EXPECT_TRUE(pSetZero->GetAutoCompKeys(s));
    // Language 3 has no rows in TEditorAutoKeywords, so the completion keys are the words of its
    // keyword set 0.
    EXPECT_EQ(s, "a b c");
    std::vector<std::string> vKeys;
    EXPECT_TRUE(pSetZero->GetAutoCompKeysList(vKeys));
    EXPECT_EQ(vKeys.size(), 3u);

    // An id without any rows still yields an object, merely an empty one; a negative id yields
    // null.
    LanguageKeywords* pEmpty = m_oKeywords.GetLanguageKeywords(40);
    ASSERT_NE(pEmpty, nullptr);
    s = "stale";
    EXPECT_FALSE(pEmpty->GetAutoCompKeys(s));
    EXPECT_EQ(s, "");
    for (int i = 0; i <= 8; ++i)
        EXPECT_FALSE(pEmpty->GetKeyWords(i, s)) << i;
    EXPECT_EQ(m_oKeywords.GetLanguageKeywords(-1), nullptr);
}

TEST_F(KeywordsTest, HasKeywordsAnswersAlikeBeforeAndAfterLoading)
{
    Bind(m_oKeywords);
    // Language 5 has no keyword rows. The question is put once before the language is loaded and
    // once after, because loading it creates an object that must not count as having keywords.
    for (int iLang : {1, 2, 5})
    {
        SCOPED_TRACE(iLang);
        const bool bExpected = iLang != 5;
        EXPECT_EQ(m_oKeywords.HasKeywords(iLang), bExpected);
        ASSERT_NE(m_oKeywords.GetLanguageKeywords(iLang), nullptr);
        EXPECT_EQ(m_oKeywords.HasKeywords(iLang), bExpected);
    }
}

// The sets alone: the completion parameters and values are not read, and
// once the whole language is read, with its edits, the sets come from it.
TEST_F(KeywordsTest, KeywordSetsAloneThenFromTheWholeLanguage)
{
    Bind(m_oKeywords);
    const LanguageKeywords* pSets = m_oKeywords.GetLanguageKeywordSets(1);
    ASSERT_NE(pSets, nullptr);
    EXPECT_FALSE(pSets->IsLoaded());
    EXPECT_EQ(Text(&LanguageKeywords::GetKeyWords, *pSets, 0), "a b c");
    EXPECT_EQ(Text(&LanguageKeywords::GetKeyWords, *pSets, 1), "w x");
    std::string s;
    EXPECT_TRUE(pSets->GetAutoCompKeys(s));
    EXPECT_EQ(s, "br div img");
    // The parameters of div exist in the table, so false here shows that they were left unread.
    EXPECT_FALSE(pSets->GetAutoCompParams("div", s));
    EXPECT_EQ(m_oKeywords.GetLanguageKeywordSets(1), pSets) << "read once";
    const LanguageKeywords* pNone = m_oKeywords.GetLanguageKeywordSets(99);
    ASSERT_NE(pNone, nullptr);
    EXPECT_FALSE(pNone->HasAnyKeyword());

    LanguageKeywords* pWhole = m_oKeywords.GetEditableLanguageKeywords(1);
    ASSERT_NE(pWhole, nullptr);
    ASSERT_TRUE(pWhole->AddKeyWord(0, "d"));
    // After the editable object has been fetched, the same call returns that object instead of
    // pSets, which is why the added d shows up in the next check.
    EXPECT_EQ(m_oKeywords.GetLanguageKeywordSets(1), pWhole);
    EXPECT_EQ(Text(&LanguageKeywords::GetKeyWords, *m_oKeywords.GetLanguageKeywordSets(1), 0), "a b c d");

    Exec("INSERT INTO TEditorKeywordsValues (IDKey, Value) VALUES (5, 'e')");
    EXPECT_EQ(Text(&LanguageKeywords::GetKeyWords, *m_oKeywords.GetLanguageKeywordSets(3), 0), "a b c e");
    Exec("INSERT INTO TEditorKeywordsValues (IDKey, Value) VALUES (5, 'f')");
    // Language 3 was already read with e, so the map is emptied to have the next call read the
    // tables again and find f.
    m_oKeywords.ClearLanguageKeywordsMap();
    EXPECT_EQ(Text(&LanguageKeywords::GetKeyWords, *m_oKeywords.GetLanguageKeywordSets(3), 0), "a b c e f");
}

TEST_F(KeywordsTest, EditsReachTheFileAndMemory)
{
    LanguageKeywords* pLang = Language(1);
    ASSERT_NE(pLang, nullptr);
    // Covers both quote characters, a line break, a two-byte UTF-8 letter and a lone 0xFF byte,
    // which is not valid UTF-8. The text has to come back byte for byte.
    const std::string sOdd = "it's \"q\"\nline\xC3\xA9\xFF";
    EXPECT_TRUE(pLang->AddKeyWord(0, sOdd));
    // Adding a word that is present and removing one that is absent both succeed; index 7 fails
    // because this language has no such set.
    EXPECT_TRUE(pLang->AddKeyWord(0, "a"));
    EXPECT_FALSE(pLang->AddKeyWord(7, "z"));
    EXPECT_TRUE(pLang->RemoveKeyWord(1, "w"));
    EXPECT_TRUE(pLang->RemoveKeyWord(1, "never there"));
    // br is already stored as self-closed. Adding it again succeeds but does not overwrite the
    // flag with false.
    EXPECT_TRUE(pLang->AddAutoCompKey("br", false));
    bool bClosed = false;
    EXPECT_TRUE(pLang->IsTagSelfClosed("br", bClosed));
    EXPECT_TRUE(bClosed);
    EXPECT_TRUE(pLang->AddAutoCompKey(sOdd, true));
    EXPECT_TRUE(pLang->AddAutoCompParam(sOdd, sOdd));
    EXPECT_TRUE(pLang->AddAutoCompValue(sOdd, sOdd, sOdd));
    EXPECT_TRUE(pLang->AddAutoCompValue(sOdd, sOdd, "v"));
    EXPECT_TRUE(pLang->RemoveAutoCompValue(sOdd, sOdd, "v"));
    // A parent must exist first: span is no key here and style is no parameter of div, so neither
    // is created on the way.
    EXPECT_FALSE(pLang->AddAutoCompParam("span", "x"));
    EXPECT_FALSE(pLang->AddAutoCompValue("div", "style", "x"));
    EXPECT_TRUE(m_pDB->m_vLines.empty()) << m_pDB->AllLog();

    // A second reader sees only what was written to the tables.
    LanguagesKeywords oFresh;
    Bind(oFresh);
    LanguageKeywords* pRead = oFresh.GetLanguageKeywords(1);
    ASSERT_NE(pRead, nullptr);
    std::vector<std::string> vWords;
    EXPECT_TRUE(pRead->GetKeyWordsList(0, vWords));
    EXPECT_EQ(vWords, (std::vector<std::string>{"a", "b", "c", sOdd}));
    EXPECT_EQ(Text(&LanguageKeywords::GetKeyWords, *pRead, 1), "x");
    EXPECT_TRUE(pRead->IsTagSelfClosed(sOdd, bClosed));
    EXPECT_TRUE(bClosed);
    std::vector<std::string> vValues;
    EXPECT_TRUE(pRead->GetAutoCompValuesList(sOdd, sOdd, vValues));
    EXPECT_EQ(vValues, std::vector<std::string>{sOdd});
}

TEST_F(KeywordsTest, RemovingParametersAndKeys)
{
    // The triggers log each deleted row, which makes the order of deletion visible: values first,
    // then parameters, then the key they hang on.
    Exec("CREATE TABLE Deleted (What TEXT);"
         "CREATE TRIGGER LogValues AFTER DELETE ON TEditorAutoValues BEGIN INSERT INTO Deleted VALUES ('values'); END;"
         "CREATE TRIGGER LogParams AFTER DELETE ON TEditorAutoParameters BEGIN INSERT INTO Deleted VALUES ('params'); END;"
         "CREATE TRIGGER LogKeys AFTER DELETE ON TEditorAutoKeywords BEGIN INSERT INTO Deleted VALUES ('key'); END;");
    LanguageKeywords* pLang = Language(1);
    ASSERT_NE(pLang, nullptr);
    std::string s;
    EXPECT_TRUE(pLang->RemoveAutoCompParam("div", "id"));
    EXPECT_TRUE(pLang->RemoveAutoCompParam("div", "class"));
    // Removing parameters one by one leaves an empty list that still answers true. After
    // RemoveAutoCompParamsOfKey below, the same question answers false.
    EXPECT_TRUE(pLang->GetAutoCompParams("div", s));
    EXPECT_EQ(s, "");
    EXPECT_FALSE(pLang->GetAutoCompValues("div", "class", s));
    // Drops the entries logged for div, so that the log below holds only the removal of br.
    Exec("DELETE FROM Deleted");

    EXPECT_TRUE(pLang->RemoveAutoCompKey("br"));
    EXPECT_EQ(Rows("SELECT group_concat(What, ',') FROM Deleted"), "values,params,key");
    EXPECT_EQ(pLang->GetAutoKeyId("br"), -1);
    EXPECT_EQ(Rows("SELECT count(*) FROM TEditorAutoValues"), "0");
    EXPECT_TRUE(pLang->RemoveAutoCompKey("br"));

    EXPECT_TRUE(pLang->RemoveAutoCompParamsOfKey("div"));
    EXPECT_FALSE(pLang->GetAutoCompParams("div", s));
    EXPECT_TRUE(pLang->GetAutoCompKeys(s));
    EXPECT_EQ(s, "div img");
}

TEST_F(KeywordsTest, JoinedTextsNeverEndInASpace)
{
    LanguageKeywords* pLang = Language(1);
    ASSERT_NE(pLang, nullptr);
    EXPECT_TRUE(pLang->RemoveKeyWord(1, "w"));
    EXPECT_TRUE(pLang->RemoveKeyWord(1, "x"));
    // x was stored under both IDKey 2 and IDKey 3, so removing it once from the merged set has to
    // delete two rows.
    EXPECT_EQ(Rows("SELECT count(*) FROM TEditorKeywordsValues WHERE IDKey IN (2, 3)"), "0");
    std::string s = "stale";
    // The emptied set still exists and answers true with an empty text, unlike an index that has
    // no set.
    EXPECT_TRUE(pLang->GetKeyWords(1, s));
    EXPECT_EQ(s, "");
    EXPECT_TRUE(pLang->GetAutoCompKeys(s));
    EXPECT_EQ(s, "br div img");
    EXPECT_TRUE(pLang->GetAutoCompValues("br", "clear", s));
    EXPECT_EQ(s, "all");
    EXPECT_TRUE(pLang->AddAutoCompParam("img", "alt"));
    EXPECT_TRUE(pLang->GetAutoCompParams("img", s));
    EXPECT_EQ(s, "alt");
}
