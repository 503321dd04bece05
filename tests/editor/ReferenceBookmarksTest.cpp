// Bookmarks over the fake editor requests: rows, markers, cursors and the
// reports that keep the interface's rows in step.
#include "EditorRecords.h"
#include "ReferenceFixture.h"

#include <functional>

namespace
{
using RowList = std::vector<std::pair<int, int>>;

// Fixture for the bookmark tests. They drive the manager by showing files and toggling lines, then
// read the outcome from vReports (what the interface was told), vShownFiles (the files the manager
// asked to have shown) and the fake editor (its markers and commands). A row is a bookmark's index
// in the manager's list across files, so its number drops when an earlier row goes.
class BookmarksTest : public ReferenceFixture
{
public:
    // Reads the handle afresh on each call, because showing a file can put a marker back under a
    // new handle. The row must exist, as std::next past the end of the list is undefined.
    int HandleOfRow(int iRow)
    {
        std::list<SBookmarkLocation> lLocations;
        manager.GetBookmarkList(lLocations);
        return std::next(lLocations.begin(), iRow)->pBookmark->iMarkerHandle;
    }
    // Bookmarks A1, B1 and A2 in files 1 and 2, made in that order.
    void MakeA1B1A2()
    {
        Show(1);
        ToggleAt(10);
        Show(2);
        ToggleAt(20);
        Show(1);
        ToggleAt(30);
        // Drops the records of the set-up, so that a test sees those of its own steps. File 1
        // stays the shown file.
        vReports.clear();
        vShownFiles.clear();
    }
    // Rows 0 to 3 alternate between files 1 and 2, on lines 1 to 4.
    void MakeRowsOfTwoFiles()
    {
        for (int iLine = 1; iLine <= 4; ++iLine)
        {
            // Odd lines go to file 1 and even lines to file 2, which gives rows {1, 1}, {2, 2},
            // {1, 3} and {2, 4}. File 2 is the shown one at the end.
            Show(iLine % 2 == 1 ? 1 : 2);
            ToggleAt(iLine);
        }
    }
    // Keeps the order of the reports and their repeats, so a walk that wraps lists its first row
    // twice.
    std::vector<int> SelectedRows() const
    {
        std::vector<int> vRows;
        for (const SReferenceReport& report : vReports)
            if (report.eCode == ERM_SelectBookmark)
                vRows.push_back(report.iRow);
        return vRows;
    }
};
} // namespace

TEST_F(BookmarksTest, ToggleAddsARowWithTheFileIconAndRemovesIt)
{
    // Two of the three flags are set and bReference is not, so a flag copied to the wrong field
    // shows up.
    mFiles[7].bLink = true;
    mFiles[7].bModified = true;
    Show(7);
    ToggleAt(4);
    ASSERT_EQ(vReports.size(), 1u);
    EXPECT_EQ(vReports[0].eCode, ERM_AddBookmark);
    EXPECT_EQ(vReports[0].iFileID, 7);
    EXPECT_EQ(vReports[0].iLine, 4);
    EXPECT_EQ(vReports[0].sText, "");
    EXPECT_TRUE(vReports[0].bLink);
    EXPECT_FALSE(vReports[0].bReference);
    EXPECT_TRUE(vReports[0].bModified);
    EXPECT_EQ(editor.MarkedLines(0), std::vector<int>{4});
    EXPECT_GT(iInterfaceQueries, 0);

    // The same line again takes the removing path. The reports were not cleared, so the deletion
    // is the second one, at index 1.
    ToggleAt(4);
    ASSERT_EQ(vReports.size(), 2u);
    EXPECT_EQ(vReports[1].eCode, ERM_DeleteBookmark);
    EXPECT_EQ(vReports[1].iRow, 0);
    EXPECT_TRUE(editor.MarkedLines(0).empty());
    EXPECT_TRUE(Rows().empty());
}

TEST_F(BookmarksTest, AFileTheProjectDoesNotKnowGetsPlainFlags)
{
    Show(9);
    ToggleAt(0);
    ASSERT_EQ(vReports.size(), 1u);
    EXPECT_FALSE(vReports[0].bLink || vReports[0].bReference || vReports[0].bModified);
}

