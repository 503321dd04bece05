/*
 * Checks line matching at three depths: the hits of one line, the records a scan makes of a whole
 * text, and the quick looks that may rule a line or a file out beforehand. LineHits gives the
 * start columns of the hits, SearchTextScan::Scan splits a text into lines and turns such hits
 * into records, and TextFile::TakeText makes the text from raw bytes where a test starts from a
 * file's bytes. MayMatch and MayMatchFileBytes are held against that full path: they may say yes
 * without a hit, but a no where a hit exists fails the tests. The option constants at the top are
 * shared by the tests below.
 */
#include "SearchMatcher.h"
#include "SearchTextScan.h"
#include "TextFile/TextFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// Match case, whole word, starts with.
const SSearchOptions kAnywhere{true, false, false};
// Only the front edge is tested: in "foofoo" the hit at 0 counts although a letter follows it,
// while the one at 3 is dropped.
const SSearchOptions kStarts{true, false, true};
// Both edges are tested, with the starts-with flag left off: in "foofoo" the hit at 0 fails at its
// end and the one at 3 at its front, so none is left.
const SSearchOptions kWhole{true, true, false};
// With match case off, canonically equal spellings meet as well, so precomposed and decomposed
// accents find each other; with it on they stay different.
const SSearchOptions kFolded{false, false, false};
const SSearchOptions kFoldedWhole{false, true, false};

// One line, one search and the hits expected of it; an empty vHits means that the line must give
// none.
struct SLineCase
{
    // Names the row in a failure message, since all rows run inside one test.
    const char* pszName;
    std::string sLine;
    std::string sFind;
    SSearchOptions options;
    // Start columns in ascending order, counted from 0 in UTF-16 units, not bytes: after an astral
    // character of four bytes the next letter stands at 2.
    std::vector<long> vHits;
};

// Precomposed and decomposed e with acute accent, and an astral character
// that takes two UTF-16 code units.
const std::string kEAcute = "\xC3\xA9";
// Three bytes and two code points for one visible letter; "cafe" must not hit inside it, as the
// mark belongs to the e.
const std::string kEDecomposed = "e\xCC\x81";
// Four bytes in UTF-8. In the row with two of them around an x, "Foo" starts at 2 + 1 + 2 = 5.
const std::string kAstral = "\xF0\x9F\x98\x80";

// String literals are split after a hex escape where a hex digit follows, because the escape would
// otherwise swallow the f of "foo". In the false-starts row "fOx FfFoO", the tries at 0, 4 and 5
// break off and the hit is at 6, so a failed try must not skip the letters where the next one
// begins.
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
        // Built anew for each row, as the find text and the options are fixed when the matcher is
        // made.
        SearchMatcher matcher(c.sFind, c.options);
        std::vector<long> vHits;
        matcher.LineHits(c.sLine.data(), c.sLine.size(), SearchMatcher::EMV_Find, vHits);
        EXPECT_EQ(vHits, c.vHits);
        // Checked in one direction only: a quick look may say yes to a line without hits, so rows
        // with an empty vHits ask nothing of it.
        if (!c.vHits.empty())
        {
            EXPECT_TRUE(matcher.MayMatch(c.sLine.data(), c.sLine.size()));
        }
    }
}

TEST(SearchMatcherTest, RefindHasNoTouchingRule)
{
    // The find text ends in a hyphen, which is not a word character, so the word rule alone would
    // let a hit start at 2 right behind the first one.
    SearchMatcher matcher("a-", kStarts);
    std::vector<long> vHits;
    matcher.LineHits("a-a-", 4, SearchMatcher::EMV_Refind, vHits);
    EXPECT_EQ(vHits, (std::vector<long>{0, 2}));
    // Find mode drops a hit that begins where the one before it ended, here at 2, once starts-with
    // is on. The same vector is passed again and ends up as {0}, so LineHits replaces what it held
    // and does not append.
    matcher.LineHits("a-a-", 4, SearchMatcher::EMV_Find, vHits);
    EXPECT_EQ(vHits, (std::vector<long>{0}));
}

