// The project tree against the core's own tree, with the real core reaching
// the panel through the real dispatch of the main window controller.
#include "PanelFixture.h"

#include "AppController.h"
#include "MasterBinder.h"
#include "ProjectBinder.h"

#include <wx/stattext.h>

#include <set>
#include <utility>

namespace
{
using Node = ProjectController::ProjectTreeNode;
using Pairs = std::set<std::pair<int, int>>;

// A main window controller that opens no window of its own.
class QuietAppController : public AppController
{
public:
    void showUserAgreementParams() override {}
    void showDailyTips(int) override {}
    void showInitialMenuWithRecentProjects(const RecentProjectList&) override {}
};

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

// Two folders; an HTML, a CSS and a PNG file; a file link; a file reference
// and a folder reference outside the project; a file listed but missing.
class PanelMirrorTest : public PanelFixture<CoreTest>
{
protected:
    void SetUp() override
    {
        PanelFixture<CoreTest>::SetUp();
        const std::string root = m_env.Root();
        m_env.WriteFile("site/index.html", "<p>home</p>\n");
        m_env.WriteFile("site/css/style.css", "p { color: red; }\n");
        m_env.WriteFile("site/pages/about.html", "<p>about</p>\n");
        m_env.WriteFile("site/logo.png", "not really a picture");
        m_env.WriteFile("lib/main.css", "b { }\n");
        m_env.WriteFile("outside/ref.html", "<p>ref</p>\n");
        m_env.WriteFile("shared/s.js", "var s;\n");
        m_sProject = m_env.WriteFile("site/site.lwproj", R"(<?xml version="1.0" ?>
<LoomwrightProject>
    <ProjectInformation>
        <ProjectName>site</ProjectName>
        <ProjectVersion>2.0</ProjectVersion>
        <ServerInfo ServerID="-1"></ServerInfo>
        <VantryURL></VantryURL>
    </ProjectInformation>
    <ProjectTreeFirstLevel>
        <Node Type="1" LinkName="">./css/</Node>
        <Node Type="1" LinkName="">./pages/</Node>
        <Node Type="2" LinkName="">../shared/</Node>
        <Node Type="4" LinkName="">./index.html</Node>
        <Node Type="4" LinkName="">./logo.png</Node>
        <Node Type="4" LinkName="">./missing.html</Node>
        <Node Type="5" LinkName="">../outside/ref.html</Node>
        <Node Type="6" LinkName="./main.css">../lib/main.css</Node>
    </ProjectTreeFirstLevel>
    <ShowedFiles />
</LoomwrightProject>
)");
        m_app.m_pProjectController = m_pPanel;
        MasterBinder* pMaster = MasterBinder::GetInstance();
        ASSERT_TRUE(pMaster->InitPreInterface());
        pMaster->SetInterfacePointer(&m_app);
        pMaster->InitPostInterface();
        ASSERT_GE(m_pPanel->interfaceId(), 0);
    }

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

    Node* Child(const Node& parent, const wxString& name)
    {
        for (Node* pChild : parent.Snapshot())
            if ((*pChild)->name() == name)
                return pChild;
        return nullptr;
    }

    QuietAppController m_app;
    std::string m_sProject;
};

TEST_F(PanelMirrorTest, ProjectTreeHoldsWhatTheCoreHoldsAfterLoadingAndAfterChanges)
{
    ASSERT_TRUE(ProjectBinder::GetThis()->OnOpenRecentElement(m_pPanel->interfaceId(), m_sProject));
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
