// A view takes lexer, keywords, styles, fonts and colours from the settings
// of its file's language.
#include "EdExtraSett.h"
#include "EditorCommon.h"
#include "EditorExtraSettings.h"
#include "EditorTypesInfo.h"
#include "EditorViewsFixture.h"
#include "ExtraSettings.h"
#include "LanguageKeywords.h"
#include "LanguagesKeywords.h"
#include "LanguagesStyles.h"
#include "MainThreadHop.h"
#include "ScintillaConstants.h"
#include "SettingsBinder.h"

#include <gtest/gtest.h>
#include <wx/stc/stc.h>

#include <map>

namespace
{
// A file ID for Show. Tests add small offsets to it when they need a different file, such as 202
// for the second view.
constexpr int kFile = 201;

// Whether the log holds that message with those arguments.
bool HasCall(const std::vector<RecordingAppController::SScintillaCall>& vCalls, int iEditorID, int iMessage, long lWParam,
             long lLParam)
{
    // Order and repeats do not count: one matching call anywhere in the log is enough, even if a
    // later call sent another value. All four fields must agree.
    for (const auto& call : vCalls)
        if (call.iEditorId == iEditorID && call.iMessage == iMessage && call.lWParam == lWParam && call.lLParam == lLParam)
            return true;
    return false;
}
} // namespace

TEST_F(EditorViewsTest, HtmlViewTakesItsLexerPropertyAndKeywords)
{
    Show(0, kFile, kHTML, "<p>x</p><zzz>y</zzz>");
    EXPECT_EQ(SCLEX_HTML, Msg(0, SCI_GETLEXER));
    EXPECT_EQ("2", View(0).GetProperty("asp.default.language"));
    // Scintilla styles text lazily, so the whole page is styled here, with -1 meaning up to its
    // end. Without this the style bytes read below might not be set yet.
    Msg(0, SCI_COLOURISE, 0, -1);
    // Position 1 is the letter of the first tag. The paragraph takes 8 characters, so position 9
    // is the first z of the made-up tag, after its bracket.
    EXPECT_EQ(1, Msg(0, SCI_GETSTYLEAT, 1)) << "a known tag";
    EXPECT_EQ(2, Msg(0, SCI_GETSTYLEAT, 9)) << "a made-up tag";

    // The second view gets a file of another language, so its lexer has to follow its own file and
    // not the first view.
    Show(1, kFile + 1, kCSS, "a { color: red; }");
    EXPECT_EQ(SCLEX_CSS, Msg(1, SCI_GETLEXER));
}

// The lexer gets each keyword set of the language just as the whole
// language, read afterwards, holds it.
TEST_F(EditorViewsTest, EachKeywordSetOfTheLanguageReachesTheLexer)
{
    struct SCase
    {
        int iLangID;
        const char* pszText;
    };
    // HTML, PHP, HTML 5, XHTML 1, JavaScript and CSS of the seed.
    const SCase aCases[] = {{kHTML, "<p>x</p>"}, {5, "<?php echo 1; ?>"}, {12, "<p>x</p>"},
                            {13, "<p>x</p>"},    {3, "var x = 1;"},       {kCSS, "a { color: red; }"}};
    auto& keywords = *static_cast<LanguagesKeywords*>(Settings(ESM_LanguagesKeywords));
    for (const SCase& c : aCases)
    {
        // Keyed by the number of the keyword set. If a set is sent twice, the last list wins.
        std::map<long, std::string> mapSent;
        // The callback holds mapSent by reference, so it must be unhooked before this round of the
        // loop ends and the map is destroyed.
        m_relay.m_fnOnScintilla = [&](int iEditorID, int iMessage, long lWParam, long lLParam)
        {
            // The list is copied into a string during the call, so the test does not rely on the
            // pointer staying valid afterwards.
            if (iEditorID == 0 && iMessage == SCI_SETKEYWORDS)
                mapSent[lWParam] = reinterpret_cast<const char*>(lLParam);
        };
        // Each language gets a file ID of its own, such as 201 + 12 = 213 for HTML 5.
        Show(0, kFile + c.iLangID, c.iLangID, c.pszText);
        m_relay.m_fnOnScintilla = nullptr;
        const LanguageKeywords* pWhole = keywords.GetLanguageKeywords(c.iLangID);
        ASSERT_NE(nullptr, pWhole) << c.iLangID;
        std::map<long, std::string> mapStored;
        // Scintilla numbers its keyword sets from 0 to 8. A set the language does not hold stays
        // out of the map, so the comparison also fails if the view sends a list for it, even an
        // empty one.
        for (int k = 0; k <= 8; ++k)
        {
            std::string sList;
            if (pWhole->GetKeyWords(k, sList))
                mapStored[k] = sList;
        }
        // Two empty maps would compare equal, so a language without keywords must fail here.
        EXPECT_FALSE(mapStored.empty()) << c.iLangID;
        EXPECT_EQ(mapStored, mapSent) << c.iLangID;
    }
}

