/*
 * Checks what CSSParser reports for small style sheets. The fixture gives each test its own
 * initialised parser. Parse stores the results of a sheet under a key, and the queries for
 * selectors, declarations, classes and CSS3 use read them back by that key, while the lookups for
 * a caret and for a rule scan the text they are given. Lines in stored results and found rules
 * count from 1, caret lines and columns from 0. The last test reparses one key again and again and
 * compares the results with those of a new parser.
 */
#include "CSSParserLib/CSSParser.h"

#include <gtest/gtest.h>

namespace
{
typedef std::vector<std::string> Names;

class CSSParserTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a parser
    // without Init.
    void SetUp() override { ASSERT_TRUE(m_parser.Init()); }

    // Tests that leave the key out parse into the same slot again, which some of them rely on.
    void Parse(const std::string& text, const std::string& key = "k") { ASSERT_TRUE(m_parser.Parse(key, text)); }
    Names Classes(const std::string& key = "k")
    {
        Names classes, ids;
        EXPECT_TRUE(m_parser.GetElementsClassIdByFile(key, classes, ids));
        return classes;
    }
    Names Ids(const std::string& key = "k")
    {
        Names classes, ids;
        EXPECT_TRUE(m_parser.GetElementsClassIdByFile(key, classes, ids));
        return ids;
    }
    std::string Clicked(const std::string& text, int line, int column)
    {
        // The filler shows that an empty answer was really written by the call. The position is
        // passed as 0, so these lookups go by line and column.
        std::string selector = "stale";
        EXPECT_TRUE(m_parser.GetCSSSelectorCLicked(text, line, 0, column, selector));
        return selector;
    }

    CSSParser m_parser;
};

