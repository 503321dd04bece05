// The program's own main window over the real core, as a user of a Linux
// desktop meets it: the view buttons above the project column switch its
// view, folders list their items in the order a desktop lists names and the
// find results follow that order, Help says why what cannot open does not,
// and the keys of the bookmarks in a file reach the program.
#include "GuiTest.h"
#include "MainWindowCoreTest.h"

#include "ExpectAlert.h"
#include "MainMenu.h"
#include "NewProjectDialog.h"
#include "POutlineView.h"
#include "ProjectBinder.h"
#include "ProjectController.h"
#include "ProjectXml.h"
#include "SavePanel.h"
#include "SearchReplaceDialog.h"
#include "SearchResultController.h"
#include "ScintillaQB.h"

#include <wx/anybutton.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace
{
class DesktopInMainWindowTest : public MainWindowCoreTest
{
protected:
    void SetUp() override
    {
        MainWindowCoreTest::SetUp();
        m_pController->m_pMainWindow->SetSize(0, 0, 1200, 760);
        m_pController->m_pMainWindow->Show();
        PumpUntil([this] { return m_pController->m_pMainWindow->IsShownOnScreen(); });
    }

    ProjectController& Panel() const { return *m_pController->m_pProjectController; }

    // A real click in the middle of the window.
    static void Click(wxWindow* pWindow)
    {
        const wxSize size = pWindow->GetClientSize();
        ClickAt(pWindow->ClientToScreen(wxPoint(size.x / 2, size.y / 2)), false);
    }

    // The names of the rows under a row of the project tree, in row order.
    static std::vector<std::string> ChildNames(POutlineView& tree, const wxTreeItemId& parent)
    {
        tree.Expand(parent);
        std::vector<std::string> vNames;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId row = tree.GetFirstChild(parent, cookie); row.IsOk(); row = tree.GetNextChild(parent, cookie))
            vNames.push_back(tree.GetItemText(row).utf8_string());
        return vNames;
    }

    // Shows the file as a click on it in the project panel does.
    bool Show(const std::string& sName)
    {
        const int iFileId = m_mapIds.at(sName);
        ProjectBinder::GetThis()->OnShowFile(Window(), iFileId, true, true);
        return PumpUntil([&] { return Panel().curOpenFileId() == iFileId; });
    }

    static wxTreeItemId ChildNamed(POutlineView& tree, const wxTreeItemId& parent, const std::string& sName)
    {
        tree.Expand(parent);
        wxTreeItemIdValue cookie;
        for (wxTreeItemId row = tree.GetFirstChild(parent, cookie); row.IsOk(); row = tree.GetNextChild(parent, cookie))
            if (tree.GetItemText(row).utf8_string() == sName)
                return row;
        return wxTreeItemId();
    }
};

// Each button shows its view, with the pictures of that view's buttons, as
// the View menu does.
TEST_F(DesktopInMainWindowTest, TheViewButtonsAboveTheProjectColumnSwitchItsView)
{
    ProjectController& panel = Panel();
    wxAnyButton* const apButtons[] = {panel.m_pShowProjectTreeButton, panel.m_pShowFilesByTypeTreeButton,
                                      panel.m_pShowOpenFilesTreeButton, panel.m_pShowBookmarksTreeButton};
    wxWindow* const apViews[] = {m_pController->m_pOutlineviewScrollview, m_pController->m_pFileTypeOutlineviewScrollview,
                                 m_pController->m_pOpenFilesOutlineviewScrollview,
                                 m_pController->m_pBookmarksOutlineviewScrollview};
    // Every button starts with the picture the View menu gives it.
    const wxImage unselected = apButtons[1]->GetBitmap().ConvertToImage();
    for (int iArea : {3, 1, 2, 0})
    {
        SCOPED_TRACE("button " + std::to_string(iArea));
        Click(apButtons[iArea]);
        EXPECT_TRUE(PumpUntil([&] { return panel.getVisibleArea() == iArea; }, 5000));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(i == iArea, apViews[i]->IsShown()) << "view " << i;
        const wxImage shown = apButtons[1]->GetBitmap().ConvertToImage();
        if (iArea != 1)
        {
            EXPECT_EQ(unselected.GetSize(), shown.GetSize());
            EXPECT_TRUE(unselected.GetSize() == shown.GetSize() &&
                        memcmp(unselected.GetData(), shown.GetData(), 3u * shown.GetWidth() * shown.GetHeight()) == 0)
                << "the files-by-type button changed its picture";
        }
    }
}

