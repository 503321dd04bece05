/*
 * Checks the list of search results and the small table that decides what Return does in the
 * search window. Hits are built by hand and added to a SearchResultRows, whose search parameters
 * are set first because each row finds its highlight by searching its line again. The tests then
 * read back the shown text, the highlight, the selection moves and the occurrence numbers after a
 * replacement. The last two tests call SearchReturnTable directly, with no rows involved.
 */
#include "SearchResultRows.h"
#include "SearchReturnTable.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Every hit made here lies in file 3. iOccurrence counts from 0 within the line, so 1 means the
// second hit of that line.
SAddSearchResult Record(const std::string& sLine, int iOccurrence = 0, int iLineNumber = 1)
{
    return {3, "index.html", iLineNumber, iOccurrence, std::make_shared<const std::string>(sLine)};
}

// uRange is where the hit starts in the shown text, not in the full line. Once the front is cut it
// is 5, the length of the "(...)" mark.
struct SShownCase
{
    const char* pszName;
    std::string sLine;
    std::string sShown;
    unsigned int uRange;
};

// One character that takes four bytes in UTF-8 and two units in UTF-16.
const std::string kRowsAstral = "\xF0\x9F\x98\x80";

// From the hit on, 80 units are kept after a cut: in the line of 200 that is "foo" and 77 of the
// 97 y, then the mark for the cut tail. In the line of 150 only 50 units follow, so no tail mark
// appears. In the surrogate case "foo" and 76 y make 79 units and the next character needs two, so
// the text ends at 79 instead of splitting it.
const std::vector<SShownCase> kShownCases = {
    {"hit at 85: whole line", std::string(85, 'x') + "foo", std::string(85, 'x') + "foo", 85},
    {"hit at 86: cut before it", std::string(86, 'x') + "foo", "(...)foo", 5},
    {"hit at 100 of 200", std::string(100, 'x') + "foo" + std::string(97, 'y'),
     "(...)foo" + std::string(77, 'y') + "(...)", 5},
    {"hit at 100 of 150", std::string(100, 'x') + "foo" + std::string(47, 'y'), "(...)foo" + std::string(47, 'y'), 5},
    {"the cut does not split a surrogate pair", std::string(90, 'x') + "foo" + std::string(76, 'y') + kRowsAstral + "zz",
     "(...)foo" + std::string(76, 'y') + "(...)", 5},
    {"markup shows as it stands", "<b>foo</b> &amp;", "<b>foo</b> &amp;", 3},
};

TEST(SearchResultRowsTest, ShownTextAndHighlight)
{
    SearchResultRows rows;
    rows.setSearchResultsListParams("foo", true, false, false);
    for (const SShownCase& c : kShownCases)
    {
        SCOPED_TRACE(c.pszName);
        // Clear drops the rows but must keep the search parameters, which are set only once before
        // the loop.
        rows.Clear();
        rows.Add(Record(c.sLine));
        const SearchResultItem& row = rows.Row(0);
        EXPECT_EQ(row.resultText(), c.sShown);
        EXPECT_EQ(row.getRange(), c.uRange);
        // The highlight is also given in bytes, and cutting the shown text by them must yield the
        // find text exactly.
        EXPECT_EQ(row.resultText().substr(row.HighlightByte(), row.HighlightBytes()), "foo");
        EXPECT_TRUE(g_utf8_validate(row.resultText().data(), static_cast<gssize>(row.resultText().size()), nullptr));
        EXPECT_EQ(row.location(), "index.html");
    }
}

TEST(SearchResultRowsTest, OccurrencePicksTheHitAndStaleRowsShowNoHighlight)
{
    SearchResultRows rows;
    rows.setSearchResultsListParams("FOO", false, true, false);
    // With whole word on, the two hits inside "foofoo" don't count. Occurrence 1 is therefore the
    // "Foo" at offset 11, found although the case differs.
    rows.Add(Record("foo foofoo Foo", 1));
    EXPECT_EQ(rows.Row(0).getRange(), 11u);
    EXPECT_EQ(rows.Row(0).HighlightBytes(), 3u);
    // A stopping search may still deliver hits of the previous text.
    rows.setSearchResultsListParams("bar", true, false, false);
    // Neither line holds "bar", so the rows keep their text but get an empty highlight at 0.
    rows.Add(Record("foo foo", 0));
    rows.Add(Record("foo", 4));
    for (size_t i : {1u, 2u})
    {
        EXPECT_EQ(rows.Row(i).getRange(), 0u);
        EXPECT_EQ(rows.Row(i).HighlightBytes(), 0u);
    }
    EXPECT_EQ(rows.Row(1).resultText(), "foo foo");
}

