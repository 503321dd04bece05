// The bookmarks window over the real reference manager and real editor
// views: the core's codes reach the window as the main window controller
// passes them on.
#include "EditorViewsFixture.h"
#include "GuiTest.h"

#include "BookmarksController.h"
#include "BookmarksDialog.h"
#include "MacKeys.h"
#include "PBookmarksTableView.h"
#include "ReferenceBinder.h"
#include "ScintillaConstants.h"
#include "TestWindowManager.h"
#include "ToolkitWarnings.h"

#include <gtest/gtest.h>
#include <wx/dataview.h>
#include <wx/frame.h>

#include <functional>
#include <list>
#include <memory>

namespace
{
constexpr int kPage = 401;
const char* const kPageText = "<html>\n<body>\n<p>a</p>\n<p>b</p>\n<p>c</p>\n<p>d</p>\n<p>e</p>\n<p>f</p>\n</body>\n</html>\n";

// Stands in for the main window controller: the relay catches the manager's codes and either
// passes them to the dialog at once or holds them, so that a test can look at the state between
// the manager's change and the window's.
class BookmarksWindowTest : public EditorViewsTest
{
protected:
    void SetUp() override
    {
        EditorViewsTest::SetUp();
        m_relay.m_fnOnRefresh = [this](RecordingAppController::EManager eManager, int iCode, void* pRecord)
        {
            if (eManager != RecordingAppController::Reference)
                return;
            if (m_bHoldCodes)
                Hold(iCode, pRecord);
            else
                Pass(iCode, pRecord);
        };
        m_pMainWindow = new wxFrame(nullptr, wxID_ANY, "Main");
        ShowTracked(kPage, kPageText);
    }
    void TearDown() override
    {
        // The dialog was given the main window, so it goes first. Codes that arrive during the
        // rest of the teardown find no dialog and are dropped by Pass.
        m_pDialog.reset();
        m_pMainWindow->Destroy();
        EditorViewsTest::TearDown();
    }

    // The records live only during the call: a held code keeps a copy.
    template <class T> void HoldCopy(int iCode, void* pRecord)
    {
        auto pCopy = std::make_shared<T>(*static_cast<T*>(pRecord));
        m_vHeld.push_back([this, iCode, pCopy] { Pass(iCode, pCopy.get()); });
    }
    void Hold(int iCode, void* pRecord)
    {
        // Only these four codes are queued. A reload or a file name change that comes while codes
        // are held is not replayed later.
        if (iCode == ERM_DeleteBookmark || iCode == ERM_SelectBookmark)
            HoldCopy<int>(iCode, pRecord);
        else if (iCode == ERM_UpdateBookmark)
            HoldCopy<SUpdateBookmark>(iCode, pRecord);
        else if (iCode == ERM_AddBookmark)
            HoldCopy<SAddBookmark>(iCode, pRecord);
    }

    // What the main window controller does with each code.
    void Pass(int iCode, void* pRecord)
    {
        // Bookmarks toggled before the first Open reach no window, so the dialog has to read them
        // from the manager when it opens.
        if (!m_pDialog)
            return;
        switch (iCode)
        {
        case ERM_ReloadBookmarks:
            m_pDialog->updateBookmarksList();
            break;
        case ERM_AddBookmark:
            m_pDialog->addBookmark(*static_cast<SAddBookmark*>(pRecord));
            break;
        case ERM_DeleteBookmark:
            m_pDialog->deleteBookmark(*static_cast<int*>(pRecord));
            break;
        case ERM_UpdateBookmark:
            m_pDialog->updateBookmark(*static_cast<SUpdateBookmark*>(pRecord));
            break;
        case ERM_UpdateBookmarkFileName:
            m_pDialog->updateBookmarkFileName(*static_cast<SUpdateBookmarkFileName*>(pRecord));
            break;
        case ERM_SelectBookmark:
            m_pDialog->selectBookmark(*static_cast<int*>(pRecord));
            break;
        default:
            break;
        }
    }