// A folder's items show by name, numbers as numbers, files and folders
// together; Find in All Files lists its results in that order.
TEST_F(DesktopInMainWindowTest, FoldersListTheirItemsInTheOrderOfTheirNamesAndFindFollowsIt)
{
    const std::vector<std::string> vSorted = {"index.html",   "page-9.html",   "page-10.html", "page-180.html",
                                              "page-181.html", "page-183.html", "Sec1",         "sec02",
                                              "sec03",         "sec11",        "sec13",        "sec14"};
    std::vector<std::pair<std::string, std::string>> vFiles;
    std::vector<std::string> vLines;
    // Written in another order than the names'.
    for (auto it = vSorted.rbegin(); it != vSorted.rend(); ++it)
    {
        const bool bFolder = it->find('.') == std::string::npos;
        const std::string sPath = "site/" + *it + (bFolder ? "/" + *it + ".html" : "");
        vFiles.emplace_back(sPath, "<p>needle in " + sPath + "</p>\n");
    }
    for (const std::string& sName : vSorted)
    {
        const bool bFolder = sName.find('.') == std::string::npos;
        vLines.push_back("<p>needle in site/" + sName + (bFolder ? "/" + sName + ".html" : "") + "</p>");
    }
    WriteSite(vFiles, SProjectXml{"Site", -1, {{ENT_Folder, "./site/", ""}}, {}}.Text());
    ASSERT_TRUE(OpenProject(m_sSite + "Site.lwproj", vSorted.size()));

    POutlineView& tree = *Panel().m_pProjectOutlineView;
    wxTreeItemId site;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            wxTreeItemIdValue cookie;
            const wxTreeItemId project = tree.GetFirstChild(tree.GetRootItem(), cookie);
            site = project.IsOk() ? ChildNamed(tree, project, "site") : wxTreeItemId();
            return site.IsOk() && ChildNames(tree, site).size() == vSorted.size();
        },
        10000));
    EXPECT_EQ(vSorted, ChildNames(tree, site));

    m_pController->showFindDlgWithText(std::string("needle"), 2);
    SearchReplaceDialog& find = *m_pController->m_pSearchReplaceDialog;
    find.findClick();
    ASSERT_TRUE(PumpUntil([&] { return !find.findRunning(); }, 30000));
    const SearchResultController& results = *find.resultController();
    std::vector<std::string> vFound;
    for (int i = 0; i < results.getSearchResults(); ++i)
    {
        const std::string sText = results.tableViewObjectValueForTableColumn("IDSearchResultText", i);
        if (sText.rfind("<p>needle", 0) == 0)
            vFound.push_back(sText);
    }
    EXPECT_EQ(vLines, vFound);
}

// F1 on a desktop without a viewer of PDF documents, and the online pages
// at an address no server answers, each say why in an alert; the hosted
// service this build does not support is not offered.
TEST_F(DesktopInMainWindowTest, HelpItemsThatCannotOpenSayWhyInAnAlert)
{
    wxFrame& window = *m_pController->m_pMainWindow;
    wxMenuBar* pBar = window.GetMenuBar();
    ASSERT_NE(pBar, nullptr);
    wxMenu* pHelp = pBar->GetMenu(pBar->FindMenu("Help"));
    ASSERT_NE(pHelp, nullptr);
    for (const wxMenuItem* pItem : pHelp->GetMenuItems())
        EXPECT_EQ(wxString::npos, pItem->GetItemLabelText().find("Hosting")) << pItem->GetItemLabelText();

    SShownAlert guide;
    wxTEST_DIALOG(
        {
            window.Raise();
            PumpUntil([&] { return window.IsActive(); }, 5000);
            wxUIActionSimulator keys;
            keys.Char(WXK_F1);
            PumpUntil([&] { return guide.bShown; }, 10000);
        },
        wxExpectModal<AlertSheet>(AlertSheet::EAS_DefaultId, &guide).Describe("the guide's alert"));
    EXPECT_EQ("The guide could not be opened.", guide.messageText);
    EXPECT_NE(std::string::npos, guide.informativeText.find("Mac Loomwright QSG.pdf")) << guide.informativeText;

    for (int iId : {EMM_OnlineHelp, EMM_Support})
    {
        SShownAlert page;
        wxTEST_DIALOG(
            {
                wxCommandEvent command(wxEVT_MENU, iId);
                command.SetEventObject(pHelp);
                window.GetEventHandler()->ProcessEvent(command);
                PumpUntil([&] { return page.bShown; }, 10000);
            },
            wxExpectModal<AlertSheet>(AlertSheet::EAS_DefaultId, &page).Describe("the page's alert"));
        EXPECT_EQ("The page could not be opened.", page.messageText);
        EXPECT_NE(std::string::npos, page.informativeText.find("placeholder")) << page.informativeText;
    }
}