TEST_F(EditorViewsTest, AKeywordAddedInTheSettingsReachesAnOpenView)
{
    Show(0, kFile, kHTML, "<zzz>y</zzz>");
    Msg(0, SCI_COLOURISE, 0, -1);
    ASSERT_EQ(2, Msg(0, SCI_GETSTYLEAT, 1)) << "a made-up tag";

    auto& keywords = *static_cast<LanguagesKeywords*>(Settings(ESM_LanguagesKeywords));
    // The word goes into the settings while the page stays open, and only the refresh below can
    // carry it to the lexer.
    LanguageKeywords* pHtml = keywords.GetEditableLanguageKeywords(kHTML);
    ASSERT_NE(nullptr, pHtml);
    ASSERT_TRUE(pHtml->AddKeyWord(0, "zzz"));
    ASSERT_TRUE(Editor().RefreshAllEditorSettings());
    // The page is styled again in full, because the style bytes of the first pass were made with
    // the old keyword list.
    Msg(0, SCI_COLOURISE, 0, -1);
    EXPECT_EQ(1, Msg(0, SCI_GETSTYLEAT, 1)) << "a known tag";

    // A new file shows that the word is kept in the settings and not just in the view that was
    // refreshed.
    Show(0, kFile + 1, kHTML, "<zzz>z</zzz>");
    Msg(0, SCI_COLOURISE, 0, -1);
    EXPECT_EQ(1, Msg(0, SCI_GETSTYLEAT, 1)) << "a known tag in the next page";
}

TEST_F(EditorViewsTest, TypedStyleTakesItsTypesColoursAndUnderline)
{
    unsigned long ulCount = 0;
    // The slot at a style's number names the editor type that gives the style its colours and font
    // bits.
    const SStyleSlot* pSlots =
        static_cast<LanguagesStyles*>(Settings(ESM_LanguagesStyles))->GetLanguageStyles(kHTML, ulCount);
    ASSERT_NE(nullptr, pSlots);
    const int iStyle = 1;
    auto& types = *static_cast<EditorTypesInfo*>(Settings(ESM_EditorTypes));
    EditorTypeInfo type;
    ASSERT_TRUE(types.GetEditorTypeInfo(pSlots[iStyle].IDType, type));
    // A stored top byte is not part of the colour.
    type.Foreground = 0x7F123456;
    // The two colours differ in every byte, so a swap of red and blue would show: 0x123456 would
    // come back as 0x563412.
    type.Background = 0x00654321;
    // Only the underline bit is added. The type's other font bits stay as stored.
    type.FontStyle |= 0x04;
    ASSERT_TRUE(types.WriteTypeInfoToDB(type));
    // The page is shown after the write and the reload, so the view works from the stored record.
    ASSERT_TRUE(types.ReloadDB());

    Show(0, kFile, kHTML, "<p>x</p>");
    // The top byte 0x7F is dropped: 0x7F123456 arrives as 0x123456.
    EXPECT_EQ(0x123456, Msg(0, SCI_STYLEGETFORE, iStyle));
    EXPECT_EQ(0x654321, Msg(0, SCI_STYLEGETBACK, iStyle));
    EXPECT_EQ(1, Msg(0, SCI_STYLEGETUNDERLINE, iStyle));
}

TEST_F(EditorViewsTest, StyleBitsOutsideTheTableSkipThePerStylePass)
{
    for (int iBits : {8, -1, 31, 40})
    {
        ChangeLanguage(kHTML, iBits, 0);
        Show(0, kFile, kHTML, "<p>x</p>");
        // The seed gives tags a colour other than the default, so equality here means that style 1
        // was left as the default style set it.
        EXPECT_EQ(Msg(0, SCI_STYLEGETFORE, STYLE_DEFAULT), Msg(0, SCI_STYLEGETFORE, 1)) << iBits;
        EXPECT_EQ(Msg(0, SCI_STYLEGETBACK, STYLE_DEFAULT), Msg(0, SCI_STYLEGETBACK, 1)) << iBits;
    }
}

