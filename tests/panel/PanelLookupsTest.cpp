// Rows found by the core's addresses, and what the selection queries report.
#include "PanelCoreFixture.h"

#include <functional>

namespace
{
using Node = ProjectController::ProjectTreeNode;
using TypeNode = ProjectController::FileTypeTreeNode;
}

// The site holds the folder "css", the folder link "lib" with "a.js", and
// "index.html"; one loose file lies outside projects.
class PanelLookupsTest : public PanelCoreTest
{
protected:
    // Parents are added before their children, because each record names its parents by id. The
    // rows below the site end up as css at 0, lib at 1 and index.html at 2, and the tests rely on
    // these positions.
    void SetUp() override
    {
        PanelCoreTest::SetUp();
        AddProject(m_iSite, "site");
        const NodeChain site = {{m_iSite, ENT_Project}};
        m_iCss = Build().Folder(m_iSite, m_iSite, ENT_Project, m_sSite + "css/");
        m_pPanel->addFolder(FolderRecord(site, m_iCss, m_sSite + "css"));
        // The model gets the link's path and its name, while the panel's record carries just the
        // name "lib".
        m_iLib = Build().Folder(m_iSite, m_iSite, ENT_Project, m_sSite + "lib/", ENT_FolderLink, "lib");
        m_pPanel->addFolder(FolderRecord(site, m_iLib, "lib", ENT_FolderLink));
        m_iScript = FileOfLanguage(m_iSite, m_iLib, ENT_FolderLink, m_sSite + "lib/a.js", 3);
        // The chain runs from the project down to the direct parent, so a file inside lib needs
        // both steps.
        m_pPanel->addFile(FileRecord({{m_iSite, ENT_Project}, {m_iLib, ENT_FolderLink}}, m_iScript, m_sSite + "lib/a.js"));
        m_iPage = FileOfLanguage(m_iSite, m_iSite, ENT_Project, m_sSite + "index.html", 1);
        m_pPanel->addFile(FileRecord(site, m_iPage, m_sSite + "index.html"));
    }

    // The internal project serves as both project and parent, so the file belongs to no folder. It
    // is not part of SetUp, since some tests check the state without loose files.
    int AddLooseFile()
    {
        const std::string path = m_env.Root() + "loose.html";
        const int iLoose = FileOfLanguage(m_iInternal, m_iInternal, ENT_Project, path, 1);
        m_pPanel->addFile(FileRecord({{m_iInternal, ENT_Project}}, iLoose, path));
        return iLoose;
    }

    Node* SiteRow() const { return m_pPanel->projectRootTreeNode()->ChildAt(0); }

    // Views keep earlier selections when a row is added to them, so the old ones are cleared to
    // make this row the only candidate.
    template <class T> static void SelectAlone(POutlineView& view, const OutlineNode<T>* pNode)
    {
        view.UnselectAll();
        view.SelectItem(view.itemOfNode(pNode));
    }

    int m_iCss = -1;
    int m_iLib = -1;
    int m_iScript = -1;
    int m_iPage = -1;
};

