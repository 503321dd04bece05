/*
 * Checks the snippet and helper lists against rows that the tests insert with SQL. SetUp fills a
 * shipped and a user table with overlapping ids and binds one SnippetsInfo, which the snippet
 * tests then read, add to, edit or rewrite. Writes are checked on two sides: through the list
 * itself, often condensed to a string by Labels, and through Rows, which queries the stored
 * tables. The helper test needs no snippet rows, so it uses the plain fixture and binds its own
 * object.
 */
#include "EditorStoreFixture.h"
#include "HelpersInfo.h"
#include "SnippetsInfo.h"

namespace
{
class SnippetsRecordsTest : public EditorStoreTest
{
protected:
    void SetUp() override
    {
        EditorStoreTest::SetUp();
        Exec("INSERT INTO TSnippets (IDSnippet, IDLang, Label, Value, CursorPos) VALUES (1, 1, 'b', 'B', 5),"
             " (2, 1, 'A', 'A', NULL), (3, 1, 'c', 'C', 0), (4, 2, 'shipped', 'S', 1);"
             "INSERT INTO TUserSnippets (IDSnippet, IDLang, Label, Value, CursorPos) VALUES (1, 1, 'a', 'user a', 5),"
             " (2, 3, 'only user', 'U', NULL)");
        Bind(m_oSnippets);
    }
    // Condenses the list to label, a star for user snippets, then the caret: "a*5" is user snippet
    // "a" with caret 5, and "A-1" is a shipped one whose caret is NULL in the table.
    std::string Labels(int iIDLang)
    {
        std::vector<SnippetInfo> vList;
        m_oSnippets.GetSnippets(iIDLang, vList);
        std::string s;
        for (const SnippetInfo& r : vList)
            s += (s.empty() ? "" : ",") + r.Label + (r.IsUser ? "*" : "") + std::to_string(r.CursorPos);
        return s;
    }
    static SnippetInfo UserSnippet(const std::string& sLabel)
    {
        SnippetInfo oSnippet;
        oSnippet.Label = sLabel;
        oSnippet.Value = "<" + sLabel + ">";
        return oSnippet;
    }
    SnippetsInfo m_oSnippets;
};
using HelpersTest = EditorStoreTest;
} // namespace

TEST_F(SnippetsRecordsTest, ShippedFirstThenUserEachByLabelWithTheirCarets)
{
    EXPECT_EQ(Labels(1), "A-1,b5,c0,a*5");
    EXPECT_EQ(Labels(3), "only user*-1");
    // Two entries stand in the list beforehand, so the empty result shows that a read without rows
    // clears it.
    std::vector<SnippetInfo> vList(2);
    EXPECT_FALSE(m_oSnippets.GetSnippets(9, vList));
    EXPECT_TRUE(vList.empty());
}

TEST_F(SnippetsRecordsTest, CountsAnswerWithoutLoading)
{
    // Language 2 has just a shipped snippet and language 3 just a user one; either is enough.
    EXPECT_TRUE(m_oSnippets.HasSnippets(2));
    EXPECT_TRUE(m_oSnippets.HasSnippets(3));
    EXPECT_FALSE(m_oSnippets.HasSnippets(9));
    // Written past the object: the answer for 9 turns true, so the earlier false was not kept.
    Exec("INSERT INTO TUserSnippets (IDLang, Label) VALUES (9, 'late')");
    EXPECT_TRUE(m_oSnippets.HasSnippets(9));
}

TEST_F(SnippetsRecordsTest, AddingBeforeTheFirstReadKeepsTheOthers)
{
    SnippetInfo oNew = UserSnippet("new");
    // The result is the position in the joined list, not the row id: three shipped, then "a", then
    // "new" at 4, stored as row 3.
    EXPECT_EQ(m_oSnippets.AddSnippet(1, oNew), 4);
    EXPECT_EQ(oNew.IDSnippet, -1);
    EXPECT_EQ(Labels(1), "A-1,b5,c0,a*5,new*-1");
    std::vector<SnippetInfo> vList;
    m_oSnippets.GetSnippets(1, vList);
    EXPECT_EQ(vList[4].IDSnippet, 3);
    EXPECT_EQ(Rows("SELECT IDSnippet, IDLang, Label, Value, CursorPos FROM TUserSnippets WHERE IDSnippet=3"), "3|1|new|<new>|-1");

    SnippetInfo oShipped = UserSnippet("shipped");
    oShipped.IsUser = false;
    EXPECT_EQ(m_oSnippets.AddSnippet(1, oShipped), -1);
}

