// The preview's rules that need no widget: scroll keeping, the resource
// report, the related-files entries, the mode notice, keys, the entity
// table, clicked selectors and the bridge's message check.
#include "HtmlEntities.h"
#include "PageBridge.h"
#include "PreviewRules.h"
#include "SpecialProtocol.h"

#include <gtest/gtest.h>

#include <map>

using namespace PreviewRules;

// Calls the preview's rules as plain functions, so no window or event loop has to exist. Most
// tests run a table of inputs and expected results through one function and stream the input or a
// case name into the failure message. The rules work on values: scroll state goes in and out by
// reference, while reports, entry lists and selector lists are compared as whole containers. No
// state passes from one test to the next, so they can run in any order. The bridge test makes its
// own token first, since reading a message needs the token it must carry.
TEST(PreviewScrollRules, SetBasePathFollowsTheLoadState)
{
    struct SCase
    {
        const char* pName;
        SScrollState before;
        std::string sPath;
        bool bRead;
        int iX;
        int iY;
    };
    SScrollState completed;
    completed.sBasePath = "/site/a.html";
    completed.iX = 5;
    completed.iY = 700;
    completed.iSavedX = 3;
    completed.bOriginalEnded = true;
    // Differs from the completed state in bOriginalEnded alone, so a different result for the same
    // page can come only from that flag.
    SScrollState pending = completed;
    pending.bOriginalEnded = false;
    // The saved iX of 3 and the current one of 5 differ on purpose: the result shows which was
    // used. While the load is pending, iX becomes 3 but iY stays 700; after a completed load both
    // stay and the true result asks for a read.
    const SCase kCases[] = {
        {"same page after a completed load reads the page", completed, "/site/a.html", true, 5, 700},
        {"same page before the load completed: X saved, Y kept", pending, "/site/a.html", false, 3, 700},
        {"another page starts at the top", completed, "/site/b.html", false, 0, 0},
        {"another page while loading starts at the top", pending, "/site/b.html", false, 0, 0},
    };
    for (const SCase& c : kCases)
    {
        // SetBasePath changes the state it is given, so each case works on its own copy.
        SScrollState state = c.before;
        EXPECT_EQ(c.bRead, SetBasePath(state, c.sPath)) << c.pName;
        EXPECT_EQ(c.iX, state.iX) << c.pName;
        EXPECT_EQ(c.iY, state.iY) << c.pName;
        EXPECT_EQ(c.sPath, state.sBasePath) << c.pName;
    }
}

TEST(PreviewScrollRules, ScriptAnswersReadAsLeadingIntegers)
{
    // Reading stops at the first character that is no digit: "12.5" gives 12 and "7px" gives 7.
    // Text without leading digits gives 0, and a number too large for an int is held at
    // 2147483647.
    const std::map<std::string, int> kAnswers = {{"1200", 1200}, {"12.5", 12},   {"-3", -3}, {"", 0},
                                                 {"abc", 0},     {"7px", 7},     {"null", 0}, {"99999999999", 2147483647}};
    for (const auto& answer : kAnswers)
        EXPECT_EQ(answer.second, LeadingInteger(answer.first)) << answer.first;
    SScrollState state;
    ApplyReadScroll(state, "40", "undefined");
    EXPECT_EQ(40, state.iX);
    EXPECT_EQ(0, state.iY);
    EXPECT_EQ("index.html", TitleOf("/site/index.html"));
    EXPECT_EQ("Preview", TitleOf(""));
}