    ReferenceBinder& Reference() { return *ReferenceBinder::GetThis(); }
    void ToggleOn(int iLine) { ToggleBookmarkOn(iLine); }
    // Can be called again after the window was closed: the same dialog is shown once more.
    // Controller, Rows and Select dereference m_pDialog, so they need a call of this first.
    BookmarksDialog& Open()
    {
        if (!m_pDialog)
            m_pDialog = std::make_unique<BookmarksDialog>();
        m_pDialog->showWindow();
        m_pDialog->setInterfaceID(m_iInterfaceID);
        m_pDialog->setMainWindow(m_pMainWindow);
        return *m_pDialog;
    }
    BookmarksController& Controller() { return *m_pDialog->controller(); }
    const std::vector<BookmarkItem>& Rows() { return Controller().rows().rows(); }
    // Line (from 1) and comment of each entry of the manager's list.
    std::vector<std::pair<int, std::string>> ManagerRows()
    {
        std::list<SBookmarkLocation> lRows;
        Reference().GetBookmarkList(lRows);
        std::vector<std::pair<int, std::string>> vRows;
        for (const SBookmarkLocation& location : lRows)
            vRows.emplace_back(location.pBookmark->iLine + 1, location.pBookmark->sComment);
        return vRows;
    }
    // Has the same shape as ManagerRows, so that comparing the two checks the order of the rows as
    // well as their content. The window's line already counts from 1 and gets no correction.
    std::vector<std::pair<int, std::string>> WindowRows()
    {
        std::vector<std::pair<int, std::string>> vRows;
        for (const BookmarkItem& item : Rows())
            vRows.emplace_back(item.line, item.comment);
        return vRows;
    }
    void Select(int iRow) { Controller().table()->SelectRow(static_cast<unsigned>(iRow)); }
    // Counts from 0, like the lines given to ToggleOn and unlike those in the rows.
    int CaretLine() { return static_cast<int>(Msg(0, SCI_LINEFROMPOSITION, Msg(0, SCI_GETCURRENTPOS))); }
    void ReleaseHeld()
    {
        // Cleared before the replay: a code raised by one of the calls then goes straight to the
        // dialog. Were it still held, it would be appended to m_vHeld during the loop and could
        // invalidate the iteration.
        m_bHoldCodes = false;
        for (auto& fnPass : m_vHeld)
            fnPass();
        m_vHeld.clear();
    }

