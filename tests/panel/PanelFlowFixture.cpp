/*
 * Connects the fixture's panel to the real core: the app controller gets the panel first, then
 * MasterBinder gets the app controller between its two initialisation steps. Open and Child then
 * find rows in the panel's model tree.
 */
#include "PanelFlowFixture.h"
#include "ProjectOpenings.h"

#include "MasterBinder.h"
#include "ProjectBinder.h"
#include "SiteFixture.h"

void PanelFlowTest::SetUp()
{
    PanelFixture<CoreTest>::SetUp();
    m_app.m_pProjectController = m_pPanel;
    MasterBinder* pMaster = MasterBinder::GetInstance();
    ASSERT_TRUE(pMaster->InitPreInterface());
    pMaster->SetInterfacePointer(&m_app);
    pMaster->InitPostInterface();
    ASSERT_GE(m_pPanel->interfaceId(), 0);
}

std::string PanelFlowTest::WriteSite()
{
    return SiteFixture::WriteSite(m_env);
}

std::string PanelFlowTest::WriteSmallProject(const std::string& name)
{
    return SiteFixture::WriteSmallProject(m_env, name);
}

PanelFlowTest::Node* PanelFlowTest::Open(const std::string& projectPath)
{
    // The wait comes before the search because the row is looked up once, without retrying.
    if (!ProjectBinder::GetThis()->OnOpenRecentElement(Window(), projectPath) || !WaitUntilProjectsOpened())
        return nullptr;
    for (Node* pRow : m_pPanel->projectRootTreeNode()->Snapshot())
        if (!(*pRow)->isHeaderNode() && (*pRow)->filename() == wxString::FromUTF8(projectPath))
            return pRow;
    return nullptr;
}

PanelFlowTest::Node* PanelFlowTest::Child(const Node& parent, const wxString& name)
{
    // Looks at direct children only; the first of several equal names is returned.
    for (Node* pChild : parent.Snapshot())
        if ((*pChild)->name() == name)
            return pChild;
    return nullptr;
}
