// Find, find in a result line, replace and replace all on a real view.
#include "CommandsFixture.h"
#include "ScintillaConstants.h"

#include <gtest/gtest.h>
#include <wx/stc/stc.h>

namespace
{
// Separate bits, so one column of the table can hold a combination of the three options.
enum EFlags
{
    kNone = 0,
    kCase = 1,
    kWordStart = 2,
    kWhole = 4,
};
} // namespace

class EditorSearchTest : public EditorCommandsTest
{
protected:
    // Gives the position of the hit, or -1 for none. A result of -7 would mean that the manager
    // wrote no position.
    long Find(bool bForward, int iFlags, const std::string& sText)
    {
        long lPos = -7;
        EXPECT_TRUE(Editor().GetManager()->FindText(bForward, (iFlags & kCase) != 0, (iFlags & kWordStart) != 0,
                                                    (iFlags & kWhole) != 0, sText, lPos, true));
        return lPos;
    }
    // The manager takes the replacement first and the searched text later, the other way round
    // than this helper. A result of -1 would mean that no count was written.
    int ReplaceAll(const std::string& sText, const std::string& sReplacement)
    {
        int iCount = -1;
        EXPECT_TRUE(Editor().GetManager()->ReplaceAll(sReplacement, false, false, false, sText, iCount));
        return iCount;
    }
};

TEST_F(EditorSearchTest, FindSelectsTheNextHit)
{
    struct SRow
    {
        const char* pName;
        const char* pMarked;
        bool bInSelection;
        bool bForward;
        int iFlags;
        const char* pText;
        const char* pExpected;
    };
    // A search that reaches the end goes on once from the other side: in "ab a|b" the caret is
    // inside the second hit, so the first one at 0 is found. With a selection as range, the wrap
    // stays within it.
    const SRow aRows[] = {
        {"forward", "|ab ab", false, true, kNone, "ab", "[ab] ab"},
        {"forward from inside a hit", "a|b ab", false, true, kNone, "ab", "ab [ab]"},
        {"backward skips the hit at the caret", "ab |ab", false, false, kNone, "ab", "[ab] ab"},
        {"wraps forward once", "ab a|b", false, true, kNone, "ab", "[ab] ab"},
        {"wraps backward once", "|ab ab", false, false, kNone, "ab", "ab [ab]"},
        {"case ignored", "|AB ab", false, true, kNone, "ab", "[AB] ab"},
        {"match case", "|AB ab", false, true, kCase, "ab", "AB [ab]"},
        {"word start", "|xab abc", false, true, kWordStart, "ab", "xab [ab]c"},
        {"whole word", "|abc ab", false, true, kWhole, "ab", "abc [ab]"},
        {"not found", "a|b", false, true, kNone, "zz", "a|b"},
        {"empty text", "a|b", false, true, kNone, "", "a|b"},
        {"inside the selection, wrapping in it", "ab [cd ab] ab", true, true, kNone, "ab", "ab cd [ab] ab"},
        {"inside the selection, none there", "ab [cd] ab", true, true, kNone, "ab", "ab [cd] ab"},
        {"a selection equal to the last search", "[ab] cd ab", true, true, kNone, "ab", "ab cd [ab]"},
    };
    for (const SRow& row : aRows)
    {
        Load(row.pMarked);
        ASSERT_TRUE(Editor().GetManager()->PrepareForSearch(true));
        if (row.bInSelection)
        {
            // The last search text decides between the selection and the whole text.
            long lUnused = 0;
            // Makes "AB" the last search text. A selection that equals it, case ignored, is taken
            // for an earlier hit and the whole text is searched; "cd ab" differs and becomes the
            // range.
            Editor().GetManager()->FindText(true, false, false, false, "AB", lUnused, false);
            // The search above may have moved the selection, so the row's text is loaded again
            // before the range is taken from it.
            Load(row.pMarked);
            ASSERT_TRUE(Editor().GetManager()->PrepareForSearch(false));
        }
        const long lPos = Find(row.bForward, row.iFlags, row.pText);
        EXPECT_EQ(row.pExpected, Marked()) << row.pName;
        const bool bFound = std::string(row.pExpected) != row.pMarked;
        // Nothing is marked before the bracket, so its index is also the position in the document:
        // "ab [ab]" means 3. A miss leaves the text as it was and must give -1.
        EXPECT_EQ(bFound ? std::string(row.pExpected).find('[') : std::string::npos,
                  lPos == -1 ? std::string::npos : static_cast<size_t>(lPos))
            << row.pName;
    }
}

TEST_F(EditorSearchTest, TwoSelectionsSearchTheWholeText)
{
    Load("ab [cd] ab");
    long lUnused = 0;
    // The last search text must differ from "cd", or the selection would not count as a range in
    // the first place.
    Editor().GetManager()->FindText(true, false, false, false, "zz", lUnused, false);
    Load("ab [cd] ab");
    ASSERT_TRUE(Editor().GetManager()->PrepareForSearch(false));
    // Adds a second, empty selection at 5. With more than one selection the range no longer
    // applies.
    Msg(0, SCI_ADDSELECTION, 5, 5);
    // The hit at 6 lies outside "cd"; kept to the range, the search would find nothing.
    EXPECT_EQ(6, Find(true, kNone, "ab")) << "the range of cd is ignored";
}

