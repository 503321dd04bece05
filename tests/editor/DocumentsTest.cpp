// Each open file keeps its own document while another is shown; a document
// comes back with its history only when its text did not change meanwhile.
#include "DocumentLoad.h"
#include "EditorViewsFixture.h"
#include "ExtraSettings.h"
#include "GuiTest.h"
#include "SameText.h"
#include "ScintillaConstants.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/stc/stc.h>

#include <memory>

namespace
{
constexpr int kFileA = 101;
constexpr int kFileB = 102;

// About 9 MB of short lines: a text that takes several turns of the loop.
std::string LongPage(const std::string& sWord)
{
    std::string sPage;
    for (int i = 0; sPage.size() < 9000000; ++i)
        sPage += "<p class=\"" + sWord + "\">Row " + std::to_string(i) + "</p>\n";
    return sPage;
}
} // namespace

TEST_F(EditorViewsTest, FirstShowSetsUpTheViewFromTheSettings)
{
    ASSERT_TRUE(ProgramSettings().SetProgramSetting("TabSpaces", 3));
    Show(0, kFileA, kText, "text");

    EXPECT_GE(SetUps(), 1u);
    EXPECT_EQ(3, Msg(0, SCI_GETTABWIDTH));
    EXPECT_EQ(SC_CP_UTF8, Msg(0, SCI_GETCODEPAGE));
    EXPECT_EQ(7, Msg(0, SCI_GETMARGINMASKN, 1));
    EXPECT_EQ(SC_MASK_FOLDERS, static_cast<unsigned int>(Msg(0, SCI_GETMARGINMASKN, 2)));
    const std::vector<std::pair<int, int>> vSymbols = {
        {0, SC_MARK_CIRCLE},          {1, SC_MARK_EMPTY},           {2, SC_MARK_BACKGROUND},
        {25, SC_MARK_BOXPLUSCONNECTED}, {26, SC_MARK_BOXMINUSCONNECTED}, {27, SC_MARK_TCORNER},
        {28, SC_MARK_LCORNER},        {29, SC_MARK_VLINE},          {30, SC_MARK_BOXPLUS},
        {31, SC_MARK_BOXMINUS}};
    for (const auto& symbol : vSymbols)
        EXPECT_EQ(symbol.second, Msg(0, SCI_MARKERSYMBOLDEFINED, symbol.first)) << "marker " << symbol.first;

    // The eleven Ctrl keys freed for the menu, in their order, Ctrl+Y last.
    const std::vector<long> vKeys = {131137, 131140, 196676, 393286, 131148, 196684,
                                     131156, 196692, 131157, 196693, 131161};
    const auto vCleared = Logged(SCI_CLEARCMDKEY);
    ASSERT_GE(vCleared.size(), vKeys.size());
    for (size_t i = 0; i < vKeys.size(); ++i)
        EXPECT_EQ(vKeys[i], vCleared[i].lWParam) << i;
}

TEST_F(EditorViewsTest, RestoredDocumentKeepsItsHistoryOnlyWhileItsTextIsUnchanged)
{
    Show(0, kFileA, kText, "hello");
    EXPECT_EQ(0, Msg(0, SCI_CANUNDO)) << "the load is no undo step";
    Type(0, " world");
    Show(0, kFileB, kText, "b");
    const size_t uSetUps = SetUps();

    Show(0, kFileA, kText, "hello world");
    EXPECT_EQ(uSetUps, SetUps()) << "a restored document is not set up again";
    EXPECT_EQ(0, Msg(0, SCI_GETCURRENTPOS));
    Msg(0, SCI_UNDO);
    EXPECT_EQ("hello", Text(0));

    // Reloaded while hidden: the history no longer fits.
    Type(0, "!");
    Show(0, kFileB, kText, "b");
    Show(0, kFileA, kText, "reloaded");
    EXPECT_EQ(0, Msg(0, SCI_CANUNDO));
    Msg(0, SCI_UNDO);
    EXPECT_EQ("reloaded", Text(0));
}

TEST_F(EditorViewsTest, FileShownAgainWhileOnScreenKeepsHistoryOnlyForTheSameText)
{
    Show(0, kFileA, kText, "one");
    Type(0, " two");
    Show(0, kFileA, kText, "one two");
    Msg(0, SCI_UNDO);
    EXPECT_EQ("one", Text(0));

    Type(0, " three");
    Show(0, kFileA, kText, "changed on disk");
    EXPECT_EQ(0, Msg(0, SCI_CANUNDO));
    Msg(0, SCI_UNDO);
    EXPECT_EQ("changed on disk", Text(0));
}

