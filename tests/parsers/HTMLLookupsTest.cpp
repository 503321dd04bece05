/*
 * Checks the parser calls that tie a place in a page to a tag and back: numbering start tags with
 * a custom attribute, finding the tag, id or class under a caret, and cutting out the markup that
 * carries a number. A rewrite changes the text it is given and stores a number and a line for each
 * numbered tag under a key, so CustomIds has something to read only after Rewrite has run with
 * that key. The caret and markup calls take the page text itself instead of a key. Several tests
 * preset outputs to stale values, so that an output left unwritten fails the comparison.
 */
#include "HTMLParserLib/HTMLParser.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
class HTMLLookupsTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp makes googletest skip the test body, so no test here runs on a
    // parser whose Init failed.
    void SetUp() override { ASSERT_TRUE(m_parser.Init()); }

    std::string Rewrite(std::string html, const std::string& key = "k")
    {
        // The call rewrites html in place; it is this function's own copy, so a caller's page
        // stays as it was. EXPECT is used because ASSERT returns without a value and does not
        // compile in a function that returns one.
        EXPECT_TRUE(m_parser.SetCustomIdsByStrHtml(key, html, "qbId"));
        return html;
    }
    std::vector<SCustomId> CustomIds(const std::string& key = "k")
    {
        std::vector<SCustomId> ids;
        EXPECT_TRUE(m_parser.GetCustomIdsByFile(key, ids));
        return ids;
    }

    HTMLParser m_parser;
};

TEST_F(HTMLLookupsTest, RewriteNumbersStartTagsButTheDoctype)
{
    const std::string page = "<!DOCTYPE html>\n<html>\n<head>\n<title>T</title>\n</head>\n<body>\n"
                             "<p>Hi<br/></p>\n</body>\n</html>\n";
    // Numbers follow the order of the start tags, and closing tags get none. In the self-closed br
    // the attribute goes in before the slash.
    EXPECT_EQ(Rewrite(page), "<!DOCTYPE html>\n<html qbId=\"1\">\n<head qbId=\"2\">\n<title qbId=\"3\">T</title>\n"
                             "</head>\n<body qbId=\"4\">\n<p qbId=\"5\">Hi<br qbId=\"6\"/></p>\n</body>\n</html>\n");
    const std::vector<SCustomId> ids = CustomIds();
    ASSERT_EQ(ids.size(), 6u);
    const int lines[] = {2, 3, 4, 6, 7, 7};
    for (size_t i = 0; i < ids.size(); ++i)
    {
        EXPECT_EQ(ids[i].sCustomId, "qbId=\"" + std::to_string(i + 1) + "\"");
        EXPECT_EQ(ids[i].iLine, lines[i]);
    }
}

TEST_F(HTMLLookupsTest, RewriteOutputRules)
{
    struct SCase
    {
        const char* in;
        const char* out;
    };
    // A removed comment leaves its newlines behind, two in the first case, so the text after it
    // keeps its line. "<br />" ends up with two spaces, its own and the one that comes with the
    // attribute. Upper-case and unknown names, and a tag without its '>', stay unchanged, but an
    // unclosed comment takes the rest of the text with it.
    const SCase cases[] = {
        {"<p>a<!-- one\ntwo\nthree -->b</p>\n", "<p qbId=\"1\">a\n\nb</p>\n"},
        {"<script>\nx = y >> 2;\n</script>", "<script qbId=\"1\">\nx = y >> 2;\n</script>"},
        {"<div\nclass=\"a\">x</div>\n<i>", "<div\nclass=\"a\" qbId=\"1\">x</div>\n<i qbId=\"2\">"},
        {"<br />", "<br  qbId=\"1\"/>"},
        {"<DIV>x</DIV><xyz>", "<DIV>x</DIV><xyz>"},
        {"<div", "<div"},
        {"a < b > c", "a < b > c"},
        {"<!-- open", ""},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Rewrite(c.in), c.out);
    }
}

