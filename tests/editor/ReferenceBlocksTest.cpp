// User fold blocks over the fake editor requests: the fold command, the
// refold after edits and file switches, and the block requests.
#include "EditorRecords.h"
#include "ReferenceFixture.h"

namespace
{
using Lines = std::vector<int>;
using Folds = std::vector<std::pair<int, int>>;

// Tests put a selection into the fake editor, run the manager, then compare the manager's record
// with the markers and folds the fake holds.
class BlocksTest : public ReferenceFixture
{
public:
    // Sets whole lines in the active view, with the caret on the first one.
    void Select(int iStart, int iEnd)
    {
        FakeEditorRequests::SView& view = editor.mViews[iActiveEditorID];
        view.iCaretLine = iStart;
        view.iSelectionStart = iStart;
        view.iSelectionEnd = iEnd;
    }
    // Gives null when no block starts or ends on the line. Tests ask again after each change
    // instead of keeping the pointer.
    SBlockInfo* BlockAt(int iLine)
    {
        void* pOut = nullptr;
        int iNumber = 0;
        manager.GetInfo(ERM_GetBlockAtLine, &iLine, pOut, iNumber);
        return static_cast<SBlockInfo*>(pOut);
    }
};
} // namespace

TEST_F(BlocksTest, TheCommandFoldsAndUnfoldsABlock)
{
    for (const auto& lines : Folds{{3, 7}, {0, 4}})
    {
        SCOPED_TRACE(lines.first);
        Show(1);
        Select(lines.first, lines.second);
        EXPECT_TRUE(manager.AddFoldClick());
        EXPECT_EQ(editor.vFolded, (Folds{lines}));
        EXPECT_EQ(editor.MarkedLines(1), (Lines{lines.first, lines.second}));
        ASSERT_NE(BlockAt(lines.first), nullptr);
        EXPECT_EQ(BlockAt(lines.first)->iEndLine, lines.second);
        // Both ends lead to the same record, not to two equal ones.
        EXPECT_EQ(BlockAt(lines.second), BlockAt(lines.first));

        // The same command, with the selection on the block's first line alone, removes the fold,
        // both markers and the record.
        Select(lines.first, lines.first);
        EXPECT_TRUE(manager.AddFoldClick());
        EXPECT_TRUE(editor.vFolded.empty());
        EXPECT_TRUE(editor.MarkedLines(1).empty());
        EXPECT_EQ(BlockAt(lines.first), nullptr);
    }
}

TEST_F(BlocksTest, ASelectionThatCannotBeABlockIsNotRecorded)
{
    Show(1);
    // A selection within one line has no separate end line, so the command returns false and
    // leaves no marker behind.
    Select(4, 4);
    EXPECT_FALSE(manager.AddFoldClick());
    EXPECT_EQ(BlockAt(4), nullptr);
    EXPECT_TRUE(editor.MarkedLines(1).empty());
}

TEST_F(BlocksTest, ABlockMarkerOfNoBlockUnderTheSelectionIsRefused)
{
    Show(1);
    Select(3, 7);
    manager.AddFoldClick();
    // The selection's end is already 7, so the selection now lies on the block's end marker alone.
    editor.mViews[0].iCaretLine = 7;
    editor.mViews[0].iSelectionStart = 7;
    EXPECT_FALSE(manager.AddFoldClick()) << "the block starts on line 3, not on the selection's line";
    EXPECT_NE(BlockAt(3), nullptr);
}

TEST_F(BlocksTest, ALostMarkerDropsTheBlockAtTheNextCaretUpdate)
{
    Show(1);
    Select(3, 7);
    manager.AddFoldClick();
    // Only the end marker goes. The start marker still exists and has to be cleaned up by the
    // refold.
    editor.LoseMarker(BlockAt(7)->iEndMarkerHandle);
    EXPECT_TRUE(manager.OnLinesAdded());
    ASSERT_NE(BlockAt(3), nullptr);
    // The added lines only mark the lost end with -1. The record stays until the next caret update
    // drops it.
    EXPECT_EQ(BlockAt(3)->iEndLine, -1);
    // Clears the command log so that the counts below cover the update alone.
    editor.ForgetCommands();
    EXPECT_TRUE(manager.OnUIUpdated(0));
    EXPECT_EQ(editor.CountOf(EEM_Colourise), 1);
    EXPECT_EQ(BlockAt(3), nullptr);
    EXPECT_TRUE(editor.MarkedLines(1).empty()) << "the refold deletes the other marker too";
}

TEST_F(BlocksTest, ShowingTheFileAgainPutsBackMarkersAndFolds)
{
    Show(1);
    Select(3, 7);
    manager.AddFoldClick();
    // Another document in the view: the block's markers are not there.
    editor.LoseMarker(BlockAt(3)->iStartMarkerHandle);
    editor.LoseMarker(BlockAt(3)->iEndMarkerHandle);
    editor.vFolded.clear();
    Show(2);
    // File 2 has no blocks, so none of file 1's folds may be applied to it.
    EXPECT_TRUE(editor.vFolded.empty());
    Show(1);
    EXPECT_EQ(editor.MarkedLines(1), (Lines{3, 7}));
    EXPECT_EQ(editor.vFolded, (Folds{{3, 7}}));
    // The record must hold a handle that is valid now, since the old one was lost.
    EXPECT_EQ(editor.LineOf(BlockAt(3)->iStartMarkerHandle), 3);
}