TEST_F(EditorViewsTest, DocumentSharedByBothViewsStillRecordsUndo)
{
    Show(0, kFileA, kText, "a");
    Show(0, kFileB, kText, "b");
    Show(0, kFileA, kText, "a");
    Show(1, kFileA, kText, "a");
    EXPECT_EQ(Msg(0, SCI_GETDOCPOINTER), Msg(1, SCI_GETDOCPOINTER));

    Show(0, kFileB, kText, "b");
    Type(1, "x");
    EXPECT_EQ("ax", Text(1));
    EXPECT_EQ(1, Msg(1, SCI_CANUNDO));
    Msg(1, SCI_UNDO);
    EXPECT_EQ("a", Text(1));
}

TEST_F(EditorViewsTest, ClosingFileReleasesItsDocument)
{
    Show(0, kFileA, kText, "a");
    Type(0, "x");
    Show(0, kFileB, kText, "b");
    ASSERT_TRUE(Editor().ClosingFile(0, kFileA));
    const size_t uSetUps = SetUps();
    Show(0, kFileA, kText, "ax");
    EXPECT_GT(SetUps(), uSetUps) << "a fresh document";
    EXPECT_EQ(0, Msg(0, SCI_CANUNDO));

    const size_t uReleases = Logged(SCI_RELEASEDOCUMENT).size();
    ASSERT_TRUE(Editor().ClosingFile(0, 999));
    EXPECT_EQ(uReleases, Logged(SCI_RELEASEDOCUMENT).size());
}

TEST_F(EditorViewsTest, TextOfAnyBytesComesBackUnchanged)
{
    const std::vector<std::string> vTexts = {
        "",
        "plain ASCII <p>",
        "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80",
        "bad \xFF\xFE \xC3 utf-8",
        "crlf\r\nlf\ncr\rend",
        std::string("a\0b", 3),
    };
    Show(0, kFileA, kText, "before");
    for (const std::string& sText : vTexts)
    {
        Show(0, kFileA, kText, sText);
        EXPECT_EQ(sText, Text(0)) << "shown: " << sText;

        // A modification is one undo step that restores the text before it.
        const std::string sBefore = Text(0);
        ASSERT_TRUE(Editor().ModifyCurStrContent(0, sText + "+", false, false));
        EXPECT_EQ(sText + "+", Text(0));
        Msg(0, SCI_UNDO);
        EXPECT_EQ(sBefore, Text(0)) << "after undo: " << sText;
    }

    std::string sLarge(50 * 1024 * 1024, 'x');
    for (size_t i = 0; i < sLarge.size(); i += 4096)
        sLarge[i] = static_cast<char>(i % 251);
    Show(0, kFileB, kText, sLarge);
    EXPECT_TRUE(Text(0) == sLarge);

    std::string sUntouched = "caller's";
    EXPECT_FALSE(Editor().GetCurStrContent(2, sUntouched));
    EXPECT_EQ("caller's", sUntouched);
}

// A long text is made whole off the main thread: the view shows an empty
// read-only document meanwhile, then the whole text, set up as any new
// document and with no history.
TEST_F(EditorViewsTest, ALongTextArrivesWholeOnALaterTurnOfTheLoopReadOnlyUntilThenWithNoHistory)
{
    ASSERT_TRUE(ProgramSettings().SetProgramSetting("TabSpaces", 3));
    const std::string sPage = LongPage("a");
    Show(0, kFileA, kHTML, sPage);
    wxStyledTextCtrl& view = View(0);
    EXPECT_EQ(0, view.GetLength());
    EXPECT_TRUE(view.GetReadOnly());

    ASSERT_TRUE(PumpUntil([&] { return !view.GetReadOnly(); }));
    EXPECT_EQ(static_cast<int>(sPage.size()), view.GetLength()) << "whole before the first read";
    EXPECT_TRUE(SameText(Text(0), sPage));
    EXPECT_FALSE(view.CanUndo());
    EXPECT_FALSE(view.IsModified());
    EXPECT_EQ(0, view.GetCurrentPos());
    EXPECT_EQ(0, view.GetFirstVisibleLine());
    EXPECT_EQ(SC_CP_UTF8, Msg(0, SCI_GETCODEPAGE));
    EXPECT_EQ(3, view.GetTabWidth());
    EXPECT_EQ(wxSTC_LEX_HTML, view.GetLexer());
    EXPECT_EQ("1", view.GetProperty("fold"));
    const int iLargest = view.TextWidth(wxSTC_STYLE_LINENUMBER, wxString::Format("_%d", view.GetLineCount()));
    EXPECT_GE(view.GetMarginWidth(0), iLargest);
    Type(0, "x");
    EXPECT_TRUE(view.CanUndo());
    EXPECT_TRUE(view.IsModified());
    view.Undo();
    EXPECT_TRUE(SameText(Text(0), sPage));
    EXPECT_FALSE(view.IsModified());
}

