/*
 * Checks case folding and natural ordering of names through tables of cases, each traced by its
 * name. Folding is compared with exact UTF-8 bytes. Ordering is checked twice, by sorting a list
 * and by comparing its neighbours directly.
 */
#include "Text/CaseFold.h"
#include "Text/NaturalOrder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(CaseFoldTest, FoldsEveryCharacterTheUnicodeWay)
{
    // Starts at 1 because Fold is given a C string, which a zero byte would end.
    std::string sAscii;
    std::string sAsciiFolded;
    for (int c = 1; c < 0x80; ++c)
    {
        sAscii += static_cast<char>(c);
        sAsciiFolded += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    // Literals are split after some hex escapes because a following letter such as B or E would be
    // read as another hex digit. A fold may change the length: the two bytes of C3 9F become "ss",
    // and the Kelvin sign's three become "k". One invalid byte leaves the whole text unfolded, its
    // ASCII capitals included.
    struct SCase
    {
        const char* name;
        std::string text;
        std::string folded;
    } const cases[] = {
        {"every ASCII character", sAscii, sAsciiFolded},
        {"empty", "", ""},
        {"path", "/Srv/WWW/Index.HTML", "/srv/www/index.html"},
        {"non-ASCII letters", "/\xC3\x9C" "BER/\xC3\x84" "b.Css", "/\xC3\xBC" "ber/\xC3\xA4" "b.css"},
        {"a fold longer than its letter", "Stra\xC3\x9F" "E", "strasse"},
        {"the Kelvin sign", "\xE2\x84\xAA", "k"},
        {"invalid UTF-8 stays as it is", "ABC\xFF" "Def", "ABC\xFF" "Def"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CaseFold::Fold(c.text.c_str()), c.folded);
    }
    EXPECT_EQ(CaseFold::Compare("/A/b.HTML", "/a/B.html"), 0);
    EXPECT_EQ(CaseFold::Compare("\xC3\x84", "\xC3\xA4"), 0);
    // By bytes 'B' (0x42) comes before 'a' (0x61), so this holds only if both sides are folded.
    EXPECT_LT(CaseFold::Compare("a", "B"), 0);
}

TEST(NaturalOrderTest, NamesSortAsADesktopListsThem)
{
    using Names = std::vector<std::string>;
    // Names equal but for case or zeros fall back to byte order, so "x01" precedes "x1". The
    // twenty nines exceed the largest 64-bit number, so digit runs can't be compared by way of a
    // machine integer.
    struct SCase
    {
        const char* name;
        Names vGiven;
        Names vSorted;
    } const cases[] = {
        {"numbers as numbers", {"sec03", "sec13", "sec14", "sec11", "sec02", "sec1"},
         {"sec1", "sec02", "sec03", "sec11", "sec13", "sec14"}},
        {"numbers inside names", {"page-183.html", "page-181.html", "page-9.html", "page-180.html", "page-10.html"},
         {"page-9.html", "page-10.html", "page-180.html", "page-181.html", "page-183.html"}},
        {"letters without regard to case", {"b.css", "Index.html", "a.js", "C.png"}, {"a.js", "b.css", "C.png", "Index.html"}},
        {"equal but for case or zeros, in byte order", {"b", "B", "x01", "x1"}, {"B", "b", "x01", "x1"}},
        {"numbers longer than a machine word", {"v100000000000000000001", "v99999999999999999999", "v2"},
         {"v2", "v99999999999999999999", "v100000000000000000001"}},
        {"a number before a longer name", {"a10b", "a10", "a2b"}, {"a2b", "a10", "a10b"}},
        {"non-ASCII and invalid UTF-8", {"\xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89" "2", "z", "\xFF"},
         {"z", "\xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89" "2", "\xFF"}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Names vNames = c.vGiven;
        NaturalOrder::Sort(vNames, [](const std::string& s) -> const std::string& { return s; });
        EXPECT_EQ(c.vSorted, vNames);
        // Neighbours must be strictly less: a comparison that called "B" and "b" equal could still
        // pass the sort above by luck of the input order.
        for (size_t i = 1; i < c.vSorted.size(); ++i)
            EXPECT_LT(NaturalOrder::Compare(c.vSorted[i - 1], c.vSorted[i]), 0) << c.vSorted[i - 1];
    }
    EXPECT_EQ(0, NaturalOrder::Compare("same", "same"));
}
