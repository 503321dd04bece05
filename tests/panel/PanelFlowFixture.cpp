#include "PanelFlowFixture.h"

#include "MasterBinder.h"
#include "ProjectBinder.h"

namespace
{

std::string ProjectXml(const std::string& name, const std::string& nodes)
{
    return R"(<?xml version="1.0" ?>
<LoomwrightProject>
    <ProjectInformation>
        <ProjectName>)" +
           name + R"(</ProjectName>
        <ProjectVersion>2.0</ProjectVersion>
        <ServerInfo ServerID="-1"></ServerInfo>
        <VantryURL></VantryURL>
    </ProjectInformation>
    <ProjectTreeFirstLevel>
)" + nodes + R"(    </ProjectTreeFirstLevel>
    <ShowedFiles />
</LoomwrightProject>
)";
}

} // namespace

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
    m_env.WriteFile("site/index.html", "<p>home</p>\n");
    m_env.WriteFile("site/css/style.css", "p { color: red; }\n");
    m_env.WriteFile("site/pages/about.html", "<p>about</p>\n");
    m_env.WriteFile("site/logo.png", "not really a picture");
    m_env.WriteFile("lib/main.css", "b { }\n");
    m_env.WriteFile("outside/ref.html", "<p>ref</p>\n");
    m_env.WriteFile("shared/s.js", "var s;\n");
    return m_env.WriteFile("site/site.lwproj", ProjectXml("site", R"(        <Node Type="1" LinkName="">./css/</Node>
        <Node Type="1" LinkName="">./pages/</Node>
        <Node Type="2" LinkName="">../shared/</Node>
        <Node Type="4" LinkName="">./index.html</Node>
        <Node Type="4" LinkName="">./logo.png</Node>
        <Node Type="4" LinkName="">./missing.html</Node>
        <Node Type="5" LinkName="">../outside/ref.html</Node>
        <Node Type="6" LinkName="./main.css">../lib/main.css</Node>
)"));
}

std::string PanelFlowTest::WriteSmallProject(const std::string& name)
{
    m_env.WriteFile(name + "/" + name + ".html", "<p>" + name + "</p>\n");
    m_env.WriteFile(name + "/css/a.css", "a { }\n");
    return m_env.WriteFile(name + "/" + name + ".lwproj", ProjectXml(name, R"(        <Node Type="1" LinkName="">./css/</Node>
        <Node Type="4" LinkName="">./)" + name + R"(.html</Node>
)"));
}

PanelFlowTest::Node* PanelFlowTest::Open(const std::string& projectPath)
{
    if (!ProjectBinder::GetThis()->OnOpenRecentElement(Window(), projectPath))
        return nullptr;
    for (Node* pRow : m_pPanel->projectRootTreeNode()->Snapshot())
        if (!(*pRow)->isHeaderNode() && (*pRow)->filename() == wxString::FromUTF8(projectPath))
            return pRow;
    return nullptr;
}

PanelFlowTest::Node* PanelFlowTest::Child(const Node& parent, const wxString& name)
{
    for (Node* pChild : parent.Snapshot())
        if ((*pChild)->name() == name)
            return pChild;
    return nullptr;
}