TEST_F(HTMLLookupsTest, LinesOfCustomIdsAreLinesOfTheOutput)
{
    const std::string out = Rewrite("<p>\n<!--\n\n-->\n<b>x</b>\n<i\nclass=\"z\">\n");
    const std::vector<SCustomId> ids = CustomIds();
    ASSERT_EQ(ids.size(), 3u);
    for (const SCustomId& id : ids)
    {
        const size_t attribute = out.find(id.sCustomId);
        ASSERT_NE(attribute, std::string::npos);
        const size_t at = out.rfind('<', attribute);
        EXPECT_EQ(1 + std::count(out.begin(), out.begin() + at, '\n'), id.iLine) << id.sCustomId;
    }
}

TEST_F(HTMLLookupsTest, TwoRewritesGiveTheSameNumbers)
{
    // Four start tags, so both keys must get the numbers 1 to 4: the second rewrite starts again
    // at 1 instead of going on with 5.
    const std::string page = "<html><body><p>a</p><p>b</p></body></html>";
    const std::string first = Rewrite(page, "one");
    EXPECT_EQ(first, Rewrite(page, "two"));
    // Another parser, as a worker thread has, numbers alike.
    HTMLParser other;
    ASSERT_TRUE(other.Init());
    std::string elsewhere = page;
    ASSERT_TRUE(other.SetCustomIdsByStrHtml("three", elsewhere, "qbId"));
    EXPECT_EQ(elsewhere, first);
    const std::vector<SCustomId> one = CustomIds("one");
    const std::vector<SCustomId> two = CustomIds("two");
    ASSERT_EQ(one.size(), 4u);
    ASSERT_EQ(two.size(), one.size());
    for (size_t i = 0; i < one.size(); ++i)
        EXPECT_EQ(one[i].sCustomId, two[i].sCustomId);
}

TEST_F(HTMLLookupsTest, RewriteNeedsInit)
{
    HTMLParser fresh;
    std::string html = "<p>";
    EXPECT_FALSE(fresh.SetCustomIdsByStrHtml("k", html, "qbId"));
    EXPECT_EQ(html, "<p>");
}

TEST_F(HTMLLookupsTest, CaretGivesTagAndOrdinal)
{
    struct SCase
    {
        const char* name;
        std::string text;
        int line;
        int position;
        int column;
        const char* tag;
        int count;
    };
    const std::string oneLine = "<p>one</p><p>two</p><p>three</p>";
    const std::string threeLines = "<p>one</p>\n<p>two</p>\n<p>three</p>";
    const std::string commented = "<!-- <p> -->\n<p>a</p><p>b</p>";
    const SCase cases[] = {
        {"inside the name", oneLine, 0, 11, 11, "p", 2},
        {"on < after >", oneLine, 0, 10, 10, "p", 2},
        {"third", oneLine, 0, 21, 21, "p", 3},
        {"second line", threeLines, 1, 12, 1, "p", 2},
        {"comment before", commented, 1, 22, 9, "p", 2},
        {"in the text", threeLines, 2, 26, 4, "p", 3},
        {"end tag", oneLine, 0, 7, 8, "p", 1},
        {"no tag before", "abc <b>", 0, 1, 1, "abc", 0},
        {"longer name not counted", "<pre><p><p>", 0, 9, 9, "p", 2},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string tag = "stale";
        int count = -1;
        EXPECT_TRUE(m_parser.GetHTMLTagClicked(c.text, c.line, c.position, c.column, tag, count));
        EXPECT_EQ(tag, c.tag);
        EXPECT_EQ(count, c.count);
    }
}

TEST_F(HTMLLookupsTest, CaretGivesIdOrClass)
{
    const std::string text = "<p>\n<div class=\"menu active\" id=\"main\">\n";
    struct SCase
    {
        int column;
        const char* name;
        bool isClass;
    };
    // Columns count from 0: 12 is the first letter of menu and 19 falls inside active, so a class
    // list yields the one name under the caret. Column 2 lies in the tag name and gives an empty
    // name.
    const SCase cases[] = {{19, "active", true}, {12, "menu", true}, {30, "main", false}, {2, "", false}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.column);
        std::string name = "stale";
        // Starting from the opposite value shows that the call itself sets the flag.
        bool isClass = !c.isClass;
        EXPECT_TRUE(m_parser.GetIdClassCalled(text, 1, 0, c.column, name, isClass));
        EXPECT_EQ(name, c.name);
        if (c.column != 2)
        {
            EXPECT_EQ(isClass, c.isClass);
        }
    }
    std::string name;
    bool isClass = true;
    EXPECT_TRUE(m_parser.GetIdClassCalled(text, 0, 0, 1, name, isClass));
    EXPECT_EQ(name, "");
    EXPECT_TRUE(isClass);
}

