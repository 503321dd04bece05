// The commands of the project column's menus that ask for a name, a place or
// items: each brings up its panel over the main window, through the core and
// the real hosting, as in the running program.
#include "DialogFixture.h"

#include "ProjectBinder.h"
#include "SheetHost.h"
#include "SiteFixture.h"

#include <wx/filename.h>

#include <sstream>
#include <string>
#include <vector>

class ContextCommandsTest : public DialogTest
{
protected:
    // Selects the one row at a path of row names ("site/css"); none for "".
    void SelectRow(const std::string& path)
    {
        POutlineView& tree = *m_pPanel->m_pProjectOutlineView;
        tree.UnselectAll();
        if (path.empty())
            return;
        Node* pNode = m_pPanel->projectRootTreeNode();
        std::istringstream names(path);
        std::string name;
        while (pNode != nullptr && std::getline(names, name, '/'))
            pNode = Child(*pNode, wxString::FromUTF8(name));
        ASSERT_NE(pNode, nullptr) << path;
        const wxTreeItemId item = tree.itemOfNode(pNode);
        ASSERT_TRUE(item.IsOk()) << path;
        tree.SelectItem(item);
    }

    // The titles of the panels up over the main window.
    std::vector<wxString> PanelsUp() const
    {
        std::vector<wxString> vTitles;
        for (wxWindow* pChild : m_pFrame->GetChildren())
            if (SheetHost::isSheet(pChild) && pChild->IsShown())
                vTitles.push_back(pChild->GetLabel());
        return vTitles;
    }
};

TEST_F(ContextCommandsTest, EachCommandThatAsksBringsUpItsPanel)
{
    // The site's file and folder references are missing, so they can be repaired.
    const std::string projectPath = SiteFixture::WriteSite(m_env);
    wxRemoveFile(wxString::FromUTF8(m_env.Root() + "outside/ref.html"));
    wxFileName::Rmdir(wxString::FromUTF8(m_env.Root() + "shared"), wxPATH_RMDIR_RECURSIVE);
    ProjectBinder& binder = *ProjectBinder::GetThis();
    ASSERT_TRUE(binder.OnOpenRecentElement(Window(), projectPath));
    ASSERT_TRUE(binder.OnQuickNewProject(Window()));
    Settle();

    using Command = void (ProjectController::*)();
    const struct
    {
        const char* pszRow;
        Command pfnCommand;
        const char* pszPanel;
    } cases[] = {
        {"", &ProjectController::newProjectClick, "New Project"},
        {"", &ProjectController::newProjectFFClick, "New Project from Files and Folders"},
        {"", &ProjectController::openProjectClick, "Open Project"},
        {"", &ProjectController::newFileClick, "New File"},
        {"", &ProjectController::addExistingFileClick, "Add Existing Files or Folders"},
        {"site", &ProjectController::addExistingFileProjClick, "Add Existing Files or Folders"},
        {"site", &ProjectController::saveAsTemplateProjClick, "Save as Template"},
        {"QuickProject1", &ProjectController::saveAllProjClick, "Save Project As"},
        {"site/css", &ProjectController::newFileFoldClick, "New File"},
        {"site/css", &ProjectController::copyLinkFoldClick, "Copy or Link Existing Files or Folders"},
        {"site/shared", &ProjectController::repairRefFoldClick, "Repair Reference"},
        {"site/index.html", &ProjectController::saveAsFileClick, "Save As"},
        {"site/ref.html", &ProjectController::repairRefFileClick, "Repair Reference"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.pszPanel) + " from \"" + c.pszRow + "\"");
        SelectRow(c.pszRow);
        ProjectController& panel = *m_pPanel;
        (panel.*c.pfnCommand)();
        Settle();
        EXPECT_EQ(PanelsUp(), std::vector<wxString>{c.pszPanel});
        EXPECT_FALSE(m_pFrame->IsEnabled()) << "the main window waits for its panel";
        CancelPanels();
        EXPECT_TRUE(PanelsUp().empty());
        EXPECT_TRUE(m_pFrame->IsEnabled());
    }
}
