// Braces, quotes, simultaneous tag editing, the id/class call tip and the
// preview's clicked and edited elements on real views.
#include "AutoCompletionP.h"
#include "CommandsFixture.h"
#include "EditorManager.h"
#include "ScintillaConstants.h"

#include <gtest/gtest.h>
#include <wx/stc/stc.h>

#include <memory>

namespace
{
constexpr int kHtml5 = 12;

// The window and the preview as a test wants them; the rest goes to the binders.
struct SPreview
{
    int iInterfaceID = -1;
    // Counted from one, as the click test shows: 2 selects the second line of the page. It is
    // handed out for element index 4 and no other.
    int iCustomLine = 0;
    std::vector<std::string> vShown;
};

class PreviewStandIn : public EditorNeighbours
{
public:
    explicit PreviewStandIn(SPreview& rPreview) : m_rPreview(rPreview) {}

    bool GetActiveInterfaceID(int& iInterfaceID) override
    {
        if (m_rPreview.iInterfaceID != -1)
            iInterfaceID = m_rPreview.iInterfaceID;
        return true;
    }
    bool GetFileName(int iFileID, std::string& sPath) override
    {
        if (iFileID != 77)
            return false;
        sPath = "/site/css/main.css";
        return true;
    }
    bool OnShowFile(int iInterfaceID, int iFileID, bool bFocus, bool bShowArea) override
    {
        m_rPreview.vShown.push_back(std::to_string(iInterfaceID) + " " + std::to_string(iFileID) + " " + std::to_string(bFocus) +
                                    " " + std::to_string(bShowArea));
        return true;
    }
    bool CallTipWithIdClass(int, int, int iColumn, std::string& sLineAndSelector, bool& bFound) override
    {
        // sLineAndSelector works both ways: it comes in with the source line and, on a match, goes
        // out as the bare selector. A caret in column 0 finds nothing, even on a matching line.
        bFound = sLineAndSelector.find("class=\"note\"") != std::string::npos && iColumn > 0;
        if (bFound)
            sLineAndSelector = ".note";
        return true;
    }
    bool FindSelectorInLoadedCssFilesList(const std::string& sSelector, int& iFileID) override
    {
        if (sSelector == ".note")
            iFileID = 77;
        return true;
    }
    bool GetTextOfSelectorInFile(const std::string&, int, std::string& sText, int& iLine) override
    {
        // The percent signs check that the rule is treated as plain text; used as a format string,
        // it would not come out as the "%s%n" that the tip test expects.
        sText = ".note { color: %s%n; }";
        iLine = 12;
        return true;
    }
    bool GetLineFromCustomId(int iIndex, int& iLine) override
    {
        // GetClickedTagText is called with 5 while this answers to 4, so the one-based count has
        // to arrive as a zero-based index. Other indexes leave iLine as it was passed in.
        if (iIndex == 4)
            iLine = m_rPreview.iCustomLine;
        return true;
    }

private:
    SPreview& m_rPreview;
};
} // namespace

class EditorTagsTest : public EditorCommandsTest
{
protected:
    void SetUp() override
    {
        EditorCommandsTest::SetUp();
        m_preview.iInterfaceID = m_iInterfaceID;
        Editor().GetManager()->SetNeighbours(std::unique_ptr<EditorNeighbours>(new PreviewStandIn(m_preview)));
    }
    // The last brace message: {message, position}.
    std::pair<int, long> LastBrace()
    {
        // Starts with a pair that no row expects, so a check that sends no brace message fails
        // instead of passing for -1, the position that clears the light.
        std::pair<int, long> last{0, -9};
        for (const auto& call : m_relay.ScintillaCalls())
            if (call.iMessage == SCI_BRACEHIGHLIGHT || call.iMessage == SCI_BRACEBADLIGHT)
                last = {call.iMessage, call.lWParam};
        return last;
    }
    // A selection that still covers text is returned as -1, so one comparison checks the caret
    // positions and that nothing is left selected. The order is that of Scintilla's selection
    // numbers.
    std::vector<long> Carets()
    {
        std::vector<long> vCarets;
        for (long l = 0; l < Msg(0, SCI_GETSELECTIONS); ++l)
            vCarets.push_back(Msg(0, SCI_GETSELECTIONNCARET, l) == Msg(0, SCI_GETSELECTIONNANCHOR, l) ? Msg(0, SCI_GETSELECTIONNCARET, l) : -1);
        return vCarets;
    }

