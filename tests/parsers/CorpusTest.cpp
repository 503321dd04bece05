/*
 * Runs both parsers over real documents from installed packages. Each Python page is scanned and
 * rewritten with numbered ids, and the result is compared with the page after two helpers have
 * taken out what the rewrite may change: the comments on one side, the added attributes on the
 * other. The Bootstrap test parses the readable and the minified sheet under two keys and expects
 * the same classes and ids from both.
 */
#include "CSSParserLib/CSSParser.h"
#include "Corpus.h"
#include "HTMLParserLib/HTMLParser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace
{
// The page as the rewrite leaves it apart from its attributes: comments
// dropped, their newlines kept.
std::string WithoutComments(const std::string& page)
{
    std::string out;
    size_t at = 0;
    for (;;)
    {
        const size_t open = page.find("<!--", at);
        if (open == std::string::npos)
            return out + page.substr(at);
        out += page.substr(at, open - at);
        // The search starts at the dashes of the opening itself, so "<!-->" is a complete comment.
        size_t close = open + 2;
        while ((close = page.find("-->", close)) != std::string::npos && close < open + 2)
            ++close;
        // A comment that is not closed takes the rest of the page.
        const size_t end = close == std::string::npos ? page.size() : close + 3;
        out += std::string(std::count(page.begin() + open, page.begin() + end, '\n'), '\n');
        at = end;
    }
}

std::string WithoutCustomIds(const std::string& page)
{
    std::string out;
    size_t at = 0;
    for (size_t found; (found = page.find(" qbId=\"", at)) != std::string::npos;)
    {
        out += page.substr(at, found - at);
        // The searched text has 7 characters, so found + 7 is where the value starts. In <p
        // qbId="12"> it is found at 2, the closing quote is at 11, and copying goes on with the
        // bracket at 12.
        at = page.find('"', found + 7) + 1;
    }
    return out + page.substr(at);
}

class PythonDocTest : public ::testing::TestWithParam<const char*>
{
};

TEST_P(PythonDocTest, ScanAndRewrite)
{
    const std::string page = ReadCorpus(kPythonDoc + GetParam(), "python3.11-doc");
    ASSERT_FALSE(page.empty());
    HTMLParser parser;
    ASSERT_TRUE(parser.Init());
    ASSERT_TRUE(parser.Parse("page", page));
    const int32_t lastLine = 1 + static_cast<int32_t>(std::count(page.begin(), page.end(), '\n'));
    std::vector<STag> tags;
    parser.GetHTMLTagsByFile("page", tags);
    ASSERT_GT(tags.size(), 10u);
    for (size_t i = 0; i < tags.size(); ++i)
    {
        ASSERT_GE(tags[i].iLine, i == 0 ? 1 : tags[i - 1].iLine);
        ASSERT_LE(tags[i].iLine, lastLine);
    }
    EDoc doc = EDoc_None;
    parser.GetDoctypeByFile("page", doc);
    EXPECT_EQ(doc, EDoc_Html);

    std::string rewritten = page;
    ASSERT_TRUE(parser.SetCustomIdsByStrHtml("page", rewritten, "qbId"));
    EXPECT_EQ(std::count(rewritten.begin(), rewritten.end(), '\n'), lastLine - 1);
    // Apart from the added attributes and the dropped comments the page must survive byte for
    // byte.
    EXPECT_EQ(WithoutCustomIds(rewritten), WithoutComments(page));
    std::vector<SCustomId> ids;
    parser.GetCustomIdsByFile("page", ids);
    ASSERT_FALSE(ids.empty());
    for (size_t i = 0; i < ids.size(); ++i)
    {
        // Numbers start at 1 and have no gaps, so entry i carries i + 1.
        ASSERT_EQ(ids[i].sCustomId, "qbId=\"" + std::to_string(i + 1) + "\"");
        ASSERT_LE(ids[i].iLine, lastLine);
    }
    // Each lookup is given the whole page, so at most 40 ids are sampled: with 1000 ids the step
    // is 26, which makes 39 lookups.
    for (size_t i = 0; i < ids.size(); i += 1 + ids.size() / 40)
    {
        const std::string number = std::to_string(i + 1);
        std::string markup;
        ASSERT_TRUE(parser.GetHTMLTagByCustomID(rewritten, number, markup)) << number;
        EXPECT_EQ(markup[0], '<');
        EXPECT_NE(markup.find(ids[i].sCustomId), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, PythonDocTest,
                         ::testing::Values("contents.html", "genindex-all.html", "library/stdtypes.html"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             // Test names may not contain dots or slashes, so
                             // library/stdtypes.html becomes library_stdtypes_html.
                             std::replace_if(name.begin(), name.end(), [](char c) { return !isalnum(c); }, '_');
                             return name;
                         });

TEST(BootstrapCssTest, PrettyAndMinifiedAgree)
{
    const std::string pretty = ReadCorpus(kBootstrapCss + "bootstrap.css", "libjs-bootstrap5");
    const std::string minified = ReadCorpus(kBootstrapCss + "bootstrap.min.css", "libjs-bootstrap5");
    ASSERT_FALSE(pretty.empty());
    ASSERT_FALSE(minified.empty());
    CSSParser parser;
    ASSERT_TRUE(parser.Init());
    ASSERT_TRUE(parser.Parse("pretty", pretty));
    ASSERT_TRUE(parser.Parse("min", minified));
    std::vector<std::string> prettyClasses, prettyIds, minClasses, minIds;
    parser.GetElementsClassIdByFile("pretty", prettyClasses, prettyIds);
    parser.GetElementsClassIdByFile("min", minClasses, minIds);
    EXPECT_GT(prettyClasses.size(), 100u);
    // Compared as sets, so the order in which the two sheets mention a name does not matter.
    EXPECT_EQ(std::set<std::string>(prettyClasses.begin(), prettyClasses.end()),
              std::set<std::string>(minClasses.begin(), minClasses.end()));
    EXPECT_EQ(std::set<std::string>(prettyIds.begin(), prettyIds.end()),
              std::set<std::string>(minIds.begin(), minIds.end()));
    EXPECT_TRUE(parser.IsCSS3("pretty"));
    EXPECT_TRUE(parser.IsCSS3("min"));
    std::string rule;
    int line = 0;
    ASSERT_TRUE(parser.GetTextOfSelector(pretty, ".btn", rule, line));
    // With start 0, rfind can match only at the beginning, so this tests that the rule starts with
    // .btn.
    EXPECT_EQ(rule.rfind(".btn", 0), 0u);
    EXPECT_EQ(rule.back(), '}');
    EXPECT_GT(line, 1);
}
}