TEST_F(BookmarksTest, AMarkerOfNoKnownBookmarkIsLeftAlone)
{
    Show(7);
    ToggleAt(2);
    // The marker goes straight into the fake editor, so the manager has no bookmark with its
    // handle.
    editor.AddMarker(0, 5);
    vReports.clear();
    editor.mViews[0].iCaretLine = 5;
    EXPECT_FALSE(manager.ToggleBookmarkClick());
    EXPECT_TRUE(vReports.empty());
    EXPECT_EQ(Rows(), (RowList{{7, 2}}));
    EXPECT_EQ(editor.MarkedLines(0), (std::vector<int>{2, 5}));
}

TEST_F(BookmarksTest, NoViewOrNoFileMakesNoBookmark)
{
    // Without an active view the toggle has no caret to work on, even though a file is shown.
    iActiveEditorID = -1;
    Show(7);
    EXPECT_FALSE(manager.ToggleBookmarkClick());
    // The view is back, so the next refusal can come only from the closed file.
    iActiveEditorID = 0;
    manager.CloseFile(7);
    EXPECT_FALSE(manager.ToggleBookmarkClick()) << "the shown file was closed";
    EXPECT_TRUE(vReports.empty());
    EXPECT_TRUE(editor.MarkedLines(0).empty());
}

TEST_F(BookmarksTest, RowsFollowTheirMarkersAfterAnEdit)
{
    Show(7);
    ToggleAt(2);
    ToggleAt(8);
    vReports.clear();
    // Nothing tells the manager about these two changes yet, so row 1 can still be looked up by
    // its old number on the next line.
    editor.LoseMarker(HandleOfRow(0));
    editor.MoveMarker(HandleOfRow(1), 11);
    EXPECT_TRUE(manager.OnLinesAdded());
    ASSERT_EQ(Codes(), (std::vector<ERM_RefreshCode>{ERM_DeleteBookmark, ERM_UpdateBookmark}));
    EXPECT_EQ(vReports[0].iRow, 0);
    EXPECT_EQ(vReports[1].iRow, 0);
    EXPECT_EQ(vReports[1].iFileID, 7);
    EXPECT_EQ(vReports[1].iLine, 11);
    EXPECT_EQ(Rows(), (RowList{{7, 11}}));
}

TEST_F(BookmarksTest, WithTrackChangesOffAnEditIsNotFollowed)
{
    Show(7);
    ToggleAt(2);
    vReports.clear();
    editor.MoveMarker(HandleOfRow(0), 5);
    manager.TrackChanges(false);
    EXPECT_TRUE(manager.OnLinesAdded());
    EXPECT_TRUE(vReports.empty());
    EXPECT_EQ(Rows(), (RowList{{7, 2}}));
}

