// Closing tags and braces, picks, several carets and matching tags.
#include "CompletionFixture.h"
#include "ScintillaConstants.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/stc/stc.h>

namespace
{
// The tables below lie outside the fixture, whose own constants are protected, so the ids are
// repeated here. They must match the languages that the fixture's rows insert.
const int kInsertHtml5 = 12;
const int kXhtml = 13;
const int kInsertCss3 = 14;

// The character before '|' in pMarked is the one reported as typed; pExpected is the text and
// caret after the editor has handled it.
struct SCloseRow
{
    const char* pName;
    int iLangID;
    const char* pMarked;
    const char* pExpected;
};

// The outcome depends on the language's keyword rows. "section" is not listed, so nothing is
// added; "b-x" is not listed but "b" is, and the closing tag is "</b>". "br" is marked self-closed
// in both languages, yet only the XHTML row rewrites it to "<br />".
const SCloseRow kCloseRows[] = {
    {"ClosingTagAfterSpaces", kInsertHtml5, "<div class=\"a\"  >|", "<div class=\"a\">|</div>"},
    {"SelfClosedInXhtml", kXhtml, "<br>|", "<br />|"},
    {"SelfClosedInHtml5", kInsertHtml5, "<br>|", "<br>|"},
    {"UnknownTag", kInsertHtml5, "<section>|", "<section>|"},
    {"ClosingTagTyped", kInsertHtml5, "<div></div>|", "<div></div>|"},
    {"AfterSlash", kInsertHtml5, "<br/>|", "<br/>|"},
    {"NameWithHyphen", kInsertHtml5, "<b-x>|", "<b-x>|</b>"},
    {"InsideScript", kInsertHtml5, "<script>if (a >|\n</script>", "<script>if (a >|\n</script>"},
    {"BraceAtLineEnd", kInsertCss3, "a {|", "a {|}"},
    {"BraceBeforeLetter", kInsertCss3, "a {|b", "a {|b"},
    {"EnterBetweenBraces", kInsertCss3, "a {\n|}", "a {\n\t|\n}"},
};

class CompletionCloseTest : public CompletionTest, public ::testing::WithParamInterface<SCloseRow>
{
};

// pAsked is the last list request caused by the pick itself, or "nothing" when the pick asks for
// none.
struct SPickRow
{
    const char* pName;
    int iLangID;
    const char* pMarked;
    const char* pWords; // several words are picked together
    const char* pExpected;
    const char* pAsked;
};

// A single pick can lead straight into the next list: "dir" gains quotes with the caret between
// them, and its values are offered with 0 letters typed. "b" has no parameters in the rows, hence
// the empty list in the last case. Rows with several words expect no further list.
const SPickRow kPickRows[] = {
    {"TagInOpeningTag", kInsertHtml5, "<d|", "div", "<div |", "show 0: class dir id "},
    {"TagInClosingTag", kInsertHtml5, "<div></d|", "div", "<div></div|", "nothing"},
    {"Attribute", kInsertHtml5, "<div d|></div>", "dir", "<div dir=\"|\"></div>", "show 0: ltr rtl "},
    {"ValueWithOneChoice", kInsertHtml5, "<span lang=\"e|\"></span>", "en", "<span lang=\"en\"|></span>", "nothing"},
    {"CssProperty", kInsertCss3, "a { dis|", "display", "a { display: |;", "show 0: block flex none "},
    {"CssSelectors", kInsertCss3, "a {}\n.|", "card nav", "a {}\n.card, nav { \n\n} |", "nothing"},
    {"CssProperties", kInsertCss3, "a { col|", "color display", "a { color: ;\n\ndisplay: ;|", "nothing"},
    {"HtmlAttributes", kInsertHtml5, "<div c|></div>", "class id", "<div class=\"\" id=\"\" |></div>", "nothing"},
    {"PickShorterThanWord", kInsertHtml5, "<b|", "-b", "<b- |", "show 0: "},
};

class CompletionPickTest : public CompletionTest, public ::testing::WithParamInterface<SPickRow>
{
};

// Splits at single spaces. For "card nav" the word ends are 4 and 8, and the start then moves to
// 9, past the size, which ends the loop. The minimum turns "not found" into the end of the string.
// An empty string yields one empty word.
std::vector<std::string> Words(const std::string& sWords)
{
    std::vector<std::string> vWords;
    size_t nPos = 0;
    while (nPos <= sWords.size())
    {
        const size_t nEnd = std::min(sWords.find(' ', nPos), sWords.size());
        vWords.push_back(sWords.substr(nPos, nEnd - nPos));
        nPos = nEnd + 1;
    }
    return vWords;
}
} // namespace

