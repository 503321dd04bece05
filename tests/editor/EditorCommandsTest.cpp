// The Edit commands, menu checks, navigation, insertion and typing hooks on
// real views.
#include "CommandsFixture.h"
#include "GuiTest.h"
#include "ProjectBinder.h"
#include "ProjectManager.h"
#include "ProjectXml.h"
#include "ScintillaConstants.h"

#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/stc/stc.h>

#include <cstdlib>
#include <fstream>

namespace
{
// These are Scintilla's own message numbers and cannot be chosen freely: another value would send
// a different message.
constexpr int SCI_SETEOLMODE = 2031;
constexpr int SCI_NEWLINE = 2329;
} // namespace

// Each row puts view 0 into a state of selection, undo history and focus, names an active editor,
// and then asks the four menu checks. The state is built on view 0 even where another id is
// active, so a check that ignored the active id would find something to copy and undo.
TEST_F(EditorCommandsTest, MenuChecksFollowTheFocusedView)
{
    struct SRow
    {
        const char* pName;
        // The id given to SetActiveEditorID. View 0 is the one loaded, -1 means no active editor,
        // and 5 is an id without a view.
        int iActive;
        bool bFocus;
        bool bSelection;
        bool bEdited;
        // Counts only together with bEdited, since the undo is sent inside that branch.
        bool bUndone;
        // The expected answers. Paste has no column because it also depends on the clipboard.
        bool bCopy, bUndo, bRedo;
    };
    const SRow aRows[] = {
        {"no view", -1, true, true, true, false, false, false, false},
        {"a view the manager does not know", 5, true, true, true, false, false, false, false},
        {"a view without focus", 0, false, true, true, true, false, false, false},
        {"focused, fresh", 0, true, false, false, false, false, false, false},
        {"focused, selection and an edit", 0, true, true, true, false, true, true, false},
        {"focused, an undone edit", 0, true, false, true, true, false, false, true},
    };
    if (wxTheClipboard->Open())
    {
        // The clipboard takes ownership of the data object, so it must not be deleted here. If the
        // clipboard cannot be opened the test still holds, because the expected paste answer is
        // taken from the view.
        wxTheClipboard->SetData(new wxTextDataObject("clip"));
        wxTheClipboard->Close();
    }
    for (const SRow& row : aRows)
    {
        // Brackets mark the selection and the bar marks the caret, so "[ab]c" selects the first
        // two characters and "ab|c" selects nothing.
        Load(row.bSelection ? "[ab]c" : "ab|c");
        // Drops the undo history so far, so that the undo and redo answers depend on the edit
        // below alone.
        Msg(0, SCI_EMPTYUNDOBUFFER);
        if (row.bEdited)
        {
            // Appending leaves the selection as it is, so a row can have both a selection and an
            // edit. The 1 is the number of bytes to append.
            Msg(0, SCI_APPENDTEXT, 1, reinterpret_cast<long>("x"));
            if (row.bUndone)
                Msg(0, SCI_UNDO);
        }
        // This sets Scintilla's own focus flag, so the row does not depend on the window really
        // getting the keyboard.
        Msg(0, SCI_SETFOCUS, row.bFocus ? 1 : 0);
        ASSERT_TRUE(Editor().SetActiveEditorID(row.iActive));
        m_relay.Reset();
        // These three start as the opposite of what is expected, so a check that returned true
        // without writing its answer would fail.
        bool bCopy = !row.bCopy, bUndo = !row.bUndo, bRedo = !row.bRedo, bPaste = false;
        ASSERT_TRUE(Editor().CanCopy(bCopy));
        ASSERT_TRUE(Editor().CanUndo(bUndo));
        ASSERT_TRUE(Editor().CanRedo(bRedo));
        ASSERT_TRUE(Editor().CanPaste(bPaste));
        EXPECT_EQ(row.bCopy, bCopy) << row.pName;
        EXPECT_EQ(row.bUndo, bUndo) << row.pName;
        EXPECT_EQ(row.bRedo, bRedo) << row.pName;
        const bool bKnownFocus = row.iActive == 0 && row.bFocus;
        // The view is asked for its own answer only when it is both active and focused. In the
        // other rows the expected answer is false, whatever the clipboard holds.
        EXPECT_EQ(bKnownFocus && View(0).CanPaste(), bPaste) << row.pName;
        if (row.iActive != 0)
            EXPECT_TRUE(m_relay.ScintillaCalls().empty()) << row.pName << ": nothing is sent";
    }
}

