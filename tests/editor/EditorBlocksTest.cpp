// Indenting, unindenting and moving lines on a real view, with the real
// reference manager keeping user fold blocks.
#include "CommandsFixture.h"
#include "ReferenceBinder.h"
#include "SBlockInfo.h"
#include "ScintillaConstants.h"

#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/stc/stc.h>

namespace
{
constexpr int kSciSetEolMode = 2031;

enum EMove
{
    kRight,
    kLeft,
    kUp,
    kDown,
};

const char* const kPageText = "<html>\n<body>\n<p>a</p>\n<p>b</p>\n<p>c</p>\n<p>d</p>\n<p>e</p>\n</body>\n</html>\n";
} // namespace

// Runs the four block moves through one call, so that tables and loops can name a direction. In
// the marked texts brackets enclose the selection and a bar is a bare caret.
class EditorBlocksTest : public EditorCommandsTest
{
protected:
    // Returns what the editor returns: true when the lines were changed, false when the move was
    // refused. The default branch stands for kDown and gives every path a result.
    bool Move(EMove eMove)
    {
        switch (eMove)
        {
        case kRight:
            return Editor().MoveBlockRight();
        case kLeft:
            return Editor().GetManager()->MoveBlockLeft();
        case kUp:
            return Editor().GetManager()->MoveBlockUp();
        default:
            return Editor().GetManager()->MoveBlockDown();
        }
    }
    // Spaces for indentation and line feeds, so the texts read plainly.
    void Plain()
    {
        Msg(0, SCI_SETUSETABS, 0);
        Msg(0, kSciSetEolMode, SC_EOL_LF);
        // Comes last so that the undo history starts empty, and a later SCI_CANUNDO speaks only of
        // the move. Call Plain after the text is loaded.
        Msg(0, SCI_EMPTYUNDOBUFFER);
    }
    // Takes columns, not byte offsets, so SCI_FINDCOLUMN turns them into positions. A failed
    // assertion here leaves only this helper; the calling test goes on.
    void Rectangle(int iAnchorLine, int iAnchorColumn, int iCaretLine, int iCaretColumn)
    {
        Msg(0, SCI_SETRECTANGULARSELECTIONANCHOR, Msg(0, SCI_FINDCOLUMN, iAnchorLine, iAnchorColumn));
        Msg(0, SCI_SETRECTANGULARSELECTIONCARET, Msg(0, SCI_FINDCOLUMN, iCaretLine, iCaretColumn));
        ASSERT_EQ(1, Msg(0, SCI_SELECTIONISRECTANGLE));
    }
};

// A selection that ends at the start of a line does not take that line in: "[l1\nl2\n]l3" indents
// l1 and l2 only. After a move that was done, the selection covers the moved lines with their line
// ends.
TEST_F(EditorBlocksTest, StreamSelectionsMoveWholeLines)
{
    struct SRow
    {
        const char* pName;
        const char* pMarked;
        EMove eMove;
        // What Move must return. False also demands an unchanged text and selection and no undo
        // step.
        bool bDone;
        const char* pExpected;
    };
    // The last rows deal with line ends. Moving l1 up in "l0\nl1" must add one, or the two lines
    // would run together as "l1l0". An empty last line is not something to move past, so "l1\n" at
    // the end is refused.
    const SRow aRows[] = {
        {"a selection ending at a line start", "l0\n[l1\nl2\n]l3\n", kRight, true, "l0\n[    l1\n    l2\n]l3\n"},
        {"a bare caret names its line", "l0\nl|1\n", kRight, true, "l0\n[    l1\n]"},
        {"unindent by 4", "[        l0]\n", kLeft, true, "[    l0\n]"},
        {"unindent of 2 columns", "[  l0]\n", kLeft, true, "[l0\n]"},
        {"move up", "l0\nl1\n[l2\nl3]\nl4\n", kUp, true, "l0\n[l2\nl3\n]l1\nl4\n"},
        {"move down", "l0\n[l1]\nl2\nl3\n", kDown, true, "l0\nl2\n[l1\n]l3\n"},
        {"up refused on the first line", "[l0]\nl1\n", kUp, false, "[l0]\nl1\n"},
        {"down refused on the last line", "l0\n[l1]", kDown, false, "l0\n[l1]"},
        {"down refused above an empty last line", "l0\n[l1]\n", kDown, false, "l0\n[l1]\n"},
        {"up from the last line adds a line end", "l0\n[l1]", kUp, true, "[l1\n]l0\n"},
        {"down onto the last line adds a line end", "[l0]\nl1", kDown, true, "l1\n[l0\n]"},
        {"a line keeps its own line end", "l0\r\n[l1]\n", kUp, true, "[l1\n]l0\r\n"},
    };
    for (const SRow& row : aRows)
    {
        Load(row.pMarked);
        Plain();
        EXPECT_EQ(row.bDone, Move(row.eMove)) << row.pName;
        EXPECT_EQ(row.pExpected, Marked()) << row.pName;
        if (!row.bDone)
            EXPECT_EQ(0, Msg(0, SCI_CANUNDO)) << row.pName << ": no undo step";
    }
}

