#include "Text/CaseFold.h"

#include <gtest/gtest.h>

#include <string>

TEST(CaseFoldTest, FoldsEveryCharacterTheUnicodeWay)
{
    std::string sAscii;
    std::string sAsciiFolded;
    for (int c = 1; c < 0x80; ++c)
    {
        sAscii += static_cast<char>(c);
        sAsciiFolded += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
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
    EXPECT_LT(CaseFold::Compare("a", "B"), 0);
}
