/*
 * Opens a small project through the real core and lets tests address its rows by name. SetUp
 * writes the files, joins the app controller, panel and core, opens and activates the project,
 * then shows and expands the tree. From then on Row finds a model node, Item turns it into the
 * view's item, and Select works on those items. The app controller logs the codes it receives, and
 * the log is emptied at the end of SetUp, so tests count only what they cause themselves.
 */
#include "PanelInteractionFixture.h"
#include "ProjectOpenings.h"

#include "EIM_RefreshCode.h"
#include "EPM_RefreshCode.h"
#include "InterfaceBinder.h"
#include "MasterBinder.h"
#include "ProjectBinder.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <sstream>

void NotingAppController::refreshProjectManagerWithIUserParam(int iUserParam, void* pUserParam)
{
    // Noted before it is passed on, so a code that arrives during the dispatch comes later in the
    // list.
    m_Codes.emplace_back('P', iUserParam);
    AppController::refreshProjectManagerWithIUserParam(iUserParam, pUserParam);
}

void NotingAppController::refreshReferenceManagerWithIUserParam(int iUserParam, void* pUserParam)
{
    m_Codes.emplace_back('R', iUserParam);
    AppController::refreshReferenceManagerWithIUserParam(iUserParam, pUserParam);
}

void NotingAppController::refreshInterfaceManagerWithIUserParam(int iUserParam, void* pUserParam)
{
    m_Codes.emplace_back('I', iUserParam);
    if (iUserParam != EIM_ShowBookmarks)
        AppController::refreshInterfaceManagerWithIUserParam(iUserParam, pUserParam);
}

int NotingAppController::Codes(char cManager, int iCode) const
{
    // Each match adds 1 and each mismatch 0, so the same code arriving twice counts as 2.
    int iCount = 0;
    for (const auto& code : m_Codes)
        iCount += code.first == cManager && code.second == iCode;
    return iCount;
}

void PanelInteractionTest::SetUp()
{
    PanelFixture<CoreTest>::SetUp();
    m_sSite = m_env.Root() + "site/";
    m_env.WriteFile("site/index.html", "<p>home</p>\n");
    m_env.WriteFile("site/Makefile", "all:\n");
    m_env.WriteFile("site/.htaccess", "Options -Indexes\n");
    m_env.WriteFile("site/css/style.css", "p { color: red; }\n");
    m_env.WriteFile("site/pages/about.html", "<p>about</p>\n");
    m_env.WriteFile("outside/ref.html", "<p>ref</p>\n");
    if (m_bWithSubfolder)
        m_env.WriteFile("site/css/fonts/face.woff", "font\n");
    // The folder reference "../nowhere/" and the file reference "../outside/lost.html" name paths
    // that SetUp does not write to disk.
    const SProjectXml site{"site",
                           -1,
                           {{ENT_Folder, "./css/", ""},
                            {ENT_Folder, "./pages/", ""},
                            {ENT_FolderReference, "../nowhere/", ""},
                            {ENT_File, "./index.html", ""},
                            {ENT_File, "./Makefile", ""},
                            {ENT_File, "./.htaccess", ""},
                            {ENT_FileReference, "../outside/ref.html", ""},
                            {ENT_FileReference, "../outside/lost.html", ""}},
                           {}};
    const std::string project = m_env.WriteFile("site/site.lwproj", site.Text());
    m_app.m_pProjectController = m_pPanel;
    // The areas are set before the core receives the app controller, and are children of the tree
    // host, so they are destroyed along with the frame.
    if (m_bWithEditors)
        for (wxWindow** ppArea : {&m_app.m_pMainEditorView, &m_app.m_pEditor2View})
        {
            *ppArea = new wxPanel(m_pTreeHost);
            (*ppArea)->Hide();
        }
    MasterBinder* pMaster = MasterBinder::GetInstance();
    ASSERT_TRUE(pMaster->InitPreInterface());
    pMaster->SetInterfacePointer(&m_app);
    pMaster->InitPostInterface();
    ASSERT_TRUE(ProjectBinder::GetThis()->OnOpenRecentElement(m_pPanel->interfaceId(), project));
    ASSERT_TRUE(WaitUntilProjectsOpened());
    ASSERT_NE(Row("site"), nullptr);
    // What the main window tells the core when it comes to the front.
    InterfaceBinder::GetThis()->OnInterfaceActivate(m_pPanel->interfaceId());
    // Activation can lead to more work in the core, so the fixture waits again before it marks
    // rows.
    ASSERT_TRUE(WaitUntilProjectsOpened());
    // Missing items as the core's valid-state code marks them.
    for (const char* path : {"site/nowhere", "site/lost.html"})
        if (Node* pRow = Row(path))
            (*pRow)->setIsValid(false);
    m_pFrame->Show();
    // The rows must lie inside the tree for hit tests.
    wxWindow* pContainer = m_pPanel->m_pOutlineviewScrollview;
    pContainer->SetSize(m_pTreeHost->GetClientSize());
    pContainer->Layout();
    // Expanding comes before the pump, so that the pending layout and tree events are handled
    // before a test starts.
    Tree().ExpandAll();
    Pump();
    // Forgets the codes that opening and activating the project produced.
    m_app.Reset();
}

PanelInteractionTest::Node* PanelInteractionTest::Row(const std::string& path) const
{
    Node* pNode = m_pPanel->projectRootTreeNode();
    std::istringstream names(path);
    std::string name;
    // Goes down one level for each name: "site/css" finds "site" below the root, then "css" below
    // that. A name that is not found makes the node null and ends the loop, an empty path answers
    // the root itself, and of equal names the last one wins.
    while (pNode && std::getline(names, name, '/'))
    {
        Node* pFound = nullptr;
        for (Node* pChild : pNode->Snapshot())
            if ((*pChild)->name().utf8_string() == name)
                pFound = pChild;
        pNode = pFound;
    }
    return pNode;
}

wxTreeItemId PanelInteractionTest::Item(const std::string& path) const
{
    return Tree().itemOfNode(Row(path));
}

void PanelInteractionTest::Pump()
{
    // Handling one event may queue another, so several rounds are run; the fixed number keeps a
    // source of endless events from hanging the test.
    for (int i = 0; i < 5; ++i)
    {
        wxTheApp->ProcessPendingEvents();
        wxYield();
    }
}

void PanelInteractionTest::Select(const std::vector<std::string>& paths)
{
    // Each SelectItem below adds to the selection, so the old one has to be cleared first.
    Tree().UnselectAll();
    for (const std::string& path : paths)
    {
        const wxTreeItemId item = Item(path);
        EXPECT_TRUE(item.IsOk()) << path << " in " << Names(*Row("site"));
        if (item.IsOk())
            Tree().SelectItem(item);
    }
}

std::string PanelInteractionTest::SelectedNames() const
{
    wxArrayTreeItemIds selected;
    Tree().GetSelections(selected);
    std::string names;
    for (wxTreeItemId item : selected)
        names += (names.empty() ? "" : ",") + Tree().GetItemText(item).utf8_string();
    return names;
}