// "Get More Themes…" of the New Project panel goes the Help items' way: the
// store's placeholder address is not handed to the desktop, and the
// program's own alert says why, over the panel.
TEST_F(DesktopInMainWindowTest, GetMoreThemesSaysWhyInTheProgramsAlertOverThePanel)
{
    wxFrame& window = *m_pController->m_pMainWindow;
    wxCommandEvent command(wxEVT_MENU, EMM_NewProjectFromTemplate);
    window.GetEventHandler()->ProcessEvent(command);
    ASSERT_TRUE(PumpUntil([&] {
        return m_pController->m_pNewProjectDialog != nullptr && m_pController->m_pNewProjectDialog->savePanel() != nullptr &&
               m_pController->m_pNewProjectDialog->savePanel()->IsShownOnScreen();
    }));
    SavePanel* pPanel = m_pController->m_pNewProjectDialog->savePanel();
    wxWindow* pMore = nullptr;
    std::vector<wxWindow*> vPending{pPanel};
    while (!vPending.empty() && pMore == nullptr)
    {
        wxWindow* pWindow = vPending.back();
        vPending.pop_back();
        if (dynamic_cast<wxButton*>(pWindow) != nullptr && pWindow->GetLabel() == wxString::FromUTF8("Get More Themes…"))
            pMore = pWindow;
        for (wxWindow* pChild : pWindow->GetChildren())
            vPending.push_back(pChild);
    }
    ASSERT_NE(pMore, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return pMore->IsShownOnScreen(); }));

    SShownAlert page;
    wxWindow* pParent = nullptr;
    wxTEST_DIALOG(
        {
            Click(pMore);
            PumpUntil([&] { return page.bShown; }, 10000);
        },
        wxExpectModal<AlertSheet>(AlertSheet::EAS_DefaultId, &page, &pParent).Describe("the page's alert"));
    EXPECT_EQ("The page could not be opened.", page.messageText);
    EXPECT_NE(std::string::npos, page.informativeText.find("placeholder")) << page.informativeText;
    EXPECT_EQ(pParent, pPanel);
    pPanel->Close();
}

// Next and Previous Bookmark in File go from bookmark to bookmark on keys
// the desktop leaves to the program (X takes Ctrl+Alt+F2 for a console).
TEST_F(DesktopInMainWindowTest, TheKeysOfTheBookmarksInAFileReachTheProgram)
{
    WriteSite({{"index.html", "zero\none\ntwo\nthree\nfour\nfive\nsix\n"}},
              SProjectXml{"Site", -1, {{ENT_File, "./index.html", ""}}, {}}.Text());
    ASSERT_TRUE(OpenProject(m_sSite + "Site.lwproj", 1));
    ASSERT_TRUE(Show("index.html"));
    ScintillaQB& editor = *m_pController->m_pEditor;
    ASSERT_TRUE(PumpUntil([&] { return editor.IsShownOnScreen() && editor.GetLineCount() > 6; }));
    m_pController->m_pMainWindow->Raise();
    editor.SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return editor.HasFocus(); }, 5000));
    wxUIActionSimulator keys;
    for (int iLine : {2, 5})
    {
        editor.GotoLine(iLine);
        keys.Char(WXK_F2, wxMOD_CONTROL);
        ASSERT_TRUE(PumpUntil([&] { return (editor.MarkerGet(iLine) & 1) != 0; }, 5000)) << "no bookmark on " << iLine;
    }
    editor.GotoLine(0);
    struct SStep
    {
        int iKey;
        int iLine;
    } const steps[] = {{WXK_PAGEDOWN, 2}, {WXK_PAGEDOWN, 5}, {WXK_PAGEUP, 2}};
    for (const SStep& step : steps)
    {
        keys.Char(step.iKey, wxMOD_CONTROL | wxMOD_ALT);
        EXPECT_TRUE(PumpUntil([&] { return editor.GetCurrentLine() == step.iLine; }, 5000))
            << "caret on " << editor.GetCurrentLine() << ", not " << step.iLine;
    }
}

} // namespace