TEST(SearchMatcherTest, WordCharacters)
{
    // The low line, some signs of the Latin-1 range, ASCII letters and digits, an accented letter,
    // a lone combining accent and a Chinese character all count, so a find text next to one of
    // them is not at a word edge.
    for (unsigned int uChar : {0x5Fu, 0xB4u, 0xACu, 0xB7u, 0xA1u, 0xA8u, 0xBFu, 0x61u, 0x5Au, 0x37u, 0xE9u, 0x301u, 0x4E2Du})
        EXPECT_TRUE(SearchMatcher::IsWordChar(uChar)) << uChar;
    // The carriage return must stay in this list: lines keep theirs from a CRLF ending, and
    // "foo\r" would otherwise have no whole-word hit for "foo".
    for (unsigned int uChar : {0x20u, 0x2Du, 0x28u, 0x0Du, 0x24u, 0xA0u, 0x1F600u})
        EXPECT_FALSE(SearchMatcher::IsWordChar(uChar)) << uChar;
}

TEST(SearchMatcherTest, KillFlagStopsALongLine)
{
    // Each of the 8 Mi letters would be a hit of its own, so a full pass gives exactly
    // sLine.size() hits.
    const std::string sLine(8 * 1024 * 1024, 'a');
    std::atomic<bool> bKill{true};
    SearchMatcher matcher("a", kFolded);
    std::vector<long> vHits;
    // The flag is set before the call. The test asks only for fewer hits than a full pass, which
    // leaves LineHits free to look at the flag now and then instead of at each letter.
    matcher.LineHits(sLine.data(), sLine.size(), SearchMatcher::EMV_Find, vHits, &bKill);
    EXPECT_LT(vHits.size(), sLine.size());
}

// The parts of a record that differ from hit to hit, in a form that can be written as a list in an
// expectation.
struct SHit
{
    // Counted from 1.
    int iLine;
    int iOccurrence;
    std::string sLineText;
    // EXPECT_EQ on two vectors of hits compares their elements with this.
    bool operator==(const SHit& other) const
    {
        return iLine == other.iLine && iOccurrence == other.iOccurrence && sLineText == other.sLineText;
    }
};

// Scans a text under a made-up file ID and name, checks that both reach each record, and returns
// the rest. It uses EXPECT and not ASSERT, because the ASSERT macros return without a value and so
// do not compile in a function that returns one.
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
    // An invalid line gives no hits but still counts as a line, and the scan goes on behind it;
    // the next check asks the same with match case off.
    EXPECT_EQ(Scan("\xFF" "foo\nfoo", "foo", kAnywhere), (std::vector<SHit>{{2, 0, "foo"}}));
    EXPECT_EQ(Scan("\xFF" "foo\nFOO", "foo", kFolded), (std::vector<SHit>{{2, 0, "FOO"}}));
    EXPECT_TRUE(Scan("foo\nbar", "", kAnywhere).empty());
    // A find text with a line break in it can have no hit, since the matcher is given one line at
    // a time.
    EXPECT_TRUE(Scan("a\nfo\no", "fo\no", kAnywhere).empty());
    EXPECT_TRUE(Scan("", "foo", kAnywhere).empty());
    // GLib counts a NUL byte as invalid UTF-8.
    EXPECT_EQ(Scan(std::string("x\0foo\nfoo", 9), "foo", kAnywhere), (std::vector<SHit>{{2, 0, "foo"}}));
}

TEST(SearchTextScanTest, KillFlagStopsTheScan)
{
    std::atomic<bool> bKill{true};
    std::vector<SAddSearchResult> vHits;
    // A stopped scan returns false. Each of the three lines holds one hit, so at most one record
    // means that the scan gave up before it recorded a second line's hit.
    EXPECT_FALSE(SearchTextScan::Scan(SearchMatcher("foo", kAnywhere), 1, "a", "foo\nfoo\nfoo", vHits, &bKill));
    EXPECT_LE(vHits.size(), 1u);
}
} // namespace

namespace
{
TEST(SearchTextScanTest, HitsOfOneLineShareItsText)
{
    // With a copy of the line for each hit, 4 Mi hits of 4 MiB each would need 16 TiB, so this
    // input only works if the records share one text.
    const std::string sLine(4 * 1024 * 1024, 'a');
    std::vector<SAddSearchResult> vHits;
    ASSERT_TRUE(SearchTextScan::Scan(SearchMatcher("a", SSearchOptions()), 1, "min.js", sLine + "\na", vHits));
    ASSERT_EQ(vHits.size(), sLine.size() + 1);
    EXPECT_EQ(vHits.front().pLineText, vHits[sLine.size() - 1].pLineText);
    EXPECT_EQ(vHits.back().LineText(), "a");
}
} // namespace

