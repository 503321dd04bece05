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
const SSearchOptions kAnywhere{true, false, false};
const SSearchOptions kWhole{true, true, false};
const SSearchOptions kStarts{true, false, true};
const SSearchOptions kFolded{false, false, false};

const std::vector<SReplaceCase> kCases = {
    {"whole words", "foo foo", "foo", "bar", kWhole, "bar bar", 2},
    {"empty replacement, whole word", "foo foo", "foo", "", kWhole, " ", 2},
    {"a removed occurrence still counts as a word before the next", "-a-a", "-a", "", kWhole, "-a", 1},
    {"same with starts with", "-a-a", "-a", "", kStarts, "-a", 1},
    {"tested on the text replaced so far", "foofoo foo", "foo", "x", kWhole, "foofoo x", 1},
    {"replacement holding the find text is not searched again", "foo foo", "foo", "foofoo", kAnywhere,
     "foofoo foofoo", 2},
    {"empty replacement, no mode", "afoob foo", "foo", "", kAnywhere, "ab ", 2},
    {"match case off", "FOO", "foo", "x", kFolded, "x", 1},
    {"match case on", "FOO", "foo", "x", kAnywhere, "FOO", 0},
    {"find text spanning a line feed", "a\nb", "a\nb", "x", kAnywhere, "x", 1},
    {"the marker word the text held stays", "qblwirat foo", "foo", "", kWhole, "qblwirat ", 1},
    {"the marker word between two hits stays", "foo qblwirat foo", "foo", "", kWhole, " qblwirat ", 2},
    {"empty find text", "foo", "", "x", kAnywhere, "foo", 0},
    {"accented capitals, match case off", "\xC3\x89T\xC3\x89 x", "\xC3\xA9t\xC3\xA9", "y", kFolded, "y x", 1},
    {"regex characters are literal", "a.*b a.*b", ".*", "-", kAnywhere, "a-b a-b", 2},
};

TEST(SearchReplaceTextTest, ReplacesAcceptedOccurrences)
{
    for (const SReplaceCase& c : kCases)
    {
        SCOPED_TRACE(c.pszName);
        std::string sOut;
        EXPECT_EQ(SearchMatcher(c.sFind, c.options).ReplaceInText(c.sText, c.sReplacement, sOut), c.iCount);
        EXPECT_EQ(sOut, c.sExpected);
    }
}

TEST(SearchReplaceTextTest, InvalidTextIsLeftAlone)
{
    std::string sOut;
    EXPECT_EQ(SearchMatcher("foo", kAnywhere).ReplaceInText("foo\xFF", "x", sOut), 0);
}
} // namespace