// SCI_NEWLINE inserts just a line end. The indentation after it is the manager's answer to the
// notification, which is why notifications are forwarded while this test runs.
TEST_F(EditorCommandsTest, EnterKeepsThePreviousIndentation)
{
    struct SRow
    {
        const char* pName;
        bool bTabs;
        int iEolMode;
        const char* pMarked;
        const char* pExpected;
    };
    // In the mixed row the indentation is rebuilt rather than copied: with tabs four columns wide,
    // four spaces and a tab reach column 8, which is two tabs. After a lone carriage return no
    // indentation is expected.
    const SRow aRows[] = {
        {"tabs", true, SC_EOL_LF, "\t\tabc|", "\t\tabc\n\t\t|"},
        {"spaces", false, SC_EOL_LF, "        abc|", "        abc\n        |"},
        {"mixed to tabs", true, SC_EOL_CRLF, "    \tabc|", "    \tabc\r\n\t\t|"},
        {"unindented", true, SC_EOL_LF, "abc|", "abc\n|"},
        {"carriage return alone", true, SC_EOL_CR, "        abc|", "        abc\r|"},
    };
    m_relay.ForwardNotifications(true);
    for (const SRow& row : aRows)
    {
        Load(row.pMarked);
        Msg(0, SCI_SETUSETABS, row.bTabs ? 1 : 0);
        Msg(0, SCI_SETEOLMODE, row.iEolMode);
        Msg(0, SCI_NEWLINE);
        EXPECT_EQ(row.pExpected, Marked()) << row.pName;
    }
    // The text and line end are those of the first row, so the missing tabs on the new line can
    // come only from the option.
    SetOption("indentEnable", false);
    Load("\t\tabc|");
    Msg(0, SCI_SETEOLMODE, SC_EOL_LF);
    Msg(0, SCI_NEWLINE);
    EXPECT_EQ("\t\tabc\n|", Marked()) << "indentation off";
    m_relay.ForwardNotifications(false);
}

TEST_F(EditorCommandsTest, InsertedTextPutsTheCaretByItsOffset)
{
    Load("one |two");
    m_relay.Reset();
    // The last argument counts from the insertion point. The text goes in at 4, so offset 3 puts
    // the caret at 7, between the two tags.
    ASSERT_TRUE(Editor().InsertTextAndSetPos(0, "<b></b>", 3));
    EXPECT_EQ("one <b>|</b>two", Marked());
    // The order matters too: the completion list is hidden before the focus is asked for.
    EXPECT_EQ((std::vector<int>{EEM_HideAutoComp, EEM_FocusEditor}), m_vCodes);

    Load("ab|");
    // Here the number is a position in the document. The text goes in at 1 and the caret ends
    // behind it, at 1 + 2 = 3.
    ASSERT_TRUE(Editor().InsertTextAtPos(0, "XY", 1));
    EXPECT_EQ("aXY|b", Marked());
    ASSERT_TRUE(Editor().SetActiveEditorID(0));
    // This form takes no editor id and works on the active one, so that is set first. The caret
    // stood at 3, which shows that the 0 decides the place.
    ASSERT_TRUE(Editor().InsertText("--", 0));
    EXPECT_EQ("--|aXYb", Marked());
}

TEST_F(EditorCommandsTest, RapidSelectionReachesTheDocumentEnds)
{
    Load("ab\ncd|\nef");
    ASSERT_TRUE(Editor().RapidSelectionUp());
    EXPECT_EQ("[ab\ncd]\nef", Marked());
    // Loaded again because the first command left a selection behind.
    Load("ab\ncd|\nef");
    ASSERT_TRUE(Editor().RapidSelectionDown());
    EXPECT_EQ("ab\ncd[\nef]", Marked());
    // The marked text does not show which end of a selection holds the caret. It must be the far
    // end, 8, the length of the text.
    EXPECT_EQ(8, Msg(0, SCI_GETCURRENTPOS));
    // In an empty document both ends are the caret itself, so the commands succeed and select
    // nothing.
    Load("|");
    ASSERT_TRUE(Editor().RapidSelectionDown());
    EXPECT_EQ("|", Marked());
    ASSERT_TRUE(Editor().RapidSelectionUp());
    EXPECT_EQ("|", Marked());
}