TEST_P(CompletionCloseTest, ClosesWhatTheCharacterEnds)
{
    const SCloseRow& row = GetParam();
    Prepare(row.iLangID, row.pMarked);
    const std::string sMarked = row.pMarked;
    // The expected text of EnterBetweenBraces holds a tab, so the indentation settings are fixed
    // here instead of being left to the view's defaults.
    Msg(0, SCI_SETUSETABS, 1);
    Msg(0, SCI_SETINDENT, 4);
    Msg(0, SCI_SETTABWIDTH, 4);
    ASSERT_TRUE(Editor().OnChar(static_cast<unsigned char>(sMarked[sMarked.find('|') - 1])));
    EXPECT_EQ(row.pExpected, Marked());
}

// The row name becomes part of the test name, so it must be unique in its table and use only
// characters that GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Rows, CompletionCloseTest, ::testing::ValuesIn(kCloseRows),
                         [](const ::testing::TestParamInfo<SCloseRow>& info) { return info.param.pName; });

TEST_F(CompletionTest, ClosingTagIsOneUndoStepAndCanBeTurnedOff)
{
    Prepare(kInsertHtml5, "<div  >|");
    ASSERT_TRUE(Editor().OnChar('>'));
    ASSERT_EQ("<div>|</div>", Marked());
    // One undo brings back both the removed spaces and the text without "</div>". The '>' stays,
    // because Prepare inserted it before the editor acted.
    Msg(0, SCI_UNDO);
    EXPECT_EQ("<div  >", Text(0));

    // The same option also governs braces: with it off, '{' at the line end gets no partner,
    // unlike in the BraceAtLineEnd row.
    SetOption("autoCompCloseTags", false);
    Prepare(kInsertHtml5, "<div>|");
    ASSERT_TRUE(Editor().OnChar('>'));
    Prepare(kInsertCss3, "a {|");
    ASSERT_TRUE(Editor().OnChar('{'));
    EXPECT_EQ("a {|", Marked());
}

TEST_P(CompletionPickTest, InsertsThePickAndItsFollowUp)
{
    const SPickRow& row = GetParam();
    Prepare(row.iLangID, row.pMarked);
    const std::string sMarked = row.pMarked;
    const char cTyped = sMarked[sMarked.find('|') - 1];
    ASSERT_TRUE(Editor().OnChar(static_cast<unsigned char>(cTyped)));
    std::vector<std::string> vWords = Words(row.pWords);
    // The leading hyphen is a signal to this test and not part of the pick. For "-b" the text "<b"
    // grows to "<b-", then "b" is picked, and the longer word must stay as it is.
    if (vWords.size() == 1 && vWords[0][0] == '-')
    {
        // A hyphen typed while the list stays open, then the shorter entry.
        Msg(0, SCI_ADDTEXT, 1, reinterpret_cast<long>("-"));
        ASSERT_TRUE(Editor().OnChar('-'));
        vWords[0].erase(0, 1);
    }
    // Drops the requests caused by typing, so that Asked reports only what the pick led to.
    m_vAsked.clear();
    // The two flags mark the last and the first word of a group: "card nav" sends card with false,
    // true and then nav with true, false.
    if (vWords.size() == 1)
        ASSERT_TRUE(Editor().OnAutoSelection(vWords[0]));
    else
        for (size_t i = 0; i < vWords.size(); ++i)
            ASSERT_TRUE(Editor().OnMultipleAutoSelection(vWords[i], i + 1 == vWords.size(), i == 0));
    EXPECT_EQ(row.pExpected, Marked());
    EXPECT_EQ(row.pAsked, Asked());
}

INSTANTIATE_TEST_SUITE_P(Rows, CompletionPickTest, ::testing::ValuesIn(kPickRows),
                         [](const ::testing::TestParamInfo<SPickRow>& info) { return info.param.pName; });

TEST_F(CompletionTest, AttributePickWithoutQuotesInsertsTheName)
{
    SetOption("autoCompQuotes", false);
    Prepare(kInsertHtml5, "<div d|></div>");
    ASSERT_TRUE(Editor().OnChar('d'));
    ASSERT_TRUE(Editor().OnAutoSelection("dir"));
    EXPECT_EQ("<div dir|></div>", Marked());
}

TEST_F(CompletionTest, EveryCaretTakesTheInsertion)
{
    for (int iCarets : {2, 3})
    {
        // Prepare is used here for the language and view; its text is replaced just below.
        Prepare(kInsertHtml5, "<p>a|</p>", false);
        const std::string sText = "ab ab ab";
        Msg(0, SCI_SETTEXT, 0, reinterpret_cast<long>(sText.c_str()));
        Msg(0, SCI_SETSELECTION, 2, 2);
        for (int i = 1; i < iCarets; ++i)
            Msg(0, SCI_ADDSELECTION, 2 + 3 * i, 2 + 3 * i);
        // An added selection becomes the main one in Scintilla, so the first is made main again
        // before the check that the insertion keeps it.
        Msg(0, SCI_SETMAINSELECTION, 0);
        ASSERT_TRUE(Editor().OnMultipleAutoSelection("X", false, false));
        SCOPED_TRACE(iCarets);
        EXPECT_EQ(iCarets == 2 ? "abX  abX  ab" : "abX  abX  abX ", Text(0));
        EXPECT_EQ(0, Msg(0, SCI_GETMAINSELECTION));
        ASSERT_EQ(iCarets, Msg(0, SCI_GETSELECTIONS));
        // Carets start at 2, 5 and 8, and "X " adds two bytes at each. Caret i also moves by the
        // insertions before it: 2 + 3i + 2(i + 1) = 4 + 5i, giving 4, 9 and 14.
        for (int i = 0; i < iCarets; ++i)
            EXPECT_EQ(4 + 5 * i, Msg(0, SCI_GETSELECTIONNCARET, i));
    }
}