TEST_F(BookmarksTest, NavigationOverAllFilesAndWithinAFile)
{
    struct SCase
    {
        const char* pName;
        // Brings the bookmarks and the cursors to the start of the case. It gets the fixture as an
        // argument, so the lambdas in the table capture nothing.
        std::function<void(BookmarksTest&)> fnSetUp;
        std::function<bool(ReferenceManager&)> fnStep;
        int iSteps;
        // Rows in the order they were selected, as numbers in the whole list, also for steps
        // within one file.
        std::vector<int> vSelected;
        // Files the manager asked to have shown. A step to a bookmark of the file already shown
        // adds none.
        std::vector<int> vShown;
    };
    auto next = [](ReferenceManager& m) { return m.NextGenBookmark(); };
    auto prev = [](ReferenceManager& m) { return m.PrevGenBookmark(); };
    auto nextCur = [](ReferenceManager& m) { return m.NextCurBookmark(); };
    auto prevCur = [](ReferenceManager& m) { return m.PrevCurBookmark(); };
    // With A1, B1 and A2 on rows 0, 1 and 2 and file 1 shown, four steps forward select 0, 1, 2
    // and 0 again. Row 1 needs file 2, row 2 needs file 1 back, and the wrap to row 0 stays in
    // file 1, hence {2, 1}. Backwards the rows are 2, 1, 0, 2 and the files switch at the same two
    // places.
    const std::vector<SCase> vCases = {
        {"next over all files", [](BookmarksTest& t) { t.MakeA1B1A2(); }, next, 4, {0, 1, 2, 0}, {2, 1}},
        {"previous over all files", [](BookmarksTest& t) { t.MakeA1B1A2(); }, prev, 4, {2, 1, 0, 2}, {2, 1}},
        {"next within a file of one",
         [](BookmarksTest& t)
         {
             t.MakeA1B1A2();
             // File 2 has the single row 1, so each step wraps to it and selects it again.
             t.Show(2);
         },
         nextCur, 2, {1, 1}, {}},
        {"next within a file of three",
         [](BookmarksTest& t)
         {
             t.Show(3);
             t.ToggleAt(1);
             t.ToggleAt(2);
             t.ToggleAt(3);
             // Leaving the file and coming back puts its cursor on the first bookmark. The steps
             // therefore begin with row 1, go to row 2 and wrap to row 0.
             t.Show(4);
             t.Show(3);
         },
         nextCur, 3, {1, 2, 0}, {}},
        {"previous within a file of three",
         [](BookmarksTest& t)
         {
             t.Show(3);
             t.ToggleAt(1);
             t.ToggleAt(2);
             t.ToggleAt(3);
             // Stepping back from the start of the list wraps to row 2, then goes to row 1.
             t.Show(3);
         },
         prevCur, 2, {2, 1}, {}},
        {"next from a cursor at the end of the file's list",
         [](BookmarksTest& t)
         {
             // The file is not shown again after the toggles, so the cursor is still past the last
             // bookmark and the first step forward lands on row 0.
             t.Show(3);
             t.ToggleAt(1);
             t.ToggleAt(2);
         },
         nextCur, 2, {0, 1}, {}},
        {"previous from a cursor at the end of the file's list",
         [](BookmarksTest& t)
         {
             // The same cursor past the end, but stepping back lands on the last bookmark, row 1.
             t.Show(3);
             t.ToggleAt(1);
             t.ToggleAt(2);
         },
         prevCur, 1, {1}, {}},
        {"next after deleting the row under the location cursor",
         [](BookmarksTest& t)
         {
             t.MakeA1B1A2();
             t.manager.NextGenBookmark();
             // The cursor was on the deleted row 0. Rows B1 and A2 move up to 0 and 1, and the
             // next step must select the new row 0 instead of skipping it.
             t.manager.DeleteBookmark(0);
             t.vReports.clear();
             // Has to be done here, because the loop clears the shown files before the set-up and
             // not after it.
             t.vShownFiles.clear();
         },
         next, 2, {0, 1}, {2, 1}},
    };
    for (const SCase& c : vCases)
    {
        SCOPED_TRACE(c.pName);
        BookmarksTest& t = *this;
        // The cases share one fixture. Manager and fake editor are both emptied, as a marker left
        // on a line without its bookmark would make a later toggle there fail.
        manager.Clear();
        editor = FakeEditorRequests();
        vReports.clear();
        vShownFiles.clear();
        c.fnSetUp(t);
        vReports.clear();
        // Forgets what the set-up sent, so that the count below covers the steps alone.
        editor.ForgetCommands();
        for (int i = 0; i < c.iSteps; ++i)
            EXPECT_TRUE(c.fnStep(manager));
        EXPECT_EQ(SelectedRows(), c.vSelected);
        EXPECT_EQ(vShownFiles, c.vShown);
        // One request for each step, also when the step ends on the row it started from.
        EXPECT_EQ(editor.CountOf(EEM_GoToBookmark), c.iSteps);
    }
}