TEST_F(EditorBlocksTest, ACollapsedHeaderTravelsWhole)
{
    const char* const pPage = "<div>\n<p>x</p>\n</div>\nafter\n";
    for (EMove eMove : {kRight, kDown})
    {
        Load("|<div>\n<p>x</p>\n</div>\nafter\n", kHTML);
        Plain();
        // The fold level comes from the lexer; without the header flag there would be nothing to
        // collapse, and the test would prove nothing.
        ASSERT_NE(0, Msg(0, SCI_GETFOLDLEVEL, 0) & SC_FOLDLEVELHEADERFLAG);
        Msg(0, SCI_TOGGLEFOLD, 0);
        ASSERT_EQ(0, Msg(0, SCI_GETLINEVISIBLE, 2));
        ASSERT_TRUE(Move(eMove));
        if (eMove == kRight)
        {
            EXPECT_EQ("[    <div>\n    <p>x</p>\n    </div>\n]after\n", Marked());
            // Styles the whole text again so that the fold levels fit the moved lines before the
            // way back. The return move uses the selection that the first one left.
            Msg(0, SCI_COLOURISE, 0, -1);
            ASSERT_TRUE(Move(kLeft));
            EXPECT_EQ(pPage, Text(0));
        }
        else
        {
            EXPECT_EQ("after\n[<div>\n<p>x</p>\n</div>\n]", Marked());
            Msg(0, SCI_COLOURISE, 0, -1);
            ASSERT_TRUE(Move(kUp));
            EXPECT_EQ(pPage, Text(0));
        }
    }
}

TEST_F(EditorBlocksTest, RectanglesIndentAndUnindent)
{
    Load("ab  cd\nab  cd\n");
    Plain();
    Rectangle(0, 2, 1, 4);
    ASSERT_TRUE(Move(kRight));
    // A rectangle gets a tab character at its left edge, column 2, although Plain turned tabs off;
    // whole lines get four spaces instead.
    EXPECT_EQ("ab\t  cd\nab\t  cd\n", Text(0));
    EXPECT_EQ(1, Msg(0, SCI_SELECTIONISRECTANGLE));

    Load("ab      cd\nab      cd\n");
    Plain();
    Rectangle(0, 8, 1, 10);
    ASSERT_TRUE(Move(kLeft));
    EXPECT_EQ("ab  cd\nab  cd\n", Text(0));
    // Both edges follow the text four columns to the left, 8 to 4 and 10 to 6. The ends also
    // change places: the caret is now on the upper line and the anchor on the lower.
    EXPECT_EQ(Msg(0, SCI_FINDCOLUMN, 0, 4), Msg(0, SCI_GETRECTANGULARSELECTIONCARET));
    EXPECT_EQ(Msg(0, SCI_FINDCOLUMN, 1, 6), Msg(0, SCI_GETRECTANGULARSELECTIONANCHOR));

    // Text at column 5 on one line holds a rectangle whose edge is at column 6.
    for (int iColumn : {6, 0})
    {
        Load("abcdefgh\nab      \n");
        Plain();
        // With the edge at 6 the second line has four blanks to give but the first has none, and
        // one such line refuses the move for both. With the edge at 0 no column is left of it.
        Rectangle(0, iColumn, 1, 7);
        EXPECT_FALSE(Move(kLeft)) << iColumn;
        EXPECT_EQ("abcdefgh\nab      \n", Text(0)) << iColumn;
        EXPECT_EQ(0, Msg(0, SCI_CANUNDO)) << iColumn;
    }
    Load("[l0\nl1]\n");
    Rectangle(0, 0, 1, 1);
    EXPECT_FALSE(Move(kUp));
    EXPECT_FALSE(Move(kDown));
}

