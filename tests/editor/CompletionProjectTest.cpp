// Class, id and tag names that come from the project's other files, read by
// the scanners, and the lists of the shipped settings.
#include "CSSParserLib/CSSParser.h"
#include "CompletionFixture.h"
#include "HTMLParserLib/HTMLParser.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// Names of several files in order of first appearance, each followed by a blank.
std::string Gather(const std::vector<std::vector<std::string>>& vLists)
{
    // A vector searched in turn, since a sorted set would lose the order of first appearance that
    // the expected lists rely on. {card, card-4} and {main, card} give "card card-4 main "; no
    // names give an empty string.
    std::vector<std::string> vSeen;
    std::string sJoined;
    for (const auto& vList : vLists)
        for (const std::string& sName : vList)
            if (std::find(vSeen.begin(), vSeen.end(), sName) == vSeen.end())
            {
                vSeen.push_back(sName);
                sJoined += sName + " ";
            }
    return sJoined;
}
} // namespace

TEST_F(CompletionTest, StyleSheetNamesReachClassAndIdValues)
{
    CSSParser parser;
    ASSERT_TRUE(parser.Init());
    ASSERT_TRUE(parser.Parse("a.css", ".card { color: red }\n#menu .card-4 { }\n#top { }"));
    // Repeats .card after a new name, so the joined list shows both that duplicates are dropped
    // and that later files only append.
    ASSERT_TRUE(parser.Parse("b.css", ".main, .card { }\n#main-nav { }"));
    std::vector<std::string> vClassesA, vIdsA, vClassesB, vIdsB;
    ASSERT_TRUE(parser.GetElementsClassIdByFile("a.css", vClassesA, vIdsA));
    ASSERT_TRUE(parser.GetElementsClassIdByFile("b.css", vClassesB, vIdsB));

    Prepare(kHtml5, "<div class=\"|\"></div>", false);
    ASSERT_TRUE(Editor().LoadCssClassIdKeywords(0, Gather({vClassesA, vClassesB}), Gather({vIdsA, vIdsB})));
    ASSERT_TRUE(Editor().ProcessTextModified(false));
    EXPECT_EQ("show 0: card card-4 main ", Asked());

    Prepare(kHtml5, "<div id=\"m|\"></div>");
    ASSERT_TRUE(Editor().OnChar('m'));
    // "top" from the first file is filtered out, while "main-nav" from the second follows "menu".
    EXPECT_EQ("show 1: menu main-nav ", Asked());
}

TEST_F(CompletionTest, PageNamesReachCssSelectors)
{
    HTMLParser parser;
    ASSERT_TRUE(parser.Init());
    ASSERT_TRUE(parser.Parse("p.html", "<html><body><section id=\"top\" class=\"wide nav\">"
                                       "<span class=\"nav\">x</span><p id=\"tail\"></p></section></body></html>"));
    std::vector<std::string> vClasses, vIds, vTags;
    ASSERT_TRUE(parser.GetHTMLClassesByFile("p.html", vClasses));
    ASSERT_TRUE(parser.GetHTMLIdsByFile("p.html", vIds));
    ASSERT_TRUE(parser.GetPresentHTMLTagsByFile("p.html", vTags));

    Prepare(kCss3, "a {}\n.|");
    ASSERT_TRUE(Editor().LoadHTMLClassIdAndTagsKeywords(0, Gather({vClasses}), Gather({vIds}), Gather({vTags})));
    ASSERT_TRUE(Editor().OnChar('.'));
    // The expected list is built from the scanner's own result, so the order of the classes within
    // the page is not fixed here. The next check keeps two empty lists from passing as equal.
    EXPECT_EQ("show 0: " + Gather({vClasses}), Asked());
    EXPECT_NE(std::string::npos, Asked().find("wide"));

    Prepare(kCss3, "a {}\n#|");
    ASSERT_TRUE(Editor().OnChar('#'));
    EXPECT_EQ("show 0: top tail ", Asked());

    Prepare(kCss3, "s|");
    ASSERT_TRUE(Editor().OnChar('s'));
    // Tags are looked up one by one because their order is left open. The blank before "p" matches
    // that tag anywhere in the list, even first, as a blank also follows the colon.
    EXPECT_NE(std::string::npos, Asked().find("section "));
    EXPECT_NE(std::string::npos, Asked().find("span "));
    EXPECT_EQ(std::string::npos, Asked().find(" p "));
}

namespace
{
// The shipped settings file, as a new user gets it.
class ShippedCompletionTest : public CompletionTest
{
protected:
    // Does nothing in place of the fixture's own step, so the lists come from the shipped
    // settings.
    void BeforeStart() override {}
};
} // namespace

TEST_F(ShippedCompletionTest, SeedListsReachTheInterface)
{
    Prepare(kHtml5, "<inp|");
    ASSERT_TRUE(Editor().OnChar('p'));
    // The hook gets only the last byte, yet the whole word "inp" is counted and matched.
    EXPECT_EQ("show 3: input ", Asked());

    Prepare(kCss3, "a { display: f|");
    ASSERT_TRUE(Editor().OnChar('f'));
    // The request must begin with this text. The shipped list may offer more values than "flex",
    // so the rest is not compared; the blanks around the name below rule out longer names that
    // contain it.
    EXPECT_EQ(0u, Asked().find("show 1: "));
    EXPECT_NE(std::string::npos, Asked().find(" flex "));
}
