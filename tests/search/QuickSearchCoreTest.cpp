// The quick search of the program's own main window over the real core's
// project model: the rows come from the managed files, and Return opens one.
#include "GuiTest.h"
#include "MainWindowCoreTest.h"

#include "FileSearchTableView.h"
#include "ModelBuilder.h"
#include "ProjectManager.h"
#include "SearchController.h"

#include <wx/app.h>
#include <wx/simplebook.h>
#include <wx/srchctrl.h>

#include <string>
#include <vector>

namespace
{
// Drives the search from the toolbar field and reads the rows back from the search controller, so
// a test passes through the whole chain and not just the row code.
class QuickSearchCoreTest : public MainWindowCoreTest
{
protected:
    void type(const std::string& sText)
    {
        // SetValue raises the field's text event; the yield then runs pending events, so the rows
        // are current when the caller reads them.
        m_pController->m_pToolBarSearchField->SetValue(wxString::FromUTF8(sText));
        wxTheApp->Yield(true);
    }

    std::vector<std::string> labels() const
    {
        std::vector<std::string> vLabels;
        const SearchController& search = *m_pController->m_pSearchController;
        for (int i = 0; i < search.numberOfRowsInTableView(); ++i)
            vLabels.push_back(search.rowAt(i)->label());
        return vLabels;
    }
};
} // namespace

TEST_F(QuickSearchCoreTest, TheToolbarFieldListsTheProjectsFilesAndOpensOne)
{
    // Built from the top down, because each folder and file is given the id of its parent.
    ModelBuilder build(Manager());
    const std::string site = m_env.Root() + "Site/";
    m_env.WriteFile("Site/Site.lwproj", "");
    const int iSite = build.Project(Window(), "Site", site + "Site.lwproj");
    const int iA = build.Folder(iSite, iSite, ENT_Project, site + "a/");
    const int iB = build.Folder(iSite, iSite, ENT_Project, site + "b/");
    m_env.WriteFile("Site/a/index.html", "<p>a</p>");
    m_env.WriteFile("Site/b/index.html", "<p>b</p>");
    m_env.WriteFile("Site/b/style.css", "p{}");
    const int iIndexA = build.File(iSite, iA, ENT_Folder, site + "a/index.html");
    build.File(iSite, iB, ENT_Folder, site + "b/index.html");
    build.File(iSite, iB, ENT_Folder, site + "b/style.css");

    // Only the two index.html files match, and since their names are equal each gets its parent
    // folder.
    type("ind");
    EXPECT_EQ(labels(), (std::vector<std::string>{"index.html - a", "index.html - b"}));
    const wxSimplebook* pBook = m_pController->m_pProjectTabView;
    EXPECT_EQ(pBook->GetCurrentPage()->GetName(), "IDSearchView");
    // An assertion, because the Return below opens whichever row is selected; row 0 is
    // a/index.html, whose id is iIndexA.
    ASSERT_EQ(m_pController->m_pSearchController->tableView()->GetSelection(), 0);
    // The rows carry the project panel's file icons.
    EXPECT_TRUE(m_pController->m_pSearchController->iconForRow(0).IsOk());

    // Handed straight to the field's handler, so the test needs no keyboard focus.
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = WXK_RETURN;
    event.SetEventObject(m_pController->m_pToolBarSearchField);
    m_pController->m_pToolBarSearchField->GetEventHandler()->ProcessEvent(event);
    // The wait of at most 3000 ms drops its result, so the next line checks the condition again.
    PumpUntil([&] { return Manager().IsFileOpenedInInterface(Window(), iIndexA); }, 3000);
    EXPECT_TRUE(Manager().IsFileOpenedInInterface(Window(), iIndexA));

    type("");
    EXPECT_EQ(pBook->GetCurrentPage()->GetName(), "IDProjectTreeView");
}