    // A key as the view hands it to the core before the component acts on it
    // (the list hidden, no modifier), then the component's own handling.
    void Press(int iKey)
    {
        wxStyledTextCtrl& view = *m_relay.View(0);
        if (iKey == SCK_BACK || iKey == SCK_DELETE)
        {
            // Must see the caret before the deletion. In "<|div>" a backspace removes the "<", so
            // the partner has to be left out; in "<d|iv>" the partner needs its caret in time to
            // lose the same letter.
            ASSERT_TRUE(Editor().CheckEditSimul(0, iKey));
            if (iKey == SCK_BACK)
                view.DeleteBack();
            else
                view.Clear();
            return;
        }
        // A space or a ">" ends the tag name and must not reach the partner. The check with '>'
        // also runs for the other keys, because it stands left of the &&, but only a real '>'
        // removes the pair edit.
        if (iKey == ' ')
            ASSERT_TRUE(Editor().CheckEditSimul(0, ' '));
        else if (Editor().CheckEditSimul(0, '>') && iKey == '>')
            ASSERT_TRUE(Editor().RemoveEditSimul(0));
        // Has to come before the character event: the partner's caret must exist by then, so that
        // one insertion reaches both names and one undo takes it back.
        ASSERT_TRUE(Editor().StartEditSimul(0, iKey));
        wxKeyEvent event(wxEVT_CHAR);
        event.SetEventObject(&view);
        // Both codes are set because the control reads the Unicode field for characters above
        // ASCII. Key 0xE9 is expected in the text as the two UTF-8 bytes C3 A9.
        event.m_keyCode = iKey;
        event.m_uniChar = static_cast<wxChar>(iKey);
        view.GetEventHandler()->ProcessEvent(event);
    }

    SPreview m_preview;
};

TEST_F(EditorTagsTest, TheBraceAtTheCaretIsLit)
{
    struct SRow
    {
        const char* pMarked;
        int iMessage;
        long lPos;
    };
    // The character after the caret decides: "(a|)" lights the brace at 2, "(a)|" lights nothing.
    // A brace without a partner is marked bad at its own position, and -1 clears the light. In the
    // last row a byte above 0x7F stands between the caret and the brace.
    const SRow aRows[] = {
        {"(a|)", SCI_BRACEHIGHLIGHT, 2},
        {"|(a)", SCI_BRACEHIGHLIGHT, 0},
        {"a|)", SCI_BRACEBADLIGHT, 1},
        {"x|}", SCI_BRACEBADLIGHT, 1},
        {"|<b>", SCI_BRACEHIGHLIGHT, 0},
        {"(a)|", SCI_BRACEBADLIGHT, -1},
        {"a|b", SCI_BRACEBADLIGHT, -1},
        {"|\xE9(", SCI_BRACEBADLIGHT, -1},
    };
    for (const SRow& row : aRows)
    {
        Load(row.pMarked);
        m_relay.Reset();
        ASSERT_TRUE(Editor().CheckBraceHighligthing(0));
        EXPECT_EQ(std::make_pair(row.iMessage, row.lPos), LastBrace()) << row.pMarked;

    }
    Load("(a|)");
    ASSERT_TRUE(Editor().CheckBraceHighligthing(0));
    EXPECT_EQ(0, Logged(SCI_BRACEHIGHLIGHT).back().lLParam);

    // The colours are set again only after something changed them.
    m_relay.Reset();
    ASSERT_TRUE(Editor().CheckBraceHighligthing(0));
    EXPECT_TRUE(Logged(SCI_STYLESETBACK).empty());
    // Clearing copies the default style over the brace styles, so the next check has to set both
    // colours again. Scintilla stores them as 0xBBGGRR: 0x00FFFF is yellow and 0x0000FF is red.
    Msg(0, SCI_STYLECLEARALL);
    ASSERT_TRUE(Editor().CheckBraceHighligthing(0));
    EXPECT_EQ(0x00FFFF, Msg(0, SCI_STYLEGETBACK, STYLE_BRACELIGHT));
    EXPECT_EQ(0x0000FF, Msg(0, SCI_STYLEGETBACK, STYLE_BRACEBAD));
}

