// Middle truncation, measured at one unit per character ("..." is three).
#include "TruncateMiddle.h"

#include <gtest/gtest.h>

namespace
{
int CharWidth(const wxString& text) { return static_cast<int>(text.length()); }
}

TEST(TruncateMiddleTest, TwoPassesKeepSixteenAndSeventeenAroundTheEllipsis)
{
    // Each pass drops the four middle characters: 41 leave 18 and 19 around the cut, then 37 leave
    // 16 and 17. The odd character stays on the right, whose part starts at index 24, the y.
    const wxString text = "abcdefghijklmnopqrstuvwxyz0123456789ABCDE";
    ASSERT_EQ(text.length(), 41u);
    // 34 units remain beside "...": 41 and 37 characters are too wide, 33 fit.
    const wxString cut = stringByTruncatingMiddleToWidth(text, 37, CharWidth);
    ASSERT_EQ(cut.length(), 36u);
    EXPECT_EQ(cut.Mid(16, 3), "...");
    EXPECT_EQ(cut.Left(16), "abcdefghijklmnop");
    EXPECT_EQ(cut.Mid(19), "yz0123456789ABCDE");
    EXPECT_TRUE(text.EndsWith(cut.Mid(19)));
}

TEST(TruncateMiddleTest, TextThatFitsComesBackEqual)
{
    EXPECT_EQ(stringByTruncatingMiddleToWidth("index.html", 100, CharWidth), "index.html");
    EXPECT_EQ(stringByTruncatingMiddleToWidth("", 0, CharWidth), "");
}

TEST(TruncateMiddleTest, NoRoomLeavesAFewWholeCharactersAroundTheEllipsis)
{
    // "é" and the emoji are single characters of several UTF-8 bytes.
    const wxString long41 = wxString::FromUTF8("\xC3\xA9") + wxString('x', 39) + wxString::FromUTF8("\xF0\x9F\x98\x80");
    for (const wxString& text : {wxString("abc"), wxString("abcd"), long41})
    {
        for (int iWidth : {0, -5})
        {
            SCOPED_TRACE(text + " at " + std::to_string(iWidth));
            const wxString cut = stringByTruncatingMiddleToWidth(text, iWidth, CharWidth);
            // Passes stop below four characters, so at most three remain beside the ellipsis.
            // "abc" is too short for a pass and comes back as it is; "abcd" shrinks to the bare
            // ellipsis.
            EXPECT_LE(cut.length(), 6u);
            // Half of a split character would not be found in the text. Dots are allowed because
            // the ellipsis brings them.
            for (const wxUniChar c : cut)
                EXPECT_TRUE(c == '.' || text.Find(c) != wxNOT_FOUND);
        }
    }
}

// The loop as first written: measure after every pass of four characters.
static wxString TruncateByPasses(const wxString& text, int iWidth, const TextMeasure& measure)
{
    const int iAvailable = iWidth - measure("...");
    wxString copy = text;
    // Text exactly as wide as the room is still cut: ten one-unit characters lose four at width 13
    // and come back whole at width 14.
    while (copy.length() >= 4 && measure(copy) >= iAvailable)
    {
        const size_t m = copy.length() / 2;
        // Erasing behind the middle first keeps m - 2 valid for the second erase. Together they
        // remove m - 2 to m + 1.
        copy.erase(m, 2);
        copy.erase(m - 2, 2);
    }
    // Equal only if no pass ran, so a text under four characters gets no ellipsis even when it is
    // too wide.
    if (copy == text)
        return copy;
    const size_t h = copy.length() / 2;
    return copy.Left(h) + "..." + copy.Mid(h);
}

TEST(TruncateMiddleTest, GivesTheTextOfMeasuringAfterEveryPassWhateverTheWidths)
{
    // Characters of uneven widths, as a proportional font draws them.
    const TextMeasure uneven = [](const wxString& text)
    {
        int iWidth = 0;
        for (const wxUniChar c : text)
            iWidth += c == 'W' || c == 'm' ? 11 : c == 'i' || c == '.' || c == '/' ? 3 : 1 + static_cast<int>(c) % 7;
        return iWidth;
    };
    wxString path = "/home/user/Web Sites/My Site with a rather long name/";
    for (int i = 0; i < 6; ++i)
        path += wxString::Format("folder%d Wim/", i);
    path += "index.html";
    // The widths run from no room at all to just past the full path, where both measures leave it
    // uncut.
    for (const TextMeasure& measure : {TextMeasure(CharWidth), uneven})
        for (int iWidth = -10; iWidth <= measure(path) + 10; ++iWidth)
        {
            SCOPED_TRACE(iWidth);
            ASSERT_EQ(stringByTruncatingMiddleToWidth(path, iWidth, measure), TruncateByPasses(path, iWidth, measure));
        }
}
