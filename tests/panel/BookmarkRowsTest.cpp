// Bookmark rows, the selected nodes the core asks for, the switch between
// the four views and the records of repaired references.
#include "PanelCoreFixture.h"

#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/tglbtn.h>

namespace
{
using Node = ProjectController::ProjectTreeNode;
}

// The bookmarks in these tests all point to index.html of the site project. It has an id from the
// start, but a row in the project tree only in the tests that call addFile for it.
class BookmarkRowsTest : public PanelCoreTest
{
protected:
    void SetUp() override
    {
        // The base comes first because the site's path and id used below are set up by it.
        PanelCoreTest::SetUp();
        m_sIndex = m_sSite + "index.html";
        m_iIndex = Build().File(m_iSite, m_iSite, ENT_Project, m_sIndex);
    }

    // The line counts from 0 while the row shows it from 1: 9 appears as "index.html: 10".
    void AddBookmark(int iLine, const std::string& comment = "")
    {
        SAddBookmark record;
        record.iFileID = m_iIndex;
        record.iLine = iLine;
        record.sComment = comment;
        m_pPanel->addBookmark(record);
    }
    Node* Header() const { return m_pPanel->headerNodeOfType(ProjectController::kBookmarksHeader, nullptr); }
    std::string Rows() const { return Header() ? Names(*Header()) : "<no header>"; }
    POutlineView& Bookmarks() const { return *m_pPanel->m_pBookmarksOutlineView; }
    POutlineView& Tree() const { return *m_pPanel->m_pProjectOutlineView; }
    // With bAlone false the row joins what is already selected.
    void Select(POutlineView& view, const Node* pRow, bool bAlone = true)
    {
        if (bAlone)
            view.UnselectAll();
        view.SelectItem(view.itemOfNode(pRow));
    }
    // A loose file as code 188 brings it.
    Node* AddLooseFile(const std::string& name)
    {
        const std::string path = m_env.Root() + name;
        // The file needs its id first: the record for addFile and the lookup of the new row both
        // use it.
        const int iFile = Build().File(m_iInternal, m_iInternal, ENT_Project, path);
        m_pPanel->addFile(FileRecord({{m_iInternal, ENT_Project}}, iFile, path));
        return m_pPanel->fileNodeInProject(m_iInternal, iFile);
    }

    std::string m_sIndex;
    int m_iIndex = -1;
};

TEST_F(BookmarkRowsTest, RowsFollowTheBookmarkListAndTheHeaderComesAndGoesWithThem)
{
    // A rebuild without bookmarks must not leave an empty header behind.
    m_pPanel->updateBookmarksList();
    EXPECT_EQ(Header(), nullptr);

    AddBookmark(9, "check this");
    ASSERT_NE(Header(), nullptr);
    EXPECT_EQ(Rows(), "index.html: 10");
    const ProjectNodeData& row = *Header()->ChildAt(0)->Record();
    EXPECT_TRUE(row.isBookmark());
    EXPECT_EQ(row.filename().utf8_string(), m_sIndex);
    EXPECT_EQ(row.line(), 10);
    EXPECT_EQ(row.comment(), "check this");
    EXPECT_EQ(row.itemId(), m_iIndex);
    EXPECT_EQ(Shown(Bookmarks(), Header()), "index.html: 10");
    EXPECT_TRUE(Bookmarks().rowIcon(Bookmarks().itemOfNode(Header()->ChildAt(0))).IsOk());

    for (int iLine : {19, 29, 39})
        AddBookmark(iLine);
    // Indexes outside the rows change nothing.
    SUpdateBookmark update;
    // There are four rows, 0 to 3, so both 5 here and 4 in the delete lie outside.
    update.iIndex = 5;
    update.iFileID = m_iIndex;
    update.iLine = 0;
    m_pPanel->updateBookmark(update);
    m_pPanel->deleteBookmark(4);
    EXPECT_EQ(Rows(), "index.html: 10,index.html: 20,index.html: 30,index.html: 40");

    update.iIndex = 1;
    update.iLine = 99;
    m_pPanel->updateBookmark(update);
    SUpdateBookmarkFileName rename;
    // Rows 0 and 2 take the new name and 7 is passed over. Rows 1 and 3 are not listed and keep
    // "index.html".
    rename.lIndexes = {0, 2, 7};
    rename.sName = m_sSite + "home.html";
    m_pPanel->updateBookmarkFileName(rename);
    EXPECT_EQ(Rows(), "home.html: 10,index.html: 100,home.html: 30,index.html: 40");
    // The names held in the nodes and those shown in the view are separate, so both are compared.
    EXPECT_EQ(Shown(Bookmarks(), Header()), Rows());

    // An empty rebuild takes every row and the header.
    m_pPanel->updateBookmarksList();
    EXPECT_EQ(Header(), nullptr);
    EXPECT_EQ(Bookmarks().GetCount(), 0u);

    AddBookmark(1);
    // Deleting the last row one by one takes the header away just as the rebuild does.
    m_pPanel->deleteBookmark(0);
    EXPECT_EQ(Header(), nullptr);
}