TEST_F(CSSParserTest, ClassAndIdNamesOnceEach)
{
    struct SCase
    {
        const char* text;
        Names classes;
        Names ids;
    };
    // Names come in order of first appearance. A name ends at the first byte outside letters,
    // digits, - and _, so a dot before a non-ASCII letter or a space yields an empty name. Of
    // "#a#b" only a is listed.
    const SCase cases[] = {
        {".a, .b.c { x: 1; }\n.a, .b.c { y: 2; }", {"a", "b", "c"}, {}},
        {"a#main.nav span {}", {"nav"}, {"main"}},
        {"#a#b, #c:hover, #a {}", {}, {"a", "c"}},
        {".x-1_y:hover > .z.\xc3\xa9 {}", {"x-1_y", "z", ""}, {}},
        {"a. {}", {""}, {}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        // The text serves as its own key, which keeps the cases from seeing each other's results.
        Parse(c.text, c.text);
        EXPECT_EQ(Classes(c.text), c.classes);
        EXPECT_EQ(Ids(c.text), c.ids);
    }
}

TEST_F(CSSParserTest, CSS3Triggers)
{
    struct SCase
    {
        const char* text;
        bool css3;
    };
    // Two url() values count only within one declaration; one each in two rules does not. The
    // attribute selector with ^= is not taken as CSS3 either.
    const SCase cases[] = {
        {"li:nth-child(2) { color: red; }", true},
        {"a { border-radius: 2px; }", true},
        {"a { background: url(a.png), url(b.png); }", true},
        {"a { background: url(a.png); }\nb { background: url(b.png); }", false},
        {"a[href^=\"http\"] { color: red; }", false},
        {"a { color: rgba(0,0,0,0.5) }", true},
        {"a { color: red; }", false},
        {"", false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        Parse(c.text, c.text);
        EXPECT_EQ(m_parser.IsCSS3(c.text), c.css3);
    }
    // An unknown key is answered with false, like a plain sheet.
    EXPECT_FALSE(m_parser.IsCSS3("never parsed"));
}

TEST_F(CSSParserTest, RulesDeclarationsAndLines)
{
    Parse("/* one\ntwo\nthree */\n.x {\n  color: red;\n  margin: 0\n}\np{a:1;a:1}");
    Names selectors;
    EXPECT_TRUE(m_parser.GetElementsByFile("k", selectors));
    // Selectors are kept as written up to the brace, so the space after .x belongs to the name
    // that later queries must pass.
    EXPECT_EQ(selectors, (Names{".x ", "p"}));
    int line = -1;
    EXPECT_TRUE(m_parser.GetElementLineByName("k", ".x ", line));
    EXPECT_EQ(line, 4);
    Names props;
    EXPECT_TRUE(m_parser.GetPropertiesByName("k", ".x ", props));
    EXPECT_EQ(props, (Names{"  color: red", "  margin: 0"}));
    EXPECT_TRUE(m_parser.GetPropertyLineByName("k", ".x ", "  margin: 0", line));
    EXPECT_EQ(line, 7);
    line = -1;
    // Without the two leading spaces the declaration is not found. The call still returns true and
    // leaves line as it was, so only the -1 set before tells the caller.
    EXPECT_TRUE(m_parser.GetPropertyLineByName("k", ".x ", "color: red", line));
    EXPECT_EQ(line, -1);
    EXPECT_TRUE(m_parser.GetElementLineByName("k", ".y", line));
    EXPECT_EQ(line, -1);
    EXPECT_TRUE(m_parser.GetPropertiesByName("other", ".x ", props));
    // props held two entries from the earlier query, so an unknown key empties the list.
    EXPECT_TRUE(props.empty());
}

TEST_F(CSSParserTest, UnclosedCommentDoesNotReachTheNextSheet)
{
    // The comment runs to the end of the sheet and hides .hidden. Neither the open comment nor the
    // line count may carry over into the next Parse.
    Parse("a { x: 1; } /* open .hidden {}", "one");
    Parse(".b {\n c: 2;\n}", "two");
    EXPECT_EQ(Classes("one"), Names{});
    EXPECT_EQ(Classes("two"), (Names{"b"}));
    int line = -1;
    m_parser.GetPropertyLineByName("two", ".b ", " c: 2", line);
    EXPECT_EQ(line, 2);
}

TEST_F(CSSParserTest, SheetWithoutClassesKeepsTheOldOnes)
{
    // All three sheets use the same key. One that has neither classes nor ids leaves the stored
    // names alone; one with classes replaces the stored classes.
    Parse(".a #i {}");
    Parse("p {}");
    EXPECT_EQ(Classes(), (Names{"a"}));
    EXPECT_EQ(Ids(), (Names{"i"}));
    Parse(".c {}");
    EXPECT_EQ(Classes(), (Names{"c"}));
}

TEST_F(CSSParserTest, SelectorUnderTheCaret)
{
    struct SCase
    {
        const char* name;
        const char* text;
        int line;
        int column;
        const char* selector;
    };
    // In "a, b, c {" column 3 is on b, and the answer is the trimmed part between the commas. On
    // the first comma, column 1, both neighbours are returned as "a, b". Negative values act like
    // the start of the text, and a line past the end gives an empty selector.
    const SCase cases[] = {
        {"in b of a list", "a, b, c {\n}\n", 0, 3, "b"},
        {"first of a list", "a, b, c {\n}\n", 0, 0, "a"},
        {"on a comma", "a, b, c {\n}\n", 0, 1, "a, b"},
        {"last line without newline", "a {\n}\nb, c {", 2, 1, ""},
        {"line taken whole", "a, b\nc {}\n", 0, 3, "b"},
        {"second line", "x {}\n  .nav > li:hover {\n", 1, 4, ".nav > li:hover"},
        {"first brace ends", "x {} .y {\n", 0, 1, "x"},
        {"line past the end", "a {\n", 5, 0, ""},
        {"negative line and column", "a, b {\n", -2, -1, "a"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Clicked(c.text, c.line, c.column), c.selector);
    }
}

TEST_F(CSSParserTest, RuleOfASelector)
{
    const std::string text = "a {}\n.btn {\n color: red;\n}\n.open {";
    std::string rule = "stale";
    int line = -1;
    EXPECT_TRUE(m_parser.GetTextOfSelector(text, ".btn", rule, line));
    EXPECT_EQ(rule, ".btn {\n color: red;\n}");
    EXPECT_EQ(line, 2);
    EXPECT_FALSE(m_parser.GetTextOfSelector(text, ".none", rule, line));
    EXPECT_EQ(line, 1);
    EXPECT_FALSE(m_parser.GetTextOfSelector(text, ".open", rule, line));
    EXPECT_EQ(line, 5);
}

TEST_F(CSSParserTest, NothingBeforeInit)
{
    CSSParser fresh;
    // The lookups that fail before Init must leave the output arguments untouched, which the
    // filler values make visible.
    std::string out = "stale";
    int line = 7;
    EXPECT_FALSE(fresh.Parse("k", ".a {}"));
    EXPECT_FALSE(fresh.GetCSSSelectorCLicked("a {\n", 0, 0, 0, out));
    EXPECT_FALSE(fresh.GetTextOfSelector("a {}", "a", out, line));
    EXPECT_EQ(out, "stale");
    EXPECT_EQ(line, 7);
    EXPECT_FALSE(fresh.RegisterCallback());
    Names classes{"x"}, ids{"y"};
    // This query needs no Init. It succeeds and clears both lists, as nothing is stored.
    EXPECT_TRUE(fresh.GetElementsClassIdByFile("k", classes, ids));
    EXPECT_TRUE(classes.empty() && ids.empty());
}

// A scan fills again the storage of the key's previous scan: rules met twice
// keep only their last declarations, and every result is a fresh parser's.
TEST_F(CSSParserTest, ReparsingAKeyGivesAFreshParsersResults)
{
    // The order matters: sheets with more and fewer rules and declarations follow each other, so
    // anything left over from a larger scan would show in a smaller one.
    const std::string sheets[] = {
        ".a, .b { color: red; margin: 0; padding: 1px; }\n#x .c { border: 0; }\n.a, .b { top: 0; }",
        ".d { a: 1; }\n.e.f { b: 2; c: 3; d: 4; e: 5; }\n.d { a: 2; b: 3; c: 4; }\n#y { z: 0 }",
        "p { x: 1; }",
        ".a, .b { color: blue; }\n.g { opacity: 0.5; }\n.a, .b { }\n.h { q: 1; r: 2; }",
        ""};
    for (const std::string& sheet : sheets)
    {
        SCOPED_TRACE(sheet);
        Parse(sheet);
        CSSParser fresh;
        ASSERT_TRUE(fresh.Init());
        ASSERT_TRUE(fresh.Parse("k", sheet));
        Names selectors, freshSelectors;
        m_parser.GetElementsByFile("k", selectors);
        fresh.GetElementsByFile("k", freshSelectors);
        EXPECT_EQ(selectors, freshSelectors);
        for (const std::string& selector : freshSelectors)
        {
            Names props, freshProps;
            // The two start values differ, so the comparison fails if neither call sets a line.
            int line = -1, freshLine = -2;
            m_parser.GetPropertiesByName("k", selector, props);
            fresh.GetPropertiesByName("k", selector, freshProps);
            EXPECT_EQ(props, freshProps) << selector;
            m_parser.GetElementLineByName("k", selector, line);
            fresh.GetElementLineByName("k", selector, freshLine);
            EXPECT_EQ(line, freshLine) << selector;
            for (const std::string& prop : freshProps)
            {
                m_parser.GetPropertyLineByName("k", selector, prop, line);
                fresh.GetPropertyLineByName("k", selector, prop, freshLine);
                EXPECT_EQ(line, freshLine) << selector << " " << prop;
            }
        }
        Names missing;
        m_parser.GetPropertiesByName("k", ".c", missing);
        // Only the first sheet contains .c; for the others the query must not bring back anything
        // from it.
        if (sheet.find(".c") == std::string::npos)
        {
            EXPECT_TRUE(missing.empty());
        }
        EXPECT_EQ(m_parser.IsCSS3("k"), fresh.IsCSS3("k"));
        Names classes, ids;
        fresh.GetElementsClassIdByFile("k", classes, ids);
        // Compared only when the sheet has classes, because otherwise the reused parser still
        // holds those of an earlier sheet. The same goes for the ids below.
        if (!classes.empty())
        {
            EXPECT_EQ(Classes(), classes);
        }
        if (!ids.empty())
        {
            EXPECT_EQ(Ids(), ids);
        }
    }
}
}