TEST_F(SnippetsRecordsTest, OnlyUserSnippetsAreEditedOrDeleted)
{
    std::vector<SnippetInfo> vList;
    m_oSnippets.GetSnippets(1, vList);
    // Shipped "b" has id 1 too; the user snippet "a" is the one edited.
    SnippetInfo oEdit = vList[3];
    oEdit.Label = "a2";
    oEdit.Value = "quote ' and \"\n\xC3\xA9";
    oEdit.CursorPos = 3;
    EXPECT_EQ(m_oSnippets.EditSnippet(1, oEdit), 3);
    EXPECT_EQ(Rows("SELECT Label, Value, CursorPos FROM TUserSnippets WHERE IDSnippet=1"), "a2|quote ' and \"\n\xC3\xA9|3");
    SnippetInfo oShipped = vList[1];
    oShipped.Label = "changed";
    EXPECT_EQ(m_oSnippets.EditSnippet(1, oShipped), -1);

    // Id 2 is a shipped snippet here and a user snippet of language 3, so language 1 has no user
    // row to delete.
    EXPECT_FALSE(m_oSnippets.DeleteSnippet(1, 2));
    EXPECT_EQ(Labels(1), "A-1,b5,c0,a2*3");
    EXPECT_TRUE(m_oSnippets.DeleteSnippet(1, 1));
    EXPECT_EQ(Labels(1), "A-1,b5,c0");
    EXPECT_EQ(Rows("SELECT count(*) FROM TUserSnippets WHERE IDLang=1"), "0");
    EXPECT_EQ(Rows("SELECT count(*) FROM TSnippets"), "4");
}

TEST_F(SnippetsRecordsTest, WholeListWrites)
{
    Exec("INSERT INTO TUserSnippets (IDSnippet, IDLang, Label) VALUES (5, 1, 'five'), (6, 1, 'six')");
    std::vector<SnippetInfo> vList;
    m_oSnippets.GetSnippets(1, vList);
    // The order is A, b, c, a, five, six, so index 0 is shipped and index 4 is "five".
    ASSERT_EQ(vList.size(), 6u);
    // Keep "five" (changed), drop "a" and "six", add one.
    std::vector<SnippetInfo> vNew = {vList[0], vList[4], UserSnippet("added")};
    vNew[1].Label = "five!";
    EXPECT_TRUE(m_oSnippets.SetSnippetsArray(1, vNew)) << m_pDB->AllLog();
    // The shipped entry passed in is not copied to the user table, and "added" takes id 6, which
    // dropping "six" set free.
    EXPECT_EQ(Rows("SELECT IDSnippet, Label FROM TUserSnippets WHERE IDLang=1 ORDER BY 1"), "5|five!;6|added");
    std::vector<SnippetInfo> vHeld;
    m_oSnippets.GetSnippets(1, vHeld);
    EXPECT_EQ(vHeld.back().IDSnippet, 6);

    EXPECT_TRUE(m_oSnippets.SetSnippetsArray(1, {}));
    EXPECT_EQ(Rows("SELECT count(*) FROM TUserSnippets WHERE IDLang=1"), "0");
    EXPECT_EQ(Rows("SELECT count(*) FROM TUserSnippets"), "1");
}

TEST_F(HelpersTest, OneHelperPerKindInKindOrder)
{
    Exec("INSERT INTO THelpers (IDHelper, IDLang, Identifier, Label, Description) VALUES (1, 1, 3, 'mail', ''),"
         " (2, 1, 1, 'link', 'first'), (3, 1, 1, 'link', 'second'), (4, 1, 2, 'target', NULL), (5, 2, 1, 'x', 'y')");
    HelpersInfo oHelpers;
    Bind(oHelpers);
    EXPECT_TRUE(oHelpers.HasHelpers(2));
    EXPECT_FALSE(oHelpers.HasHelpers(3));
    std::map<int, HelperInfo> mapHelpers;
    EXPECT_TRUE(oHelpers.GetHelpers(1, mapHelpers));
    ASSERT_EQ(mapHelpers.size(), 3u);
    EXPECT_EQ(mapHelpers.begin()->first, 1);
    // Rows 2 and 3 share kind 1; the later one wins, with its own id and description.
    EXPECT_EQ(mapHelpers[1].Description, "second");
    EXPECT_EQ(mapHelpers[1].IDHelper, 3);
    EXPECT_EQ(mapHelpers[2].Description, "");
    EXPECT_EQ(mapHelpers[3].Label, "mail");
    EXPECT_FALSE(oHelpers.GetHelpers(3, mapHelpers));
    EXPECT_TRUE(mapHelpers.empty());
    // A language read once is answered from memory.
    Exec("INSERT INTO THelpers (IDLang, Identifier, Label) VALUES (3, 1, 'late')");
    EXPECT_FALSE(oHelpers.GetHelpers(3, mapHelpers));
}