    std::unique_ptr<BookmarksDialog> m_pDialog;
    wxFrame* m_pMainWindow = nullptr;
    bool m_bHoldCodes = false;
    std::vector<std::function<void()>> m_vHeld;
};

TEST_F(BookmarksWindowTest, TheRowsFollowTheManagersListThroughItsCodes)
{
    // Toggled while no dialog exists, so this row can only come from the list read on opening.
    ToggleOn(0);
    BookmarksDialog& dialog = Open();
    ASSERT_EQ(1u, Rows().size());
    EXPECT_EQ(1, Rows()[0].line) << "the first line shows as 1";
    EXPECT_EQ(kPage, Rows()[0].fileID);
    EXPECT_EQ(0, Controller().table()->GetSelectedRow()) << "opening with bookmarks selects row 0";
    EXPECT_EQ("1", Controller().table()->GetTextValue(0, 1));

    for (int iLine : {4, 2, 7})
        ToggleOn(iLine);
    EXPECT_EQ(ManagerRows(), WindowRows());
    // A second toggle on a line removes its bookmark: four rows become three.
    ToggleOn(2);
    EXPECT_EQ(3u, Rows().size());
    EXPECT_EQ(ManagerRows(), WindowRows());

    // Rows the window does not have change nothing.
    const auto before = WindowRows();
    SUpdateBookmark update;
    update.iIndex = 3;
    update.iFileID = kPage;
    update.iLine = 8;
    // With rows 0 to 2 present, these are one below the range, the first index past it and one far
    // outside.
    for (int iRow : {-1, 3, 100})
    {
        dialog.deleteBookmark(iRow);
        update.iIndex = iRow;
        dialog.updateBookmark(update);
        dialog.selectBookmark(iRow);
    }
    EXPECT_EQ(before, WindowRows());

    // A full reload must replace the rows, not add to them; the item count below would show rows
    // left over in the table.
    dialog.updateBookmarksList();
    EXPECT_EQ(ManagerRows(), WindowRows());
    EXPECT_EQ(static_cast<int>(Rows().size()), Controller().table()->GetItemCount());
}

TEST_F(BookmarksWindowTest, ARenameChangesOnlyItsFilesRows)
{
    for (int iLine : {1, 3, 5})
        ToggleOn(iLine);
    BookmarksDialog& dialog = Open();
    const std::string old = Rows()[1].location;
    SUpdateBookmarkFileName rename;
    // Rows 0 and 2 exist, 9 and -1 do not and must be ignored. Row 1 is left out and has to keep
    // its old name, so the index list alone decides what changes.
    rename.lIndexes = {0, 2, 9, -1};
    rename.sName = "/site/pages/new <&> 50%.html";
    dialog.updateBookmarkFileName(rename);
    // Only the last component of the path is shown.
    EXPECT_EQ("new <&> 50%.html", Rows()[0].location);
    EXPECT_EQ(old, Rows()[1].location);
    EXPECT_EQ("new <&> 50%.html", Rows()[2].location);
    // The table's text starts with a space that the row's location lacks. The <&> and the % would
    // come out altered if the name were taken for markup or a format string.
    EXPECT_EQ(" new <&> 50%.html", Controller().table()->GetTextValue(0, 0)) << "shown as text";
}

TEST_F(BookmarksWindowTest, ReturnGoesToTheBookmarkAndOnlyCtrlBackspaceDeletes)
{
    for (int iLine : {2, 6})
        ToggleOn(iLine);
    Open();
    Msg(0, SCI_GOTOLINE, 9);
    Select(1);
    EXPECT_TRUE(Controller().keys()->keyDown(MacKeys::EMK_Return, false));
    EXPECT_EQ(6, CaretLine());
    Msg(0, SCI_GOTOLINE, 9);
    EXPECT_TRUE(Controller().keys()->keyDown(MacKeys::EMK_LineFeed, false));
    EXPECT_EQ(6, CaretLine());

    Select(0);
    // False means the key was not handled here, and neither list may change.
    EXPECT_FALSE(Controller().keys()->keyDown(MacKeys::EMK_Delete, false)) << "left to the table";
    EXPECT_EQ(2u, ManagerRows().size());
    EXPECT_EQ(2u, Rows().size());
    // Holding the codes separates the two steps: the manager is down to one bookmark while the
    // window still shows two, which proves that the dialog does not remove the row by itself.
    m_bHoldCodes = true;
    Controller().keys()->keyDown(MacKeys::EMK_Delete, true);
    EXPECT_EQ(1u, ManagerRows().size());
    EXPECT_EQ(2u, Rows().size()) << "the row stays until code 3 comes";
    ReleaseHeld();
    EXPECT_EQ(ManagerRows(), WindowRows());
}

TEST_F(BookmarksWindowTest, AnEditedCommentShowsOnlyOnceTheManagerAnswered)
{
    ToggleOn(3);
    Open();
    m_bHoldCodes = true;
    // The edit goes to the manager, and the row changes only when the update code is replayed. The
    // markup and format characters must survive the way there and back.
    Controller().tableViewSetObjectValue(0, "check <b> & 50% %@");
    EXPECT_EQ("check <b> & 50% %@", ManagerRows()[0].second);
    EXPECT_EQ("", Rows()[0].comment);
    ReleaseHeld();
    EXPECT_EQ("check <b> & 50% %@", Rows()[0].comment);
    EXPECT_EQ("check <b> & 50% %@", Controller().table()->GetTextValue(0, 2));
    // A row the window does not have is not sent.
    Controller().tableViewSetObjectValue(5, "lost");
    EXPECT_EQ(ManagerRows(), WindowRows());
}

// Opened with bookmarks in it, and again after it was closed, the window
// comes up without a warning of the toolkit.
TEST_F(BookmarksWindowTest, TheWindowOpensWithItsBookmarksWithoutAToolkitWarning)
{
    TestWindowManager manager;
    ASSERT_TRUE(manager.Ready());
    for (int iLine : {1, 4, 6})
        ToggleOn(iLine);
    // Discards warnings from the set-up, so that those reported below belong to the openings.
    TakeToolkitWarnings();
    // The second round reuses the dialog of the first. Closing has to hide the frame and not
    // destroy it, as pWindow is still asked for its state after Close.
    for (int iOpening = 1; iOpening <= 2; ++iOpening)
    {
        Open();
        wxFrame* pWindow = m_pDialog->window();
        // Waits for the rows as well as the frame, so that the warnings are collected only once
        // the list has been filled.
        ASSERT_TRUE(PumpUntil([&] { return pWindow->IsShownOnScreen() && !Rows().empty(); }, 10000));
        EXPECT_EQ(3u, Rows().size());
        for (const std::string& sWarning : TakeToolkitWarnings())
            ADD_FAILURE() << "opening " << iOpening << ": " << sWarning;
        pWindow->Close();
        ASSERT_TRUE(PumpUntil([&] { return !pWindow->IsShown(); }, 5000));
    }
}

// Needs no fixture, since decide is static and works from the key and the command flag alone.
TEST(BookmarkKeysTest, TheKeyTable)
{
    struct SKey
    {
        int iMacKey;
        bool bCommand;
        PBookmarksTableView::EBK_Action eAction;
    };
    // Skip is the answer for keys left to the table, while key 0 gives Nothing. The command flag
    // matters for Delete, which deletes only with it; ForwardDelete is skipped even then.
    const SKey keys[] = {
        {0, false, PBookmarksTableView::EBK_Nothing},
        {0, true, PBookmarksTableView::EBK_Nothing},
        {MacKeys::EMK_Return, false, PBookmarksTableView::EBK_Return},
        {MacKeys::EMK_LineFeed, false, PBookmarksTableView::EBK_Return},
        {MacKeys::EMK_Space, false, PBookmarksTableView::EBK_Space},
        {MacKeys::EMK_Delete, true, PBookmarksTableView::EBK_Delete},
        {MacKeys::EMK_Delete, false, PBookmarksTableView::EBK_Skip},
        {MacKeys::EMK_ForwardDelete, true, PBookmarksTableView::EBK_Skip},
        {MacKeys::EMK_Tab, false, PBookmarksTableView::EBK_Skip},
        {'a', true, PBookmarksTableView::EBK_Skip},
    };
    for (const SKey& key : keys)
        EXPECT_EQ(key.eAction, PBookmarksTableView::decide(key.iMacKey, key.bCommand)) << key.iMacKey;
}
} // namespace