TEST_F(HTMLLookupsTest, MarkupByCustomId)
{
    const std::string paragraph = "<div qbId=\"1\"><p qbId=\"2\">a <b qbId=\"3\">bold</b> c</p></div>";
    const std::string list = "<ul qbId=\"1\"><li qbId=\"2\"><a qbId=\"3\" href=\"x\">x</a></li></ul>";
    struct SCase
    {
        const std::string& text;
        const char* id;
        const char* markup;
    };
    const SCase cases[] = {
        {paragraph, "2", "<p qbId=\"2\">a <b qbId=\"3\">bold</b> c</p>"},
        {paragraph, "3", "<b qbId=\"3\">bold</b>"},
        {list, "1", "<ul qbId=\"1\"><li qbId=\"2\"><a qbId=\"3\" href=\"x\">x</a></li>"},
        {list, "3", "<a qbId=\"3\" href=\"x\">x</a>"},
        {list, "9", ""},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.id);
        std::string markup = "stale";
        // The result is true exactly when the table expects markup. The unknown number 9 gives
        // false and must still clear the stale text.
        EXPECT_EQ(m_parser.GetHTMLTagByCustomID(c.text, c.id, markup), *c.markup != '\0');
        EXPECT_EQ(markup, c.markup);
    }
}

TEST_F(HTMLLookupsTest, MarkupWithoutItsClosingRunsToTheEnd)
{
    struct SCase
    {
        const char* text;
        const char* markup;
    };
    // With no further tag after the start tag, the start tag alone comes back. An unfinished
    // closing tag, or an unfinished i before the closing one, keeps the text to its end. A number
    // with no '<' before it belongs to no tag and gives an empty string.
    const SCase cases[] = {
        {"<p qbId=\"1\">text", "<p qbId=\"1\">"},
        {"<p qbId=\"1\">text</p", "<p qbId=\"1\">text</p"},
        {"<p qbId=\"1\"><i x</p>", "<p qbId=\"1\"><i x</p>"},
        {"qbId=\"1\"", ""},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(m_parser.GetTagWithId(c.text, "1"), c.markup);
    }
}

TEST_F(HTMLLookupsTest, CutHelpers)
{
    const std::string text = "a\nbb\nccc";
    EXPECT_EQ(HTMLParser::RemoveUnneededLines(text, 0), 0u);
    EXPECT_EQ(HTMLParser::RemoveUnneededLines(text, 2), 5u);
    EXPECT_EQ(HTMLParser::RemoveUnneededLines(text, 9), 5u);
    EXPECT_EQ(HTMLParser::RemoveUnneededLines(text, -3), 0u);
    EXPECT_EQ(HTMLParser::RemoveUnneededBeyondLines(text, 2), 4u);
    EXPECT_EQ(HTMLParser::RemoveUnneededBeyondLines(text, 5), 8u);

    struct SCase
    {
        const char* text;
        int64_t position;
        const char* cut;
        int64_t moved;
    };
    // A comment is cut when it starts at or before the position, which then moves back by the
    // comment's length. From 10, both 8-byte comments go and 10 - 8 - 8 = -6; from 9, the first
    // cut leaves 1, short of the second comment, now at 2. A cut can also join the text around it
    // into a new comment, which is tested against the moved position: 20 becomes 12, then 4.
    const SCase cases[] = {
        {"a<!--x-->b<!--y-->c", 10, "abc", -6},
        {"a<!--x-->b<!--y-->c", 9, "ab<!--y-->c", 1},
        {"<!--x", 3, "<!--x", 3},
        {"<!<!--x-->--y-->z", 2, "<!--y-->z", -6},
        {"<!<!--x-->--y-->z", 20, "z", 4},
        {"<!<!--x-->--y-->z", 1, "<!<!--x-->--y-->z", 1},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        std::string cut;
        int64_t position = c.position;
        EXPECT_EQ(HTMLParser::RemoveComments(c.text, position, cut), c.cut);
        EXPECT_EQ(position, c.moved);
    }
}
}
