/*
 * Checks what one scan of a page records: tag names, ids, classes, indented start tags with their
 * lines, and the document type. Parse stores the results under a key and the getters read them by
 * that key, so a test has to parse before it reads, and a second parse with the same key replaces
 * the first. The helpers share the default key "k", which lets a test parse several pages in turn.
 * The scan matches text rather than building a document tree, so some expectations differ from
 * what a browser would make of the same page.
 */
#include "HTMLParserLib/HTMLParser.h"

#include <gtest/gtest.h>

namespace
{
class HTMLParserTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_parser.Init()); }

    // ASSERT returns from this helper alone; after a failed parse the calling test goes on and its
    // own checks run too.
    void Parse(const std::string& text, const std::string& key = "k") { ASSERT_TRUE(m_parser.Parse(key, text)); }

    std::vector<std::string> Ids(const std::string& key = "k")
    {
        std::vector<std::string> out;
        EXPECT_TRUE(m_parser.GetHTMLIdsByFile(key, out));
        return out;
    }
    std::vector<std::string> Classes(const std::string& key = "k")
    {
        std::vector<std::string> out;
        EXPECT_TRUE(m_parser.GetHTMLClassesByFile(key, out));
        return out;
    }
    std::vector<std::string> Present(const std::string& key = "k")
    {
        std::vector<std::string> out;
        EXPECT_TRUE(m_parser.GetPresentHTMLTagsByFile(key, out));
        return out;
    }
    std::vector<STag> Tags(const std::string& key = "k")
    {
        std::vector<STag> out;
        EXPECT_TRUE(m_parser.GetHTMLTagsByFile(key, out));
        return out;
    }
    EDoc Doctype(const std::string& key = "k")
    {
        // The getter can leave its output untouched, as it does for an unknown key, so a start
        // value that no test expects makes that visible.
        EDoc doc = static_cast<EDoc>(99);
        EXPECT_TRUE(m_parser.GetDoctypeByFile(key, doc));
        return doc;
    }

    HTMLParser m_parser;
};

typedef std::vector<std::string> Names;