TEST_F(BookmarkRowsTest, ImageUpdatesMarkTheListedRows)
{
    AddBookmark(1);
    AddBookmark(2);
    // Adding the rows asked for pictures too; after this only the requests made by the update are
    // counted.
    m_icons.m_Asked.clear();
    SUpdateBookmarkImage image;
    // With two rows, index 6 matches none, so a single picture is asked for.
    image.lIndexes = {1, 6};
    image.sName = m_sIndex;
    image.bModified = true;
    image.bLink = true;
    m_pPanel->updateBookmarkImage(image);
    ASSERT_EQ(m_icons.m_Asked.size(), 1u);
    EXPECT_TRUE(m_icons.m_Asked[0].bModified && m_icons.m_Asked[0].bLink && m_icons.m_Asked[0].bValid);
    EXPECT_FALSE(m_icons.m_Asked[0].bTitle || m_icons.m_Asked[0].bFolder);
    const Node* pSecond = Header()->ChildAt(1);
    // Comparing the shared data shows that the view holds the very picture of the node, not a
    // similar one.
    EXPECT_EQ(Bookmarks().rowIcon(Bookmarks().itemOfNode(pSecond)).GetRefData(), (*pSecond)->image().GetRefData());
}

// selectBookmark moves a selection that is already on a bookmark row. With nothing or only the
// header selected it leaves everything as it was.
TEST_F(BookmarkRowsTest, SelectingABookmarkNeedsABookmarkRowSelected)
{
    for (int iLine : {1, 2, 3})
        AddBookmark(iLine);
    const auto selectedRow = [this]() { return Bookmarks().selectedNode<ProjectNodeData>(); };
    Bookmarks().UnselectAll();
    m_pPanel->selectBookmark(2);
    EXPECT_EQ(selectedRow(), nullptr);
    Select(Bookmarks(), Header());
    m_pPanel->selectBookmark(2);
    EXPECT_EQ(selectedRow(), Header());
    Select(Bookmarks(), Header()->ChildAt(0));
    // The index counts from 0, so 2 is the third row.
    m_pPanel->selectBookmark(2);
    EXPECT_EQ(selectedRow(), Header()->ChildAt(2));
    wxArrayTreeItemIds selected;
    // The earlier row must have been let go, not kept beside the new one.
    EXPECT_EQ(Bookmarks().GetSelections(selected), 1u);
}

TEST_F(BookmarkRowsTest, SelectedNodesAnswerCodes50And51)
{
    AddProject(m_iSite, "site");
    m_pPanel->addFile(FileRecord({{m_iSite, ENT_Project}}, m_iIndex, m_sIndex));
    Node* pFirst = AddLooseFile("a.txt");
    Node* pSecond = AddLooseFile("b.txt");
    Node* pLooseHeader = m_pPanel->headerNodeOfType(ProjectController::kNonProjectFilesHeader, &Tree());
    ASSERT_NE(pLooseHeader, nullptr);

    SSelectedTreeNode one;
    // Set beforehand so that the checks below can tell a type written by the panel from one left
    // alone.
    one.eType = ENT_Folder;
    // Starts with one entry to show that the call empties the list when nothing is selected.
    std::vector<SSelectedTreeNode> all{SSelectedTreeNode()};
    Tree().UnselectAll();
    m_pPanel->getCurrentSelectedTreeNode(one);
    m_pPanel->getCurrentSelectedTreeNodes(all);
    EXPECT_EQ(one.iItemId, -1);
    EXPECT_EQ(one.iProjectId, -1);
    EXPECT_EQ(one.sName, "");
    EXPECT_TRUE(all.empty());

    Select(Tree(), m_pPanel->fileNodeInProject(m_iSite, m_iIndex));
    m_pPanel->getCurrentSelectedTreeNode(one);
    EXPECT_EQ(one.iItemId, m_iIndex);
    EXPECT_EQ(one.iProjectId, m_iSite);
    EXPECT_EQ(one.sName, "index.html");
    EXPECT_EQ(one.eType, ENT_File);

    // The header keeps the caller's type.
    Select(Tree(), pLooseHeader);
    one.eType = ENT_Folder;
    m_pPanel->getCurrentSelectedTreeNode(one);
    // A header has no item of its own, hence -1, but it still names the project its files belong
    // to.
    EXPECT_EQ(one.iItemId, -1);
    EXPECT_EQ(one.iProjectId, m_iInternal);
    EXPECT_EQ(one.eType, ENT_Folder);

    // Entries come in row order, whatever the order of selection.
    Select(Tree(), pSecond, false);
    // The second file was selected before the first, and the header is still selected from above.
    // That makes three entries: the header, "a.txt" and "b.txt".
    Select(Tree(), pFirst, false);
    m_pPanel->getCurrentSelectedTreeNodes(all);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].iItemId, -1);
    EXPECT_EQ(all[0].iProjectId, m_iInternal);
    EXPECT_EQ(all[0].sName, "Non-Project Files");
    EXPECT_EQ(all[1].sName, "a.txt");
    EXPECT_EQ(all[2].sName, "b.txt");
    EXPECT_EQ(all[2].iProjectId, m_iInternal);
    EXPECT_EQ(all[2].iItemId, (*pSecond)->itemId());
}