namespace
{
// A file's hits the long way: its bytes made into text as a file is read,
// then scanned line by line.
size_t HitsOfBytes(const SearchMatcher& matcher, const std::string& sBytes)
{
    // TakeText gets a copy, so the caller's bytes stay as they are for the quick looks that
    // follow.
    std::string sCopy = sBytes;
    std::string sText;
    STextForm form;
    TextFile::TakeText(sCopy, sText, form);
    std::vector<SAddSearchResult> vHits;
    SearchTextScan::Scan(matcher, 1, "f", sText, vHits);
    return vHits.size();
}
} // namespace

// The quick looks at a file's bytes and at a line never miss a hit that the
// long way finds, whatever the case folding makes of letters beyond ASCII;
// and they do pass over files and lines whose other letters cannot fold
// into the find text.
TEST(SearchMatcherTest, QuickLooksNeverMissAFoldedHit)
{
    const std::string kTurkishDottedI = "\xC4\xB0"; // İ
    const std::string kDotlessI = "\xC4\xB1";       // ı
    const std::string kSharpS = "\xC3\x9F";         // ß
    const std::string kLigatureFi = "\xEF\xAC\x81"; // ﬁ
    const std::string kKelvin = "\xE2\x84\xAA";     // K
    const std::string kLongS = "\xC5\xBF";          // ſ
    // Each entry is the raw content of a file, not yet text. The two with NUL bytes are given
    // their length, as a plain literal would end at the first NUL: 2 bytes of mark and 4 units of
    // 2 make 10, and 5 + 1 + 5 make 11.
    const std::vector<std::string> vTexts = {
        "caf" + kEAcute + "\n",
        "CAF\xC3\x89 au lait\n",
        "caf" + kEDecomposed + "\n",
        "plain line\nStra" + kSharpS + "e " + kLigatureFi + "le\nlast",
        "one\n" + kKelvin + "ELVIN " + kLongS + "ize\n",
        kTurkishDottedI + "stanbul " + kDotlessI + "zmir\n",
        "ascii only, QUILL here\n",
        "na\xC3\xAFve quill\xC3\xB6 x\n",        // mixed: ASCII hit on a line with other letters
        "caf\xE9 quill\n",                        // not UTF-8: read as ISO-8859-1
        std::string("\xEF\xBB\xBF") + "Caf" + kEAcute, // a byte-order mark
        std::string("\xFF\xFE" "c\0a\0f\0\xE9\0", 10),  // UTF-16 with its mark
        std::string("quill\0after", 11),          // cut at the NUL
        "\xF0\x9F\x98\x80" "QUILL",
    };
    const std::vector<std::string> vFinds = {"e", kEAcute, "\xC3\x89", "cafe", "caf" + kEAcute, "CAF", "ss", "strasse",
                                             "fi", "file", "k", "kelvin", "size", "i", "I", "istanbul", "izmir", "quill",
                                             "quill\xC3\xB6", "after", kSharpS, kDotlessI};
    // Counts the pairs of find text and file that the quick look ruled out, over both option sets.
    size_t uPassedOver = 0;
    for (const SSearchOptions& options : {kAnywhere, kFolded})
    {
        for (const std::string& sFind : vFinds)
        {
            const SearchMatcher matcher(sFind, options);
            for (const std::string& sBytes : vTexts)
            {
                // The full path sets the truth here; the quick look is only measured against it.
                const size_t uHits = HitsOfBytes(matcher, sBytes);
                const bool bMay = matcher.MayMatchFileBytes(sBytes.data(), sBytes.size());
                EXPECT_TRUE(uHits == 0 || bMay) << sFind << " in " << sBytes;
                uPassedOver += bMay ? 0 : 1;
                std::vector<long> vHits;
                // Here the raw bytes are split into lines without TakeText, so the matcher also
                // meets lines that are not valid UTF-8, and MayMatch has to agree with LineHits on
                // the same bytes.
                for (size_t iStart = 0; iStart < sBytes.size();)
                {
                    // For a last line without a line feed, find returns npos, the largest size_t,
                    // and min turns that into the end of the bytes.
                    const size_t iEnd = std::min(sBytes.find('\n', iStart), sBytes.size());
                    matcher.LineHits(sBytes.data() + iStart, iEnd - iStart, SearchMatcher::EMV_Find, vHits);
                    EXPECT_TRUE(vHits.empty() || matcher.MayMatch(sBytes.data() + iStart, iEnd - iStart))
                        << sFind << " in line " << sBytes.substr(iStart, iEnd - iStart);
                    iStart = iEnd + 1;
                }
            }
        }
    }
    // There are 2 × 22 × 13 = 572 pairs, and more than 286 of them must be ruled out. A quick look
    // that said yes to everything would pass the checks in the loop but fail here.
    EXPECT_GT(uPassedOver, vFinds.size() * vTexts.size());
    // Folded letters that do reach the find text, and one that does not.
    const auto hits = [&](const std::string& sFind, const std::string& sText)
    { return HitsOfBytes(SearchMatcher(sFind, kFolded), sText); };
    EXPECT_EQ(hits("strasse", "Stra" + kSharpS + "e\n"), 1u);
    EXPECT_EQ(hits("kelvin", kKelvin + "ELVIN\n"), 1u);
    EXPECT_EQ(hits("\xC3\xA9", "CAF\xC3\x89\n"), 1u);
    // The dotless ı keeps its own folded form and does not become i, so "izmir" is not found.
    EXPECT_EQ(hits("izmir", kDotlessI + "zmir\n"), 0u);
    // This text has ß and ﬁ in it, yet nothing that folds into "quill"; the mere presence of
    // letters beyond ASCII must not force a yes.
    EXPECT_FALSE(SearchMatcher("quill", kFolded).MayMatchFileBytes(vTexts[3].data(), vTexts[3].size()));
}