// An address must match at every step: a.js is found through lib but not through css, although its
// id is right. An unknown folder falls back to the project's row, while an unknown project gives
// null.
TEST_F(PanelLookupsTest, RowsByPathAndById)
{
    Node* pLib = SiteRow()->ChildAt(1);
    Node* pScript = pLib->ChildAt(0);
    const struct
    {
        // Printed when a case fails, as the loop below checks all cases on one line.
        const char* pWhat;
        Node* pFound;
        Node* pExpected;
    } cases[] = {
        {"down a folder link", m_pPanel->findItemInProject({{m_iSite, ENT_Project}, {m_iLib, ENT_FolderLink},
                                                            {m_iScript, ENT_File}}),
         pScript},
        {"file in another folder", m_pPanel->findItemInProject({{m_iSite, ENT_Project}, {m_iCss, ENT_Folder},
                                                                {m_iScript, ENT_File}}),
         nullptr},
        {"empty path", m_pPanel->findItemInProject({}), nullptr},
        {"project alone", m_pPanel->findItemInProject({{m_iSite, ENT_Project}}), SiteRow()},
        {"unknown folder", m_pPanel->folderNodeInProject(m_iSite, 999), SiteRow()},
        {"unknown project", m_pPanel->folderNodeInProject(999, m_iCss), nullptr},
        {"folder", m_pPanel->folderNodeInProject(m_iSite, m_iLib), pLib},
        {"file", m_pPanel->fileNodeInProject(m_iSite, m_iScript), pScript},
        {"no loose files yet", m_pPanel->fileNodeInProject(m_iInternal, m_iScript), nullptr},
        {"container of a folder", m_pPanel->containerNodeInProject(m_iSite, m_iLib, false), pLib},
        {"first project", m_pPanel->findFirstProject(), SiteRow()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.pFound, c.pExpected) << c.pWhat;
    // Asks whether the first node is the second or lies below it; a null first node is answered
    // with false.
    EXPECT_TRUE(ProjectController::treeNode(pScript, SiteRow()));
    EXPECT_TRUE(ProjectController::treeNode(pScript, pScript));
    EXPECT_FALSE(ProjectController::treeNode(SiteRow(), pScript));
    EXPECT_FALSE(ProjectController::treeNode(nullptr, pScript));
    // The answer holds the project's row, not the row of the file.
    EXPECT_EQ(m_pPanel->projectNodesContainingFileId(m_iScript), std::vector<Node*>{SiteRow()});
}

// The internal project has no project row of its own: looking it up by id gives null, and its
// files hang below a header instead.
TEST_F(PanelLookupsTest, TheInternalProjectLivesUnderTheHeader)
{
    EXPECT_EQ(m_pPanel->projectNodeWithId(m_iInternal), nullptr);
    // With true as the last argument the header is returned even though no loose file has been
    // added.
    Node* pHeader = m_pPanel->containerNodeInProject(m_iInternal, m_iInternal, true);
    ASSERT_NE(pHeader, nullptr);
    EXPECT_TRUE((*pHeader)->isHeaderNode());
    EXPECT_EQ(Names(*m_pPanel->projectRootTreeNode()), "site,Non-Project Files");

    const int iLoose = AddLooseFile();
    Node* pLoose = m_pPanel->fileNodeInProject(m_iInternal, iLoose);
    ASSERT_NE(pLoose, nullptr);
    EXPECT_EQ(pLoose->Parent(), pHeader);
    // The header is not a project row, so a loose file is in no project here, yet
    // projectContainingNode below still names the internal project's id.
    EXPECT_TRUE(m_pPanel->projectNodesContainingFileId(iLoose).empty());
    EXPECT_EQ(m_pPanel->projectContainingNode(pLoose), m_iInternal);
    EXPECT_EQ(m_pPanel->projectContainingNode(SiteRow()->ChildAt(1)->ChildAt(0)), m_iSite);
    EXPECT_EQ(m_pPanel->projectFileNodesWithId(iLoose), std::vector<Node*>{pLoose});
    // The root has two rows by now, site and the header, but only site counts as a project.
    EXPECT_EQ(m_pPanel->projectsCount(), 1);

    SelectAlone(*m_pPanel->m_pProjectOutlineView, pLoose);
    EXPECT_TRUE(m_pPanel->isInternalProjectFileSelected());
    SelectAlone(*m_pPanel->m_pProjectOutlineView, SiteRow()->ChildAt(2));
    EXPECT_FALSE(m_pPanel->isInternalProjectFileSelected());
}

TEST_F(PanelLookupsTest, SelectionQueriesReportTheLeadRowOfItsKind)
{
    POutlineView& view = *m_pPanel->m_pProjectOutlineView;
    Node* pPage = SiteRow()->ChildAt(2);
    Node* pLib = SiteRow()->ChildAt(1);

    SelectAlone(view, pPage);
    const ProjectController::sItemInfo file = m_pPanel->fileSelectedInfo();
    EXPECT_EQ(file.iItemId, m_iPage);
    EXPECT_EQ(file.iProjectId, m_iSite);
    EXPECT_EQ(file.path, m_sSite + "index.html");
    EXPECT_EQ(file.eNodeType, ENT_File);
    // With a file selected, the folder query answers with ids of -1 and an empty path, but its
    // type is still ENT_Folder. Callers must therefore test the id, not the type.
    const ProjectController::sItemInfo none = m_pPanel->folderSelectedInfo();
    EXPECT_EQ(none.iItemId, -1);
    EXPECT_EQ(none.iProjectId, -1);
    EXPECT_EQ(none.path, "");
    EXPECT_EQ(none.eNodeType, ENT_Folder);
    EXPECT_EQ(m_pPanel->projectSelectedInfo().eNodeType, ENT_Project);
    EXPECT_EQ(m_pPanel->fileSelected(&view), m_iPage);
    EXPECT_EQ(m_pPanel->containerNodeInProjectSelected(), nullptr);

    // With two rows selected the one selected last answers.
    view.SelectItem(view.itemOfNode(pLib));
    view.SetFocusedItem(view.itemOfNode(pLib));
    // Both rows stay selected, but the single-row queries look at the lead row alone: lib answers
    // as a folder, and fileSelected gives -1 although index.html is still selected.
    EXPECT_EQ(m_pPanel->projectSelectedNodes().size(), 2u);
    EXPECT_EQ(m_pPanel->folderSelected(), m_iLib);
    EXPECT_EQ(m_pPanel->folderSelectedInfo().eNodeType, ENT_FolderLink);
    EXPECT_EQ(m_pPanel->fileSelected(&view), -1);
    EXPECT_EQ(m_pPanel->containerNodeInProjectSelected(), pLib);

    SelectAlone(view, SiteRow());
    EXPECT_EQ(m_pPanel->projectSelected(), m_iSite);
    EXPECT_EQ(m_pPanel->projectSelectedInfo().iProjectId, m_iSite);
    EXPECT_EQ(m_pPanel->fileSelected(nullptr), -1);

    // Rows as shown: the site, css, lib (collapsed), index.html.
    EXPECT_EQ(m_pPanel->fileInfoAtRow(3).iItemId, m_iPage);
    // Row 1 is css, which is not a file; -1 and 50 lie outside the rows. All three are answered
    // with an id of -1. The file a.js takes up no row while lib is collapsed, which is why
    // index.html is at row 3.
    EXPECT_EQ(m_pPanel->fileInfoAtRow(1).iItemId, -1);
    EXPECT_EQ(m_pPanel->fileInfoAtRow(-1).iItemId, -1);
    EXPECT_EQ(m_pPanel->fileInfoAtRow(50).iItemId, -1);
}

// Each view is asked through its own tree, so a selection made in one is checked with that view's
// queries.
TEST_F(PanelLookupsTest, OtherViewsAnswerForTheirOwnRows)
{
    m_pPanel->showOrderedFilesByTypeTree();
    POutlineView& types = *m_pPanel->m_pFileTypeOutlineView;
    // The first step goes to the top-level row and the second to its first type row, which holds
    // a.js.
    TypeNode* pJavaScript = m_pPanel->fileTypeRootTreeNode()->ChildAt(0)->ChildAt(0);
    SelectAlone(types, pJavaScript);
    EXPECT_EQ(m_pPanel->fileSelected(&types), -1);
    EXPECT_EQ(m_pPanel->containerNodeInFileTypeSelected(), pJavaScript);
    SelectAlone(types, pJavaScript->ChildAt(0));
    EXPECT_EQ(m_pPanel->fileSelected(&types), m_iScript);

    // The bookmark rows are built by hand in the model, so the view learns of them only through
    // reloadItem; before that there would be no item to select.
    Node* pHeader = m_pPanel->addBookmarksNode();
    auto pFile = ProjectNodeData::nodeDataWithName("index.html");
    Node* pFileRow = pHeader->Append(Node::Make(pFile));
    for (int iLine : {3, 8, 20})
    {
        auto pMark = ProjectNodeData::nodeDataWithName("line " + std::to_string(iLine));
        pMark->setIsBookmark(true);
        pMark->setLine(iLine);
        pFileRow->Append(Node::Make(pMark));
    }
    m_pPanel->m_pBookmarksOutlineView->reloadItem(pHeader);
    SelectAlone(*m_pPanel->m_pBookmarksOutlineView, pFileRow->ChildAt(2));
    EXPECT_EQ(m_pPanel->bookmarkSelected(), 2);
    SelectAlone(*m_pPanel->m_pBookmarksOutlineView, pFileRow);
    EXPECT_EQ(m_pPanel->bookmarkSelected(), -1);
    EXPECT_EQ(m_pPanel->containerNodeInBookmarksSelected(), nullptr);

    for (int iFileId : {5, 9})
        m_pPanel->addOpenFile(OpenFileRecord(m_iSite, iFileId, m_sSite + std::to_string(iFileId) + ".html"));
    // Answers the position of the open file: 5 was added first and is at 0, 9 is at 1, and the
    // unknown id 6 gives -1.
    EXPECT_EQ(m_pPanel->openItemWithId(9), 1);
    EXPECT_EQ(m_pPanel->openItemWithId(5), 0);
    EXPECT_EQ(m_pPanel->openItemWithId(6), -1);
    SelectAlone(*m_pPanel->m_pOpenFilesOutlineView, m_pPanel->openFilesRootTreeNode()->ChildAt(0));
    EXPECT_EQ(m_pPanel->containerNodeInOpenFilesSelected(), m_pPanel->openFilesRootTreeNode()->ChildAt(0));
    // Null stands for the top level, where both open files share a single row.
    EXPECT_EQ(m_pPanel->childrenForOpenFilesItem(nullptr).size(), 1u);
    EXPECT_EQ(m_pPanel->childrenForProjectItem(SiteRow()).size(), 3u);
}

// Every start call must open the label editor on the right row, or on none when the row does not
// exist. Editors are ended between calls, so that an editor left open cannot pass for the next
// one.
TEST_F(PanelLookupsTest, EditingAgainOpensTheRowsEditor)
{
    POutlineView& view = *m_pPanel->m_pProjectOutlineView;
    SShowNewFolder temp;
    temp.iProjectID = m_iSite;
    temp.iContainerID = m_iLib;
    temp.containerType = ENT_FolderLink;
    temp.sContainerPath = m_sSite + "lib/";
    temp.sFolderName = "new";
    m_pPanel->addNewTempFolder(temp);
    Node* pTemp = SiteRow()->ChildAt(1)->ChildAt(0);
    // Adding the temporary folder opens an editor by itself. It is cancelled and its closing
    // awaited, or the first editedRow call could see this editor instead of a new one. The row
    // outlives the cancelling, as the checks below find it again.
    ASSERT_TRUE(PumpUntil([&view] { return view.GetEditControl() != nullptr; }));
    view.EndEditLabel(view.itemOfNode(pTemp), true);
    ASSERT_TRUE(PumpUntil([&view] { return view.GetEditControl() == nullptr; }));

    // Waits for an editor, notes the selected row, cancels the edit and waits until the editor is
    // gone. Null means that no editor appeared in time.
    const auto editedRow = [&view](int iWaitMs = 5000) -> Node* {
        if (!PumpUntil([&view] { return view.GetEditControl() != nullptr; }, iWaitMs))
            return nullptr;
        // Read before the edit is ended, while the selection still belongs to the row being
        // edited.
        Node* pEdited = view.selectedNode<ProjectNodeData>();
        view.EndEditLabel(view.GetFocusedItem(), true);
        PumpUntil([&view] { return view.GetEditControl() == nullptr; });
        return pEdited;
    };
    m_pPanel->startEditingNewFolder({m_iWindow, m_iSite, m_iLib, ENT_FolderLink, -1});
    EXPECT_EQ(editedRow(), pTemp);
    m_pPanel->startEditingProject(m_iSite);
    EXPECT_EQ(editedRow(), SiteRow());
    m_pPanel->startEditingFolder({m_iWindow, m_iSite, m_iCss});
    EXPECT_EQ(editedRow(), SiteRow()->ChildAt(0));
    m_pPanel->startEditingFile({m_iWindow, m_iSite, m_iScript});
    // The temporary folder took position 0 in lib, so a.js has moved from 0 to 1.
    EXPECT_EQ(editedRow(), SiteRow()->ChildAt(1)->ChildAt(1));
    // Nothing to edit: no temporary row, an unknown folder or file.
    for (const auto& start : std::vector<std::function<void()>>{
             [&] { m_pPanel->startEditingNewFolder({m_iWindow, m_iSite, m_iCss, ENT_Folder, -1}); },
             [&] { m_pPanel->startEditingFolder({m_iWindow, m_iSite, 999}); },
             [&] { m_pPanel->startEditingFile({m_iWindow, m_iSite, 999}); },
             [&] { m_pPanel->startEditingProject(999); }})
    {
        // That nothing opens can only be shown by waiting, so the wait is cut from 5000 to 300 ms;
        // the four cases take about 1.2 seconds instead of 20.
        start();
        EXPECT_EQ(editedRow(300), nullptr);
    }
}
