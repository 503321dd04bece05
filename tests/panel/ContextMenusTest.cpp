// The row menus' items enabled by the selected rows and the core's answers,
// and the Upload titles that name the project's server.
#include "PanelInteractionFixture.h"

#include "EIM_RefreshCode.h"
#include "ImageByName.h"
#include "InterfaceBinder.h"
#include "ProjectBinder.h"
#include "ServersInfo.h"
#include "SettingsBinder.h"

#include <wx/menu.h>

#include <algorithm>

using ContextMenusTest = PanelInteractionTest;

// Asks the panel about each item directly, without opening a menu. Every case replaces the
// selection, so the cases do not depend on each other.
TEST_F(ContextMenusTest, ItemsAreEnabledByTheSelectedRows)
{
    ProjectController& p = *m_pPanel;
    struct SCase
    {
        // Rows are named by their path in the tree; more than one path makes a multiple selection.
        std::vector<std::string> selection;
        wxMenuItem* pItem;
        bool bEnabled;
    } cases[] = {
        // A missing folder reference: what needs the folder on disk is off; it
        // can still be taken out or repaired.
        {{"site/nowhere"}, p.m_pNewFileFoldMenuItem, false},
        {{"site/nowhere"}, p.m_pNewFolderFoldMenuItem, false},
        {{"site/nowhere"}, p.m_pDuplicateFoldMenuItem, false},
        {{"site/nowhere"}, p.m_pCpyLnkFoldMenuItem, false},
        {{"site/nowhere"}, p.m_pDelFoldMenuItem, false},
        {{"site/nowhere"}, p.m_pRenameFoldMenuItem, false},
        {{"site/nowhere"}, p.m_pShowInFinderFoldMenuItem, false},
        {{"site/nowhere"}, p.m_pDelRefFoldMenuItem, true},
        {{"site/nowhere"}, p.m_pRepRefFoldMenuItem, true},
        {{"site/css"}, p.m_pNewFileFoldMenuItem, true},
        {{"site/css"}, p.m_pDelFoldMenuItem, true},
        {{"site/css"}, p.m_pRepRefFoldMenuItem, false},
        // A present reference, a missing one and a plain file.
        {{"site/ref.html"}, p.m_pDelRefFileMenuItem, true},
        {{"site/ref.html"}, p.m_pRepRefFileMenuItem, false},
        {{"site/ref.html"}, p.m_pDelFileMenuItem, false},
        {{"site/lost.html"}, p.m_pRepRefFileMenuItem, true},
        {{"site/lost.html"}, p.m_pOpenFileMenuItem, false},
        {{"site/index.html"}, p.m_pDelFileMenuItem, true},
        {{"site/index.html"}, p.m_pDelRefFileMenuItem, false},
        {{"site/index.html"}, p.m_pRepRefFileMenuItem, false},
        {{"site/index.html"}, p.m_pRenameFileMenuItem, true},
        {{"site/index.html"}, p.m_pOpenFileMenuItem, true},
        // Two files: only what acts on each of them stays on.
        {{"site/index.html", "site/Makefile"}, p.m_pRenameFileMenuItem, false},
        {{"site/index.html", "site/Makefile"}, p.m_pOpenFileMenuItem, false},
        {{"site/index.html", "site/Makefile"}, p.m_pSaveAsFileMenuItem, false},
        {{"site/index.html", "site/Makefile"}, p.m_pDuplicateFileMenuItem, false},
        {{"site/index.html", "site/Makefile"}, p.m_pShowInFinderFileMenuItem, false},
        {{"site/index.html", "site/Makefile"}, p.m_pDelFileMenuItem, true},
        {{"site/index.html", "site/Makefile"}, p.m_pSaveFileMenuItem, true},
        {{"site"}, p.m_pRenameProjMenuItem, true},
        {{"site"}, p.m_pDelProjMenuItem, true},
    };
    for (const SCase& c : cases)
    {
        // The answer depends on the selected rows, so they must be set before the item is asked
        // about.
        Select(c.selection);
        EXPECT_EQ(p.validateMenuItem(c.pItem), c.bEnabled)
            << c.selection.front() << " (" << c.selection.size() << "): " << c.pItem->GetItemLabelText();
    }
}

