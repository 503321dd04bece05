#pragma once

#include "AppController.h"
#include "PanelFixture.h"
#include "ProjectXml.h"

#include <string>
#include <utility>
#include <vector>

// A main window controller that opens no window of its own and notes the
// project and reference codes it passes on.
class NotingAppController : public AppController
{
public:
    void showUserAgreementParams() override {}
    void showDailyTips(int) override {}
    void showInitialMenuWithRecentProjects(const RecentProjectList&) override {}
    void refreshProjectManagerWithIUserParam(int iUserParam, void* pUserParam) override;
    void refreshReferenceManagerWithIUserParam(int iUserParam, void* pUserParam) override;
    // The request for the bookmarks window is only noted.
    void refreshInterfaceManagerWithIUserParam(int iUserParam, void* pUserParam) override;

    // How many project codes of the kind came since the last Reset().
    int ProjectCodes(int iCode) const { return Codes('P', iCode); }
    int InterfaceCodes(int iCode) const { return Codes('I', iCode); }
    int Codes(char cManager, int iCode) const;
    void Reset() { m_Codes.clear(); }

private:
    std::vector<std::pair<char, int>> m_Codes;
};

// The panel behind the real core and the real dispatch, with the project
// "site" open in a shown window:
//   site: css/ (style.css), pages/ (about.html), nowhere/ (a folder
//         reference, not on disk), index.html, Makefile, .htaccess, ref.html (a
//         reference outside the project), lost.html (a reference, not on disk)
class PanelInteractionTest : public PanelFixture<CoreTest>
{
protected:
    using Node = ProjectController::ProjectTreeNode;

    void SetUp() override;

    POutlineView& Tree() const { return *m_pPanel->m_pProjectOutlineView; }
    // The row at the end of a path of names from the top level: "site/css".
    Node* Row(const std::string& path) const;
    wxTreeItemId Item(const std::string& path) const;
    // Runs what was left for after the current event.
    static void Pump();
    // Selects exactly the rows of the paths.
    void Select(const std::vector<std::string>& paths);
    std::string SelectedNames() const;

    // Set before SetUp: css holds fonts/ (face.woff) too.
    bool m_bWithSubfolder = false;
    // Set before SetUp: the window has its two editor areas, where the core's
    // editors are built as views that answer its messages.
    bool m_bWithEditors = false;
    NotingAppController m_app;
    std::string m_sSite; // ends with "/"
};