TEST_F(HTMLParserTest, RecognisesLowerCaseTagsByPrefix)
{
    struct SCase
    {
        const char* text;
        Names present;
        Names ids;
    };
    // Tag names must be lower case and need only start like a known one, so abc and h7 pass while
    // DIV and xyz do not, and the id of a rejected tag is dropped as well. A name runs up to a
    // space or '>', which keeps the slash in "br/" and the tab in "p\tclass=x". Ids are found by
    // the ending "id=", so data-id and grid count too. The script, head and meta tags are absent
    // from the present names, yet head and meta do get STag records, as IndentationLevels shows.
    const SCase cases[] = {
        {"<DIV id=\"x\">", {}, {}},
        {"<div id=\"x\">", {"div"}, {"x"}},
        {"<abc>", {"abc"}, {}},
        {"<xyz id=\"x\">", {}, {}},
        {"<video src=\"v\"><wbr>", {"video", "wbr"}, {}},
        {"<section>", {"section"}, {}},
        {"<frameset>", {"frameset"}, {}},
        {"<h7>", {"h7"}, {}},
        {"<br/>", {"br/"}, {}},
        {"<p\tclass=x>", {"p\tclass=x"}, {}},
        {"<div data-id=\"d\"><span grid=\"g\">", {"div", "span"}, {"d", "g"}},
        {"<script src=\"s\"></script><head><meta charset=\"u\">", {}, {}},
        {"<a href=\"#\">", {"a"}, {}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        Parse(c.text);
        EXPECT_EQ(Present(), c.present);
        EXPECT_EQ(Ids(), c.ids);
    }
}

TEST_F(HTMLParserTest, IdAndClassValues)
{
    Parse("<ul class=\"menu active\"><li id=\"\" class=\"x\"><p id = \"a b\"></ul>");
    // Spaces are taken out of a value instead of splitting it, so two classes come back as the one
    // name "menuactive". The empty id gives no entry, and spaces around the equals sign do no
    // harm.
    EXPECT_EQ(Classes(), (Names{"menuactive", "x"}));
    EXPECT_EQ(Ids(), (Names{"ab"}));
}

TEST_F(HTMLParserTest, SeveralIdsInOneTagAndAnUnclosedValue)
{
    Parse("<div id=\"one\" id=\"two\" id=\"three\"><p id=\"open>");
    // Repeated ids in one tag are kept in order. A value without its closing quote runs on through
    // the '>', giving "open>".
    EXPECT_EQ(Ids(), (Names{"one", "two", "three", "open>"}));
    // Cutting a one-byte value joins the tag name's "i" to the rest of "id=".
    Parse("<i id=\"c\"><li id=\"de\">");
    EXPECT_EQ(Ids(), (Names{"c", "c", "de"}));
}

TEST_F(HTMLParserTest, DoctypeTable)
{
    struct SCase
    {
        const char* text;
        EDoc doc;
    };
    // The match ignores case for the word doctype. XHTML wins over Transitional when both occur,
    // and plain HTML is the answer when no more specific word is found. Of two doctypes the later
    // one counts. All cases share one key, so EDoc_None after EDoc_Loose also shows that a parse
    // resets the type left by the previous page.
    const SCase cases[] = {
        {"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\">", EDoc_Xhtml},
        {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">", EDoc_Html},
        {"<!doctype html>", EDoc_Html},
        {"<!Doctype HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">", EDoc_Transitional},
        {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Frameset//EN\">", EDoc_Frameset},
        {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Strict//EN\">", EDoc_Strict},
        {"<!DOCTYPE HTML PUBLIC \"loose\">", EDoc_Loose},
        {"<!DOCTYPE foo>", EDoc_None},
        {"<html><p>no doctype</p></html>", EDoc_None},
        {"<!DOCTYPE html><!DOCTYPE html PUBLIC \"Strict\">", EDoc_Strict},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        Parse(c.text);
        EXPECT_EQ(Doctype(), c.doc);
    }
}

TEST_F(HTMLParserTest, UpperCaseDoctypeIsAPresentTagLowerCaseIsNot)
{
    Parse("<!DOCTYPE html><!doctype html>");
    // The lower-case form is missing from the names even though DoctypeTable shows that it is read
    // as a document type.
    EXPECT_EQ(Present(), (Names{"DOCTYPE"}));
}

TEST_F(HTMLParserTest, CommentsHideTags)
{
    // "<!-->" is a complete comment, its two dashes serving both the opening and the end, so the b
    // after it is still seen.
    Parse("<p id=\"a\"><!-- <div id=\"b\"> --><em id=\"c\"><!--> <b id=\"d\">");
    EXPECT_EQ(Ids(), (Names{"a", "c", "d"}));
    // An unclosed comment hides the rest of the page.
    Parse("<p id=\"a\"><!-- <div id=\"b\"> <em id=\"c\">");
    EXPECT_EQ(Ids(), (Names{"a"}));
    // Comments do not nest: the first "-->" ends the comment, whatever openings stand inside it.
    Parse("<!-- <!-- --><p id=\"a\">");
    EXPECT_EQ(Ids(), (Names{"a"}));
}

TEST_F(HTMLParserTest, LinesCountEveryNewlineOnce)
{
    Parse("\n<div\n class=\"a\"\n id=\"b\">\n<p id=\"c\">\n<!--\n-->\n<i id=\"d\">");
    const std::vector<STag> tags = Tags();
    ASSERT_EQ(tags.size(), 3u);
    EXPECT_EQ(tags[0].iLine, 2);
    EXPECT_EQ(tags[1].iLine, 5);
    EXPECT_EQ(tags[2].iLine, 8);
}

TEST_F(HTMLParserTest, ClosedElementIsPresentTwice)
{
    Parse("<div></div>");
    // The present names take in the closing tag as well, while the STag records hold start tags
    // only.
    EXPECT_EQ(Present(), (Names{"div", "div"}));
    EXPECT_EQ(Tags().size(), 1u);
}

TEST_F(HTMLParserTest, TagInsideAttributeIsScannedToo)
{
    Parse("<div title=\"<b>x</b>\">");
    EXPECT_EQ(Present(), (Names{"div", "b", "b"}));
    const std::vector<STag> tags = Tags();
    ASSERT_EQ(tags.size(), 2u);
    // A tag's text stops at the first '>', even one inside a quoted attribute, so the div is cut
    // short there. The b is then recorded as a tag of its own, one level deeper.
    EXPECT_EQ(tags[0].sTag, " <div title=\"<b>");
    EXPECT_EQ(tags[1].sTag, "   <b>");
}

TEST_F(HTMLParserTest, IndentationLevels)
{
    std::string deep;
    for (int i = 0; i < 20; ++i)
        deep += "<div>";
    Parse(deep);
    std::vector<STag> tags = Tags();
    ASSERT_EQ(tags.size(), 20u);
    // Level n is indented by 2n - 1 spaces: 1 at the first level, 7 at the fourth, 31 at the
    // sixteenth. Deeper tags stay at 31, so the twentieth looks like the sixteenth.
    EXPECT_EQ(tags[0].sTag, " <div>");
    EXPECT_EQ(tags[3].sTag, std::string(7, ' ') + "<div>");
    EXPECT_EQ(tags[15].sTag, std::string(31, ' ') + "<div>");
    EXPECT_EQ(tags[19].sTag, std::string(31, ' ') + "<div>");

    // img, input, link and meta do not nest; the doctype stands at level zero.
    Parse("<!DOCTYPE html><html><img src=\"a\"><input><link><meta><p>");
    tags = Tags();
    ASSERT_EQ(tags.size(), 7u);
    EXPECT_EQ(tags[0].sTag, " <!DOCTYPE html>");
    EXPECT_EQ(tags[1].sTag, " <html>");
    EXPECT_EQ(tags[2].sTag, " <img src=\"a\">");
    EXPECT_EQ(tags[5].sTag, " <meta>");
    EXPECT_EQ(tags[6].sTag, " <p>");

    // head and body go back to their saved levels plus one.
    Parse("<html><div><div><head><p></p></head><div><div><body><i></i></body><body><u>");
    tags = Tags();
    // Eleven start tags; the closing ones add no records, so index 3 is the head, 7 the first body
    // and 9 the second.
    ASSERT_EQ(tags.size(), 11u);
    EXPECT_EQ(tags[3].sTag, "       <head>");
    EXPECT_EQ(tags[4].sTag, "   <p>");
    EXPECT_EQ(tags[7].sTag, "   <body>");
    EXPECT_EQ(tags[8].sTag, "   <i>");
    EXPECT_EQ(tags[9].sTag, "     <body>");
    EXPECT_EQ(tags[10].sTag, "     <u>");
}

TEST_F(HTMLParserTest, GettersBeforeInitAndForUnknownKeys)
{
    HTMLParser fresh;
    std::vector<std::string> names{"stale"};
    std::vector<STag> tags{STag{"stale", 1}};
    std::vector<SCustomId> customIds{SCustomId{"stale", 1}};
    EDoc doc = EDoc_Strict;
    // Reading needs no Init and no earlier parse: the getters succeed and empty the lists they are
    // given. The document type is the exception, since the caller's value is kept.
    EXPECT_TRUE(fresh.GetHTMLIdsByFile("none", names));
    EXPECT_TRUE(names.empty());
    EXPECT_TRUE(fresh.GetHTMLTagsByFile("none", tags));
    EXPECT_TRUE(tags.empty());
    EXPECT_TRUE(fresh.GetCustomIdsByFile("none", customIds));
    EXPECT_TRUE(customIds.empty());
    EXPECT_TRUE(fresh.GetDoctypeByFile("none", doc));
    EXPECT_EQ(doc, EDoc_Strict);
    // Scanning and registering do depend on Init and report false without it.
    EXPECT_FALSE(fresh.Parse("k", "<p>"));
    EXPECT_FALSE(fresh.RegisterCallback());

    Parse("<p id=\"a\">");
    EXPECT_TRUE(Ids("other").empty());
    EXPECT_TRUE(m_parser.RegisterCallback());
}

TEST_F(HTMLParserTest, KeysKeepTheirOwnResults)
{
    Parse("<p id=\"a\">", "one");
    Parse("<!DOCTYPE html><p id=\"b\">", "two");
    EXPECT_EQ(Ids("one"), (Names{"a"}));
    EXPECT_EQ(Ids("two"), (Names{"b"}));
    EXPECT_EQ(Doctype("one"), EDoc_None);
    EXPECT_EQ(Doctype("two"), EDoc_Html);
    // Parsing a key again replaces its results rather than adding to them, so the id "a" is gone.
    Parse("<p>", "one");
    EXPECT_TRUE(Ids("one").empty());
}

// A scan overwrites the records of the key's previous scan in place: every
// result must still be exactly a fresh parser's, longer or shorter.
TEST_F(HTMLParserTest, ReparsingAKeyGivesAFreshParsersResults)
{
    // The order matters: long pages come before short ones, and the last is empty, so a record or
    // a piece of text left over from the page before would show up as a difference.
    const std::string pages[] = {
        "<div class=\"long class name here\" id=\"first-identifier\"><p id=\"x\">text</p></div>",
        "<!DOCTYPE html><html><body><ul><li class=\"a\"><a href=\"#\" id=\"link\">x</a></li></ul>",
        "<p>",
        "<table><tr><td class=\"c1\">1</td><td class=\"c2 c3\">2</td></tr></table><img src=\"x\">",
        ""};
    for (const std::string& page : pages)
    {
        SCOPED_TRACE(page);
        Parse(page);
        // The fresh parser is the yardstick: it sees one page, while m_parser scans all five under
        // the same key.
        HTMLParser fresh;
        ASSERT_TRUE(fresh.Init());
        ASSERT_TRUE(fresh.Parse("k", page));
        std::vector<STag> tags;
        std::vector<std::string> ids, classes, present;
        EDoc doc = EDoc_None;
        fresh.GetHTMLTagsByFile("k", tags);
        fresh.GetHTMLIdsByFile("k", ids);
        fresh.GetHTMLClassesByFile("k", classes);
        fresh.GetPresentHTMLTagsByFile("k", present);
        fresh.GetDoctypeByFile("k", doc);
        const std::vector<STag> got = Tags();
        // Fatal on purpose, because the loop below indexes got by the size of tags and would read
        // past its end if got were shorter.
        ASSERT_EQ(got.size(), tags.size());
        for (size_t i = 0; i < tags.size(); ++i)
        {
            EXPECT_EQ(got[i].sTag, tags[i].sTag);
            EXPECT_EQ(got[i].iLine, tags[i].iLine);
        }
        EXPECT_EQ(Ids(), ids);
        EXPECT_EQ(Classes(), classes);
        EXPECT_EQ(Present(), present);
        EXPECT_EQ(Doctype(), doc);
    }
}
}