TEST(PreviewResourceReport, GroupsByLanguageInOrderAndDropsThePage)
{
    const std::map<std::string, EResourceGroup> kExtensions = {{"css", ERG_Style}, {"js", ERG_JavaScript}, {"php", ERG_PHP},
                                                               {"pl", ERG_Perl},   {"py", ERG_Python},    {"rb", ERG_Ruby}};
    // Stands for the program's own mapping of extensions. The png and html files find no entry and
    // get ERG_None.
    auto groupOf = [&](const std::string& sPath) {
        auto it = kExtensions.find(PathExtension(sPath));
        return it == kExtensions.end() ? ERG_None : it->second;
    };
    // The order is mixed and b.css comes twice, so sorting and the treatment of duplicates both
    // show in the result.
    const std::vector<std::string> vLoaded = {"/s/index.html", "/s/z.js", "/s/b.css", "/s/logo.png", "/s/a.css",
                                              "/s/x.rb",       "/s/m.php", "/s/k.py", "/s/q.pl",     "/s/b.css"};
    SResourceReport report = GroupResources(vLoaded, "/s/index.html", groupOf);
    // Paths are sorted within a group and duplicates stay. The groups follow a fixed order: style,
    // JavaScript, PHP, Perl, Python, Ruby. Ten paths go in and eight reach lRelated, without the
    // page and logo.png.
    EXPECT_EQ((std::list<std::string>{"/s/a.css", "/s/b.css", "/s/b.css"}), report.lStyles);
    EXPECT_EQ((std::list<std::string>{"/s/a.css", "/s/b.css", "/s/b.css", "/s/z.js", "/s/m.php", "/s/q.pl", "/s/k.py",
                                      "/s/x.rb"}),
              report.lRelated);
    EXPECT_EQ(8u, report.vKept.size());
}

TEST(PreviewRelatedEntries, SeparatorsFollowChangesOfExtension)
{
    SRelatedEntries page;
    // The last argument is the extension taken to come before the first entry; empty means no
    // separator at the start. A separator takes the id -1, which keeps vTitles and vIds the same
    // length, so one index serves both.
    AppendRelated(page, {"/s/a.css", "/s/b.css", "/s/c.js", "/s/d.php"}, {1, 2, 3, 4}, "");
    EXPECT_EQ((std::vector<std::string>{"a.css", "b.css", "---", "c.js", "---", "d.php"}), page.vTitles);
    EXPECT_EQ((std::vector<int>{1, 2, -1, 3, -1, 4}), page.vIds);

    // The style sheet's list: its pages, then the page's resources after a
    // separator unless the first of them is exactly "html".
    SRelatedEntries sheet;
    AppendRelated(sheet, {"/s/style.css"}, {7}, "html");
    EXPECT_EQ((std::vector<std::string>{"---", "style.css"}), sheet.vTitles);
    SRelatedEntries sheetHtml;
    // The comparison heeds case: other.html follows "html" without a separator, but x.HTML counts
    // as a change and gets one.
    AppendRelated(sheetHtml, {"/s/other.html", "/s/x.HTML"}, {8, 9}, "html");
    EXPECT_EQ((std::vector<std::string>{"other.html", "---", "x.HTML"}), sheetHtml.vTitles);
}

TEST(PreviewModeNotice, AlphaRisesHoldsAndFades)
{
    // Alpha climbs to 1.0 at 200, holds until 700 and is down to half at 1100.
    const std::map<int, double> kAlpha = {{0, 0.0}, {100, 0.5}, {200, 1.0}, {450, 1.0}, {700, 1.0}, {1100, 0.5}};
    for (const auto& step : kAlpha)
        EXPECT_NEAR(step.second, HudAlpha(step.first), 0.01) << step.first;
    // Past the end of the fade the value goes below zero instead of stopping there, so it can be
    // told from the 0.0 of the start.
    EXPECT_LT(HudAlpha(1600), 0.0);
    int iX = 0;
    int iY = 0;
    // The origin is the centre of the area moved 150 left and 30 up, here 250 and 220.
    HudOrigin(100, 50, 600, 400, iX, iY);
    EXPECT_EQ(100 + 300 - 150, iX);
    EXPECT_EQ(50 + 200 - 30, iY);
}

