/*
 * Runs a table of find and replace cases through SearchMatcher::ReplaceInText and compares both
 * the rewritten text and the returned number of replacements. Each row of the table names one of
 * the shared option sets, so the same find text can be tried under different modes. A separate
 * test feeds text that is not valid UTF-8 and expects a count of 0.
 */
#include "SearchMatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct SReplaceCase
{
    const char* pszName;
    std::string sText;
    std::string sFind;
    std::string sReplacement;
    SSearchOptions options;
    std::string sExpected;
    int iCount;
};

// Match case, whole word, starts with.
const SSearchOptions kReplaceAnywhere{true, false, false};
const SSearchOptions kReplaceWhole{true, true, false};
const SSearchOptions kReplaceStarts{true, false, true};
const SSearchOptions kReplaceFolded{false, false, false};

// In the accented row C3 89 is the capital and C3 A9 the small letter in UTF-8, so ignoring case
// has to work beyond ASCII.
const std::vector<SReplaceCase> kCases = {
    {"whole words", "foo foo", "foo", "bar", kReplaceWhole, "bar bar", 2},
    {"empty replacement, whole word", "foo foo", "foo", "", kReplaceWhole, " ", 2},
    {"a removed occurrence still counts as a word before the next", "-a-a", "-a", "", kReplaceWhole, "-a", 1},
    {"same with starts with", "-a-a", "-a", "", kReplaceStarts, "-a", 1},
    {"tested on the text replaced so far", "foofoo foo", "foo", "x", kReplaceWhole, "foofoo x", 1},
    {"replacement holding the find text is not searched again", "foo foo", "foo", "foofoo", kReplaceAnywhere,
     "foofoo foofoo", 2},
    {"empty replacement, no mode", "afoob foo", "foo", "", kReplaceAnywhere, "ab ", 2},
    {"match case off", "FOO", "foo", "x", kReplaceFolded, "x", 1},
    {"match case on", "FOO", "foo", "x", kReplaceAnywhere, "FOO", 0},
    {"find text spanning a line feed", "a\nb", "a\nb", "x", kReplaceAnywhere, "x", 1},
    {"the marker word the text held stays", "qblwirat foo", "foo", "", kReplaceWhole, "qblwirat ", 1},
    {"the marker word between two hits stays", "foo qblwirat foo", "foo", "", kReplaceWhole, " qblwirat ", 2},
    {"empty find text", "foo", "", "x", kReplaceAnywhere, "foo", 0},
    {"accented capitals, match case off", "\xC3\x89T\xC3\x89 x", "\xC3\xA9t\xC3\xA9", "y", kReplaceFolded, "y x", 1},
    {"regex characters are literal", "a.*b a.*b", ".*", "-", kReplaceAnywhere, "a-b a-b", 2},
};

TEST(SearchReplaceTextTest, ReplacesAcceptedOccurrences)
{
    for (const SReplaceCase& c : kCases)
    {
        SCOPED_TRACE(c.pszName);
        std::string sOut;
        // The call fills sOut, so it has to come before the text is compared. Rows with a count of
        // 0 still expect the input back in sOut: a text without replacements is copied out, not
        // left empty.
        EXPECT_EQ(SearchMatcher(c.sFind, c.options).ReplaceInText(c.sText, c.sReplacement, sOut), c.iCount);
        EXPECT_EQ(sOut, c.sExpected);
    }
}

TEST(SearchReplaceTextTest, InvalidTextIsLeftAlone)
{
    std::string sOut;
    // The byte FF can't occur in UTF-8, so the text is refused as a whole although a plain "foo"
    // stands at its start.
    EXPECT_EQ(SearchMatcher("foo", kReplaceAnywhere).ReplaceInText("foo\xFF", "x", sOut), 0);
}
} // namespace