TEST_F(EditorTagsTest, TypedQuotesWrapEverySelection)
{
    bool bHandled = false;
    Load("a [word] b");
    ASSERT_TRUE(Editor().AddQuotes(0, '"', bHandled));
    EXPECT_TRUE(bHandled);
    EXPECT_EQ("a \"word\"| b", Marked());

    Load("ab cd ef");
    // The caret is passed first, then the anchor. The empty selection at 3 gets a single quote,
    // the other two get a pair, and each insertion shifts what follows: carets 2, 3 and 8 end at
    // 4, 3 + 2 + 1 = 6 and 8 + 2 + 1 + 2 = 13.
    Msg(0, SCI_SETSELECTION, 2, 0);
    Msg(0, SCI_ADDSELECTION, 3, 3);
    Msg(0, SCI_ADDSELECTION, 8, 6);
    ASSERT_TRUE(Editor().AddQuotes(0, '\'', bHandled));
    EXPECT_EQ("'ab' 'cd 'ef'", Text(0));
    EXPECT_EQ((std::vector<long>{4, 6, 13}), Carets());
    EXPECT_EQ(2, Msg(0, SCI_GETMAINSELECTION));

    Load("abc\nabc\n");
    // Position 1 is column 1 of the first line and 6 is column 2 of the second, so the block holds
    // one "b" per line. It must end as ordinary selections, with carets behind the closing quotes
    // at 4 and 6 + 4 = 10.
    Msg(0, SCI_SETRECTANGULARSELECTIONANCHOR, 1);
    Msg(0, SCI_SETRECTANGULARSELECTIONCARET, 6);
    ASSERT_EQ(2, Msg(0, SCI_GETSELECTIONS));
    ASSERT_TRUE(Editor().AddQuotes(0, '"', bHandled));
    EXPECT_EQ("a\"b\"c\na\"b\"c\n", Text(0));
    EXPECT_EQ(0, Msg(0, SCI_SELECTIONISRECTANGLE));
    EXPECT_EQ((std::vector<long>{4, 10}), Carets());

    SetOption("wrapSelectionWithQuotes", false);
    Load("a [word] b");
    // bHandled is still true from the calls before, so this also proves that it gets written when
    // the option is off. The call itself succeeds and leaves the key to the caller.
    ASSERT_TRUE(Editor().AddQuotes(0, '"', bHandled));
    EXPECT_FALSE(bHandled);
    EXPECT_EQ("a [word] b", Marked());
}

TEST_F(EditorTagsTest, BackspaceEndsSimultaneousEditingOnlyAtTheNameStart)
{
    for (const char* pMarked : {"<d|iv>x</div>", "<|div>x</div>"})
    {
        Load(pMarked, kHTML);
        ASSERT_TRUE(Editor().OnUIUpdated(0));
        ASSERT_EQ(1, Msg(0, SCI_GETSELECTIONS)) << pMarked;
        // The key check itself adds the partner's caret. The bar at index 2 tells the two texts
        // apart: "<d|iv>" has it there and gets two selections, "<|div>" has not and stays at one.
        ASSERT_TRUE(Editor().CheckEditSimul(0, SCK_BACK));
        EXPECT_EQ(pMarked[2] == '|' ? 2 : 1, Msg(0, SCI_GETSELECTIONS)) << pMarked;
    }
    Load("<div|>x</div>", kHTML);
    ASSERT_TRUE(Editor().OnUIUpdated(0));
    ASSERT_TRUE(Editor().CheckEditSimul(0, ' '));
    EXPECT_EQ(1, Msg(0, SCI_GETSELECTIONS)) << "a space ends it";
    Load("<d|iv>x</div>", kHTML);
    ASSERT_TRUE(Editor().OnUIUpdated(0));
    ASSERT_TRUE(Editor().RemoveEditSimul(0));
    EXPECT_EQ(1, Msg(0, SCI_GETSELECTIONS));
}