TEST_F(EditorViewsTest, WithHighlightingOffEveryStyleIsTheDefaultStyle)
{
    Show(0, kFile, kHTML, "<p>x</p>");
    // Without this difference the comparisons after switching off would pass even if nothing had
    // changed.
    ASSERT_NE(Msg(0, SCI_STYLEGETFORE, STYLE_DEFAULT), Msg(0, SCI_STYLEGETFORE, 1)) << "the seed colours tags";
    ASSERT_TRUE(Editor().EnableSyntaxHighlightingAll(false));
    for (int iStyle = 0; iStyle < 128; ++iStyle)
    {
        // Styles 32 to 39 are Scintilla's predefined ones, among them line numbers and braces, and
        // are not lexer styles.
        if (iStyle >= STYLE_DEFAULT && iStyle < 40)
            continue;
        EXPECT_EQ(Msg(0, SCI_STYLEGETFORE, STYLE_DEFAULT), Msg(0, SCI_STYLEGETFORE, iStyle)) << iStyle;
        EXPECT_EQ(Msg(0, SCI_STYLEGETBACK, STYLE_DEFAULT), Msg(0, SCI_STYLEGETBACK, iStyle)) << iStyle;
    }
}

TEST_F(EditorViewsTest, ExtraColoursComeFromTheSettingsOrTheirDefaults)
{
    auto& extra = *static_cast<EditorExtraSettings*>(Settings(ESM_EditorExtraSettings));
    // This is a copy, so the change takes effect only once the map is handed back below.
    auto mapExtra = extra.GetEdExtraMap();
    mapExtra[kHTML]["BookmarksIndicator"].Foreground = 0x7F112233;
    ASSERT_TRUE(extra.SetEdExtraMap(mapExtra));

    Show(0, kFile, kHTML, "<p>x</p>");
    auto vCalls = m_relay.ScintillaCalls();
    // Marker 0 takes the bookmark colour, again without its top byte.
    EXPECT_TRUE(HasCall(vCalls, 0, SCI_MARKERSETBACK, 0, 0x112233));
    EXPECT_TRUE(HasCall(vCalls, 0, SCI_MARKERSETBACK, 2, 0xA0FFFF)) << "no CssHighlighted for HTML: the default";

    // A view without a language takes every default.
    m_relay.Reset();
    // The log has just been emptied, so the calls sent for the HTML page cannot satisfy the checks
    // below.
    ASSERT_TRUE(Editor().ClearContent(0));
    vCalls = m_relay.ScintillaCalls();
    // Markers 25 to 31 are the ones Scintilla draws in the fold margin.
    for (int m = 25; m <= 31; ++m)
    {
        EXPECT_TRUE(HasCall(vCalls, 0, SCI_MARKERSETBACK, m, 0xBEBEBE)) << m;
        EXPECT_TRUE(HasCall(vCalls, 0, SCI_MARKERSETFORE, m, 0xFFFFFF)) << m;
    }
    // The 1 tells Scintilla to use the given colour instead of its own.
    EXPECT_TRUE(HasCall(vCalls, 0, SCI_SETFOLDMARGINCOLOUR, 1, 0xFFFFFF));
    EXPECT_TRUE(HasCall(vCalls, 0, SCI_SETFOLDMARGINHICOLOUR, 1, 0xFFFFFF));
    // Marker 0 falls back from the 0x112233 set for HTML. Scintilla colours hold blue in the high
    // byte, so 0x00A000 is a green.
    EXPECT_TRUE(HasCall(vCalls, 0, SCI_MARKERSETBACK, 0, 0x00A000));
    EXPECT_TRUE(HasCall(vCalls, 0, SCI_MARKERSETFORE, 0, 0xFFFFFF));
    EXPECT_TRUE(HasCall(vCalls, 0, SCI_MARKERSETBACK, 2, 0xA0FFFF));
    EXPECT_TRUE(HasCall(vCalls, 0, SCI_SETCARETFORE, 0, 0));
}

TEST_F(EditorViewsTest, FontNamesGiveBoldAndItalic)
{
    struct SCase
    {
        const char* pFullName;
        bool bBold;
        bool bItalic;
    };
    // In these cases the style words count only after a hyphen: Black gives bold and Oblique gives
    // italic, while "Bold Italic" has no hyphen and gives neither.
    const SCase aCases[] = {
        {"Mono", false, false},       {"Mono-Bold", true, false},   {"Mono-BlackItalic", true, true},
        {"Mono-Oblique", false, true}, {"Bold Italic", false, false},
    };
    for (const SCase& c : aCases)
    {
        ASSERT_TRUE(ProgramSettings().SetProgramSetting("LeftEditorFont", c.pFullName, EDT_String));
        Show(0, kFile, kHTML, "<p>x</p>");
        // Style 1 is checked too, because the font has to reach the language's styles and not just
        // the default one.
        for (int iStyle : {STYLE_DEFAULT, 1})
        {
            EXPECT_EQ(c.bBold, Msg(0, SCI_STYLEGETBOLD, iStyle) != 0) << c.pFullName << " style " << iStyle;
            EXPECT_EQ(c.bItalic, Msg(0, SCI_STYLEGETITALIC, iStyle) != 0) << c.pFullName << " style " << iStyle;
        }
    }
}

