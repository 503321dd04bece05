/*
 * Feeds broken, random and very large inputs to the HTML parser, the CSS parser and the file name
 * filter, and checks that the reported lines, offsets and markup stay within the input. RunHtml
 * and RunCss hold the checks for one text; the table of small inputs, the random bytes and the big
 * inputs go through both. Big inputs come from a table of functions, picked by the index that is
 * the test parameter. The filter test stands apart and compares one combination with a plain
 * subsequence count. Random data comes from fixed seeds, so a failure repeats.
 */
#include "CSSParserLib/CSSParser.h"
#include "Corpus.h"
#include "FileNamesMatchedList.h"
#include "HTMLParserLib/HTMLParser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <random>

namespace
{
// 10 * 2^20, or 10485760 bytes.
const size_t kTenMB = 10u << 20;

// The three values are passed on independently and need not describe the same place in the text.
struct SCaret
{
    int line;
    int position;
    int column;
};

std::vector<SCaret> Carets(const std::string& text)
{
    // Clamped before the cast, so that a longer text cannot turn into a negative size.
    const int size = static_cast<int>(std::min<size_t>(text.size(), INT_MAX));
    // The number of newlines is also the index of the last line when lines count from 0, as they
    // do for carets.
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    // From the start over the middle and the end to places outside the text: far past it, before
    // it, and at the largest int. For an empty text size - 1 is -1, one more negative position.
    return {{0, 0, 0},           {lines / 2, size / 2, 3},    {0, size / 2, size / 2}, {0, size, size},
            {lines, size - 1, 1}, {1000000000, size + 5, 1000000000}, {-1, -1, -1},   {0, INT_MAX, INT_MAX}};
}

// Every scanner and lookup over one input: results stay within the text and
// nothing crashes or hangs.
void RunHtml(const std::string& text)
{
    // A failed ASSERT leaves only this function, so the callers still go on to RunCss with the
    // same text.
    HTMLParser parser;
    ASSERT_TRUE(parser.Init());
    ASSERT_TRUE(parser.Parse("k", text));
    // Reported lines count from 1, so a text without newlines has 1 as its only valid line.
    const int32_t lastLine = 1 + static_cast<int32_t>(std::count(text.begin(), text.end(), '\n'));
    std::vector<STag> tags;
    parser.GetHTMLTagsByFile("k", tags);
    int32_t previous = 1;
    for (const STag& tag : tags)
    {
        // Tags must come in text order. Several may share a line, hence not strictly greater.
        ASSERT_GE(tag.iLine, previous);
        ASSERT_LE(tag.iLine, lastLine);
        previous = tag.iLine;
    }
    // The rewrite edits its string in place, so it gets a copy and text stays available for the
    // later lookups.
    std::string rewritten = text;
    ASSERT_TRUE(parser.SetCustomIdsByStrHtml("k", rewritten, "qbId"));
    // Line numbers of the page stay valid for the rewritten text only if the rewrite keeps its
    // newlines.
    EXPECT_EQ(std::count(rewritten.begin(), rewritten.end(), '\n'), lastLine - 1);
    std::string markup;
    parser.GetHTMLTagByCustomID(rewritten, "1", markup);
    EXPECT_TRUE(markup.empty() || markup[0] == '<');
    // The result is left unchecked: this lookup for a large id in the text without added ids only
    // has to come to an end.
    parser.GetHTMLTagByCustomID(text, "999999999", markup);
    for (const SCaret& caret : Carets(text))
    {
        std::string name;
        // Starts at -1 so that the check for 0 or more also proves that the call has set it.
        int count = -1;
        bool isClass = false;
        EXPECT_TRUE(parser.GetHTMLTagClicked(text, caret.line, caret.position, caret.column, name, count));
        EXPECT_GE(count, 0);
        EXPECT_TRUE(parser.GetIdClassCalled(text, caret.line, caret.position, caret.column, name, isClass));
    }
}

void RunCss(const std::string& text)
{
    CSSParser parser;
    ASSERT_TRUE(parser.Init());
    ASSERT_TRUE(parser.Parse("k", text));
    const int lastLine = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    std::vector<std::string> selectors;
    parser.GetElementsByFile("k", selectors);
    // Fifty lookups are enough to test the line range and keep sheets with very many selectors
    // affordable.
    for (size_t i = 0; i < std::min<size_t>(selectors.size(), 50); ++i)
    {
        // Set anew for each selector, so a lookup that finds nothing fails the range check instead
        // of passing with the previous line.
        int line = -1;
        parser.GetElementLineByName("k", selectors[i], line);
        EXPECT_GE(line, 1);
        EXPECT_LE(line, lastLine);
    }
    parser.IsCSS3("k");
    for (const SCaret& caret : Carets(text))
    {
        std::string selector;
        EXPECT_TRUE(parser.GetCSSSelectorCLicked(text, caret.line, caret.position, caret.column, selector));
    }
    std::string rule;
    int line = 0;
    for (const char* selector : {".a", "{", "", "<a"})
    {
        // The return value is ignored because these selectors may be missing; the line has to be
        // valid in either case.
        parser.GetTextOfSelector(text, selector, rule, line);
        EXPECT_GE(line, 1);
        EXPECT_LE(line, lastLine);
    }
}

std::string RandomBytes(size_t size, unsigned seed)
{
    // The standard fixes the output of mt19937 for a given seed, so the same bytes appear on any
    // platform.
    std::mt19937 random(seed);
    std::string text(size, '\0');
    for (char& c : text)
        c = static_cast<char>(random() & 0xFF);
    return text;
}

TEST(BadInputTest, SmallInputsTable)
{
    // Mostly texts that break off inside a construct. The entry with embedded zeros passes its
    // length, because construction from a plain literal would stop at the first zero, after "<p".
    const std::string inputs[] = {
        "",
        "<div",
        "<a class=\"x",
        "<a id=\"x",
        "<",
        "</",
        "x<",
        "x</",
        "<!--",
        "<!-- open <p id=\"x\">",
        "<!-->",
        "<!-- <!-- -->",
        "<![CDATA[ <div id=\"x\"> ]]>",
        "<![",
        "<!DOCTYPE html",
        "<!DOCTYPE",
        "<p>\n</p",
        std::string("<p\0 id=\"\0\">\0</p>", 17),
        "\xff\xfe<d\xc3iv id=\"\xc3\">\xf8\x88\x80\x80\x80",
        "{",
        "}",
        "/*",
        "*/",
        "/*/",
        "a {",
        "a { b: c",
        ".a, {",
        "\n\n\n",
        "qbId=\"1\"",
        "<p qbId=\"1\"",
        "<p qbId=\"1\"><b",
        "<p qbId=\"1\"></",
    };
    for (const std::string& input : inputs)
    {
        SCOPED_TRACE(input);
        RunHtml(input);
        RunCss(input);
    }
}

TEST(BadInputTest, RandomBytes)
{
    const std::string text = RandomBytes(1u << 20, 20240601);
    RunHtml(text);
    RunCss(text);
}

struct SBigInput
{
    // Becomes the suffix of the test name, so it must be unique and made of letters and digits.
    const char* name;
    // A function rather than a string, so a text is built only while its own test runs and a
    // missing corpus file is reported there.
    std::function<std::string()> make;
};

// One tag of about 1.2 MB whose attributes all carry different values, v0 to v99999.
std::string ManyIds()
{
    std::string tag = "<div";
    for (int i = 0; i < 100000; ++i)
        tag += " id=\"v" + std::to_string(i) + "\"";
    return tag + ">";
}

std::string ManyClasses()
{
    std::string sheet;
    // The list takes about 8.9 million bytes, so this reservation spares any reallocation.
    sheet.reserve(kTenMB);
    for (int i = 0; i < 1000000; ++i)
        sheet += ".c" + std::to_string(i) + ",";
    return sheet + ".z { color: red; }";
}

const SBigInput kBigInputs[] = {
    {"MinifiedHtml",
     [] { return RepeatTo(WithoutNewlines(ReadCorpus(kPythonDoc + "contents.html", "python3.11-doc")), kTenMB); }},
    {"MinifiedCss",
     [] { return RepeatTo(WithoutNewlines(ReadCorpus(kBootstrapCss + "bootstrap.css", "libjs-bootstrap5")), kTenMB); }},
    {"OpenTags", [] { return RepeatTo("<a", kTenMB); }},
    {"OpenTagsThenClose", [] { return RepeatTo("<a", kTenMB) + ">"; }},
    {"OpenDivs", [] { return RepeatTo("<div", kTenMB); }},
    {"EndTags", [] { return RepeatTo("</a", kTenMB) + ">"; }},
    {"CommentOpenings", [] { return RepeatTo("<!--", kTenMB); }},
    {"Comments", [] { return RepeatTo("<!--x-->", kTenMB); }},
    {"Braces", [] { return RepeatTo("{", kTenMB); }},
    {"ClosingBraces", [] { return RepeatTo("}", kTenMB); }},
    {"Semicolons", [] { return RepeatTo(";", kTenMB); }},
    {"CommentStarts", [] { return RepeatTo("/*", kTenMB); }},
    {"CommentEnds", [] { return RepeatTo("*/", kTenMB); }},
    {"SelectorWithoutBrace", [] { return RepeatTo("a .b #c ", kTenMB); }},
    {"MillionClasses", ManyClasses},
    {"TagWithManyIds", ManyIds},
    {"NestedEndTags", [] { return "<p qbId=\"1\">" + RepeatTo("<b></i>", kTenMB); }},
};

class BigInputTest : public ::testing::TestWithParam<size_t>
{
};

TEST_P(BigInputTest, EndsWithResultsInsideTheText)
{
    const std::string text = kBigInputs[GetParam()].make();
    // A missing corpus file arrives here as an empty text, since RepeatTo returns nothing for an
    // empty unit.
    ASSERT_FALSE(text.empty());
    RunHtml(text);
    RunCss(text);
}

// The range excludes its end and follows the size of the table, so a new entry is tested without a
// change here.
INSTANTIATE_TEST_SUITE_P(Lines, BigInputTest, ::testing::Range<size_t>(0, sizeof(kBigInputs) / sizeof(kBigInputs[0])),
                         [](const ::testing::TestParamInfo<size_t>& info) { return kBigInputs[info.param].name; });

TEST(BadInputTest, OverlappingTagsStayBounded)
{
    // 5242880 openings share one closing bracket. If each were recorded up to that bracket, the
    // copies would add up to about 27 TB; the bound of 18 times the text keeps the total linear.
    const std::string text = RepeatTo("<a", kTenMB) + ">";
    HTMLParser parser;
    ASSERT_TRUE(parser.Init());
    ASSERT_TRUE(parser.Parse("k", text));
    std::vector<STag> tags;
    parser.GetHTMLTagsByFile("k", tags);
    size_t recorded = 0;
    for (const STag& tag : tags)
        recorded += tag.sTag.size();
    EXPECT_GE(tags.size(), 2u);
    EXPECT_LE(recorded, 18 * text.size());
}

TEST(BadInputTest, FilterTakesAnyBytes)
{
    std::mt19937 random(77);
    std::vector<FileNameEntry> names;
    for (int i = 0; i < 2000; ++i)
    {
        const size_t length = random() % 256;
        std::string name = RandomBytes(length, static_cast<unsigned>(random()));
        // Every third name is made of lowercase letters, so that typed letters have something to
        // match.
        if (i % 3 == 0)
        {
            for (char& c : name)
                c = static_cast<char>('a' + (static_cast<unsigned char>(c) % 26));
        }
        names.emplace_back(name, static_cast<int64_t>(random()));
    }
    names.emplace_back("", 0);
    // Names have at most 255 bytes, so the last two lengths cannot match any of them.
    const size_t lengths[] = {0, 1, 2, 3, 5, 50, 255, 1000, 10000};
    const int optionSets[] = {PCRE_UTF8 | PCRE_CASELESS, PCRE_UTF8, 0, PCRE_CASELESS};
    FileNamesMatchedList list;
    for (size_t length : lengths)
    {
        // Kind 1 types lowercase letters, the other two random bytes.
        for (int kind = 0; kind < 3; ++kind)
        {
            std::string typed = RandomBytes(length, static_cast<unsigned>(random()));
            if (kind == 1)
            {
                for (char& c : typed)
                    c = static_cast<char>('a' + (static_cast<unsigned char>(c) % 26));
            }
            for (int options : optionSets)
            {
                SCOPED_TRACE(std::to_string(length) + "/" + std::to_string(kind) + "/" + std::to_string(options));
                // Execute removes the names that do not match, so the full list is put back before
                // each run.
                list.m_vNames = names;
                list.m_iOptions = options;
                list.SetRegex(typed);
                const bool caseSensitive = (options & PCRE_CASELESS) == 0;
                // PCRE_CASELESS is the lowest bit, so the case-sensitive runs sort by name and the
                // caseless ones by date. Keeping no name at all still counts as success.
                ASSERT_TRUE(list.Execute(caseSensitive, options % 2 == 0)) << list.m_sError;
                ASSERT_EQ(list.m_vMatches.size(), list.m_vNames.size());
                for (size_t i = 0; i < list.m_vNames.size(); ++i)
                {
                    const std::vector<unsigned int>& offsets = list.m_vMatches[i];
                    // Without case the pattern can accept letters that the offset walk does not
                    // fold, so fewer offsets than typed bytes are possible there.
                    if (caseSensitive)
                    {
                        ASSERT_EQ(offsets.size(), typed.size());
                    }
                    for (size_t k = 0; k < offsets.size(); ++k)
                    {
                        ASSERT_LT(offsets[k], list.m_vNames[i].first.size());
                        if (k > 0)
                        {
                            // Two typed bytes may not share one byte of the name, and their order
                            // must be kept.
                            ASSERT_GT(offsets[k], offsets[k - 1]);
                        }
                    }
                }
                if (kind == 1 && options == PCRE_UTF8)
                {
                    // ASCII typed text, case-sensitive: exactly the byte subsequences.
                    size_t expected = 0;
                    // Taking the earliest place for each typed byte leaves the most room for the
                    // rest, so one walk decides: "ab" in "cab" passes over c, then takes a and b.
                    // An empty typed text counts every name.
                    for (const FileNameEntry& entry : names)
                    {
                        size_t at = 0;
                        for (char c : entry.first)
                        {
                            if (at < typed.size() && c == typed[at])
                                ++at;
                        }
                        expected += at == typed.size();
                    }
                    EXPECT_EQ(list.m_vNames.size(), expected);
                }
            }
        }
    }
}
}