TEST_F(EditorTagsTest, InsideATagByStyle)
{
    const std::string sPage = "<p class=\"x\">text</p><zz>u</zz><!-- <b> -->";
    Load(sPage, kHTML);
    struct SRow
    {
        const char* pName;
        size_t nPos;
        bool bInside;
    };
    // Angle brackets alone do not decide: the "<b>" in the comment looks like a tag but is
    // outside, while the unknown "zz" is inside. The "<" and the "/" before a name are outside
    // too.
    const SRow aRows[] = {
        {"a tag name", 1, true},
        {"the space after the name", 2, true},
        {"an unknown tag", sPage.find("zz") + 1, true},
        {"text", sPage.find("text") + 1, false},
        {"the slash of </", sPage.find("</p") + 1, false},
        {"> after attributes", sPage.find("\">") + 1, false},
        {"a comment", sPage.find("<b>") + 1, false},
        {"the opening <", 0, false},
    };
    for (const SRow& row : aRows)
        EXPECT_EQ(row.bInside, Editor().GetManager()->IsInsideTag(0, static_cast<long>(row.nPos))) << row.pName;
    Load(sPage, kText);
    EXPECT_FALSE(Editor().GetManager()->IsInsideTag(0, 1)) << "not an HTML language";
}

TEST_F(EditorTagsTest, AClickedElementSelectsItsSourceLine)
{
    const char* const pPage = "|<p>1</p>\n<pre>x</pre>\n<!-- <p> -->\n<p>2</p>\n<p class=\"c\">3</p>\n<br>\n";
    Load(pPage, kHTML);
    // The index counts from one and counts real elements: "<pre>" merely starts with the same
    // letter and the "<p>" in the comment is skipped, so 3 is the line with class c. The selection
    // includes the line break.
    ASSERT_TRUE(Editor().HighlightTag("p", 3, ""));
    EXPECT_EQ("<p>1</p>\n<pre>x</pre>\n<!-- <p> -->\n<p>2</p>\n[<p class=\"c\">3</p>\n]<br>\n", Marked());
    Load(pPage, kHTML);
    ASSERT_TRUE(Editor().HighlightTag("p", 9, ""));
    EXPECT_EQ(pPage, Marked()) << "fewer elements than the index";
    ASSERT_TRUE(Editor().HighlightTag("p", -1, ""));
    ASSERT_TRUE(Editor().HighlightTag("", 1, ""));
    EXPECT_EQ(pPage, Marked());

    m_preview.iCustomLine = 2;
    std::string sText;
    ASSERT_TRUE(Editor().GetClickedTagText("p", 5, "", sText));
    EXPECT_EQ("<p>1</p>\n[<pre>x</pre>\n]<!-- <p> -->\n<p>2</p>\n<p class=\"c\">3</p>\n<br>\n", Marked());
    EXPECT_EQ("<pre>x</pre>\n", sText);
}