TEST_F(EditorCommandsTest, LineHighlightAndGoToLineSelectAndMove)
{
    Load("|zero\none\ntwo\n");
    ASSERT_TRUE(Editor().HighlightLineNotFocus(0, 2));
    EXPECT_EQ("zero\n[one\n]two\n", Marked());
    EXPECT_EQ(9, Msg(0, SCI_GETCURRENTPOS)) << "caret at the next line's start";

    m_relay.Reset();
    ASSERT_TRUE(Editor().GoToLine(0, 2));
    EXPECT_EQ("zero\none\n|two\n", Marked());
    EXPECT_EQ(1u, m_relay.Count(RecordingAppController::Editor, EEM_FocusEditor));
    long lPos = -1;
    long lLine = -1;
    ASSERT_TRUE(Editor().GetManager()->GetCaretPosition(0, lPos));
    ASSERT_TRUE(Editor().GetManager()->GetFirstVisibleLine(0, lLine));
    EXPECT_EQ(9, lPos);
    EXPECT_EQ(0, lLine);
    int iLines = -1;
    // The text ends with a line end, so the empty line after it counts as the fourth.
    ASSERT_TRUE(Editor().GetLineCount(iLines));
    EXPECT_EQ(4, iLines);
    // Without an active editor the call still succeeds and writes 0 over the earlier 4.
    ASSERT_TRUE(Editor().SetActiveEditorID(-1));
    ASSERT_TRUE(Editor().GetLineCount(iLines));
    EXPECT_EQ(0, iLines);
}

// The steps build on each other: undo needs the deletion before it, redo needs the undo, and the
// last selection covers what the redo left.
TEST_F(EditorCommandsTest, EditCommandsActOnTheActiveView)
{
    Load("[abc]def");
    ASSERT_TRUE(Editor().Delete());
    EXPECT_EQ("|def", Marked());
    ASSERT_TRUE(Editor().Undo());
    EXPECT_EQ("abcdef", Text(0));
    ASSERT_TRUE(Editor().Redo());
    EXPECT_EQ("def", Text(0));
    ASSERT_TRUE(Editor().SelectAll());
    EXPECT_EQ("[def]", Marked());
}

TEST_F(EditorCommandsTest, CaretMovesReportTheCaretAndMarkTheTagPair)
{
    for (bool bCompletion : {true, false})
    {
        SetOption("autoCompEnable", bCompletion);
        Load("<div>\n  <p>x</p>\n</d|iv>", kHTML);
        ASSERT_TRUE(Editor().OnUIUpdated(0));
        ASSERT_EQ(1u, m_vCarets.size());
        // Line and column are reported from zero: the caret is on the third line, behind the three
        // characters "</d".
        EXPECT_EQ(2, m_vCarets[0].lLine);
        EXPECT_EQ(3, m_vCarets[0].lColumn);
        // Position 1 is the "d" of the opening tag. A value other than 0 means that indicator 0
        // covers it, although the caret is in the closing tag.
        EXPECT_NE(0, Msg(0, SCI_INDICATORVALUEAT, 0, 1)) << "the opening tag's name, completion " << bCompletion;
    }
}

TEST_F(EditorCommandsTest, MarkersOfBookmarksAndRules)
{
    Load("a\nb\nc\nd\n");
    long lHandle = -1;
    ASSERT_TRUE(Editor().GetManager()->ToggleBookmark(true, 2, lHandle, 0));
    EXPECT_EQ(2, Msg(0, SCI_MARKERLINEFROMHANDLE, lHandle));
    // Removing works by the handle that setting the bookmark gave back, and the handle is then
    // reset to 0.
    ASSERT_TRUE(Editor().GetManager()->ToggleBookmark(false, 2, lHandle, 0));
    EXPECT_EQ(0, lHandle);
    EXPECT_EQ(0, Msg(0, SCI_MARKERGET, 2));
    ASSERT_TRUE(Editor().MarkRule(0, 1, 3));
    EXPECT_EQ((std::vector<long>{0, 4, 4, 4}),
              (std::vector<long>{Msg(0, SCI_MARKERGET, 0), Msg(0, SCI_MARKERGET, 1), Msg(0, SCI_MARKERGET, 2), Msg(0, SCI_MARKERGET, 3)}));
    ASSERT_TRUE(Editor().RemoveAllRulesMarkers(0));
    EXPECT_EQ(0, Msg(0, SCI_MARKERGET, 2));
}