// The quick look finds a find text wherever it stands in a long line, on
// either side of every block it looks at at once, in either case when match
// case is off; a near miss (the rare letters in place, another letter
// wrong) is no hit.
TEST(SearchMatcherTest, QuickLookFindsTheTextAtEveryPlace)
{
    // The filler letter also occurs in "lantern" and "tension", so a look that went by that letter
    // alone would find candidates all along the line.
    const std::string sFiller(70, 'e');
    for (const char* pszFind : {"lantern", "tension", "q", "qz"})
    {
        const std::string sFind = pszFind;
        // The last start still leaves room for the whole find text: with 7 letters in 70 bytes,
        // iAt runs from 0 to 63.
        for (size_t iAt = 0; iAt + sFind.size() <= sFiller.size(); ++iAt)
        {
            SCOPED_TRACE(sFind + " at " + std::to_string(iAt));
            std::string sExact = sFiller;
            // Replaces as many bytes as it puts in, so the line stays 70 bytes long and only the
            // place moves.
            sExact.replace(iAt, sFind.size(), sFind);
            std::string sUpper = sExact;
            std::transform(sUpper.begin() + static_cast<long>(iAt), sUpper.begin() + static_cast<long>(iAt + sFind.size()),
                           sUpper.begin() + static_cast<long>(iAt), [](char c) { return static_cast<char>(toupper(c)); });
            std::string sNear = sExact;
            // Spoils the middle letter: "lantern" becomes "lanxern" and "qz" becomes "qx". A find
            // text of one letter has no other letter to spoil, so its line stays as it is and is
            // left out of the near-miss checks.
            sNear[iAt + sFind.size() / 2] = sFind.size() > 1 ? 'x' : sNear[iAt];
            const SearchMatcher exact(sFind, kAnywhere);
            const SearchMatcher folded(sFind, kFolded);
            EXPECT_TRUE(exact.MayMatch(sExact.data(), sExact.size()));
            EXPECT_TRUE(exact.MayMatchFileBytes(sExact.data(), sExact.size()));
            // The find texts are all lower case, so the two lines differ and the exact look has to
            // say no.
            EXPECT_EQ(exact.MayMatch(sUpper.data(), sUpper.size()), sUpper == sExact);
            EXPECT_TRUE(folded.MayMatch(sUpper.data(), sUpper.size()));
            EXPECT_TRUE(folded.MayMatchFileBytes(sUpper.data(), sUpper.size()));
            if (sFind.size() > 1)
            {
                EXPECT_FALSE(exact.MayMatch(sNear.data(), sNear.size()));
                EXPECT_FALSE(folded.MayMatch(sNear.data(), sNear.size()));
            }
            std::vector<long> vHits;
            folded.LineHits(sUpper.data(), sUpper.size(), SearchMatcher::EMV_Find, vHits);
            // Exactly one hit, at the place where the text was put in.
            EXPECT_EQ(vHits, std::vector<long>{static_cast<long>(iAt)});
        }
    }
}

