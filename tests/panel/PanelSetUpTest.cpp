// The panel after set-up, and the top level of its trees: projects in opening
// order before the "Non-Project Files" header, the bookmarks header, the label.
#include "PanelFixture.h"

#include <wx/frame.h>
#include <wx/stattext.h>

// Nothing has been added to the fixture's panel here, so these values are the starting point of
// the other tests in the file: where one of them finds the label hidden or an id set, its own
// calls did it.
TEST_F(PanelTest, AfterSetUpOnlyTheProjectTreeShowsAndTheLabelSaysNoFilesLoaded)
{
    EXPECT_TRUE(m_pPanel->m_pProjectOutlineView->IsShown());
    // The three other views exist from set-up on and are only hidden. The ASSERT ends the test
    // before a null view could be dereferenced.
    for (POutlineView* pView :
         {m_pPanel->m_pFileTypeOutlineView, m_pPanel->m_pOpenFilesOutlineView, m_pPanel->m_pBookmarksOutlineView})
    {
        ASSERT_NE(pView, nullptr);
        EXPECT_FALSE(pView->IsShown());
    }
    EXPECT_TRUE(m_pPanel->m_pProjectOutlineView->HasFlag(wxTR_EDIT_LABELS));
    EXPECT_FALSE(m_pPanel->m_pFileTypeOutlineView->HasFlag(wxTR_EDIT_LABELS));
    ASSERT_NE(m_pPanel->m_pLabel, nullptr);
    // The label is a child of the host, not of a tree view, so hiding one tree does not take the
    // label with it.
    EXPECT_EQ(m_pPanel->m_pLabel->GetParent(), m_pTreeHost);
    EXPECT_EQ(m_pPanel->m_pLabel->GetLabel(), "No Files Loaded");
    EXPECT_TRUE(m_pPanel->m_pLabel->IsShown());
    EXPECT_EQ(m_pPanel->curVisibleArea(), ProjectController::EVA_Project);
    // Both ids stay at -1 until they are set, which is why a test about the internal project's
    // rows has to set that id first.
    EXPECT_EQ(m_pPanel->interfaceId(), -1);
    EXPECT_EQ(m_pPanel->internalProjectId(), -1);
    EXPECT_EQ(m_pPanel->appTitle(), "Loomwright");
    EXPECT_EQ((*m_pPanel->fileTypeRootTreeNode())->name(), "Root for FileType");
}

TEST_F(PanelTest, ProjectsStayBeforeTheNonProjectFilesHeader)
{
    struct SStep
    {
        const char* pAction; // a project name, or "-" for a loose item
        // Names of the top-level rows expected after the step, joined by commas. The same string
        // is checked against the model and against the view.
        const char* pTopLevel;
    };
    // In the first scenario "three" arrives after the header and still has to land before it. In
    // the second the header comes first, and the second "-" must not make another one.
    const std::vector<std::vector<SStep>> scenarios = {
        {{"one", "one"}, {"two", "one,two"}, {"-", "one,two,Non-Project Files"}, {"three", "one,two,three,Non-Project Files"}},
        {{"-", "Non-Project Files"}, {"one", "one,Non-Project Files"}, {"-", "one,Non-Project Files"}},
    };
    for (size_t s = 0; s < scenarios.size(); ++s)
    {
        SCOPED_TRACE(s);
        // The framework has already run SetUp for the test and will run TearDown after it, so this
        // pair in between keeps the calls balanced and gives each scenario a fresh panel.
        TearDown();
        SetUp();
        // Only projects use up an id, so "one" gets id 1 in both scenarios, which the checks after
        // the loop rely on.
        int iNextId = 1;
        for (const SStep& step : scenarios[s])
        {
            if (std::string(step.pAction) == "-")
                m_pPanel->addNonProjectsNode();
            else
                AddProject(iNextId++, step.pAction);
            const auto* pRoot = m_pPanel->projectRootTreeNode();
            EXPECT_EQ(Names(*pRoot), step.pTopLevel);
            EXPECT_EQ(Shown(*m_pPanel->m_pProjectOutlineView, pRoot), step.pTopLevel);
        }
        EXPECT_FALSE(m_pPanel->m_pLabel->IsShown());
    }
    // The panel is now that of the last scenario, whose first row is "one".
    const auto& pProject = (*m_pPanel->projectRootTreeNode()->ChildAt(0)).Record();
    EXPECT_EQ(pProject->nodeType(), ENT_Project);
    EXPECT_EQ(pProject->itemId(), 1);
    EXPECT_EQ(pProject->filename(), "/home/u/one/one.lwproj");
    EXPECT_TRUE(pProject->image().IsOk());
}