TEST_F(ContextMenusTest, UploadIsTitledWithTheProjectsServer)
{
    void* pRecord = nullptr;
    // The binder hands its record out as an untyped pointer, and the code asked for decides the
    // type: ESM_Servers goes with ServersInfo.
    ASSERT_TRUE(SettingsBinder::GetThis()->GetInfo(ESM_Servers, pRecord));
    ASSERT_NE(pRecord, nullptr);
    auto* pServers = static_cast<ServersInfo*>(pRecord);
    ServerInfo studio;
    studio.IDServer = -1;
    studio.ServerName = "Studio";
    ASSERT_TRUE(pServers->SetServerList({studio}));
    // The entry was handed over with the id -1, so the list is read back for the id the project
    // file has to name.
    const std::vector<ServerInfo> servers = pServers->GetServerList(true);
    ASSERT_EQ(servers.size(), 1u);
    m_env.WriteFile("shop/index.html", "<p>shop</p>\n");
    // Written only now because the project's text contains the server's id; the returned path is
    // what the project is opened by.
    const std::string shop = m_env.WriteFile(
        "shop/shop.lwproj", SProjectXml{"shop", servers[0].IDServer, {{ENT_File, "./index.html", ""}}, {}}.Text());
    ASSERT_TRUE(ProjectBinder::GetThis()->OnOpenRecentElement(m_pPanel->interfaceId(), shop));
    Tree().ExpandAll();

    // The project's own row and a file inside it must lead to the same server.
    for (const char* path : {"shop", "shop/index.html"})
    {
        Select({path});
        EXPECT_EQ(m_pPanel->uploadTitle(), "Upload to Studio") << path;
    }
    // A row of the other project gets the plain title, so the name does not stay behind from the
    // last selection.
    Select({"site/css"});
    EXPECT_EQ(m_pPanel->uploadTitle(), "Upload");

    // The title reaches the items before a menu shows.
    Select({"shop"});
    // UpdateUI sends the update events a menu gets when it opens, so the titles can be read
    // without showing one.
    m_pPanel->projectLocalMenu()->UpdateUI();
    m_pPanel->m_pRemoteProjMenuItem->GetSubMenu()->UpdateUI();
    EXPECT_EQ(m_pPanel->m_pUploadProjMenuItem->GetItemLabelText(), "Upload to Studio");
}

// A menu that pops up asks the window it pops up over, the tree, about its
// items.
TEST_F(ContextMenusTest, AMenuPoppedUpOverTheTreeHasItsItemsEnabledByTheSelection)
{
    // Unlike the direct questions above, this goes the way of a real menu: update events are sent
    // and the items' own state is read afterwards.
    ProjectController& p = *m_pPanel;
    const struct
    {
        const char* path;
        wxMenuItem* pItem;
        bool bEnabled;
    } cases[] = {
        {"site/index.html", p.m_pDelRefFileMenuItem, false},
        {"site/index.html", p.m_pDelFileMenuItem, true},
        {"site/ref.html", p.m_pDelRefFileMenuItem, true},
        {"site/ref.html", p.m_pDelFileMenuItem, false},
    };
    for (const auto& c : cases)
    {
        Select({c.path});
        // Naming the tree's handler as the source sends the events there instead of to the menu's
        // own handler.
        p.fileLocalMenu()->UpdateUI(Tree().GetEventHandler());
        EXPECT_EQ(c.pItem->IsEnabled(), c.bEnabled) << c.path << ": " << c.pItem->GetItemLabelText();
    }
}