TEST(PreviewKeys, TableOverModeEditingAndKey)
{
    struct SCase
    {
        bool bEditMode;
        bool bEditing;
        int cChar;
        bool bShift;
        bool bCommand;
        EPreviewKey eAction;
    };
    // Key 127 navigates outside edit mode only, with Shift choosing forward. The letter commands
    // need edit mode, a running edit and the command key together; letters match in either case,
    // and Shift turns undo into redo.
    const SCase kCases[] = {
        {false, false, 127, false, false, EPK_Back}, {false, false, 127, true, false, EPK_Forward},
        {true, false, 127, false, false, EPK_NotConsumed}, {true, true, 127, false, false, EPK_NotConsumed},
        {true, false, 'c', false, true, EPK_NotConsumed}, {true, true, 'c', false, true, EPK_Copy},
        {true, true, 'V', false, true, EPK_Paste},        {true, true, 'x', false, true, EPK_Cut},
        {true, true, 'z', false, true, EPK_Undo},         {true, true, 'Z', true, true, EPK_Redo},
        {true, true, 'c', false, false, EPK_NotConsumed}, {true, true, 'q', false, true, EPK_NotConsumed},
        {false, false, 0, false, false, EPK_NotConsumed},
    };
    for (const SCase& c : kCases)
        EXPECT_EQ(c.eAction, KeyAction(c.bEditMode, c.bEditing, c.cChar, c.bShift, c.bCommand))
            << c.bEditMode << c.bEditing << c.cChar << c.bShift << c.bCommand;
}

TEST(PreviewEntities, TableNamesExactlyTheChosenCharacters)
{
    // Pins the size of the table, so an entry added or dropped by accident fails here.
    EXPECT_EQ(210u, HtmlEntities::Count());
    EXPECT_EQ("&uuml; &euro; &ucirc; &Ecirc; &eacute;", HtmlEntities::Escape("\xC3\xBC \xE2\x82\xAC \xC3\xBB \xC3\x8A \xC3\xA9"));
    // The markup characters, the non-breaking space and an excluded Greek capital stay.
    const std::string sKept = "a & b < c > \" \xC2\xA0 \xCE\x91 \xE2\x80\x8D";
    EXPECT_EQ(sKept, HtmlEntities::Escape(sKept));
    // Broken UTF-8 passes through byte for byte.
    EXPECT_EQ(std::string("\xC3 x \xE2\x82"), HtmlEntities::Escape(std::string("\xC3 x \xE2\x82")));
    // NameOf takes a code point and gives the bare name, without ampersand or semicolon; a null
    // pointer means that the character has no entry, so callers must check for it.
    EXPECT_STREQ("alpha", HtmlEntities::NameOf(0x03B1));
    EXPECT_EQ(nullptr, HtmlEntities::NameOf(0x0391));
}

TEST(PreviewSelectors, ClickedSelectorJsonIsReadDefensively)
{
    const std::string sSheet = SpecialProtocol::PageAddress("/site/my style.css");
    // The number 3 is skipped, while both other objects are kept although their fields are
    // unusable, which makes three entries. The comment inside the array does not stop the parsing.
    std::list<SClickedSelector> lRead = ParseClickedSelectors(
        "[{\"selector\": \".x\", \"parentCSS\": \"" + sSheet + "\"}, 3, {\"selector\": 4}, /* note */ {\"parentCSS\": \"nope\"}]");
    // An assertion that ends the test, because front() on an empty list is undefined.
    ASSERT_EQ(3u, lRead.size());
    EXPECT_EQ(".x", lRead.front().sSelector);
    EXPECT_EQ("/site/my style.css", lRead.front().sCssPath);
    EXPECT_EQ(-1, lRead.front().iFileID);
    // A selector of the wrong type reads as empty, and so does a parentCSS that is no preview
    // address.
    for (auto it = std::next(lRead.begin()); it != lRead.end(); ++it)
    {
        EXPECT_EQ("", it->sSelector);
        EXPECT_EQ("", it->sCssPath);
    }
    // Whatever is not an array at the top level gives an empty list, even a string whose text is
    // "[]".
    for (const char* pNotArray : {"{\"selector\": \".x\"}", "", "not json", "\"[]\"", "null"})
        EXPECT_TRUE(ParseClickedSelectors(pNotArray).empty()) << pNotArray;
}