TEST_F(EditorSearchTest, AHitInACollapsedFoldIsRevealed)
{
    Load("|<div>\n<p>\nneedle\n</p>\n</div>\n", kHTML);
    ASSERT_NE(0, Msg(0, SCI_GETFOLDLEVEL, 0) & SC_FOLDLEVELHEADERFLAG);
    Msg(0, SCI_TOGGLEFOLD, 1);
    Msg(0, SCI_TOGGLEFOLD, 0);
    ASSERT_EQ(0, Msg(0, SCI_GETLINEVISIBLE, 2));
    // The first two lines take 6 and 4 characters with their line ends, so the hit is at 10.
    EXPECT_EQ(10, Find(true, kNone, "needle"));
    EXPECT_EQ(1, Msg(0, SCI_GETLINEVISIBLE, 2));
}

TEST_F(EditorSearchTest, FindInALineCountsItsHitsAndStopsAtAMiss)
{
    Load("ab ab ab\nab|");
    long lPos = -7;
    int iLine = 1;
    // Lines count from 1 but occurrences from 0, so 2 asks for the third hit of the line, at
    // position 6. It is counted down past 0 and ends at -1.
    int iOccurrence = 2;
    ASSERT_TRUE(Editor().GetManager()->FindTextInLine(true, false, false, false, "ab", lPos, iLine, iOccurrence));
    EXPECT_EQ(6, lPos);
    EXPECT_EQ(-1, iOccurrence);
    EXPECT_EQ("ab ab [ab]\nab", Marked());

    // The text once on line 1 and once on line 5: a second hit on line 5 is a miss.
    Load("x\n\n\n\nx\n|");
    // Records a last match at 0, which the end of the test relies on.
    EXPECT_EQ(0, Find(true, kNone, "x"));
    Msg(0, SCI_GOTOPOS, 3);
    iLine = 5;
    iOccurrence = 1;
    ASSERT_TRUE(Editor().GetManager()->FindTextInLine(true, false, false, false, "x", lPos, iLine, iOccurrence));
    EXPECT_EQ(-1, lPos);
    EXPECT_EQ("x\n\n|\n\nx\n", Marked()) << "the selection is unchanged";
    ASSERT_TRUE(Editor().ClearSelection());
    EXPECT_EQ("|x\n\n\n\nx\n", Marked()) << "the last match stayed at 0";
}

TEST_F(EditorSearchTest, ReplacingKeepsTheSearchGoing)
{
    Load("[ab] ab ab");
    ASSERT_TRUE(Editor().GetManager()->ReplaceSelectedText("xy"));
    EXPECT_EQ("[xy] ab ab", Marked());
    // The replacement is still selected here. It must not become the range, or the next hit at 3
    // would be missed.
    ASSERT_TRUE(Editor().GetManager()->PrepareForSearch(false));
    EXPECT_EQ(3, Find(true, kNone, "ab")) << "the replacement is no search range";

    Load("[ab] ab ab");
    long lPos = -7;
    ASSERT_TRUE(Editor().GetManager()->ReplaceAndFind("xy", false, false, false, "ab", lPos));
    EXPECT_EQ("xy [ab] ab", Marked());
    bool bNext = false;
    ASSERT_TRUE(Editor().CanFindNext(bNext));
    EXPECT_TRUE(bNext);
    // Repeats the last search without being given its text, so ReplaceAndFind must have stored
    // "ab".
    ASSERT_TRUE(Editor().FindLastText(true));
    EXPECT_EQ("xy ab [ab]", Marked());
    std::string sSelected = "kept";
    ASSERT_TRUE(Editor().GetSelectedText(sSelected));
    EXPECT_EQ("ab", sSelected);
}

TEST_F(EditorSearchTest, ReplaceAllChangesEveryHitOnce)
{
    struct SRow
    {
        const char* pName;
        const char* pMarked;
        bool bInSelection;
        const char* pText;
        const char* pReplacement;
        int iCount;
        const char* pExpected;
    };
    // Replaced text is not searched again: the three "a" give a count of 3, although the result
    // holds six. A range must grow with its replacements: it ends at 8, and after the first "abab"
    // the second hit begins at 8.
    const SRow aRows[] = {
        {"replacement equal to the text", "|ab ab", false, "ab", "ab", 0, "ab ab"},
        {"doubling, also at the very end", "|a b aa", false, "a", "aa", 3, "aa b aaaa"},
        {"shorter in a range", "ab [ab ab] ab", true, "ab", "x", 2, "ab x x ab"},
        {"longer in a range", "ab [ab ab] ab", true, "ab", "abab", 2, "ab abab abab ab"},
        {"empty text", "|ab", false, "", "x", 0, "ab"},
    };
    for (const SRow& row : aRows)
    {
        Load(row.pMarked);
        ASSERT_TRUE(Editor().GetManager()->PrepareForSearch(!row.bInSelection));
        EXPECT_EQ(row.iCount, ReplaceAll(row.pText, row.pReplacement)) << row.pName;
        EXPECT_EQ(row.pExpected, Text(0)) << row.pName;
    }
    Load("|a a");
    Msg(0, SCI_EMPTYUNDOBUFFER);
    ASSERT_TRUE(Editor().GetManager()->PrepareForSearch(true));
    EXPECT_EQ(2, ReplaceAll("a", "b"));
    // One undo brings back the last replacement alone.
    Msg(0, SCI_UNDO);
    EXPECT_EQ("b a", Text(0)) << "each replacement is its own undo step";
}

TEST_F(EditorSearchTest, ClearSelectionCollapsesAtAHitAtTheStart)
{
    Load("|ab cd");
    EXPECT_EQ(0, Find(true, kNone, "ab"));
    // Selects "cd", away from the hit, so the caret has to be moved back to 0.
    Msg(0, SCI_SETSEL, 3, 5);
    // Position 0 is a valid hit and must not be mistaken for having none.
    ASSERT_TRUE(Editor().ClearSelection());
    EXPECT_EQ("|ab cd", Marked());
}