TEST_F(EditorViewsTest, ALongTextStillLoadingIsWholeWhenReadAndLeftOutWhenItsFileGoes)
{
    const std::string sPageA = LongPage("a");
    const std::string sPageB = LongPage("b");
    wxStyledTextCtrl& view = View(0);

    // Left for another file while it loads, a page is not waited for: it
    // loads again when shown again.
    Show(0, kFileA, kHTML, sPageA);
    Show(0, kFileB, kHTML, sPageB);
    EXPECT_TRUE(view.GetReadOnly()) << "the other page loads in turn";
    Show(0, kFileA, kHTML, sPageA);
    EXPECT_TRUE(Text(0) == sPageA) << "a read takes the whole text";
    EXPECT_FALSE(view.GetReadOnly());
    EXPECT_FALSE(view.CanUndo());

    // Another file shown meanwhile: each document holds its own text.
    Show(0, kFileB, kHTML, sPageB);
    Show(0, kFileA, kHTML, sPageA);
    EXPECT_TRUE(Text(0) == sPageA);
    Show(0, kFileB, kHTML, sPageB);
    EXPECT_TRUE(Text(0) == sPageB);

    // Closed while loading: the finished document finds no view to go in.
    Show(0, kFileA, kHTML, sPageA + "closed");
    ASSERT_TRUE(Editor().ClosingFile(0, kFileA));
    ASSERT_TRUE(Editor().ClearContentInEditor1(m_iInterfaceID));
    Show(0, kFileB, kText, "small");
    for (int i = 0; i < 4; ++i)
        wxTheApp->ProcessPendingEvents();
    EXPECT_EQ("small", Text(0));
    EXPECT_FALSE(view.GetReadOnly());
}

// A long page made a document before any view asked for it, as a page of the
// command line is while the window is built, is what the view shows when
// that very text is asked for: the view asks for no loader of its own. One
// made from another text, or whose file could not be read, is dropped: the
// view shows the text asked for.
TEST_F(EditorViewsTest, ADocumentPreparedForALongPageIsShownOnlyForItsOwnText)
{
    const std::string sPage = LongPage("a");
    const struct
    {
        const char* pWhat;
        std::string sOnDisk;
        bool bOnDisk;
        bool bTaken;
    } cases[] = {
        {"prepared from this page", sPage, true, true},
        {"prepared from another text", LongPage("b"), true, false},
        {"prepared, its file gone", "", false, false},
    };
    int iFile = kFileA;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pWhat);
        const long lLoader = Msg(0, SCI_CREATELOADER, static_cast<long>(sPage.size()));
        ASSERT_NE(0, lLoader);
        const std::string sPath = c.bOnDisk ? m_env.WriteFile(std::to_string(iFile) + ".html", c.sOnDisk)
                                            : m_env.Root() + "gone.html";
        auto pLoad = std::make_unique<DocumentLoad>(lLoader);
        pLoad->StartReading(sPath, c.bOnDisk ? c.sOnDisk.size() : sPage.size());
        DocumentLoad::Prepare(std::move(pLoad));
        const size_t uLoaders = Logged(SCI_CREATELOADER).size();
        Show(0, iFile++, kHTML, sPage);
        EXPECT_EQ(uLoaders + (c.bTaken ? 0 : 1), Logged(SCI_CREATELOADER).size());
        wxStyledTextCtrl& view = View(0);
        ASSERT_TRUE(PumpUntil([&] { return !view.GetReadOnly(); }));
        EXPECT_TRUE(SameText(Text(0), sPage));
        EXPECT_FALSE(view.CanUndo());
        EXPECT_FALSE(view.IsModified());
        EXPECT_EQ(nullptr, DocumentLoad::TakePrepared(sPage)) << "taken or dropped with the show";
    }
    DocumentLoad::DropPrepared();
}

TEST_F(EditorViewsTest, EveryNewDocumentIsUtf8)
{
    Show(0, kFileA, kText, "first");
    Show(0, kFileB, kText, "caf\xC3\xA9");
    EXPECT_EQ(SC_CP_UTF8, Msg(0, SCI_GETCODEPAGE));
    EXPECT_EQ(5, Msg(0, SCI_POSITIONAFTER, 3)) << "the two bytes of the accent in one step";
}