TEST_F(EditorBlocksTest, LineMovesLeaveTheClipboardAlone)
{
    ASSERT_TRUE(wxTheClipboard->Open());
    // The clipboard takes ownership of the data object, so it is not deleted here.
    wxTheClipboard->SetData(new wxTextDataObject("copied"));
    wxTheClipboard->Close();
    for (EMove eMove : {kUp, kDown})
    {
        Load("l0\n[l1]\nl2\n");
        Plain();
        // Drops the messages recorded so far, so that the checks below see only those of the move.
        m_relay.Reset();
        ASSERT_TRUE(Move(eMove));
        EXPECT_EQ(eMove == kUp ? "[l1\n]l0\nl2\n" : "l0\nl2\n[l1\n]", Marked());
        for (int iMessage : {SCI_CUT, SCI_COPY, SCI_PASTE})
            EXPECT_TRUE(Logged(iMessage).empty()) << iMessage;
        // Taking the line out and putting it back in must form one step, as a single undo has to
        // restore the order.
        Msg(0, SCI_UNDO);
        EXPECT_EQ("l0\nl1\nl2\n", Text(0)) << "one undo step";
    }
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTextDataObject data;
    ASSERT_TRUE(wxTheClipboard->GetData(data));
    wxTheClipboard->Close();
    EXPECT_EQ("copied", data.GetText());
}

TEST_F(EditorBlocksTest, MovesKeepUserFoldBlocks)
{
    ReferenceBinder& reference = *ReferenceBinder::GetThis();
    auto showPage = [&]
    {
        // Tracking is off while the page is shown and made the active file, so that filling the
        // view does not count as an edit that shifts blocks.
        reference.TrackChanges(false);
        Show(0, 401, kHTML, kPageText);
        ASSERT_TRUE(Editor().OnEditorActivate(0));
        reference.SetActiveFile(m_iInterfaceID, 401, false);
        reference.TrackChanges(true);
        Plain();
    };
    auto addBlock = [&](int iStart, int iEnd)
    {
        // The selection ends at the start of iEnd, and that line still becomes the end of the
        // block: 3 and 4 give markers on both lines.
        Msg(0, SCI_SETSEL, Msg(0, SCI_POSITIONFROMLINE, iStart), Msg(0, SCI_POSITIONFROMLINE, iEnd));
        ASSERT_TRUE(reference.AddFoldClick());
    };
    auto markedLines = [&]
    {
        std::vector<int> vLines;
        // SCI_MARKERGET returns one bit for each marker number, so 2 tests for marker 1.
        for (int iLine = 0; iLine < Msg(0, SCI_GETLINECOUNT); ++iLine)
            if ((Msg(0, SCI_MARKERGET, iLine) & 2) != 0)
                vLines.push_back(iLine);
        return vLines;
    };
    auto blockAt = [&](int iLine)
    {
        void* pOut = nullptr;
        int iNumber = 0;
        reference.GetInfo(ERM_GetBlockAtLine, &iLine, pOut, iNumber);
        // Where no block is found a default SBlockInfo is returned, and the checks below read its
        // start line as -1.
        return pOut == nullptr ? SBlockInfo() : *static_cast<SBlockInfo*>(pOut);
    };
    // Ends at the start of the line after iLast, so the last line is selected with its line end.
    auto selectLines = [&](int iFirst, int iLast)
    { Msg(0, SCI_SETSEL, Msg(0, SCI_POSITIONFROMLINE, iFirst), Msg(0, SCI_POSITIONFROMLINE, iLast + 1)); };

    // Over the start line of a block that ends among the moved lines: the block goes.
    showPage();
    addBlock(3, 4);
    ASSERT_EQ((std::vector<int>{3, 4}), markedLines());
    selectLines(4, 5);
    ASSERT_TRUE(Move(kUp));
    EXPECT_EQ(std::vector<int>{}, markedLines());
    EXPECT_EQ(-1, blockAt(3).iStartLine);
    EXPECT_EQ(-1, blockAt(4).iStartLine);

    // Over its end line: the end follows to the line now below the moved lines.
    showPage();
    addBlock(2, 3);
    selectLines(4, 5);
    ASSERT_TRUE(Move(kUp));
    // The old end line "b" goes from 3 to 5 and the start stays at 2, so the block now also
    // encloses c and d.
    EXPECT_EQ((std::vector<int>{2, 5}), markedLines());
    const SBlockInfo block = blockAt(5);
    EXPECT_EQ(2, block.iStartLine);
    EXPECT_EQ(5, block.iEndLine);
    // The stored handle must still find its marker in the view; correct line numbers alone would
    // not show that.
    EXPECT_EQ(5, Msg(0, SCI_MARKERLINEFROMHANDLE, block.iEndMarkerHandle));
}
