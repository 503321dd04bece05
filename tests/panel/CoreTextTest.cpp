// Names from the core shown in rows: invalid bytes never empty a name.
#include "CoreText.h"

#include <gtest/gtest.h>

TEST(CoreTextTest, DecodesUtf8AndReplacesEachInvalidByte)
{
    const wxString r(wxUniChar(0xFFFD));
    const struct
    {
        std::string input;
        wxString expected;
    } cases[] = {
        {"", ""},
        {"100% a.html", "100% a.html"},
        {"caf\xC3\xA9", wxString::FromUTF8("caf\xC3\xA9")},
        {"\xEF\xBF\xBD", r},                    // a real U+FFFD stays one character
        {"\xF0\x9F\x98\x80", wxString::FromUTF8("\xF0\x9F\x98\x80")},
        {"a\xFF" "b", "a" + r + "b"},
        {"\xE9t\xE9.html", r + "t" + r + ".html"}, // Latin-1 name
        {"\xC0\xAF", r + r},                    // overlong "/"
        {"\xED\xA0\x80", r + r + r},            // surrogate
        {"ab\xE2\x82", "ab" + r + r},           // cut at the end
    };
    for (const auto& c : cases)
        EXPECT_EQ(CoreText(c.input), c.expected) << c.input;
}