TEST_F(EditorTagsTest, TheCallTipShowsTheRuleAndLeadsToIt)
{
    std::string sTip;
    // The text is copied while the message is being sent, since the pointer need not stay valid
    // afterwards. The hook refers to the local sTip, so it is taken off as soon as the tip is
    // captured.
    m_relay.m_fnOnScintilla = [&](int, int iMessage, long, long lLParam)
    {
        if (iMessage == SCI_CALLTIPSHOW)
            sTip = reinterpret_cast<const char*>(lLParam);
    };
    Load("<div>\n<p class=\"no|te\">x</p>\n</div>\n", kHtml5);
    EXPECT_TRUE(Editor().GetManager()->CheckIdClassTooltip(0));
    m_relay.m_fnOnScintilla = nullptr;
    EXPECT_EQ("In file: /site/css/main.css, Line: 12\n\n.note { color: %s%n; }", sTip);

    Show(1, 3, kCSS, std::string(20, '\n'));
    ASSERT_TRUE(Editor().SetActiveEditorID(1));
    ASSERT_TRUE(Editor().CallTipClicked());
    EXPECT_EQ((std::vector<std::string>{std::to_string(m_iInterfaceID) + " 77 1 1"}), m_preview.vShown);
    EXPECT_EQ(11, Msg(1, SCI_LINEFROMPOSITION, Msg(1, SCI_GETCURRENTPOS)));

    Load("<p class=\"other\">x</p>", kHtml5);
    EXPECT_FALSE(Editor().GetManager()->CheckIdClassTooltip(0)) << "no selector";
    Load("<p class=\"no|te\">x</p>", kHTML);
    EXPECT_FALSE(Editor().GetManager()->CheckIdClassTooltip(0)) << "not HTML 4.01 or 5";
}

TEST_F(EditorTagsTest, APreviewEditIsWrittenBackInItsOwnPlace)
{
    const std::string sPage = "<ul>\n<li>a</li>\n<li>x</li>\n<li>b</li>\n<li>c</li>\n<li>d</li>\n<li>x</li>\n</ul>\n<p>end</p>\n";
    for (int iSelectedLine : {6, 0})
    {
        Load(sPage, kHTML);
        // Forgets the history of the load, so the single undo below can take back nothing but the
        // replacement.
        Msg(0, SCI_EMPTYUNDOBUFFER);
        Msg(0, SCI_MARKERADD, 8, 0);
        Msg(0, SCI_GOTOLINE, iSelectedLine);
        Msg(0, SCI_SETANCHOR, Msg(0, SCI_POSITIONFROMLINE, iSelectedLine + 1));
        std::string sOld = "<li>x</li>";
        ASSERT_TRUE(Editor().ReplaceCurrentNodeWithEditedNode(sOld, "<li>y</li>"));
        std::string sExpected = sPage;
        sExpected.replace(iSelectedLine == 6 ? sPage.rfind(sOld) : sPage.find(sOld), sOld.size(), "<li>y</li>");
        EXPECT_EQ(sExpected, Text(0)) << iSelectedLine;
        EXPECT_EQ(iSelectedLine, Msg(0, SCI_LINEFROMPOSITION, Msg(0, SCI_GETCURRENTPOS))) << "the caret line stays";
        EXPECT_EQ(1, Msg(0, SCI_MARKERGET, 8) & 1) << "the bookmark stays";
        Msg(0, SCI_UNDO);
        EXPECT_EQ(sPage, Text(0)) << "one undo step";
    }
    std::string sMissing = "<li>q</li>";
    ASSERT_TRUE(Editor().ReplaceCurrentNodeWithEditedNode(sMissing, "<li>z</li>"));
    EXPECT_EQ(sPage, Text(0));
    m_preview.iInterfaceID = -1;
    Editor().GetManager()->SetNeighbours(std::unique_ptr<EditorNeighbours>(new PreviewStandIn(m_preview)));
    std::string sOld = "<li>x</li>";
    EXPECT_TRUE(Editor().GetManager()->ReplaceCurrentNodeWithEditedNode(sOld, sOld)) << "equal texts";
    EXPECT_FALSE(Editor().GetManager()->ReplaceCurrentNodeWithEditedNode(sOld, "<li>z</li>")) << "no window";
    EXPECT_EQ(sPage, Text(0));
}