namespace
{
// A hit as the user sees it: the line counted from 1, the column from 0.
struct SPlace
{
    int iLine;
    long lColumn; // UTF-16 units
    bool operator==(const SPlace& other) const { return iLine == other.iLine && lColumn == other.lColumn; }
};

// GoogleTest prints a failed comparison through this, as line:column; without it the message would
// show the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const SPlace& place)
{
    return out << place.iLine << ":" << place.lColumn;
}

// A file's hits as the find worker makes them: the quick look at its bytes,
// the text made of them, the scan; each row's column as the results list
// finds it again.
std::vector<SPlace> WorkerPlaces(const SearchMatcher& matcher, const std::string& sBytes)
{
    // A wrong no from the quick look comes out as an empty list, so the comparison with the
    // expected places catches it along with errors of the scan.
    if (!matcher.MayMatchFileBytes(sBytes.data(), sBytes.size()))
        return {};
    std::string sCopy = sBytes;
    std::string sText;
    STextForm form;
    TextFile::TakeText(sCopy, sText, form);
    std::vector<SAddSearchResult> vRecords;
    SearchTextScan::Scan(matcher, 1, "f", sText, vRecords);
    std::vector<SPlace> vPlaces;
    std::vector<long> vHits;
    for (const SAddSearchResult& record : vRecords)
    {
        matcher.LineHits(record.LineText().data(), record.LineText().size(), SearchMatcher::EMV_Find, vHits);
        // A record holds no column, only which hit of its line it is, so the line is matched again
        // and that hit's column taken. The -1 appears if the second pass finds fewer hits than the
        // scan did, and equals no expected column.
        vPlaces.push_back({record.iLine, static_cast<size_t>(record.iOccurrence) < vHits.size()
                                             ? vHits[static_cast<size_t>(record.iOccurrence)]
                                             : -1});
    }
    return vPlaces;
}
} // namespace

