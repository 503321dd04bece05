#include "SearchMatcher.h"
#include "SearchTextScan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Match case, whole word, starts with.
const SSearchOptions kAnywhere{true, false, false};
const SSearchOptions kStarts{true, false, true};
const SSearchOptions kWhole{true, true, false};
const SSearchOptions kFolded{false, false, false};
const SSearchOptions kFoldedWhole{false, true, false};

struct SLineCase
{
    const char* pszName;
    std::string sLine;
    std::string sFind;
    SSearchOptions options;
    std::vector<long> vHits;
};

// Precomposed and decomposed e with acute accent, and an astral character
// that takes two UTF-16 code units.
const std::string kEAcute = "\xC3\xA9";
const std::string kEDecomposed = "e\xCC\x81";
const std::string kAstral = "\xF0\x9F\x98\x80";

const std::vector<SLineCase> kLineCases = {
    {"two whole words", "foo foo", "foo", kWhole, {0, 4}},
    {"touching, no mode", "foofoo", "foo", kAnywhere, {0, 3}},
    {"touching, starts with", "foofoo", "foo", kStarts, {0}},
    {"touching, whole word", "foofoo", "foo", kWhole, {}},
    {"low line is a word character", "a_foo", "foo", kStarts, {}},
    {"hyphen is not", "a-foo", "foo", kStarts, {2}},
    {"brackets", "(foo)", "foo", kWhole, {1}},
    {"inverted question mark is a word character", "\xC2\xBF" "foo?", "foo", kWhole, {}},
    {"upper case, match case off", "FOO", "foo", kFolded, {0}},
    {"title case, match case off", "Foo", "foo", kFolded, {0}},
    {"upper case, match case on", "FOO", "foo", kAnywhere, {}},
    {"title case, match case on", "Foo", "foo", kAnywhere, {}},
    {"carriage return does not block whole word", "foo\r", "foo", kWhole, {0}},
    {"precomposed line, decomposed find", "caf" + kEAcute, "caf" + kEDecomposed, kFolded, {0}},
    {"decomposed line, precomposed find", "caf" + kEDecomposed + " x", "CAF" + kEAcute, kFolded, {0}},
    {"upper case accents, whole word", "\xC3\x89T\xC3\x89 x", "\xC3\xA9t\xC3\xA9", kFoldedWhole, {0}},
    {"no hit inside a letter with its marks", "caf" + kEDecomposed, "cafe", kFolded, {}},
    {"canonical forms differ with match case on", "caf" + kEAcute, "caf" + kEDecomposed, kAnywhere, {}},
    {"astral character counts two units", kAstral + "foo", "foo", kAnywhere, {2}},
    {"astral character, match case off", kAstral + "x" + kAstral + "Foo", "foo", kFolded, {5}},
    {"invalid line", "\xFF" "foo", "foo", kAnywhere, {}},
    {"invalid line, match case off", "foo\xC3", "foo", kFolded, {}},
    {"empty find text", "foo", "", kAnywhere, {}},
    {"find text longer than the line", "foo", "foofoo", kFolded, {}},
    {"false starts in both cases, match case off", "fOx FfFoO", "foo", kFolded, {6}},
    {"hit at the very end, match case off", "xxfoO", "foo", kFolded, {2}},
    {"find text from a digit, match case off", "1a 1B", "1b", kFolded, {3}},
    {"regex and format characters are literal", "a*b %s%n%@ \\d", "%s%n%@", kAnywhere, {4}},
};

TEST(SearchMatcherTest, LineHitsFollowTheWordRules)
{
    for (const SLineCase& c : kLineCases)
    {
        SCOPED_TRACE(c.pszName);
        SearchMatcher matcher(c.sFind, c.options);
        std::vector<long> vHits;
        matcher.LineHits(c.sLine.data(), c.sLine.size(), SearchMatcher::EMV_Find, vHits);
        EXPECT_EQ(vHits, c.vHits);
        if (!c.vHits.empty())
        {
            EXPECT_TRUE(matcher.MayMatch(c.sLine.data(), c.sLine.size()));
        }
    }
}

TEST(SearchMatcherTest, RefindHasNoTouchingRule)
{
    SearchMatcher matcher("a-", kStarts);
    std::vector<long> vHits;
    matcher.LineHits("a-a-", 4, SearchMatcher::EMV_Refind, vHits);
    EXPECT_EQ(vHits, (std::vector<long>{0, 2}));
    matcher.LineHits("a-a-", 4, SearchMatcher::EMV_Find, vHits);
    EXPECT_EQ(vHits, (std::vector<long>{0}));
}