TEST_F(CompletionTest, MatchingTagsAreMarked)
{
    struct SRow
    {
        const char* pMarked;
        long lOwn;
        long lMatch; // -1: no indicator
    };
    // Positions are those of the first letter of a tag name. In the first row the inner "<div>"
    // starts at 5, so its name is at 6 and its partner's at 12. The third row's "div" is never
    // closed, and the last has "divider" inside to catch a match on the start of a name.
    const SRow aRows[] = {
        {"<div><d|iv></div></div>", 6, 12},
        {"<div><div></div></d|iv>", 18, 1},
        {"<d|iv><span></span>", 1, -1},
        {"<d|iv><divider></divider></div>", 1, 26},
    };
    for (const SRow& row : aRows)
    {
        SCOPED_TRACE(row.pMarked);
        Prepare(kInsertHtml5, row.pMarked, false);
        ASSERT_TRUE(Editor().OnUIUpdated(0));
        if (row.lMatch < 0)
        {
            EXPECT_EQ(0, Msg(0, SCI_INDICATORVALUEAT, 0, row.lOwn));
            continue;
        }
        EXPECT_EQ(1, Msg(0, SCI_INDICATORVALUEAT, 0, row.lOwn));
        EXPECT_EQ(1, Msg(0, SCI_INDICATORVALUEAT, 0, row.lMatch));
        // Position 0 holds the first '<', which must stay unmarked in these rows.
        EXPECT_EQ(0, Msg(0, SCI_INDICATORVALUEAT, 0, 0));
    }
}

TEST_F(CompletionTest, BothTagNamesAreEditedTogether)
{
    // The partner's caret comes with the first key typed into the name.
    Prepare(kInsertHtml5, "<d|></d>", false);
    ASSERT_TRUE(Editor().OnUIUpdated(0));
    EXPECT_EQ(1, Msg(0, SCI_GETSELECTIONS));
    ASSERT_TRUE(Editor().StartEditSimul(0, 'i'));
    ASSERT_EQ(2, Msg(0, SCI_GETSELECTIONS));
    // In "<d></d>" the closing name ends at 6 and the opening one at 2. The partner's caret is
    // added while the user's own stays the main selection. The key itself is not yet in the text,
    // so both positions are still the old ones.
    EXPECT_EQ(6, Msg(0, SCI_GETSELECTIONNCARET, 0));
    EXPECT_EQ(2, Msg(0, SCI_GETSELECTIONNCARET, Msg(0, SCI_GETMAINSELECTION)));

    // A pick from a list asked for without typing completes both names.
    Prepare(kInsertHtml5, "<d|></d>", false);
    ASSERT_TRUE(Editor().OnUIUpdated(0));
    ASSERT_TRUE(Editor().ProcessTextModified(true));
    ASSERT_EQ("show 1: dd div dl ", Asked());
    ASSERT_TRUE(Editor().OnAutoSelection("div"));
    // Both names are completed, but the space that makes room for an attribute goes only into the
    // opening tag.
    EXPECT_EQ("<div ></div>", Text(0));

    SetOption("editOpeningAndClosingTag", false);
    Prepare(kInsertHtml5, "<d|></d>", false);
    ASSERT_TRUE(Editor().OnUIUpdated(0));
    ASSERT_TRUE(Editor().StartEditSimul(0, 'i'));
    EXPECT_EQ(1, Msg(0, SCI_GETSELECTIONS));
}

TEST_F(CompletionTest, MirrorSelectionSettlesOnAPaintedView)
{
    Prepare(kInsertHtml5, "<div><span>x</span></div>|", false);
    m_relay.Frame()->Show();
    m_relay.ForwardNotifications(true);
    Msg(0, SCI_GOTOPOS, 2);
    // The first 20 rounds of events let painting and selection updates settle while the call count
    // is noted. Five more rounds must add no calls; a handler that kept reacting to its own
    // selection change would raise the count.
    size_t nLast = 0;
    for (int i = 0; i < 20; ++i)
    {
        wxYield();
        nLast = m_relay.ScintillaCalls().size();
    }
    for (int i = 0; i < 5; ++i)
        wxYield();
    EXPECT_EQ(nLast, m_relay.ScintillaCalls().size());
    // The check above is not fatal, so forwarding is switched off again even when the counts
    // differ.
    m_relay.ForwardNotifications(false);
}
