/*
 * Checks how style sheets become an index of selectors and how that index answers clicks, searches
 * and keyword requests. Sheets are created as files, parsed through m_preview and read back as
 * text lines holding a key with its zero-based first and last line. What the preview sends out is
 * observed in two places: numbered codes on one side, calls on its neighbours on the other. Both
 * records grow from step to step, so a test clears them before a step whose output it compares in
 * full.
 */
#include "PreviewFixture.h"

namespace
{
using Lines = std::vector<std::string>;

class SelectorIndexTest : public PreviewTest
{
protected:
    SelectorIndexTest() { ClearCodes(); }

    // The index of one style sheet as "key first last" lines, in key order.
    Lines Index(int iFileID)
    {
        Lines vLines;
        const SCssFileSelectors* pFile = m_preview.IndexedCssFile(iFileID);
        // A sheet without an index gives the same empty result as an indexed sheet without rules,
        // so an empty expectation can't tell the two apart.
        if (pFile == nullptr)
            return vLines;
        for (const auto& rule : pFile->mRules)
            vLines.push_back("[" + rule.first + "] " + std::to_string(rule.second.iStartLine) + " " +
                             std::to_string(rule.second.iEndLine));
        return vLines;
    }

    Lines Parsed(const std::string& sCss)
    {
        // The counter gives each text a file of its own, so the rules of one row can't turn up in
        // the index of the next.
        const int iSheet = FileWith("sheet" + std::to_string(++m_iSheets) + ".css", sCss);
        m_preview.ParseCssFile(iSheet);
        return Index(iSheet);
    }

    static SClickedSelector Clicked(const std::string& sSelector, const std::string& sCssPath)
    {
        SClickedSelector clicked;
        clicked.sSelector = sSelector;
        clicked.sCssPath = sCssPath;
        return clicked;
    }