TEST(PreviewScriptText, ArgumentsAreStringLiteralsAndTheImagePageEscapes)
{
    EXPECT_EQ("\"a[title=\\\"x\\u0027); document.title=(\\u0027pwned\\\"]\"",
              JsString("a[title=\"x'); document.title=('pwned\"]"));
    // With the angle brackets escaped, the text cannot close a script element that holds it.
    EXPECT_EQ("\"\\u003c/script\\u003e\\n\\\\\"", JsString("</script>\n\\"));
    // The address goes into src as given, already percent-encoded, while the file name is escaped
    // as HTML for the caption.
    const std::string sPage = ImagePage("file:///t/a%26%3Cb%3E.png", "a&<b>.png", 640, 480);
    EXPECT_NE(std::string::npos, sPage.find(">a&amp;&lt;b&gt;.png (640x480)</p>"));
    EXPECT_NE(std::string::npos, sPage.find("src=\"file:///t/a%26%3Cb%3E.png\""));
}

TEST(PreviewBridgeMessages, OnlyWellFormedCallsWithTheTokenPass)
{
    const std::string sToken = PageBridge::NewToken();
    EXPECT_EQ(32u, sToken.size());
    EXPECT_NE(sToken, PageBridge::NewToken());
    // The arguments are inserted as raw JSON, which lets the cases below pass wrong types. Method
    // and token are not escaped, so they must hold no quotes.
    auto message = [&](const std::string& sMethod, const std::string& sArgs, const std::string& sTok) {
        return "{\"channel\":\"lwbridge\",\"token\":\"" + sTok + "\",\"method\":\"" + sMethod + "\",\"args\":" + sArgs + "}";
    };
    SBridgeCall call;
    // The index must be a number and the custom id a string, even when its text is a number such
    // as "14".
    ASSERT_TRUE(PageBridge::Read(
        message("elementClickedWithTag_index_customId_elementId_", "[\"P\",2,\"14\",\"\"]", sToken), sToken, call));
    EXPECT_EQ("P", call.sTag);
    EXPECT_EQ(2, call.iIndex);
    EXPECT_EQ("14", call.sCustomId);
    ASSERT_TRUE(PageBridge::Read(message("elementClickedSelectors_focus_", "[\"[]\",0]", sToken), sToken, call));
    EXPECT_EQ(0, call.iFocus);
    EXPECT_TRUE(PageBridge::Read(message("didChange", "[]", sToken), sToken, call));

    // The messages built by the helper each break one rule: token, method name, argument count,
    // argument type, an index beyond int range, or args that is no array. The literal ones have
    // another channel, are no object, or do not parse.
    const std::string kRejected[] = {
        message("deleteCurrentTag", "[]", "0123"),
        message("deleteCurrentTag", "[]", ""),
        message("evalSomething", "[]", sToken),
        message("deleteCurrentTag", "[1]", sToken),
        message("elementHighlight_index_", "[\"P\",\"2\"]", sToken),
        message("elementHighlight_index_", "[\"P\",1e300]", sToken),
        message("elementClickedWithTag_index_customId_elementId_", "[\"P\",2,14,\"\"]", sToken),
        message("deleteCurrentTag", "{}", sToken),
        "{\"channel\":\"other\",\"token\":\"" + sToken + "\",\"method\":\"deleteCurrentTag\",\"args\":[]}",
        "[1,2]",
        "",
        "{",
        "\"deleteCurrentTag\"",
    };
    for (const std::string& sMessage : kRejected)
        EXPECT_FALSE(PageBridge::Read(sMessage, sToken, call)) << sMessage;
    // Checks only that the injected script contains the comparison that tells a frame from the top
    // window; nothing is run here.
    EXPECT_NE(std::string::npos, PageBridge::UserScript(sToken).find("window.top !== window"));
}