// Letters beyond ASCII whose folded forms take other byte lengths, hits
// through and beside characters of several bytes, and bytes that are not
// UTF-8, each at every place relative to the blocks the quick looks take
// at once: the rows, their order and their columns.
TEST(SearchMatcherTest, FoldedHitsAcrossCharactersOfSeveralBytes)
{
    const std::string kSharpS = "\xC3\x9F";            // ß, two bytes folded to ss
    const std::string kCapitalSharpS = "\xE1\xBA\x9E"; // ẞ, three bytes folded to ss
    const std::string kKelvin = "\xE2\x84\xAA";        // K, three bytes folded to k
    const std::string kLigatureFfi = "\xEF\xAC\x83";   // ﬃ, three bytes folded to ffi
    const std::string kLongS = "\xC5\xBF";             // ſ, folded to s
    const std::string kDottedI = "\xC4\xB0";           // İ, folded to i and a mark
    const std::string kAcute = "\xCC\x81";             // a combining acute accent
    const std::string kUmlautU = "\xC3\xBC";           // ü
    const std::string kDiaeresisI = "\xC3\xAF";        // ï
    // The places are those without padding. In the row that counts UTF-16 units, é takes one, the
    // astral character two and the space one, so "FOO" is at 4 and "foo" at 4 + 3 + 1 = 8. A hit
    // has to cover whole letters: "stras" would end halfway through the ss of ß and is none.
    struct SCase
    {
        const char* pszName;
        std::string sBytes;
        std::string sFind;
        SSearchOptions options;
        std::vector<SPlace> vPlaces;
    } const cases[] = {
        {"three bytes folded to one letter", kKelvin + "ELVIN x", "kelvin", kFolded, {{1, 0}}},
        {"two bytes folded to two letters", "Stra" + kSharpS + "e", "strasse", kFolded, {{1, 0}}},
        {"three bytes folded to two letters", "STRA" + kCapitalSharpS + "E", "Strasse", kFolded, {{1, 0}}},
        {"a ligature inside the hit", "o" + kLigatureFfi + "ce", "office", kFolded, {{1, 0}}},
        {"a ligature as the hit", "o" + kLigatureFfi + "ce", "FFI", kFolded, {{1, 1}}},
        {"a long s", kLongS + "ize", "size", kFolded, {{1, 0}}},
        {"half of a letter's fold is no hit", "Stra" + kSharpS + "e", "stras", kFolded, {}},
        {"a letter with a mark is no hit for its fold", "Stra" + kSharpS + kAcute + "e", "strasse", kFolded, {}},
        {"a letter with a mark is no hit for the bare letter", "caf" + kEAcute, "cafe", kFolded, {}},
        {"the text before the letter with a mark", "caf" + kEAcute, "CAF", kFolded, {{1, 0}}},
        {"dotted capital I folds to i and a mark", kDottedI + "stanbul", "istanbul", kFolded, {}},
        {"after dotted capital I", kDottedI + "stanbul", "stanbul", kFolded, {{1, 1}}},
        {"columns count UTF-16 units", kEAcute + kAstral + " FOO foo", "foo", kFolded, {{1, 4}, {1, 8}}},
        {"folded and plain hits among other letters",
         "Gr" + kUmlautU + kSharpS + "e, caf" + kEAcute + ", na" + kDiaeresisI + "ve: STRASSE und Stra" + kSharpS + "e",
         "strasse",
         kFolded,
         {{1, 20}, {1, 32}}},
        {"lines around a folded hit",
         "caf" + kEAcute + "\nplain\nx Stra" + kSharpS + "e\n" + kEAcute + "\nSTRASSE",
         "strasse",
         kFolded,
         {{3, 2}, {5, 0}}},
        {"a find text beyond ASCII", "CAF\xC3\x89 caf" + kEAcute, kEAcute, kFolded, {{1, 3}, {1, 8}}},
        {"match case keeps the letter as it is", "Stra" + kSharpS + "e strasse", "strasse", kAnywhere, {{1, 7}}},
        {"bytes that are not UTF-8 are read as ISO-8859-1", "caf\xE9 FOO\nfoo", "foo", kFolded, {{1, 5}, {2, 0}}},
        {"a letter of ISO-8859-1 folded",
         "caf\xC9 stra\xDF"
         "e",
         "caf" + kEAcute + " strasse",
         kFolded,
         {{1, 0}}},
        {"a character cut at the end", "FOO \xC3", "foo", kFolded, {{1, 0}}},
    };
    for (const SCase& c : cases)
    {
        // One matcher serves all 48 paddings, so a search must leave nothing behind in it that
        // changes the next one.
        const SearchMatcher matcher(c.sFind, c.options);
        // The spaces shift the bytes by one place each time, so a character of several bytes comes
        // to lie before, across and behind a block's edge.
        for (size_t iPad = 0; iPad < 48; ++iPad)
        {
            SCOPED_TRACE(std::string(c.pszName) + ", after " + std::to_string(iPad) + " spaces");
            std::vector<SPlace> vExpected = c.vPlaces;
            for (SPlace& place : vExpected)
                place.lColumn += place.iLine == 1 ? static_cast<long>(iPad) : 0;
            EXPECT_EQ(WorkerPlaces(matcher, std::string(iPad, ' ') + c.sBytes), vExpected);
        }
    }
}

// The quick looks pass over a text whose letters beyond ASCII cannot fold
// into the find text, however many there are.
TEST(SearchMatcherTest, QuickLooksPassOverLettersThatCannotFoldIntoTheFindText)
{
    // The literal is split after \x9F because the e that follows is a hex digit and would be read
    // as part of the escape.
    const std::string sLine = "Gr\xC3\xBC\xC3\x9F"
                              "e caf\xC3\xA9 na\xC3\xAFve r\xC3\xA9sum\xC3\xA9 \xE6\x97\xA5\xE6\x9c\xac ";
    std::string sText;
    // The first line holds one copy of the words and each later one three, so both short and long
    // runs of such letters occur.
    for (int i = 0; i < 40; ++i)
        sText += sLine + (i % 3 == 0 ? "\n" : "");
    // "cafe" and "ssx" come close: é folds to an e with a mark, not to a bare e, and ß folds to ss
    // but no x follows it. Both must still be ruled out.
    for (const char* pszFind : {"lantern", "tension", "cafe", "ssx"})
    {
        const SearchMatcher matcher(pszFind, kFolded);
        EXPECT_FALSE(matcher.MayMatchFileBytes(sText.data(), sText.size())) << pszFind;
        // The whole text goes in as if it were a single line, line feeds included.
        EXPECT_FALSE(matcher.MayMatch(sText.data(), sText.size())) << pszFind;
    }
}