    int m_iSheets = 0;
};

// An entry is made when a closing brace is met: text that ends before one leaves nothing, and a
// stray one leaves an empty key with first line -1. The first line is that of the opening brace,
// not of the selector's start, so h1 and h2 on two lines begin at 1.
TEST_F(SelectorIndexTest, RulesAreKeyedByTheirNormalisedSelectorWithTheLinesOfTheirBraces)
{
    struct SRow
    {
        const char* pName;
        std::string sCss;
        Lines vIndex;
    };
    // Equal keys share one entry and the later rule's lines win, which is why .nav a reads 1 3 and
    // not 0 0. CR, LF and CRLF each count as one line break, so b spans 2 to 4 in both rows.
    // Nesting isn't followed: the brace after p closes @media print with 1 1, and the last brace
    // finds no open rule, which gives the empty key with -1 2.
    const std::vector<SRow> vRows = {
        {"case and blanks", ".nav a { color: red }\n.NAV   A {\n  color: blue\n}\n", {"[.nav a] 1 3"}},
        {"two lines", "h1,\nh2 {\n}\n", {"[h1, h2] 1 2"}},
        {"id keeps its case", "#MainBox .Item { }", {"[#MainBox .item] 0 0"}},
        {"comment with braces", "/* a { } */\np { }\n/* } */\n", {"[p] 1 1"}},
        {"CR only", "a {\r}\rb {\r\r}", {"[a] 0 1", "[b] 2 4"}},
        {"CRLF", "a {\r\n}\r\nb {\r\n\r\n}", {"[a] 0 1", "[b] 2 4"}},
        {"at-rule", "@media print {\n  p { }\n}\n", {"[] -1 2", "[@media print] 1 1"}},
        {"tab stays", "a\tb { }", {"[a\tb] 0 0"}},
        {"stray closing brace", "} p { }", {"[] -1 0", "[p] 0 0"}},
        {"unterminated comment", "p { } /* q { }", {"[p] 0 0"}},
        {"no closing brace", "p { color: red", {}},
        {"empty", "", {}},
    };
    for (const SRow& row : vRows)
        EXPECT_EQ(row.vIndex, Parsed(row.sCss)) << row.pName;
}

TEST_F(SelectorIndexTest, SelectorKeysLowerCaseAsciiOnlyOutsideIds)
{
    struct SRow
    {
        const char* pIn;
        const char* pKey;
    };
    // From a # up to the next blank the case is kept, pseudo-class included, so DIV#Top:Hover
    // changes only its DIV. Bytes above ASCII pass through untouched while the T between them is
    // lowered.
    for (const SRow& row : std::vector<SRow>{{"  .NAV   A  ", ".nav a"},
                                             {"#Top DIV", "#Top div"},
                                             {"DIV#Top:Hover", "div#Top:Hover"},
                                             {".\xC3\x89T\xC3\x89", ".\xC3\x89t\xC3\x89"},
                                             {"   ", ""}})
        EXPECT_EQ(row.pKey, m_preview.NormalizeSelector(row.pIn)) << row.pIn;
    EXPECT_EQ("ab c", TrimTabulationsInKey("\t a\tb c\t"));
    // The explicit length keeps the NUL inside the argument; the result shows that lowering stops
    // there.
    EXPECT_EQ("abc", ToLower(std::string("ABC\0DEF", 7)));
}

TEST_F(SelectorIndexTest, PageLoadIndexesItsProjectStyleSheetsAndFeedsTheirNamesOnce)
{
    const int iMain = FileWith("main.css", ".nav { }\n#Top .nav { }\n.menu { }\n");
    const int iMore = FileWith("more.css", ".menu, .extra { }\n#Top { }\n");
    // The main sheet is listed twice and one path belongs to no file; neither may add a second
    // keyword call or a repeated name.
    std::list<std::string> lPaths = {PathOf(iMain), "/elsewhere/unknown.css", PathOf(iMore), PathOf(iMain)};
    m_pPreviewNeighbours->m_iActiveEditor = 0;
    EXPECT_TRUE(m_preview.CssToParse(lPaths));
    EXPECT_EQ(Lines({"LoadCssClassIdKeywords 0 [nav menu extra ] [Top ]"}), m_pPreviewNeighbours->Calls("Load"));
    // Keys come in byte order, where # sorts before the dot.
    EXPECT_EQ(Lines({"[#Top .nav] 1 1", "[.menu] 2 2", "[.nav] 0 0"}), Index(iMain));
    EXPECT_EQ(Lines({"[#Top] 1 1", "[.menu, .extra] 0 0"}), Index(iMore));
}

TEST_F(SelectorIndexTest, StyleSheetIsParsedAgainOnlyWhenItsEditTimeMoved)
{
    const int iSheet = FileWith("main.css", "a { }\n");
    std::list<std::string> lPaths = {PathOf(iSheet)};
    Edit(iSheet, "a { }\n");
    m_preview.CssToParse(lPaths);
    EXPECT_EQ(Lines({"[a] 0 0"}), Index(iSheet));

    // Same edit time, other text: the index keeps the old rules.
    m_manager.SetFileContent(iSheet, "\nb { }\n");
    m_preview.CssToParse(lPaths);
    EXPECT_EQ(Lines({"[a] 0 0"}), Index(iSheet));

    Edit(iSheet, "\nb { }\n");
    m_preview.CssToParse(lPaths);
    EXPECT_EQ(Lines({"[b] 1 1"}), Index(iSheet));
}

TEST_F(SelectorIndexTest, RelatedPagesGoToThePopUpUnlessTheMainEditorIsActiveAndAlwaysToTheKeywords)
{
    const int iOne = FileWith("one.html", "<div class=\"box\" id=\"a\"><p class=\"wide\">x</p><p class=\"box\"></p></div>");
    const int iTwo = FileWith("two.html", "<span class=\"wide\" id=\"b\"></span><div id=\"a\"></div>");
    // Both rounds use the same preview object, so the second also shows that sending empties what
    // was gathered. Names found in both pages, such as wide and div, are listed once.
    for (int iActive : {1, 0})
    {
        ClearCodes();
        m_pPreviewNeighbours->ClearCalls();
        m_pPreviewNeighbours->m_iActiveEditor = iActive;
        std::string sPath = "unused";
        m_preview.LoadRelatedHtmlStructure(sPath, iOne);
        m_preview.LoadRelatedHtmlStructure(sPath, iTwo);
        EXPECT_TRUE(m_preview.SendRelatedHtmlStructure());
        const Lines vCodes = iActive == 1 ? Lines{"8 [" + std::to_string(iOne) + "," + std::to_string(iTwo) + "]"} : Lines{};
        EXPECT_EQ(vCodes, Codes()) << iActive;
        EXPECT_EQ(Lines({"LoadHTMLClassIdAndTagsKeywords " + std::to_string(iActive) + " [box wide ] [a b ] [div p span ]"}),
                  m_pPreviewNeighbours->Calls())
            << iActive;
    }
    // Nothing was loaded since the last send, yet the pop-up still gets its code, with an empty
    // list.
    ClearCodes();
    m_pPreviewNeighbours->m_iActiveEditor = 1;
    m_preview.SendRelatedHtmlStructure();
    EXPECT_EQ(Lines({"8 []"}), Codes());
}

TEST_F(SelectorIndexTest, ClickedElementKeepsTheShownStyleSheetAndMarksItsRules)
{
    const int iFirst = FileWith("first.css", ".a { }\n");
    const int iShown = FileWith("shown.css", "p { }\n\n.B {\n}\n");
    std::list<std::string> lPaths = {PathOf(iFirst), PathOf(iShown)};
    m_preview.CssToParse(lPaths);
    m_pPreviewNeighbours->m_iEditor2File = iShown;
    // Indexing has already made a keyword call, which would otherwise head the list compared
    // below.
    m_pPreviewNeighbours->ClearCalls();

    std::list<SClickedSelector> lClicked = {Clicked(".a", PathOf(iFirst)), Clicked("", "/nowhere.css"),
                                            Clicked(".b", PathOf(iShown)), Clicked("P", PathOf(iShown))};
    EXPECT_TRUE(m_preview.ElementClickedSelectors(lClicked, true));
    const std::string sWindow = std::to_string(m_iWindow);
    EXPECT_EQ(Lines({"OnShowFile " + sWindow + " " + std::to_string(iShown) + " 1 0", "RemoveAllRulesMarkers 1", "FoldAll 1",
                     "MarkRule 1 2 3", "ExpandLine 1 2", "MarkRule 1 0 0", "ExpandLine 1 0", "GoToLineNotFocus 1 2"}),
              m_pPreviewNeighbours->Calls());
}

TEST_F(SelectorIndexTest, ClickedElementWithoutProjectStyleSheetsOpensNothing)
{
    for (std::list<SClickedSelector> lClicked :
         {std::list<SClickedSelector>{}, std::list<SClickedSelector>{Clicked(".x", "/nowhere.css"), Clicked("", "")}})
    {
        EXPECT_TRUE(m_preview.ElementClickedSelectors(lClicked, false));
        EXPECT_TRUE(m_pPreviewNeighbours->Calls().empty());
    }
}

TEST_F(SelectorIndexTest, SelectorIsFoundOnlyWhereNoNameRunsIntoIt)
{
    struct SRow
    {
        const char* pKey;
        const char* pWanted;
        bool bFound;
    };
    // A letter, a dash or a byte above ASCII next to the match means that it is part of a longer
    // name. A colon or comma after it ends the name, but a descendant does not count: .nav a
    // styles the a, so .nav isn't found there.
    const std::vector<SRow> vRows = {
        {".nav:hover", ".nav", true},  {".nav, .menu", ".nav", true}, {".menu .nav, p", ".nav", true},
        {".nav", ".NAV", true},        {".subnav, p", ".nav", false}, {".sub-nav:hover", "nav:hover", false},
        {".navbar", ".nav", false},    {".nav a", ".nav", false},     {"x\xC3\xA9nav, p", "nav", false},
        {"#top,#other", "#top", true},
    };
    for (const SRow& row : vRows)
    {
        const int iSheet = FileWith("find" + std::to_string(++m_iSheets) + ".css", std::string(row.pKey) + " { }");
        m_preview.ParseCssFile(iSheet);
        // A value that is no file here, so that -1 proves a failed search writes its result. The
        // call returns true either way.
        int iFound = 77;
        EXPECT_TRUE(m_preview.FindSelectorInLoadedCssFilesList(row.pWanted, iFound));
        EXPECT_EQ(row.bFound ? iSheet : -1, iFound) << row.pKey << " / " << row.pWanted;
        // Leaves the sheet out of later rows.
        m_manager.SetFileContent(iSheet, "");
        m_preview.ParseCssFile(iSheet);
    }
}

TEST_F(SelectorIndexTest, SelectorClickedInTheStyleSheetIsHighlightedInThePage)
{
    const int iSheet = FileWith("main.css", "p { }\n.nav {\n  color: red;\n}\n");
    m_pPreviewNeighbours->m_iEditor2File = iSheet;
    testing::internal::CaptureStdout();
    EXPECT_TRUE(m_preview.CSSSelectorCLicked(1, 2, 2));
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(1u, Codes().size());
    EXPECT_EQ("16 .nav", Codes()[0].substr(0, 7));
    std::string sText;
    int iLine = 0;
    m_preview.GetTextOfSelectorInFile(".nav", iSheet, sText, iLine);
    // This line number counts from one, unlike the index, where the same rule starts at 1.
    EXPECT_EQ(2, iLine);
    EXPECT_EQ(".nav {\n  color: red;\n}", sText);
}

TEST_F(SelectorIndexTest, RelatedResourcesAreTheProjectFilesInOrder)
{
    const int iSheet = FileWith("a.css", "");
    const int iScript = FileWith("b.js", "");
    std::list<std::string> lPaths = {PathOf(iScript), "/x/y.png", PathOf(iSheet)};
    m_preview.RelatedResourcesToRefreshList(lPaths);
    m_preview.ReloadRelatedFilesControl(true);
    // The script was created after the sheet but is listed first, so the order is that of the
    // paths given. The path without a file is dropped.
    EXPECT_EQ(Lines({"7 [" + std::to_string(iScript) + "," + std::to_string(iSheet) + "]", "9 1"}), Codes());
}
} // namespace