TEST_F(EditorTagsTest, TooltipsAndTextRanges)
{
    Load("abcdef");
    ASSERT_TRUE(Editor().ShowTooltip("hint"));
    ASSERT_TRUE(Editor().ShowTooltip(1, "other"));
    ASSERT_EQ(2u, m_vTooltips.size());
    EXPECT_EQ(0, m_vTooltips[0].iEditorID);
    EXPECT_EQ("hint", m_vTooltips[0].sText);
    EXPECT_EQ(1, m_vTooltips[1].iEditorID);
    EXPECT_EQ("bcd", Editor().GetManager()->GetTextRangeScMsg(0, 4, 1));
    EXPECT_EQ("", Editor().GetManager()->GetTextRangeScMsg(0, 3, 3));
    EXPECT_EQ("", Editor().GetManager()->GetTextRangeScMsg(0, 40, 50));
}

TEST_F(EditorTagsTest, ARepeatedCaretUpdateLeavesMarksAndCaretsAlone)
{
    Load("<div>\n<p>x</p>\n</d|iv>", kHTML);
    ASSERT_TRUE(Editor().OnUIUpdated(0));
    ASSERT_EQ(1, Msg(0, SCI_GETSELECTIONS));
    m_relay.Reset();
    ASSERT_TRUE(Editor().OnUIUpdated(0));
    for (int iMessage : {SCI_INDICATORFILLRANGE, SCI_INDICATORCLEARRANGE, SCI_SETSELECTION, SCI_ADDSELECTION})
        EXPECT_TRUE(Logged(iMessage).empty()) << iMessage;
    EXPECT_EQ(1, Msg(0, SCI_GETSELECTIONS));

    // Another tag pair takes the marks over.
    Msg(0, SCI_GOTOPOS, 8);
    // Position 8 is the end of the name in "<p>". The marks must now cover the two p names at 7
    // and 12 and be gone from the div names at 1 and 17.
    ASSERT_TRUE(Editor().OnUIUpdated(0));
    EXPECT_EQ((std::vector<long>{0, 1, 1, 0}), (std::vector<long>{Msg(0, SCI_INDICATORVALUEAT, 0, 1), Msg(0, SCI_INDICATORVALUEAT, 0, 7),
                                                               Msg(0, SCI_INDICATORVALUEAT, 0, 12), Msg(0, SCI_INDICATORVALUEAT, 0, 17)}));
    // Text leaves the tags: no marks.
    Msg(0, SCI_GOTOPOS, 9);
    ASSERT_TRUE(Editor().OnUIUpdated(0));
    EXPECT_EQ(0, Msg(0, SCI_INDICATORVALUEAT, 0, 7));
    EXPECT_EQ(0, Msg(0, SCI_INDICATORVALUEAT, 0, 12));
}

TEST_F(EditorTagsTest, AKeyTypedInATagNameChangesItsPartnerInTheSameUndoStep)
{
    struct SRow
    {
        const char* pMarked;
        int iKey;
        const char* pExpected; // the text, with '|' at the main caret
    };
    // The partner may stand before or after the caret, and a nested pair must not be mixed up with
    // the outer one of the same name. A selection inside the name is replaced in both tags: "p"
    // typed over "di" gives "pv" twice.
    const SRow aRows[] = {
        {"<d|iv>x</div>", 'x', "<dx|iv>x</dxiv>"},
        {"<|div>x</div>", 'a', "<a|div>x</adiv>"},
        {"<div|>x</div>", 'a', "<diva|>x</diva>"},
        {"<div>x</d|iv>", 'x', "<dxiv>x</dx|iv>"},
        {"<div><d|iv>y</div></div>", 'x', "<div><dx|iv>y</dxiv></div>"},
        {"<[di]v>x</div>", 'p', "<p|v>x</pv>"},
        {"<d|iv>x</div>", 0xE9, "<d\xC3\xA9|iv>x</d\xC3\xA9iv>"},
        {"<d|iv>x</div>", SCK_BACK, "<|iv>x</iv>"},
        {"<d|iv>x</div>", SCK_DELETE, "<d|v>x</dv>"},
        {"<[di]v>x</div>", SCK_BACK, "<|v>x</v>"},
        // Keys that end the name change it alone.
        {"<d|iv>x</div>", ' ', "<d |iv>x</div>"},
        {"<div|>x</div>", '>', "<div>|>x</div>"},
        {"<|div>x</div>", SCK_BACK, "|div>x</div>"},
        {"<div|>x</div>", SCK_DELETE, "<div|x</div>"},
    };
    for (const SRow& row : aRows)
    {
        SCOPED_TRACE(row.pMarked + std::string(" key ") + std::to_string(row.iKey));
        Load(row.pMarked, kHTML);
        const std::string sBefore = Text(0);
        ASSERT_TRUE(Editor().OnUIUpdated(0));
        Press(row.iKey);
        EXPECT_EQ(row.pExpected, Marked());
        m_relay.View(0)->Undo();
        EXPECT_EQ(sBefore, Text(0)) << "one undo step";
    }

    SetOption("editOpeningAndClosingTag", false);
    Load("<d|iv>x</div>", kHTML);
    ASSERT_TRUE(Editor().OnUIUpdated(0));
    Press('x');
    EXPECT_EQ("<dx|iv>x</div>", Marked()) << "pair editing off";
}