namespace
{
// Sends the click straight to the button's handlers, which have run by the time this returns. The
// event names the button as its source, as a real click does.
void Press(wxAnyButton& button)
{
    wxCommandEvent event(wxEVT_BUTTON, button.GetId());
    event.SetEventObject(&button);
    button.ProcessWindowEvent(event);
}

// Compares the colours pixel by pixel, three bytes each, so a picture of 2 by 2 means 12 bytes.
// The sizes are compared first, because std::equal would otherwise read past the end of a smaller
// second picture. Transparency is not compared.
bool SamePicture(const wxBitmap& shown, const wxBitmap& expected)
{
    const wxImage a = shown.ConvertToImage();
    const wxImage b = expected.ConvertToImage();
    return a.IsOk() && b.IsOk() && a.GetSize() == b.GetSize() &&
           std::equal(a.GetData(), a.GetData() + a.GetWidth() * a.GetHeight() * 3, b.GetData());
}
} // namespace

// The bottom bar's area button folds the project area away and back, and
// its picture follows the state the core keeps.
TEST_F(ContextMenusTest, TheAreaButtonTogglesTheProjectAreaAndShowsItsState)
{
    // The first press folds the area away and the second brings it back. The picture shows what
    // the next press would do: "expand" while the area is folded.
    const struct
    {
        bool bCollapsed;
        const char* picture;
    } steps[] = {{true, "application_left_area_expand_23"}, {false, "application_left_area_collapse_23"}};
    for (const auto& step : steps)
    {
        Press(*m_pWindow->m_pProjectAreaButton);
        // Starts as the opposite of the expected answer, so a call that wrote nothing would fail
        // the check.
        bool bCollapsed = !step.bCollapsed;
        InterfaceBinder::GetThis()->IsProjectAreaCollapsed(bCollapsed);
        EXPECT_EQ(bCollapsed, step.bCollapsed);
        EXPECT_TRUE(SamePicture(m_pWindow->m_pProjectAreaButton->GetBitmap(), ImageByName(step.picture))) << step.picture;
    }
    // One code for each of the two presses.
    EXPECT_EQ(m_app.InterfaceCodes(EIM_ShowProjectArea), 2);
}

// The open-files button pops up the panel's own list, one item per open
// file; choosing an item brings its file to the front.
TEST_F(ContextMenusTest, TheOpenFilesButtonPopsUpTheOpenFilesAndAnItemShowsItsFile)
{
    const int iIndex = (*Row("site/index.html"))->itemId();
    const int iMakefile = (*Row("site/Makefile"))->itemId();
    // The Makefile is shown last and is therefore the file in front when the button is pressed.
    for (int iFileId : {iIndex, iMakefile})
        ASSERT_TRUE(ProjectBinder::GetThis()->OnShowFile(m_pPanel->interfaceId(), iFileId, true, true));
    // Lets waiting events run, since the panel may learn of the shown files through them.
    Pump();
    ASSERT_EQ(m_pPanel->curOpenFileId(), iMakefile);

    Press(*m_pWindow->m_pOpenFilesButton);
    // The button keeps the menu it popped up, which has to be the panel's own menu and not a copy.
    wxMenu* pMenu = m_pWindow->m_pOpenFilesButton->m_pPoppedUp;
    ASSERT_EQ(pMenu, m_pPanel->openFilesMenu());
    ASSERT_EQ(pMenu->GetMenuItemCount(), 2u);
    // The first item is the file that is not in front, so choosing it has to change the current
    // file.
    const wxMenuItem* pFirst = pMenu->FindItemByPosition(0);
    EXPECT_EQ(pFirst->GetItemLabelText(), "index.html");
    // Sends the command that choosing the item would send, so no pointer or open menu is needed.
    pMenu->SendEvent(pFirst->GetId());
    Pump();
    EXPECT_EQ(m_pPanel->curOpenFileId(), iIndex);
}