TEST_F(EditorViewsTest, EachViewTakesItsOwnFontSettings)
{
    Show(0, kFile, kHTML, "<p>x</p>");
    // No font setting: the system's monospace face.
    EXPECT_EQ("Monospace", View(0).StyleGetFaceName(STYLE_DEFAULT));
    // Four narrow and four wide letters have the same width only in a monospace face, so this
    // tests the font really used and not just its name.
    const char* pNarrow = "iiii";
    const char* pWide = "MMMM";
    EXPECT_EQ(Msg(0, SCI_TEXTWIDTH, STYLE_DEFAULT, reinterpret_cast<long>(pNarrow)),
              Msg(0, SCI_TEXTWIDTH, STYLE_DEFAULT, reinterpret_cast<long>(pWide)));

    // The Left settings belong to view 0 and the Right ones to view 1. Only the right view gets a
    // size, so the left one must stay at 11.
    ASSERT_TRUE(ProgramSettings().SetProgramSetting("LeftEditorFontName", "DejaVu Sans Mono", EDT_String));
    ASSERT_TRUE(ProgramSettings().SetProgramSetting("RightEditorFontName", "DejaVu Serif", EDT_String));
    ASSERT_TRUE(ProgramSettings().SetProgramSetting("RightEditorSize", 17));
    Show(0, kFile, kHTML, "<p>x</p>");
    Show(1, kFile + 1, kHTML, "<p>y</p>");
    EXPECT_EQ("DejaVu Sans Mono", View(0).StyleGetFaceName(STYLE_DEFAULT));
    EXPECT_EQ("DejaVu Serif", View(1).StyleGetFaceName(STYLE_DEFAULT));
    EXPECT_EQ("DejaVu Serif", View(1).StyleGetFaceName(1));
    EXPECT_EQ(17, Msg(1, SCI_STYLEGETSIZE, STYLE_DEFAULT));
    EXPECT_EQ(11, Msg(0, SCI_STYLEGETSIZE, STYLE_DEFAULT));
}

TEST_F(EditorViewsTest, MissingSettingsRecordsGiveTheDefaults)
{
    // The settings binder gone: every record is null.
    Show(0, kFile, kHTML, "<p>x</p>");
    SettingsBinder::GetThis()->Done();
    // The language ID is still HTML, but with no record behind it the view has to treat it as
    // unknown and still show the text.
    Show(0, kFile + 1, kHTML, "<p>y</p>");
    EXPECT_EQ(4, Msg(0, SCI_GETTABWIDTH));
    EXPECT_EQ(0, Msg(0, SCI_GETLEXER)) << "an unknown language";
    EXPECT_EQ("<p>y</p>", Text(0));
}

// The lexer's states of a long page take room for every line once the view
// goes past its first lines, not while it shows only its start: the room is
// as large as a tenth of the page.
TEST_F(EditorViewsTest, ALongPagesLineStatesTakeRoomOnlyOnceTheViewGoesFar)
{
    const int iLines = 150000;
    std::string sPage;
    for (int i = 0; i < iLines; ++i)
        sPage += "<p>r</p>\n";
    Show(0, kFile, kHTML, sPage);
    wxStyledTextCtrl& view = View(0);
    // The view is still at its top, so this update must not make the room.
    Editor().OnUIUpdated(0);
    // Two turns of the loop, where a room made on a turn of its own is made.
    int iTurns = 0;
    // The inner call is posted only when the outer one runs, so iTurns becomes 2 on the second
    // turn.
    MainThreadHop::Later([&] { MainThreadHop::Later([&] { iTurns = 2; }); });
    ASSERT_TRUE(PumpUntil([&] { return iTurns == 2; }));
    // The count of lines with a state must stay under 75000 here.
    EXPECT_LT(view.GetMaxLineState(), iLines / 2);

    view.ScrollToLine(iLines - 10);
    Editor().OnUIUpdated(0);
    // The room may be made on a later turn of the loop, so the test pumps until it is there.
    EXPECT_TRUE(PumpUntil([&] { return view.GetMaxLineState() >= iLines; })) << view.GetMaxLineState();
}