TEST_F(EditorTagsTest, ACaretThatOnlyMovesShowsItsPartnerByTheMarksAlone)
{
    Load("<div><d|iv>y</div></div>", kHTML);
    m_relay.Reset();
    ASSERT_TRUE(Editor().OnUIUpdated(0));
    EXPECT_EQ(1, Msg(0, SCI_GETSELECTIONS));
    EXPECT_TRUE(Logged(SCI_SETSELECTION).empty());
    EXPECT_TRUE(Logged(SCI_ADDSELECTION).empty());
    EXPECT_EQ(1, Msg(0, SCI_INDICATORVALUEAT, 0, 6));
    EXPECT_EQ(1, Msg(0, SCI_INDICATORVALUEAT, 0, 13));
    EXPECT_EQ(0, Msg(0, SCI_INDICATORVALUEAT, 0, 1));

    // Typing adds the partner's caret; the caret update after it keeps it.
    Press('x');
    ASSERT_TRUE(Editor().OnUIUpdated(0));
    // The partner's selection comes first and the main caret last: after the "x" the main caret is
    // at 8 and its mirror, behind "</dx", at 16.
    EXPECT_EQ((std::vector<long>{16, 8}), Carets());
    Press('y');
    ASSERT_TRUE(Editor().OnUIUpdated(0));
    EXPECT_EQ("<div><dxy|iv>y</dxyiv></div>", Marked());
    EXPECT_EQ(2, Msg(0, SCI_GETSELECTIONS));

    // A move without a key takes the partner's caret away; the next key puts
    // it back at the mirror of the main caret.
    m_relay.View(0)->CharLeft();
    ASSERT_TRUE(Editor().OnUIUpdated(0));
    EXPECT_EQ("<div><dx|yiv>y</dxyiv></div>", Marked());
    EXPECT_EQ(1, Msg(0, SCI_GETSELECTIONS));
    Press('z');
    EXPECT_EQ("<div><dxz|yiv>y</dxzyiv></div>", Marked());

    // A caret that leaves the name ends the pair edit.
    ASSERT_TRUE(Editor().OnUIUpdated(0));
    ASSERT_EQ(2, Msg(0, SCI_GETSELECTIONS));
    // From behind the "z", three steps reach the end of "dxzyiv"; the fourth passes the ">" and so
    // leaves the name.
    m_relay.View(0)->CharRight();
    m_relay.View(0)->CharRight();
    m_relay.View(0)->CharRight();
    m_relay.View(0)->CharRight();
    ASSERT_TRUE(Editor().OnUIUpdated(0));
    EXPECT_EQ(1, Msg(0, SCI_GETSELECTIONS));
    EXPECT_EQ(3, Editor().GetManager()->GetEngine(kHTML)->GetTagEditState());
    Press('w');
    EXPECT_EQ("<div><dxzyiv>w|y</dxzyiv></div>", Marked());
}