TEST(SearchResultRowsTest, NextAndPreviousStopAtTheEnds)
{
    SearchResultRows rows;
    rows.setSearchResultsListParams("a", true, false, false);
    EXPECT_EQ(rows.NextRow(), -1);
    EXPECT_EQ(rows.PreviousRow(), -1);
    for (int i = 0; i < 3; ++i)
        rows.Add(Record("a", 0, i + 1));
    // With no row selected, Previous starts from the last row and Next from the first. Neither
    // call moves the selection: had this one selected row 2, the NextRow below would give -1
    // instead of 0.
    EXPECT_EQ(rows.PreviousRow(), 2) << "right after a Find";
    EXPECT_EQ(rows.NextRow(), 0);
    rows.SetSelection(2);
    EXPECT_EQ(rows.NextRow(), -1);
    rows.SetSelection(0);
    EXPECT_EQ(rows.PreviousRow(), -1);
    rows.resetSelectedSearchResult();
    EXPECT_EQ(rows.getSelectedSearchResult(), -1);
}

std::vector<int> Positions(const SearchResultRows& rows)
{
    std::vector<int> vPositions;
    for (size_t i = 0; i < rows.Count(); ++i)
        vPositions.push_back(rows.Row(i).position());
    return vPositions;
}

// The replaced row becomes -1 and the later rows of its line move down by one, since the line now
// holds one hit less. All rows here carry the same file and line number, so a new line shows only
// by the occurrence falling back, as from 2 to 0 in the first case. A row already at -1 doesn't
// end the line.
TEST(SearchResultRowsTest, RenumberingAfterReplace)
{
    struct SCase
    {
        const char* pszName;
        std::vector<int> vBefore;
        int iSelected;
        std::vector<int> vAfter;
    };
    const std::vector<SCase> vCases = {
        {"stops at the next line", {0, 1, 2, 0, 1}, 0, {-1, 0, 1, 0, 1}},
        {"rows already replaced stay so", {0, -1, 2, 3}, 0, {-1, -1, 1, 2}},
        {"from the middle of a line", {0, 1, 2}, 1, {0, -1, 1}},
        {"no row selected", {0, 1}, -1, {0, 1}},
    };
    for (const SCase& c : vCases)
    {
        SCOPED_TRACE(c.pszName);
        SearchResultRows rows;
        rows.setSearchResultsListParams("a", true, false, false);
        for (int iPosition : c.vBefore)
            rows.Add(Record("a a a a", iPosition));
        rows.updatePositionsAfterReplacing(c.iSelected);
        EXPECT_EQ(Positions(rows), c.vAfter);
    }
}

// The rows of file 1 are not next to each other, so marking has to go through the whole list. The
// hits also carry no line text, which Add has to accept.
TEST(SearchResultRowsTest, ReplacedFileMarksItsRows)
{
    SearchResultRows rows;
    rows.setSearchResultsListParams("a", true, false, false);
    rows.Add(SAddSearchResult{1, "a.html", 1, 0, nullptr});
    rows.Add(SAddSearchResult{2, "b.html", 1, 0, nullptr});
    rows.Add(SAddSearchResult{1, "a.html", 2, 0, nullptr});
    rows.MarkFileReplaced(1);
    EXPECT_EQ(Positions(rows), (std::vector<int>{-1, 0, -1}));
}

TEST(SearchReturnTableTest, ReturnPressesOneButton)
{
    struct SCase
    {
        int iScope;
        bool bReplaceFocused;
        bool bShift;
        ESB_Button eButton;
    };
    // In scope 0 Shift wins over the focus in the replace field. In scope 2 Shift leaves Return
    // without a button, and the unknown scope 5 behaves like scope 0.
    const std::vector<SCase> vCases = {
        {0, false, false, ESB_FindNext}, {0, false, true, ESB_FindPrevious}, {0, true, false, ESB_ReplaceAndFind},
        {0, true, true, ESB_FindPrevious}, {1, false, false, ESB_Find},      {2, false, false, ESB_Find},
        {1, true, false, ESB_ReplaceAndFind}, {2, false, true, ESB_None},    {5, false, false, ESB_FindNext},
    };
    for (const SCase& c : vCases)
        EXPECT_EQ(SearchReturnTable::ButtonForReturn(c.iScope, c.bReplaceFocused, c.bShift), c.eButton)
            << c.iScope << c.bReplaceFocused << c.bShift;
}

TEST(SearchReturnTableTest, StatusIsFilledAsText)
{
    // The find text holds format marks of its own, which must come out as typed and not be filled
    // in or read as a format.
    EXPECT_EQ(SearchReturnTable::FillStatus("Found \"%@\" - %d occurrences", "%s%n%@", 3),
              "Found \"%s%n%@\" - 3 occurrences");
    EXPECT_EQ(SearchReturnTable::FillStatus("Replace all finished: %d replaced", "x", 0), "Replace all finished: 0 replaced");
    EXPECT_EQ(SearchReturnTable::FillStatus("100%", "x", 1), "100%");
}
} // namespace