TEST_F(BookmarksTest, GoingToABookmarkUsesItsHandleAfterTheFileWasShown)
{
    MakeA1B1A2();
    // The view of file 2 lost the marker; showing the file puts it back under a new handle.
    const int iOldHandle = HandleOfRow(1);
    editor.LoseMarker(iOldHandle);
    editor.ForgetCommands();
    // Row 1 belongs to file 2 while file 1 is shown, so the file has to be shown before the
    // request is sent. The handle read before that would point to no marker.
    EXPECT_TRUE(manager.GoToBookmark(1));
    EXPECT_EQ(vShownFiles, std::vector<int>{2});
    EXPECT_NE(HandleOfRow(1), iOldHandle);
    EXPECT_EQ(editor.LineOf(HandleOfRow(1)), 20);
    EXPECT_EQ(editor.CountOf(EEM_GoToBookmark), 1);
    EXPECT_TRUE(SelectedRows().empty()) << "going to a row does not select it";
}

TEST_F(BookmarksTest, NoBookmarkNoNavigation)
{
    // Gives the manager an active file, so the refusals come from the lack of bookmarks.
    Show(1);
    EXPECT_FALSE(manager.NextGenBookmark());
    EXPECT_FALSE(manager.PrevGenBookmark());
    EXPECT_FALSE(manager.NextCurBookmark());
    EXPECT_FALSE(manager.PrevCurBookmark());
    EXPECT_TRUE(vReports.empty());
}

TEST_F(BookmarksTest, RemovingAFileDropsItsRowsInOrder)
{
    MakeRowsOfTwoFiles();
    manager.PrevGenBookmark(); // the location cursor on row 3, a row of file 2
    vReports.clear();
    EXPECT_TRUE(manager.RemoveFileBookmarks(2));
    ASSERT_EQ(Codes(), (std::vector<ERM_RefreshCode>{ERM_DeleteBookmark, ERM_DeleteBookmark}));
    // Rows 1 and 3 go. Once row 1 is gone the old row 3 is row 2, and this is the number reported.
    EXPECT_EQ(vReports[0].iRow, 1);
    EXPECT_EQ(vReports[1].iRow, 2);
    EXPECT_EQ(Rows(), (RowList{{1, 1}, {1, 3}}));
    // Starts as true, so that the false below must have been written by the call.
    bool bAny = true;
    manager.CanGoFileBookmark(bAny);
    EXPECT_FALSE(bAny) << "the removed file was the active one";
    vReports.clear();
    // The cursor went to the first remaining row, and "next" goes there.
    EXPECT_TRUE(manager.NextGenBookmark());
    EXPECT_EQ(SelectedRows(), std::vector<int>{0});
}

TEST_F(BookmarksTest, CanGoBookmarkAnswersWhetherAnyBookmarkExists)
{
    bool bAny = true;
    // The return value says that the question was answered; the answer itself is in the argument.
    EXPECT_TRUE(manager.CanGoBookmark(bAny));
    EXPECT_FALSE(bAny);
    Show(1);
    ToggleAt(1);
    manager.CanGoBookmark(bAny);
    EXPECT_TRUE(bAny);
    ToggleAt(1);
    manager.CanGoBookmark(bAny);
    EXPECT_FALSE(bAny) << "the emptied list of the file does not count";
    Show(2);
    ToggleAt(5);
    manager.CanGoBookmark(bAny);
    EXPECT_TRUE(bAny);
}

TEST_F(BookmarksTest, DwellShowsOnlyACommentedBookmarkOfThatLine)
{
    EXPECT_FALSE(manager.OnMouseDwell(4, 1, 1)) << "no active file with bookmarks";
    Show(1);
    ToggleAt(4);
    ToggleAt(6);
    manager.SetBookmarkComment(0, "check this");
    vReports.clear();
    EXPECT_TRUE(manager.OnMouseDwell(6, 10, 20));
    EXPECT_TRUE(manager.OnMouseDwell(5, 10, 20));
    EXPECT_TRUE(vReports.empty());
    EXPECT_TRUE(manager.OnMouseDwell(4, 10, 20));
    ASSERT_EQ(Codes(), std::vector<ERM_RefreshCode>{ERM_ShowToolTip});
    // In a tooltip report iRow and iLine carry the last two arguments of the call, not a row and a
    // line.
    EXPECT_EQ(vReports[0].iRow, 10);
    EXPECT_EQ(vReports[0].iLine, 20);
    EXPECT_EQ(vReports[0].sText, "check this");
}