TEST_F(BookmarkRowsTest, SwitchingViewsShowsOneViewOneButtonAndTheEmptyText)
{
    ProjectController& panel = *m_pPanel;
    // The order of both arrays is the area number: 0 project tree, 1 files by type, 2 open files,
    // 3 bookmarks. The loop below depends on that.
    wxAnyButton** const apButtons[] = {&panel.m_pShowProjectTreeButton, &panel.m_pShowFilesByTypeTreeButton,
                                       &panel.m_pShowOpenFilesTreeButton, &panel.m_pShowBookmarksTreeButton};
    std::vector<wxBitmapToggleButton*> buttons;
    for (wxAnyButton** ppButton : apButtons)
    {
        // The panel's button fields are filled here with toggle buttons, whose pressed state can
        // be read back. The frame is their parent and owns them.
        buttons.push_back(new wxBitmapToggleButton(m_pFrame, wxID_ANY, wxBitmap(34, 34)));
        *ppButton = buttons.back();
    }
    POutlineView* const apViews[] = {panel.m_pProjectOutlineView, panel.m_pFileTypeOutlineView,
                                     panel.m_pOpenFilesOutlineView, panel.m_pBookmarksOutlineView};
    // Gives the project tree something to show, so it is the one view without an empty text.
    AddProject(m_iSite, "site");
    struct SCase
    {
        void (ProjectController::*pfnShow)();
        int iArea;
        const char* pLabel; // null: hidden
    };
    const SCase cases[] = {
        {&ProjectController::showBookmarksTree, 3, "No Bookmarks Added"},
        {&ProjectController::showOpenFilesTree, 2, "No Files Opened"},
        {&ProjectController::showOrderedFilesByTypeTree, 1, "No Files Loaded"},
        {&ProjectController::showProjectTree, 0, nullptr},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.iArea);
        (panel.*c.pfnShow)();
        EXPECT_EQ(panel.getVisibleArea(), c.iArea);
        // Checking all four each time shows that the earlier view was hidden and its button
        // released.
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_EQ(buttons[static_cast<size_t>(i)]->GetValue(), i == c.iArea);
            EXPECT_EQ(apViews[i]->IsShown(), i == c.iArea);
        }
        EXPECT_EQ(panel.m_pLabel->IsShown(), c.pLabel != nullptr);
        if (c.pLabel)
        {
            EXPECT_EQ(panel.m_pLabel->GetLabel(), c.pLabel);
        }
    }
}

TEST_F(BookmarkRowsTest, RepairedReferencesTakeTheirNewPathAndState)
{
    AddProject(m_iSite, "site");
    m_pPanel->addFile(FileRecord({{m_iSite, ENT_Project}}, m_iIndex, m_sIndex));
    Node* pRow = m_pPanel->fileNodeInProject(m_iSite, m_iIndex);
    // The row is found by project and id, and its path then changes in place; pRow stays the same
    // node.
    SSetItemLocation location;
    location.iProjectID = m_iSite;
    location.iNodeID = m_iIndex;
    location.iNodeType = ENT_FileReference;
    location.sPath = "/elsewhere/index.html";
    m_pPanel->setItemLocation(location);
    EXPECT_EQ((*pRow)->filename(), "/elsewhere/index.html");

    SSetItemState state;
    state.iProjectID = m_iSite;
    state.iNodeID = m_iIndex;
    // With this type the row stays valid; the same record with ENT_File then marks it invalid and
    // turns it red.
    state.iNodeType = 7;
    m_pPanel->setItemState(state);
    EXPECT_TRUE((*pRow)->isValid());
    state.iNodeType = ENT_File;
    m_pPanel->setItemState(state);
    EXPECT_FALSE((*pRow)->isValid());
    EXPECT_EQ(Tree().GetItemTextColour(Tree().itemOfNode(pRow)), *wxRED);
    state.iNodeType = ENT_Project;
    // For a project the node's id is the project's own, and the project's row is the one marked.
    state.iNodeID = m_iSite;
    m_pPanel->setItemState(state);
    EXPECT_FALSE((*m_pPanel->projectNodeWithId(m_iSite))->isValid());
}