TEST_F(PanelTest, HeaderLookupDependsOnTypeAndView)
{
    ProjectController::ProjectTreeNode* pLoose = m_pPanel->addNonProjectsNode();
    ProjectController::ProjectTreeNode* pBookmarks = m_pPanel->addBookmarksNode();
    EXPECT_EQ((*pLoose)->itemId(), 0);
    EXPECT_EQ((*pBookmarks)->headerType(), ProjectController::kBookmarksHeader);
    EXPECT_TRUE((*pLoose)->image().IsOk());
    EXPECT_TRUE((*pBookmarks)->image().IsOk());
    const struct
    {
        int iType;
        POutlineView* pView;
        ProjectController::ProjectTreeNode* pExpected;
    } cases[] = {
        {1, m_pPanel->m_pProjectOutlineView, pBookmarks}, {1, nullptr, pBookmarks},
        {0, m_pPanel->m_pProjectOutlineView, pLoose},     {0, m_pPanel->m_pFileTypeOutlineView, nullptr},
        {0, m_pPanel->m_pOpenFilesOutlineView, nullptr},  {0, nullptr, nullptr},
        {2, m_pPanel->m_pProjectOutlineView, nullptr},
    };
    // Nodes are compared by address, so a second header with the same name would not pass. Type 1
    // is found whatever the view, even null; type 0 is found only with the project view; type 2 is
    // never found.
    for (const auto& c : cases)
        EXPECT_EQ(m_pPanel->headerNodeOfType(c.iType, c.pView), c.pExpected) << c.iType;
    // Adding a header that is already there returns the same node.
    EXPECT_EQ(m_pPanel->addNonProjectsNode(), pLoose);
    EXPECT_EQ(m_pPanel->addBookmarksNode(), pBookmarks);
}

TEST_F(PanelTest, EmptyNonProjectFilesHeaderGoesWithTheInternalProjectsRows)
{
    const int kInternal = 7;
    m_pPanel->setInternalProjectId(kInternal);
    ProjectController::ProjectTreeNode* pHeader = m_pPanel->addNonProjectsNode();
    // This row and the ones below go straight into the models, without the panel's handlers, so
    // the test decides exactly what the clean-up finds.
    pHeader->Append(ProjectController::ProjectTreeNode::Make(ProjectNodeData::nodeDataWithName("loose.html")));
    m_pPanel->openFilesRootTreeNode()->Append(
        ProjectController::ProjectTreeNode::Make(ProjectNodeData::headerDataWithName("Non-Project Files", 0)));
    // The row with id 3 is the control: the clean-up may take only the row whose id equals the
    // internal project's, 7, so "p3" has to remain.
    for (int iId : {3, kInternal})
    {
        auto pRow = FileTypeNodeData::fileTypeDataWithName("p" + std::to_string(iId));
        pRow->setItemId(iId);
        m_pPanel->fileTypeRootTreeNode()->Append(ProjectController::FileTypeTreeNode::Make(pRow));
    }

    m_pPanel->removeNonProjectsNodeIfEmpty(); // still holds a file
    EXPECT_EQ(Names(*m_pPanel->projectRootTreeNode()), "Non-Project Files");

    // With its only child gone the header is empty, and the same call that did nothing before now
    // clears the rows in three trees.
    pHeader->Remove(pHeader->ChildAt(0));
    m_pPanel->removeNonProjectsNodeIfEmpty();
    EXPECT_EQ(Names(*m_pPanel->projectRootTreeNode()), "");
    EXPECT_EQ(Shown(*m_pPanel->m_pProjectOutlineView, m_pPanel->projectRootTreeNode()), "");
    EXPECT_EQ(Names(*m_pPanel->openFilesRootTreeNode()), "");
    EXPECT_EQ(Names(*m_pPanel->fileTypeRootTreeNode()), "p3");
    EXPECT_EQ(m_pPanel->m_pLabel->GetLabel(), "No Files Loaded");
    EXPECT_TRUE(m_pPanel->m_pLabel->IsShown());
}

TEST_F(PanelTest, BookmarksHeaderComesAndGoesWithTheLabel)
{
    m_pPanel->addBookmarksNode();
    EXPECT_FALSE(m_pPanel->m_pLabel->IsShown());
    EXPECT_EQ(Shown(*m_pPanel->m_pBookmarksOutlineView, m_pPanel->bookmarksRootTreeNode()), "Bookmarks");
    // The header never got a child, so the first call already removes it.
    m_pPanel->removeBookmarksNodeIfEmpty();
    EXPECT_EQ(Names(*m_pPanel->bookmarksRootTreeNode()), "");
    EXPECT_EQ(Shown(*m_pPanel->m_pBookmarksOutlineView, m_pPanel->bookmarksRootTreeNode()), "");
    // The bookmarks tree is not the one shown, so the label stays hidden.
    EXPECT_FALSE(m_pPanel->m_pLabel->IsShown());
}

// Once the main window is gone, codes still reach the panel: they change
// its trees and touch none of the window's widgets.
TEST_F(PanelTest, CodesAfterTheMainWindowIsGoneTouchNoWidget)
{
    // Deleting the frame destroys its child windows too. Both pointers to it are cleared at once
    // so that neither the window object nor the fixture keeps a dangling one.
    delete m_pFrame;
    m_pWindow->m_pFrame = m_pFrame = nullptr;
    EXPECT_EQ(m_pPanel->m_pProjectOutlineView, nullptr);
    EXPECT_EQ(m_pPanel->m_pLabel, nullptr);
    AddProject(1, "one");
    // Goes to the bookmarks and back, so both switches run without any view; the area asked for
    // last is still the one recorded.
    m_pPanel->showBookmarksTree();
    m_pPanel->showProjectTree();
    m_pPanel->setProjectAreaButtonState(true);
    m_pPanel->mainWindowResized();
    EXPECT_EQ(Names(*m_pPanel->projectRootTreeNode()), "one");
    EXPECT_EQ(m_pPanel->curVisibleArea(), ProjectController::EVA_Project);
}