TEST(SearchMatcherTest, WordCharacters)
{
    for (unsigned int uChar : {0x5Fu, 0xB4u, 0xACu, 0xB7u, 0xA1u, 0xA8u, 0xBFu, 0x61u, 0x5Au, 0x37u, 0xE9u, 0x301u, 0x4E2Du})
        EXPECT_TRUE(SearchMatcher::IsWordChar(uChar)) << uChar;
    for (unsigned int uChar : {0x20u, 0x2Du, 0x28u, 0x0Du, 0x24u, 0xA0u, 0x1F600u})
        EXPECT_FALSE(SearchMatcher::IsWordChar(uChar)) << uChar;
}

TEST(SearchMatcherTest, KillFlagStopsALongLine)
{
    const std::string sLine(8 * 1024 * 1024, 'a');
    std::atomic<bool> bKill{true};
    SearchMatcher matcher("a", kFolded);
    std::vector<long> vHits;
    matcher.LineHits(sLine.data(), sLine.size(), SearchMatcher::EMV_Find, vHits, &bKill);
    EXPECT_LT(vHits.size(), sLine.size());
}

struct SHit
{
    int iLine;
    int iOccurrence;
    std::string sLineText;
    bool operator==(const SHit& other) const
    {
        return iLine == other.iLine && iOccurrence == other.iOccurrence && sLineText == other.sLineText;
    }
};

std::vector<SHit> Scan(const std::string& sText, const std::string& sFind, const SSearchOptions& options)
{
    std::vector<SAddSearchResult> vRecords;
    EXPECT_TRUE(SearchTextScan::Scan(SearchMatcher(sFind, options), 7, "f.html", sText, vRecords));
    std::vector<SHit> vHits;
    for (const SAddSearchResult& record : vRecords)
    {
        EXPECT_EQ(record.iFileID, 7);
        EXPECT_EQ(record.sFileName, "f.html");
        vHits.push_back({record.iLine, record.iOccurrence, record.LineText()});
    }
    return vHits;
}

TEST(SearchTextScanTest, LinesAndOccurrences)
{
    EXPECT_EQ(Scan("foo foo\n", "foo", kWhole), (std::vector<SHit>{{1, 0, "foo foo"}, {1, 1, "foo foo"}}));
    EXPECT_EQ(Scan("a\nfoo", "foo", kAnywhere), (std::vector<SHit>{{2, 0, "foo"}}));
    EXPECT_EQ(Scan("foo\r\nx\n\nfoo\n", "foo", kWhole), (std::vector<SHit>{{1, 0, "foo\r"}, {4, 0, "foo"}}));
    EXPECT_EQ(Scan("\xFF" "foo\nfoo", "foo", kAnywhere), (std::vector<SHit>{{2, 0, "foo"}}));
    EXPECT_TRUE(Scan("foo\nbar", "", kAnywhere).empty());
    EXPECT_TRUE(Scan("a\nfo\no", "fo\no", kAnywhere).empty());
    EXPECT_TRUE(Scan("", "foo", kAnywhere).empty());
    // GLib counts a NUL byte as invalid UTF-8.
    EXPECT_EQ(Scan(std::string("x\0foo\nfoo", 9), "foo", kAnywhere), (std::vector<SHit>{{2, 0, "foo"}}));
}

TEST(SearchTextScanTest, KillFlagStopsTheScan)
{
    std::atomic<bool> bKill{true};
    std::vector<SAddSearchResult> vHits;
    EXPECT_FALSE(SearchTextScan::Scan(SearchMatcher("foo", kAnywhere), 1, "a", "foo\nfoo\nfoo", vHits, &bKill));
    EXPECT_LE(vHits.size(), 1u);
}
} // namespace

namespace
{
TEST(SearchTextScanTest, HitsOfOneLineShareItsText)
{
    const std::string sLine(4 * 1024 * 1024, 'a');
    std::vector<SAddSearchResult> vHits;
    ASSERT_TRUE(SearchTextScan::Scan(SearchMatcher("a", SSearchOptions()), 1, "min.js", sLine + "\na", vHits));
    ASSERT_EQ(vHits.size(), sLine.size() + 1);
    EXPECT_EQ(vHits.front().pLineText, vHits[sLine.size() - 1].pLineText);
    EXPECT_EQ(vHits.back().LineText(), "a");
}
} // namespace
