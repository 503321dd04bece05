#pragma once

#include "PanelFixture.h"

#include "AppController.h"

#include <functional>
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
        if (m_fnBeforeCode)
            m_fnBeforeCode(iCode);
        AppController::refreshProjectManagerWithIUserParam(iCode, pRecord);
    }

    std::vector<int> m_vProjectCodes;
    // Sees each code as it arrives, before it is dispatched.
    std::function<void(int)> m_fnBeforeCode;
};

// The panel reached by the real core through the real dispatch.
class PanelFlowTest : public PanelFixture<CoreTest>
{
protected:
    using Node = ProjectController::ProjectTreeNode;

    void SetUp() override;

    // The projects of SiteFixture in the test's folder.
    std::string WriteSite();
    std::string WriteSmallProject(const std::string& name);
    // Opens a project file; answers the project row, null when it is not shown.
    Node* Open(const std::string& projectPath);

    int Window() const { return m_pPanel->interfaceId(); }
    static Node* Child(const Node& parent, const wxString& name);

    QuietAppController m_app;
};