TEST_F(BlocksTest, AMarkerOnAnotherLineIsMovedBack)
{
    Show(1);
    Select(3, 7);
    manager.AddFoldClick();
    // The manager is not told of this move, so its record still says 7. Showing the file puts the
    // marker back on the recorded line.
    editor.MoveMarker(BlockAt(3)->iEndMarkerHandle, 9);
    Show(1);
    EXPECT_EQ(editor.MarkedLines(1), (Lines{3, 7}));
}

TEST_F(BlocksTest, TheRefoldAfterAnEditIsOnlyForFilesWithBlocks)
{
    Show(1);
    editor.ForgetCommands();
    manager.OnLinesAdded();
    manager.OnUIUpdated(0);
    // With no blocks in the file, an edit must not cost a restyle of the page.
    EXPECT_EQ(editor.CountOf(EEM_Colourise), 0);

    Select(3, 7);
    manager.AddFoldClick();
    editor.ForgetCommands();
    manager.OnLinesAdded();
    manager.OnUIUpdated(0);
    EXPECT_EQ(editor.CountOf(EEM_Colourise), 1);
    EXPECT_EQ(editor.CountOf(EEM_FoldBlock), 1);
    // The first update used up the edit, so a second one without new lines must do nothing.
    manager.OnUIUpdated(0);
    EXPECT_EQ(editor.CountOf(EEM_Colourise), 1) << "one refold per edit";
}

TEST_F(BlocksTest, RequestsOfTheLineMoves)
{
    Show(1);
    SBlockInfo block;
    block.iStartLine = 2;
    block.iEndLine = 5;
    // The caller places both markers first and hands their handles over in the block.
    block.iStartMarkerHandle = editor.AddMarker(1, 2);
    block.iEndMarkerHandle = editor.AddMarker(1, 5);
    block.iEditorID = 0;
    EXPECT_TRUE(manager.SetInfo(ERM_AddBlock, &block, 0));
    ASSERT_NE(BlockAt(2), nullptr);
    EXPECT_EQ(BlockAt(4), nullptr);
    EXPECT_EQ(editor.vFolded, (Folds{{2, 5}}));

    // The end line moved: the record keeps the start handle and the new end line.
    SBlockInfo moved = block;
    // The -1 marks the end as the moved side, and the unchanged start handle finds the record. The
    // new handle is passed separately.
    moved.iEndMarkerHandle = -1;
    moved.iEndLine = 6;
    const int iNewHandle = editor.AddMarker(1, 6);
    EXPECT_TRUE(manager.SetInfo(ERM_BlockMarkerMoved, &moved, iNewHandle));
    ASSERT_NE(BlockAt(6), nullptr);
    EXPECT_EQ(BlockAt(6)->iEndMarkerHandle, iNewHandle);

    editor.ForgetCommands();
    SBlockInfo unknown;
    // No record has these handles, so the request changes no block and still returns true.
    unknown.iStartMarkerHandle = 99;
    unknown.iEndMarkerHandle = 98;
    unknown.iEditorID = 0;
    EXPECT_TRUE(manager.SetInfo(ERM_BlockMarkerMoved, &unknown, 97));
    EXPECT_EQ(editor.CountOf(EEM_Colourise), 1) << "no match still restyles";
    EXPECT_EQ(editor.CountOf(EEM_FoldBlock), 1) << "and refolds";
    EXPECT_NE(BlockAt(2), nullptr);

    EXPECT_TRUE(manager.SetInfo(ERM_DeleteBlock, &block, 0));
    EXPECT_EQ(BlockAt(2), nullptr);
    // A request number without a name here is still answered with true, by SetInfo and by GetInfo.
    EXPECT_TRUE(manager.SetInfo(static_cast<ERM_TypeInfo>(9), &block, 0));
    void* pOut = &block;
    int iNumber = 0;
    EXPECT_TRUE(manager.GetInfo(static_cast<ERM_TypeInfo>(9), nullptr, pOut, iNumber));
}

TEST_F(BlocksTest, BlocksAreKeptWhenTheFileIsRemovedAndDroppedByClear)
{
    Show(1);
    Select(3, 7);
    manager.AddFoldClick();
    // Removing the file's bookmarks leaves its blocks alone, so they are back when it is shown
    // again. Clear drops them for good.
    manager.RemoveFileBookmarks(1);
    Show(1);
    EXPECT_NE(BlockAt(3), nullptr);
    manager.Clear();
    Show(1);
    EXPECT_EQ(BlockAt(3), nullptr);
}
