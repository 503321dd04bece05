// The project tree against the core's own tree, with the real core reaching
// the panel through the real dispatch of the main window controller.
#include "PanelFlowFixture.h"

#include "ProjectBinder.h"

#include <wx/stattext.h>

#include <set>
#include <utility>

namespace
{
using Node = ProjectController::ProjectTreeNode;
using Pairs = std::set<std::pair<int, int>>;

Pairs RowsBelow(const Node& row)
{
    Pairs pairs;
    for (const Node* pChild : row.Snapshot())
        pairs.insert({(*pChild)->itemId(), (*pChild)->nodeType()});
    return pairs;
}

// Every row below the project's row holds what the core holds below its node.
void ExpectMirrors(int iProjectId, const Node& row, const STreeNode& node)
{
    std::vector<STreeNode> children;
    ProjectBinder::GetThis()->GetNodeChilds(iProjectId, node.iNodeID, node.sNodeName, node.nodeType, children);
    Pairs core;
    for (const STreeNode& child : children)
        core.insert({child.iNodeID, child.nodeType});
    EXPECT_EQ(RowsBelow(row), core) << row->name();
    for (const Node* pChild : row.Snapshot())
        for (const STreeNode& child : children)
            if (child.iNodeID == (*pChild)->itemId() && child.nodeType == (*pChild)->nodeType())
                ExpectMirrors(iProjectId, *pChild, child);
}
}

class PanelMirrorTest : public PanelFlowTest
{
protected:
    void ExpectTreeMirrorsCore()
    {
        for (const Node* pRow : m_pPanel->projectRootTreeNode()->Snapshot())
        {
            if ((*pRow)->isHeaderNode())
                continue;
            STreeNode root;
            ASSERT_TRUE(ProjectBinder::GetThis()->GetRootNodeInfo((*pRow)->itemId(), root.iNodeID, root.sNodeName,
                                                                  root.nodeType));
            ExpectMirrors((*pRow)->itemId(), *pRow, root);
        }
    }
};

TEST_F(PanelMirrorTest, ProjectTreeHoldsWhatTheCoreHoldsAfterLoadingAndAfterChanges)
{
    ASSERT_NE(Open(WriteSite()), nullptr);
    ASSERT_EQ(m_pPanel->projectsCount(), 1);
    Node* pSite = m_pPanel->findFirstProject();
    const int iSite = (*pSite)->itemId();
    EXPECT_EQ(Names(*pSite), "css,pages,shared,index.html,logo.png,missing.html,ref.html,main.css");
    EXPECT_EQ(Names(*Child(*pSite, "css")), "style.css");
    EXPECT_FALSE((*Child(*pSite, "missing.html"))->isImage());
    EXPECT_EQ(Shown(*m_pPanel->m_pProjectOutlineView, pSite), Names(*pSite));
    ExpectTreeMirrorsCore();
    // Files by type: the categories in the order their first files came.
    const auto* pTypes = m_pPanel->fileTypeRootTreeNode()->ChildAt(0);
    EXPECT_EQ((*pTypes)->itemId(), iSite);
    EXPECT_NE(Names(*pTypes).find("HTML"), std::string::npos);
    EXPECT_NE(Names(*pTypes).find("CSS"), std::string::npos);
    EXPECT_FALSE(m_pPanel->m_pLabel->IsShown());

    // A new folder in pages, a new file in it, and the reference taken out.
    const int iPages = (*Child(*pSite, "pages"))->itemId();
    ASSERT_TRUE(ProjectBinder::GetThis()->OnNewFolder(m_pPanel->interfaceId(), iSite, iPages, ENT_Folder));
    Node* pTemp = Child(*pSite, "pages")->ChildAt(0);
    EXPECT_EQ((*pTemp)->itemId(), -1);
    // What the in-place editor does with the typed name before it commits.
    const wxString parent = (*pTemp)->filename().BeforeLast('/');
    (*pTemp)->setName("drafts");
    (*pTemp)->setFilename(parent + "/drafts");
    ASSERT_TRUE(ProjectBinder::GetThis()->OnNewFolderDialogOK("drafts"));
    EXPECT_NE((*pTemp)->itemId(), -1);
    const Node* pRef = Child(*pSite, "ref.html");
    ASSERT_TRUE(ProjectBinder::GetThis()->OnDeleteFileReference(m_pPanel->interfaceId(), iSite, (*pRef)->itemId(),
                                                                 ENT_FileReference));
    EXPECT_EQ(Child(*pSite, "ref.html"), nullptr);
    EXPECT_NE(Child(*Child(*pSite, "pages"), "drafts"), nullptr);
    ExpectTreeMirrorsCore();
}
