#pragma once

#include "PanelFixture.h"

#include "AppController.h"

#include <string>
#include <vector>

// The real main window controller, noting the project codes it dispatches,
// with no window of its own.
class QuietAppController : public AppController
{
public:
    void showUserAgreementParams() override {}
    void showDailyTips(int) override {}
    void showInitialMenuWithRecentProjects(const RecentProjectList&) override {}
    void refreshProjectManagerWithIUserParam(int iCode, void* pRecord) override
    {
        m_vProjectCodes.push_back(iCode);
        AppController::refreshProjectManagerWithIUserParam(iCode, pRecord);
    }

    std::vector<int> m_vProjectCodes;
};

// The panel reached by the real core through the real dispatch.
class PanelFlowTest : public PanelFixture<CoreTest>
{
protected:
    using Node = ProjectController::ProjectTreeNode;

    void SetUp() override;

    // The fixture project "site" in the test's folder: two folders; an HTML,
    // a CSS and a PNG file; a file link; a file reference and a folder
    // reference outside the project; a file listed but missing. Answers the
    // project file's path.
    std::string WriteSite();
    // A project "<name>" in the folder <name>/ with <name>.html and css/a.css.
    std::string WriteSmallProject(const std::string& name);
    // Opens a project file; answers the project row, null when it is not shown.
    Node* Open(const std::string& projectPath);

    int Window() const { return m_pPanel->interfaceId(); }
    static Node* Child(const Node& parent, const wxString& name);

    QuietAppController m_app;
};