TEST_F(BookmarksTest, CommentNameAndIconReachTheRowsOfTheFile)
{
    mFiles[2].sPath = "/site/b.html";
    mFiles[2].bReference = true;
    MakeRowsOfTwoFiles();
    vReports.clear();
    EXPECT_TRUE(manager.SetBookmarkComment(1, "todo"));
    EXPECT_TRUE(manager.SetBookmarkFilename(2, "/site/c.html"));
    EXPECT_TRUE(manager.SetBookmarkImage(2));
    ASSERT_EQ(Codes(), (std::vector<ERM_RefreshCode>{ERM_UpdateBookmark, ERM_UpdateBookmarkFileName, ERM_UpdateBookmarkImage}));
    EXPECT_EQ(vReports[0].iRow, 1);
    EXPECT_EQ(vReports[0].iFileID, 2);
    EXPECT_EQ(vReports[0].iLine, 2);
    EXPECT_EQ(vReports[0].sText, "todo");
    // Both rows of file 2 come in one report, while the comment above concerned row 1 alone.
    EXPECT_EQ(vReports[1].lRows, (std::list<int>{1, 3}));
    EXPECT_EQ(vReports[1].sText, "/site/c.html");
    EXPECT_EQ(vReports[2].lRows, (std::list<int>{1, 3}));
    // Still the old path: the icon report takes it from the project's file data, which the
    // renaming of the rows does not touch.
    EXPECT_EQ(vReports[2].sText, "/site/b.html");
    EXPECT_TRUE(vReports[2].bReference);
    EXPECT_FALSE(vReports[2].bLink || vReports[2].bModified);
}

TEST_F(BookmarksTest, RowsOutOfRangeAreRefusedWithoutEffect)
{
    Show(1);
    ToggleAt(1);
    vReports.clear();
    editor.ForgetCommands();
    // The nearest wrong values on either side of the single row 0.
    for (int iRow : {-1, 1})
    {
        SCOPED_TRACE(iRow);
        EXPECT_FALSE(manager.DeleteBookmark(iRow));
        EXPECT_FALSE(manager.GoToBookmark(iRow));
        EXPECT_FALSE(manager.SetBookmarkComment(iRow, "x"));
        EXPECT_FALSE(manager.SelectBookmark(iRow));
    }
    EXPECT_TRUE(vReports.empty());
    EXPECT_TRUE(editor.Commands().empty());
    // The valid row is accepted, so the refusals above come from the range.
    EXPECT_TRUE(manager.SelectBookmark(0));
    EXPECT_EQ(SelectedRows(), std::vector<int>{0});
}

TEST_F(BookmarksTest, DeleteRemovesTheMarkerInTheViewOfTheBookmark)
{
    Show(1);
    ToggleAt(1);
    iActiveEditorID = 1;
    ToggleAt(6);
    vReports.clear();
    EXPECT_TRUE(manager.DeleteBookmark(0));
    EXPECT_EQ(Codes(), std::vector<ERM_RefreshCode>{ERM_DeleteBookmark});
    EXPECT_EQ(editor.MarkedLines(0), std::vector<int>{6});
    EXPECT_EQ(Rows(), (RowList{{1, 6}}));
}

TEST_F(BookmarksTest, ShowingAFilePutsBackItsMissingMarkers)
{
    Show(1);
    ToggleAt(3);
    ToggleAt(5);
    editor.LoseMarker(HandleOfRow(0));
    editor.MoveMarker(HandleOfRow(1), 9);
    Show(1);
    EXPECT_EQ(editor.MarkedLines(0), (std::vector<int>{3, 5}));
    EXPECT_EQ(editor.LineOf(HandleOfRow(0)), 3);
    EXPECT_EQ(editor.LineOf(HandleOfRow(1)), 5);
}