TEST_F(EditorCommandsTest, AFileShownAgainKeepsItsScrollAndCaret)
{
    const std::string sFolder = std::string(std::getenv("HOME")) + "/";
    std::string sLines;
    for (int i = 0; i < 200; ++i)
        sLines += "<p>line " + std::to_string(i) + "</p>\n";
    // The temporary stream closes at the end of the statement, so each file is complete on disk
    // before it is opened.
    for (const char* pName : {"A.html", "B.html"})
        std::ofstream(sFolder + pName) << sLines;
    ProjectManager& project = *ProjectBinder::GetThis()->GetManager();
    ASSERT_TRUE(project.OnOpenFileFromFinder(m_iInterfaceID, sFolder + "A.html"));
    // Three characters into the line, behind "<p>", so that a caret restored only to the line's
    // start would be noticed.
    const long lCaret = Msg(0, SCI_POSITIONFROMLINE, 120) + 3;
    Msg(0, SCI_GOTOPOS, lCaret);
    const long lFirstVisible = Msg(0, SCI_GETFIRSTVISIBLELINE);
    // With a first visible line of 0, a restored scroll could not be told from a fresh one.
    ASSERT_GT(lFirstVisible, 0) << "the caret move scrolled";
    ASSERT_TRUE(project.OnOpenFileFromFinder(m_iInterfaceID, sFolder + "B.html"));
    ASSERT_EQ(0, Msg(0, SCI_GETCURRENTPOS)) << "B is new";
    ASSERT_TRUE(project.OnOpenFileFromDragAndDrop(m_iInterfaceID, sFolder + "A.html"));
    EXPECT_EQ(lCaret, Msg(0, SCI_GETCURRENTPOS));
    EXPECT_EQ(lFirstVisible, Msg(0, SCI_GETFIRSTVISIBLELINE));
}

// A page long enough to be loaded off the main thread comes back where it
// was left: the view position saved with the project is applied once the
// text is whole, and the position asked for meanwhile is that one.
TEST_F(EditorCommandsTest, ALongPageOfAReopenedProjectComesBackWhereItWasLeft)
{
    std::string sPage;
    for (int i = 0; sPage.size() < (3u << 20); ++i)
        sPage += "<p>line " + std::to_string(i) + "</p>\n";
    m_env.WriteFile("Site/page.html", sPage);
    const SProjectXml xml{"Site", -1, {{ENT_File, "./page.html", ""}}, {"./page.html"}};
    const std::string sProject = m_env.WriteFile("Site/Site.lwproj", xml.Text());
    ProjectManager& project = *ProjectBinder::GetThis()->GetManager();
    wxStyledTextCtrl& view = View(0);
    // Both conditions are needed: a view that has not begun to load may be editable too, and the
    // length shows that the text has arrived.
    const auto whole = [&] { return !view.GetReadOnly() && view.GetLength() == static_cast<int>(sPage.size()); };

    ASSERT_TRUE(project.OnOpenRecentElement(m_iInterfaceID, sProject));
    ASSERT_TRUE(PumpUntil(whole));
    const long lCaret = Msg(0, SCI_POSITIONFROMLINE, 150000) + 3;
    Msg(0, SCI_GOTOPOS, lCaret);
    const long lFirstVisible = Msg(0, SCI_GETFIRSTVISIBLELINE);
    ASSERT_GT(lFirstVisible, 140000) << "the caret move scrolled";
    // Gives the id of the open project that is not the interface's internal one, or -1 if there is
    // none. The list is read anew at each call, as opening and closing change it.
    const auto projectOpen = [&]
    {
        for (int iProject : project.FindInterface(m_iInterfaceID)->lProjectIDs)
            if (iProject != project.FindInterface(m_iInterfaceID)->iInternalProjectID)
                return iProject;
        return -1;
    };
    ASSERT_TRUE(project.OnProjectClose(m_iInterfaceID, projectOpen()));
    ASSERT_EQ(-1, projectOpen());

    ASSERT_TRUE(project.OnOpenRecentElement(m_iInterfaceID, sProject));
    // The position queries below mean something only while this holds, because the view does not
    // have the full text yet and the answers must be the saved ones.
    ASSERT_TRUE(view.GetReadOnly()) << "the page is still loading";
    long lAsked = -1;
    EXPECT_TRUE(Editor().GetCaretPosition(0, lAsked));
    EXPECT_EQ(lCaret, lAsked);
    EXPECT_TRUE(Editor().GetFirstVisibleLine(0, lAsked));
    EXPECT_EQ(lFirstVisible, lAsked);
    ASSERT_TRUE(PumpUntil(whole));
    // Now the view itself is asked rather than the manager, so the saved position must really have
    // been applied.
    EXPECT_EQ(lCaret, view.GetCurrentPos());
    EXPECT_EQ(lFirstVisible, view.GetFirstVisibleLine());
}