// Uses a manager of its own, because the one in the fixture is already initialised.
TEST(ReferenceManagerLifecycleTest, BeforeInitOnlyTheRenameAndIconReportsPass)
{
    ReferenceManager m;
    int iNumber = 0;
    bool bFlag = false;
    void* pOut = nullptr;
    std::list<SBookmarkLocation> lRows;
    SBlockInfo block;
    SBlockInfo* pBlock = nullptr;
    // Holds the calls themselves, not their results. They run one after the other on the same
    // manager, each with a name for the failure message.
    const std::vector<std::pair<const char*, std::function<bool()>>> vRefused = {
        {"RegisterCallback", [&] { return m.RegisterCallback(nullptr, nullptr, nullptr, nullptr, nullptr); }},
        {"Clear", [&] { return m.Clear(); }},
        {"GetInfo", [&] { return m.GetInfo(ERM_GetBlockAtLine, &iNumber, pOut, iNumber); }},
        {"SetInfo", [&] { return m.SetInfo(ERM_AddBlock, &block, 0); }},
        {"NewFile", [&] { return m.NewFile(1); }},
        {"CloseFile", [&] { return m.CloseFile(1); }},
        {"TrackChanges", [&] { return m.TrackChanges(true); }},
        {"SetActiveFile", [&] { return m.SetActiveFile(0, 1, false); }},
        {"OnLinesAdded", [&] { return m.OnLinesAdded(); }},
        {"OnUIUpdated", [&] { return m.OnUIUpdated(0); }},
        {"AddAllCurBookmarks", [&] { return m.AddAllCurBookmarks(); }},
        {"UpdateBookmarksLines", [&] { return m.UpdateBookmarksLines(); }},
        {"ToggleBookmarkClick", [&] { return m.ToggleBookmarkClick(); }},
        {"DeleteBookmark", [&] { return m.DeleteBookmark(0); }},
        {"NextGenBookmark", [&] { return m.NextGenBookmark(); }},
        {"PrevGenBookmark", [&] { return m.PrevGenBookmark(); }},
        {"NextCurBookmark", [&] { return m.NextCurBookmark(); }},
        {"PrevCurBookmark", [&] { return m.PrevCurBookmark(); }},
        {"GoToBookmark", [&] { return m.GoToBookmark(0); }},
        {"SelectBookmark", [&] { return m.SelectBookmark(0); }},
        {"GetBookmarkList", [&] { return m.GetBookmarkList(lRows); }},
        {"SetBookmarkComment", [&] { return m.SetBookmarkComment(0, "x"); }},
        {"RemoveFileBookmarks", [&] { return m.RemoveFileBookmarks(1); }},
        {"OnMouseDwell", [&] { return m.OnMouseDwell(0, 0, 0); }},
        {"CanGoBookmark", [&] { return m.CanGoBookmark(bFlag); }},
        {"CanGoFileBookmark", [&] { return m.CanGoFileBookmark(bFlag); }},
        {"AddFoldClick", [&] { return m.AddFoldClick(); }},
        {"AddAllCurBlocks", [&] { return m.AddAllCurBlocks(); }},
        {"UpdateBlocksLines", [&] { return m.UpdateBlocksLines(); }},
        {"AddAllBlocksNoMarkers", [&] { return m.AddAllBlocksNoMarkers(0); }},
        {"GetBlockOfLine", [&] { return m.GetBlockOfLine(0, pBlock); }},
        {"AddBlock", [&] { return m.AddBlock(&block); }},
        {"DeleteBlock", [&] { return m.DeleteBlock(&block); }},
        {"BlockHandleChange", [&] { return m.BlockHandleChange(&block, 1); }},
    };
    for (const auto& call : vRefused)
        EXPECT_FALSE(call.second()) << call.first;
    EXPECT_TRUE(m.SetBookmarkFilename(1, "/a"));
    EXPECT_TRUE(m.SetBookmarkImage(1));
    EXPECT_TRUE(m.Init());
    // A second Init is refused, so a caller must not read its false as a manager that cannot be
    // used.
    EXPECT_FALSE(m.Init());
}
